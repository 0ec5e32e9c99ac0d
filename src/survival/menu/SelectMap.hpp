/*
 * A menu caption that writes the SelectMap text at start.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class SelectMap final : public SurvivalMenuCaption {
public:
    SelectMap() : SurvivalMenuCaption(TextId::SelectMap) {}
};

}  // namespace nw
