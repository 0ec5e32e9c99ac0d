/*
 * A menu caption whose text is the advice under RecommendHeadphones.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Rec2 final : public SurvivalMenuCaption {
public:
    Rec2() : SurvivalMenuCaption(TextId::RecommendHeadphones) {}
};

}  // namespace nw
