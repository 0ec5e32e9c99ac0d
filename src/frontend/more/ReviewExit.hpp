#pragma once
// The review button of the end screens: one press, then it moves out of sight for good.
#include "frontend/more/ReviewRequester.hpp"

namespace nw {

class ReviewExit final : public ReviewRequester {
public:
    static constexpr glm::vec3 kOutOfSight{0.0f, 1000.0f, 0.0f};

    void ShowReview();
};

}  // namespace nw
