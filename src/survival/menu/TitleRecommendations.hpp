/*
 * A menu caption that writes the Recommendations text at start.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class TitleRecommendations final : public SurvivalMenuCaption {
public:
    TitleRecommendations() : SurvivalMenuCaption(TextId::Recommendations) {}
};

}  // namespace nw
