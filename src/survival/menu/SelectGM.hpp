/*
 * A menu caption that writes the SelectGameMode text at start.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class SelectGM final : public SurvivalMenuCaption {
public:
    SelectGM() : SurvivalMenuCaption(TextId::SelectGameMode) {}
};

}  // namespace nw
