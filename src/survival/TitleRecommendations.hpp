/*
 * Heading of the recommendations, built on SurvivalMenuCaption rather than MenuCaption directly.
 */
#pragma once
#include "survival/SurvivalMenuCaption.hpp"

namespace nw {

class TitleRecommendations final : public SurvivalMenuCaption {
public:
    TitleRecommendations() : SurvivalMenuCaption("RECOMMENDATIONS:", "RECOMENDACIONES:") {}
};

}  // namespace nw
