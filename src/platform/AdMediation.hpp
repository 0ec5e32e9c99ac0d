#pragma once
// The ad-mediation SDK as the game sees it: start-up settings, banner, interstitial and rewarded
// video, readiness queries and one event handler per kind. The SDK is process-wide; the game keeps no
// advertising state of its own. Every call and every event happens on the main thread.
#include <functional>
#include <string>

namespace nw {

// Event codes reported to an event handler, together with an error text.
enum AdEventCode : int {
    kAdLoadingFailed = -1,
    kAdClosed = 0,
    kAdFinished = 1,  // a rewarded video watched to the end
    kAdClicked = 2,
    kAdLoaded = 3,
    kAdShown = 4,
    kAdShowingFailed = 5,
    kAdPurchase = 6,
};

// Banner alignment flags, combined with |.
enum AdAlignment : int {
    kAlignLeft = 1,
    kAlignHorizontalCenter = 2,
    kAlignRight = 4,
    kAlignTop = 8,
    kAlignVerticalCenter = 16,
    kAlignBottom = 32,
};

using AdEventHandler = std::function<void(int code, const std::string& errorText)>;

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual std::string sdkName() const = 0;  // for the handlers' log lines

    // --- start-up settings ---
    virtual void setLogging(bool on) = 0;
    virtual void setConsent(bool granted) = 0;
    virtual void setUnderAgeOfConsent(bool under) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;
    virtual void initialize() = 0;

    // --- banner ---
    virtual void setBannerHandler(AdEventHandler handler) = 0;  // replaces any earlier one
    virtual void setBannerAlignment(int flags) = 0;
    virtual bool isBannerReady() const = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    // --- interstitial ---
    virtual void setInterstitialHandler(AdEventHandler handler) = 0;
    virtual void showInterstitial() = 0;  // handed over as is, ready or not

    // --- rewarded video ---
    virtual void setRewardedVideoHandler(AdEventHandler handler) = 0;
    virtual bool isRewardedVideoReady() const = 0;
    virtual void showRewardedVideo() = 0;  // handed over as is, ready or not
};

}  // namespace nw
