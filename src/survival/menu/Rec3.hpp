/*
 * A menu caption whose text is the advice under RecommendNight.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Rec3 final : public SurvivalMenuCaption {
public:
    Rec3() : SurvivalMenuCaption(TextId::RecommendNight) {}
};

}  // namespace nw
