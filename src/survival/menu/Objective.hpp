/*
 * Gives the shared menu caption the Objective text, written at start.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Objective final : public SurvivalMenuCaption {
public:
    Objective() : SurvivalMenuCaption(TextId::Objective) {}
};

}  // namespace nw
