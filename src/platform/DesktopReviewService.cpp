/*
 * Answers every review request with an operation that is already complete and carries
 * NoReviewService, so a caller polling isDone() sees the outcome at once.
 */
#include "platform/DesktopReviewService.hpp"

namespace nw {
namespace {

class NoStoreReviewManager final : public ReviewManager {
public:
    ReviewOperationRef RequestReviewFlow() override { return unavailable(); }
    ReviewOperationRef LaunchReviewFlow(std::shared_ptr<const ReviewInfo>) override { return unavailable(); }

private:
    // Completed before returning, as callers get it as const; its result stays null.
    static ReviewOperationRef unavailable() {
        auto op = std::make_shared<ReviewOperation>();
        op->complete(ReviewErrorCode::NoReviewService);
        return op;
    }
};

}  // namespace

std::shared_ptr<ReviewManager> DesktopReviewService::createManager() {
    return std::make_shared<NoStoreReviewManager>();
}

}  // namespace nw
