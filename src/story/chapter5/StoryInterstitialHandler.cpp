/*
 * Turns the ad callback's event codes into log lines, using the log and name given by attach().
 */
#include "story/chapter5/StoryInterstitialHandler.hpp"

#include "platform/AdMediation.hpp"

namespace nw {

StoryInterstitialHandler& StoryInterstitialHandler::shared() {
    // Lives until the program ends, so the reference held by the exit button's callback outlasts
    // that button.
    static StoryInterstitialHandler handler;
    return handler;
}

void StoryInterstitialHandler::OnInterstitialEvent(int code, const std::string& error) {
    // Events that come before attach() have no log and are dropped.
    if (!log_) return;
    const std::string prefix = "[" + sdkName_ + "] ";
    log_->write(prefix + "Interstitial event " + std::to_string(code) + "\n" + error);
    switch (code) {
        case kAdClosed: log_->write(prefix + "Interstitial closed"); break;
        case kAdClicked: log_->write(prefix + "Interstitial clicked"); break;
        case kAdShown: log_->write(prefix + "Interstitial shown"); break;
        case kAdShowingFailed: log_->write(prefix + "Interstitial failed to show: " + error); break;
        default: break;
    }
}

}  // namespace nw
