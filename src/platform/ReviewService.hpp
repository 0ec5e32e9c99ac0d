#pragma once
// The app store's in-app review: two asynchronous requests, each completing later with an error code
// (0 = no error). First request the review flow, whose result is a review-info object; then launch
// the flow with it. Completion is observed on the main thread by polling isDone().
#include <memory>
#include <string>

namespace nw {

enum class ReviewErrorCode : int {
    NoError = 0,
    NoReviewService = 1,  // the device has no store review service
    InvalidRequest = 2,
    Unknown = 3,
};

// What the store hands back for a launch; opaque to the game.
struct ReviewInfo {
    std::string token;
};

// One request in flight. The service that issued it completes it.
class ReviewOperation final {
public:
    bool isDone() const { return done_; }
    ReviewErrorCode error() const { return error_; }
    const std::shared_ptr<const ReviewInfo>& result() const { return result_; }

    void complete(ReviewErrorCode error, std::shared_ptr<const ReviewInfo> result = nullptr) {
        done_ = true;
        error_ = error;
        result_ = std::move(result);
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::shared_ptr<const ReviewInfo> result_;
};

using ReviewOperationRef = std::shared_ptr<const ReviewOperation>;

// A review manager: the game makes a new one for every review request.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    virtual ReviewOperationRef RequestReviewFlow() = 0;
    virtual ReviewOperationRef LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewManager> createManager() = 0;
};

}  // namespace nw
