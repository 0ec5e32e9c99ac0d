#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"
#include "survival/menu/ModeDescriptions.hpp"

namespace nw {

// The mode description as the menu opens: Normal's.
class Description final : public SurvivalMenuCaption {
public:
    Description() : SurvivalMenuCaption(kModeDescriptions[1][0], kModeDescriptions[1][1]) {}
};

}  // namespace nw
