#pragma once
#include "survival/MenuCaption.hpp"
#include "survival/ModeDescriptions.hpp"

namespace nw {

// The mode description as the menu opens: Normal's.
class Description final : public MenuCaption {
public:
    Description() : MenuCaption(kModeDescriptions[1][0], kModeDescriptions[1][1]) {}
};

}  // namespace nw
