#pragma once
#include "survival/menu/ModeDescriptions.hpp"
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

// The mode description as the menu opens: Normal's.
class Description final : public SurvivalMenuCaption {
public:
    Description() : SurvivalMenuCaption(kModeDescriptions[1]) {}
};

}  // namespace nw
