#pragma once
// The desktop's ad-mediation SDK: no network, no pictures, just the SDK's behaviour. Each kind is
// "ready" from a moment of game time on (never, by default, so the game runs with no ads at all).
// Show requests answer at once, on the caller's (main) thread, with the events a real SDK reports.
#include <functional>
#include <limits>
#include <string>

#include "platform/AdMediation.hpp"

namespace nw {

enum class AdKind { Banner, Interstitial, RewardedVideo };

class SimulatedAdMediation final : public AdMediation {
public:
    using Clock = std::function<double()>;                    // game time in seconds
    using LogSink = std::function<void(const std::string&)>;  // where the SDK's own log goes
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    explicit SimulatedAdMediation(Clock clock = {}, LogSink log = {});

    // Readiness from a moment of game time on; kNever for never, 0 for ready at once.
    void setReadyAt(AdKind kind, double gameSeconds);
    void setReady(AdKind kind, bool ready) { setReadyAt(kind, ready ? 0.0 : kNever); }
    // "banner,video@3" : comma-separated kinds (banner, interstitial, video), each ready from the
    // optional time on; "none" or "" for nothing. False with a reason on a malformed list.
    bool configure(const std::string& spec, std::string& error);

    bool bannerVisible() const { return bannerVisible_; }
    int bannerAlignment() const { return alignment_; }
    bool initialized() const { return initialized_; }

    std::string sdkName() const override { return "SimulatedAds"; }
    void setLogging(bool on) override { logging_ = on; }
    void setConsent(bool granted) override { consent_ = granted; }
    void setUnderAgeOfConsent(bool under) override { underAge_ = under; }
    void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void initialize() override;

    void setBannerHandler(AdEventHandler handler) override { bannerHandler_ = std::move(handler); }
    void setBannerAlignment(int flags) override { alignment_ = flags; }
    bool isBannerReady() const override { return ready(AdKind::Banner); }
    void showBanner() override;
    void hideBanner() override;

    void setInterstitialHandler(AdEventHandler handler) override {
        interstitialHandler_ = std::move(handler);
    }
    void showInterstitial() override;

    void setRewardedVideoHandler(AdEventHandler handler) override { videoHandler_ = std::move(handler); }
    bool isRewardedVideoReady() const override { return ready(AdKind::RewardedVideo); }
    void showRewardedVideo() override;

private:
    bool ready(AdKind kind) const;
    void say(const std::string& line) const;
    static void deliver(const AdEventHandler& handler, int code, const std::string& errorText);

    Clock clock_;
    LogSink log_;
    double bannerReadyAt_ = kNever, interstitialReadyAt_ = kNever, videoReadyAt_ = kNever;
    AdEventHandler bannerHandler_, interstitialHandler_, videoHandler_;
    int alignment_ = kAlignBottom | kAlignHorizontalCenter;
    bool logging_ = false, consent_ = false, underAge_ = false, doNotSell_ = false;
    bool initialized_ = false;
    bool bannerVisible_ = false;
};

}  // namespace nw
