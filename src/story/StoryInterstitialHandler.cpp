/*
 * Logs interstitial events through one shared handler, created on first use. Each event gives a
 * raw line with its code and error, and some codes add a readable one.
 */
#include "story/StoryInterstitialHandler.hpp"

namespace nw {

StoryInterstitialHandler& StoryInterstitialHandler::shared() {
    static StoryInterstitialHandler handler;
    return handler;
}

void StoryInterstitialHandler::OnInterstitialEvent(int code, const std::string& error) {
    // Without a log the event is dropped.
    if (!log_) return;
    const std::string prefix = std::string(kAdPackage) + " ";
    log_->write(prefix + "Interstitial event " + std::to_string(code) + "\n" + error);
    switch (code) {
        case 0: log_->write(prefix + "Interstitial closed"); break;
        case 2: log_->write(prefix + "Interstitial clicked"); break;
        case 4: log_->write(prefix + "Interstitial shown"); break;
        case 5: log_->write(prefix + "Interstitial failed to show: " + error); break;
        // Codes such as 1, 3 and -1 leave just the raw line.
        default: break;
    }
}

}  // namespace nw
