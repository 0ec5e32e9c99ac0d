#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class TitleRecommendations final : public MenuCaption {
public:
    TitleRecommendations() : MenuCaption("RECOMMENDATIONS:", "RECOMENDACIONES:") {}
};

}  // namespace nw
