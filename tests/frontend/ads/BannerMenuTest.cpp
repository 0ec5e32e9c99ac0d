// The menu banner: shown only when a banner and a rewarded video are both ready, asked for every
// frame until a banner is; the SDK's start-up settings; the banner handler's log lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/ads/BannerMenu.hpp"
#include "frontend/ads/LoadZAMU_ADS.hpp"
#include "support/EngineFixture.hpp"
#include "support/platform/FakePlatform.hpp"

namespace nw {
namespace {

// Drives the menu banner and the SDK set-up component against a fake ad service that records each
// call, with readiness set by hand. A test sets the flags, loads a scene holding the component,
// runs frames and then compares the fake's counters and call list and the engine's log. The
// banner's event handler is also called directly, with a log of its own and no scene.
class BannerMenuTest : public test::EngineFixture {
protected:
    // The component gets a pointer to the fixture's fake, so flags changed between frames are seen
    // by the running menu.
    void loadMenu() {
        load([this](Scene& s) { s.createObject("BannerMenu").addComponent<BannerMenu>().ads = &ads; });
    }
    // Counts lines that contain the fragment, not occurrences, so a line holding it twice counts
    // once.
    int logged(const std::string& fragment) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }
    test::FakeAdMediation ads;
};

TEST_F(BannerMenuTest, BothReadyAtTheFirstFrameShowsTheBannerInThatFrame) {
    ads.bannerReady = ads.videoReady = true;
    loadMenu();
    // Loading the scene shows nothing by itself; the first frame does.
    EXPECT_EQ(ads.bannerShows, 0);
    frames(1);
    EXPECT_EQ(ads.bannerShows, 1);
    EXPECT_EQ(ads.alignment, 34);
    // The handler is installed before anything is shown.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"banner handler", "banner alignment", "show banner"}));
    // Both flags stay true for 30 more frames, so a second show would be counted here.
    frames(30);
    EXPECT_EQ(ads.bannerShows, 1);
    EXPECT_EQ(logged("Failed to connect ad"), 0);
}

TEST_F(BannerMenuTest, BannerWithoutVideoFailsOnceAndNeverShowsEvenWhenAVideoArrivesLater) {
    ads.bannerReady = true;
    loadMenu();
    frames(1);
    EXPECT_EQ(logged("Failed to connect ad"), 1);
    ads.videoReady = true;
    // Taken after the failed first frame: an equal count 120 frames later proves the polling
    // stopped, not just that no banner appeared.
    const int queries = ads.bannerReadyQueries;
    frames(120);
    EXPECT_EQ(ads.bannerShows, 0);
    EXPECT_EQ(ads.bannerReadyQueries, queries);  // not asked again in this visit
    EXPECT_EQ(logged("Failed to connect ad"), 1);
}

TEST_F(BannerMenuTest, WaitsForABannerEveryFrameWithoutMessagesThenShowsIt) {
    ads.videoReady = true;
    loadMenu();
    frames(10);
    EXPECT_EQ(ads.bannerReadyQueries, 10);  // once per frame
    EXPECT_EQ(ads.bannerShows, 0);
    EXPECT_TRUE(engine.log().lines().empty());
    ads.bannerReady = true;
    frames(1);
    EXPECT_EQ(ads.bannerShows, 1);
}

TEST_F(BannerMenuTest, TheHandlerOutlivesTheMenuAndOnlyWritesLogLines) {
    ads.bannerReady = ads.videoReady = true;
    loadMenu();
    frames(1);
    ASSERT_TRUE(ads.bannerHandler);
    // The fake still holds the handler after the scene is replaced, so the handler must not reach
    // into the destroyed menu component.
    load([](Scene& s) { s.createObject("elsewhere"); }, "Elsewhere");  // the menu is gone
    ads.bannerHandler(kAdClicked, "");
    EXPECT_EQ(logged("Banner clicked"), 1);
}

TEST(BannerEventTest, OneLineWithCodeOneWithErrorAndAThirdForTheFourNamedEvents) {
    struct Case {
        int code;
        std::string third;  // empty: no third line
    };
    const Case cases[] = {{kAdClosed, "Banner closed"},
                          {kAdFinished, ""},
                          {kAdClicked, "Banner clicked"},
                          {kAdLoaded, ""},
                          {kAdShown, "Banner shown"},
                          {kAdShowingFailed, "Banner failed to show: no fill"},
                          {kAdPurchase, ""},
                          {kAdLoadingFailed, ""}};
    for (const Case& c : cases) {
        Log log;
        log.setSink({});
        BannerMenu::BannerEvent(log, "SDK", c.code, "no fill");
        SCOPED_TRACE("code " + std::to_string(c.code));
        // An assertion that stops the test, since the lines below index into the log.
        ASSERT_EQ(log.lines().size(), c.third.empty() ? 2u : 3u);
        EXPECT_NE(log.lines()[0].find("SDK"), std::string::npos);
        EXPECT_NE(log.lines()[0].find("BannerEvent"), std::string::npos);
        EXPECT_NE(log.lines()[0].find(std::to_string(c.code)), std::string::npos);
        EXPECT_NE(log.lines()[1].find("no fill"), std::string::npos);
        if (!c.third.empty()) {
            // The third line is compared whole, so for a failed showing it must end with the error
            // text.
            EXPECT_EQ(log.lines()[2], c.third);
        }
    }
}

using LoadZamuAdsTest = test::EngineFixture;

TEST_F(LoadZamuAdsTest, ConfiguresTheSdkInOrderThenInitialisesIt) {
    test::FakeAdMediation ads;
    load([&](Scene& s) { s.createObject("LoadZAMU_ADS").addComponent<LoadZAMU_ADS>().ads = &ads; });
    // The second frame would expose set-up that repeats, as the whole call list is compared.
    frames(2);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"logging on", "consent on", "under age off",
                                                   "do not sell off", "initialize"}));
}

}  // namespace
}  // namespace nw
