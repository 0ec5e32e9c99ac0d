#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Rec3 final : public SurvivalMenuCaption {
public:
    Rec3() : SurvivalMenuCaption("3. Play at night.", "3. Juega por la noche.") {}
};

}  // namespace nw
