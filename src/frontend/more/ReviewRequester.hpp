#pragma once
// The in-app review request, shared by the rate buttons and the review test: a new review manager
// per request, request the flow, and only when that succeeded launch it. A failed request is
// dropped silently; the launch's outcome is never looked at.
#include <memory>

#include "engine/Component.hpp"
#include "platform/ReviewService.hpp"

namespace nw {

class ReviewRequester : public Component {
public:
    ReviewService* reviewService = nullptr;
    std::shared_ptr<ReviewManager> _reviewManager;
    std::shared_ptr<const ReviewInfo> _playReviewInfo;

protected:
    // Each call is an independent routine; two may run at once.
    Routine RequestReview();
};

}  // namespace nw
