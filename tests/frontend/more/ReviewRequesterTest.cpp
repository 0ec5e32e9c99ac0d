// The in-app review routine of the rate buttons: request, and only after a clean request launch;
// a failed request ends silently; each press is its own request with its own manager.
#include <gtest/gtest.h>

#include "frontend/more/ReviewExit.hpp"
#include "frontend/more/TestREview.hpp"
#include "platform/DesktopReviewService.hpp"
#include "support/EngineFixture.hpp"
#include "support/platform/FakePlatform.hpp"

namespace nw {
namespace {

class ReviewRequesterTest : public test::EngineFixture {
protected:
    template <class C>
    Ref<C> loadWith(ReviewService& service) {
        Ref<C> ref;
        load([&](Scene& s) {
            C& c = s.createObject("Reviewer").template addComponent<C>();
            c.reviewService = &service;
            ref = Ref<C>(c);
        });
        return ref;
    }
    test::FakeReviewService review;
};

TEST_F(ReviewRequesterTest, ACleanRequestIsLaunchedWithItsResultThenForgotten) {
    Ref<TestREview> t = loadWith<TestREview>(review);
    frames(1);  // start-up requests the flow
    ASSERT_EQ(review.managers.size(), 1u);
    auto& m = *review.managers[0];
    ASSERT_EQ(m.requests.size(), 1u);
    EXPECT_EQ(t->_reviewManager, review.managers[0]);
    frames(5);
    EXPECT_TRUE(m.launches.empty());  // waits for the request

    auto info = std::make_shared<const ReviewInfo>(ReviewInfo{"token"});
    m.requests[0]->complete(ReviewErrorCode::NoError, info);
    frames(1);
    ASSERT_EQ(m.launches.size(), 1u);
    EXPECT_EQ(m.launchedWith[0], info);
    EXPECT_EQ(t->_playReviewInfo, info);
    m.launches[0]->complete(ReviewErrorCode::Unknown);  // the launch's outcome does not matter
    frames(1);
    EXPECT_EQ(t->_playReviewInfo, nullptr);
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(ReviewRequesterTest, AFailedRequestStopsWithNothingLaunchedOrLogged) {
    for (ReviewErrorCode error : {ReviewErrorCode::NoReviewService, ReviewErrorCode::InvalidRequest}) {
        test::FakeReviewService service;
        Ref<TestREview> t = loadWith<TestREview>(service);
        frames(1);
        service.managers.at(0)->requests.at(0)->complete(error, std::make_shared<const ReviewInfo>());
        frames(10);
        EXPECT_TRUE(service.managers[0]->launches.empty());
        EXPECT_EQ(t->_playReviewInfo, nullptr);
        EXPECT_EQ(service.managers.size(), 1u);  // no retry
    }
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(ReviewRequesterTest, OnTheDesktopTheRequestEndsAfterTheFirstStep) {
    DesktopReviewService desktop;
    Ref<TestREview> t = loadWith<TestREview>(desktop);
    frames(5);
    ASSERT_TRUE(t->_reviewManager);
    EXPECT_EQ(t->_playReviewInfo, nullptr);
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(ReviewRequesterTest, TwoPressesRunTwoRequestsAndReviewExitLeavesTheScreenAtOnce) {
    Ref<ReviewExit> exit = loadWith<ReviewExit>(review);
    frames(1);
    exit->ShowReview();
    EXPECT_EQ(exit->transform().localPosition(), glm::vec3(0, 1000, 0));
    exit->ShowReview();
    ASSERT_EQ(review.managers.size(), 2u);
    EXPECT_EQ(exit->_reviewManager, review.managers[1]);
    // The first request still completes into its own launch after the field moved on.
    review.managers[0]->requests.at(0)->complete(ReviewErrorCode::NoError,
                                                 std::make_shared<const ReviewInfo>());
    frames(1);
    EXPECT_EQ(review.managers[0]->launches.size(), 1u);
    EXPECT_TRUE(review.managers[1]->launches.empty());
}

}  // namespace
}  // namespace nw
