#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class SelectMap final : public SurvivalMenuCaption {
public:
    SelectMap() : SurvivalMenuCaption("SELECT MAP:", "SELECCIONA MAPA:") {}
};

}  // namespace nw
