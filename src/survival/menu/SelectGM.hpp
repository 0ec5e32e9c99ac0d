#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class SelectGM final : public SurvivalMenuCaption {
public:
    SelectGM() : SurvivalMenuCaption("SELECT GAME MODE:", "MODO DE JUEGO:") {}
};

}  // namespace nw
