// The desktop's simulated ad SDK: readiness from the command line's list, on the game clock, and the
// events a show request reports.
#include <gtest/gtest.h>

#include "platform/SimulatedAdMediation.hpp"
#include "platform/SystemNetworkReachability.hpp"

namespace nw {
namespace {

TEST(SimulatedAdMediationTest, ReadinessListsAndTheirTimes) {
    struct Case {
        std::string spec;
        bool ok;
        bool banner, video;  // at time 5
    };
    const Case cases[] = {{"", true, false, false},
                          {"none", true, false, false},
                          {"banner,video", true, true, true},
                          {"banner,video@3", true, true, true},
                          {"banner,video@7.5", true, true, false},
                          {"interstitial", true, false, false},
                          {"banner,", true, true, false},
                          {"videos", false, false, false},
                          {"video@", false, false, false},
                          {"video@-1", false, false, false},
                          {"video@3s", false, false, false}};
    for (const Case& c : cases) {
        double now = 5.0;
        // The clock is a lambda that reads the local by reference, so now is declared first and
        // outlives the object.
        SimulatedAdMediation ads([&] { return now; });
        std::string error;
        SCOPED_TRACE(c.spec);
        EXPECT_EQ(ads.configure(c.spec, error), c.ok) << error;
        EXPECT_EQ(ads.isBannerReady(), c.banner);
        EXPECT_EQ(ads.isRewardedVideoReady(), c.video);
    }
}

TEST(SimulatedAdMediationTest, ShowRequestsReportTheirEventsAtOnce) {
    double now = 0.0;
    std::vector<std::string> sdkLog;
    SimulatedAdMediation ads([&] { return now; }, [&](const std::string& l) { sdkLog.push_back(l); });
    std::vector<int> banner, video;
    ads.setBannerHandler([&](int code, const std::string&) { banner.push_back(code); });
    ads.setRewardedVideoHandler([&](int code, const std::string&) { video.push_back(code); });
    std::string error;
    ASSERT_TRUE(ads.configure("banner@1,video@1", error));

    // Time 0 is before both ready times, so a request reports one failure and the banner stays
    // hidden. No frames run here, so the events have to arrive during the call itself.
    ads.showBanner();
    ads.showRewardedVideo();
    EXPECT_EQ(banner, std::vector<int>{kAdShowingFailed});
    EXPECT_EQ(video, std::vector<int>{kAdShowingFailed});
    EXPECT_FALSE(ads.bannerVisible());

    // Moving the clock is enough, with no second configure, and a time equal to the ready time
    // already counts as ready.
    now = 1.0;
    ads.showBanner();
    ads.showRewardedVideo();
    // The lists still hold the failure from time 0. The video goes from shown to closed within one
    // call, while the banner stays up until hideBanner.
    EXPECT_EQ(banner, (std::vector<int>{kAdShowingFailed, kAdShown}));
    EXPECT_EQ(video, (std::vector<int>{kAdShowingFailed, kAdShown, kAdFinished, kAdClosed}));
    EXPECT_TRUE(ads.bannerVisible());
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_TRUE(sdkLog.empty());  // the SDK's own log stays quiet until it is switched on
    ads.setLogging(true);
    ads.initialize();
    EXPECT_EQ(sdkLog.size(), 1u);
}

TEST(SystemNetworkReachabilityTest, AForcedAnswerWinsOverTheSystem) {
    EXPECT_TRUE(SystemNetworkReachability(true).isReachable());
    EXPECT_FALSE(SystemNetworkReachability(false).isReachable());
}

}  // namespace
}  // namespace nw
