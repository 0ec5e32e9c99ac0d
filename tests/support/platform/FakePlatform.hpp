/*
 * Stands in for the ad, review, link and network services without contacting any of them. Calls
 * from the game end up in public fields that a test reads afterwards, and answers come from public
 * fields that the test sets beforehand. Handlers and review operations are kept as well, so a test
 * can fire or complete them at a moment of its choosing.
 */
#pragma once
// Test doubles of the platform services: they record what the game asked for and let the test
// decide readiness, completion and errors.
#include <memory>
#include <string>
#include <vector>

#include "platform/AdMediation.hpp"
#include "platform/NetworkReachability.hpp"
#include "platform/ReviewService.hpp"
#include "platform/UrlOpener.hpp"

namespace nw::test {

class FakeAdMediation final : public AdMediation {
public:
    bool bannerReady = false, videoReady = false;
    std::vector<std::string> calls;  // every operation, in order
    // Mutable because isBannerReady is const and still has to count how often it is asked. These
    // queries are not entered in calls.
    mutable int bannerReadyQueries = 0;
    int bannerShows = 0, bannerHides = 0;
    // Stays -1 until setBannerAlignment is called, which tells "never set" from a flag value of 0.
    int alignment = -1;
    AdEventHandler bannerHandler, interstitialHandler, videoHandler;

    std::string sdkName() const override { return "FakeAds"; }
    void setLogging(bool on) override { calls.push_back(std::string("logging ") + (on ? "on" : "off")); }
    void setConsent(bool g) override { calls.push_back(std::string("consent ") + (g ? "on" : "off")); }
    void setUnderAgeOfConsent(bool u) override {
        calls.push_back(std::string("under age ") + (u ? "on" : "off"));
    }
    void setDoNotSell(bool d) override { calls.push_back(std::string("do not sell ") + (d ? "on" : "off")); }
    void initialize() override { calls.push_back("initialize"); }
    void setBannerHandler(AdEventHandler h) override {
        calls.push_back("banner handler");
        bannerHandler = std::move(h);
    }
    void setBannerAlignment(int flags) override {
        calls.push_back("banner alignment");
        alignment = flags;
    }
    bool isBannerReady() const override {
        ++bannerReadyQueries;
        return bannerReady;
    }
    void showBanner() override {
        calls.push_back("show banner");
        ++bannerShows;
    }
    void hideBanner() override {
        calls.push_back("hide banner");
        ++bannerHides;
    }
    // The interstitial and rewarded-video handlers are stored without an entry in calls, unlike
    // the banner handler, so a test comparing the whole list must not expect them.
    void setInterstitialHandler(AdEventHandler h) override { interstitialHandler = std::move(h); }
    void showInterstitial() override { calls.push_back("show interstitial"); }
    void setRewardedVideoHandler(AdEventHandler h) override { videoHandler = std::move(h); }
    bool isRewardedVideoReady() const override { return videoReady; }
    void showRewardedVideo() override { calls.push_back("show rewarded video"); }
};

// Every request stays pending until the test completes it.
class FakeReviewService final : public ReviewService {
public:
    struct Manager final : ReviewManager {
        // The caller and these lists share each operation, so completing one here is seen by the
        // code that waits for it. launches[i] belongs to launchedWith[i], as both grow together.
        std::vector<std::shared_ptr<ReviewOperation>> requests, launches;
        std::vector<std::shared_ptr<const ReviewInfo>> launchedWith;
        ReviewOperationRef RequestReviewFlow() override {
            requests.push_back(std::make_shared<ReviewOperation>());
            return requests.back();
        }
        ReviewOperationRef LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) override {
            launchedWith.push_back(std::move(info));
            launches.push_back(std::make_shared<ReviewOperation>());
            return launches.back();
        }
    };
    // Keeps each manager alive after the game drops its own pointer, and shows how many were
    // created.
    std::vector<std::shared_ptr<Manager>> managers;

    std::shared_ptr<ReviewManager> createManager() override {
        managers.push_back(std::make_shared<Manager>());
        return managers.back();
    }
};

class FakeUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;
    void open(const std::string& url) override { opened.push_back(url); }
};

class FakeNetworkReachability final : public NetworkReachability {
public:
    bool reachable = false;
    bool isReachable() const override { return reachable; }
};

}  // namespace nw::test
