#include "frontend/more/ReviewRequester.hpp"

#include "engine/Ref.hpp"

namespace nw {

Routine ReviewRequester::RequestReview() {
    if (!reviewService) throw NullReference("no review service wired");
    // The routine keeps its own manager: a second press replaces the field, not this request.
    const std::shared_ptr<ReviewManager> manager = reviewService->createManager();
    _reviewManager = manager;
    const ReviewOperationRef request = manager->RequestReviewFlow();
    // Named awaitables: GCC 12 destroys a temporary one twice, with its captures.
    WaitWhile requesting = waitWhile([request] { return !request->isDone(); });
    co_await requesting;
    if (request->error() != ReviewErrorCode::NoError) co_return;

    _playReviewInfo = request->result();
    const ReviewOperationRef launch = manager->LaunchReviewFlow(_playReviewInfo);
    WaitWhile launching = waitWhile([launch] { return !launch->isDone(); });
    co_await launching;
    _playReviewInfo = nullptr;
}

}  // namespace nw
