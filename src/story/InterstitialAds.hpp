#pragma once
// The two interstitial operations the story's exit button needs from the ad-mediation SDK.
#include <functional>
#include <string>

namespace nw {

class InterstitialAds {
public:
    // Event codes: 0 closed, 1 finished, 2 clicked, 3 loaded, 4 shown, 5 showing failed, 6 purchase,
    // -1 loading failed.
    using Listener = std::function<void(int code, const std::string& error)>;

    virtual ~InterstitialAds() = default;
    // Replaces any listener set before.
    virtual void setInterstitialListener(Listener listener) = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace nw
