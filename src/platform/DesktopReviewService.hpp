#pragma once
// The desktop has no app store: every review request completes with "no review service".
#include "platform/ReviewService.hpp"

namespace nw {

class DesktopReviewService final : public ReviewService {
public:
    std::shared_ptr<ReviewManager> createManager() override;
};

}  // namespace nw
