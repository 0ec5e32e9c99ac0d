/*
 * A menu caption whose text is the advice under RecommendStoryFirst.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Rec1 final : public SurvivalMenuCaption {
public:
    Rec1() : SurvivalMenuCaption(TextId::RecommendStoryFirst) {}
};

}  // namespace nw
