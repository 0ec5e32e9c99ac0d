#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class TitleRecommendations final : public SurvivalMenuCaption {
public:
    TitleRecommendations() : SurvivalMenuCaption("RECOMMENDATIONS:", "RECOMENDACIONES:") {}
};

}  // namespace nw
