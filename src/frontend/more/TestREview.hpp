#pragma once
// For trying the review flow: requests a review as soon as its scene starts.
#include "frontend/more/ReviewRequester.hpp"

namespace nw {

class TestREview final : public ReviewRequester {
public:
    void start() override { startRoutine(RequestReview()); }
};

}  // namespace nw
