#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Rec2 final : public SurvivalMenuCaption {
public:
    Rec2() : SurvivalMenuCaption("2. Use headphones.", "2. Usar auriculares.") {}
};

}  // namespace nw
