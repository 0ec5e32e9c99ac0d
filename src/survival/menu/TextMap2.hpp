#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class TextMap2 final : public SurvivalMenuCaption {
public:
    TextMap2() : SurvivalMenuCaption("COMING SOON", "PRÓXIMAMENTE") {}
};

}  // namespace nw
