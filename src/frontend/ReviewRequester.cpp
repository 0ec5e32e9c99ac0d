#include "frontend/ReviewRequester.hpp"

#include "engine/Ref.hpp"

namespace nw {

Routine ReviewRequester::RequestReview() {
    if (!reviewService) throw NullReference("no review service wired");
    // The routine keeps its own manager: a second press replaces the field, not this request.
    const std::shared_ptr<ReviewManager> manager = reviewService->createManager();
    _reviewManager = manager;
    const ReviewOperationRef request = manager->RequestReviewFlow();
    co_await waitWhile([request] { return !request->isDone(); });
    if (request->error() != ReviewErrorCode::NoError) co_return;

    _playReviewInfo = request->result();
    const ReviewOperationRef launch = manager->LaunchReviewFlow(_playReviewInfo);
    co_await waitWhile([launch] { return !launch->isDone(); });
    _playReviewInfo = nullptr;
}

}  // namespace nw
