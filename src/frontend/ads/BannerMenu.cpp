/*
 * Registers the banner's event handler and alignment, then starts a routine that checks once a
 * frame until a banner is ready. At that moment it either shows the banner or logs one line, and
 * then ends.
 */
#include "frontend/ads/BannerMenu.hpp"

#include "engine/Engine.hpp"

namespace nw {

void BannerMenu::start() {
    if (!ads) throw NullReference("no ad-mediation service wired");
    // The SDK outlives this scene, so the handler holds the engine's log, never this component.
    ads->setBannerHandler(
        [log = &engine().log(), sdk = ads->sdkName()](int code, const std::string& errorText) {
            BannerEvent(*log, sdk, code, errorText);
        });
    ads->setBannerAlignment(kBannerAlignment);
    startRoutine(ShowWhenReady());
}

Routine BannerMenu::ShowWhenReady() {
    while (!ads->isBannerReady()) co_await nextFrame();
    // Tested a single time, with no wait: a video that becomes ready a frame later does not bring
    // the banner up.
    if (ads->isRewardedVideoReady()) {
        ads->showBanner();
    } else {
        engine().log().write("Failed to connect ad");
    }
}

void BannerMenu::BannerEvent(Log& log, const std::string& sdkName, int code, const std::string& errorText) {
    log.write(sdkName + " BannerMenu.BannerEvent: event " + std::to_string(code));
    log.write("error: " + errorText);
    switch (code) {
        case kAdClosed:
            log.write("Banner closed");
            break;
        case kAdClicked:
            log.write("Banner clicked");
            break;
        case kAdShown:
            log.write("Banner shown");
            break;
        case kAdShowingFailed:
            log.write("Banner failed to show: " + errorText);
            break;
        // Other codes leave just the two lines written before the switch.
        default:
            break;
    }
}

}  // namespace nw
