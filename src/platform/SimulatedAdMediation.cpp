/*
 * Plays the ad SDK without any ads: each kind becomes ready at a set time on the supplied clock.
 * configure() turns a text into those times, and the show methods check readiness and report to
 * the kind's handler. Events are delivered synchronously, so handlers have run before the show
 * call returns.
 */
#include "platform/SimulatedAdMediation.hpp"

#include <cmath>
#include <sstream>
#include <vector>

namespace nw {

SimulatedAdMediation::SimulatedAdMediation(Clock clock, LogSink log)
    : clock_(std::move(clock)), log_(std::move(log)) {}

void SimulatedAdMediation::setReadyAt(AdKind kind, double gameSeconds) {
    switch (kind) {
        case AdKind::Banner:
            bannerReadyAt_ = gameSeconds;
            break;
        case AdKind::Interstitial:
            interstitialReadyAt_ = gameSeconds;
            break;
        case AdKind::RewardedVideo:
            videoReadyAt_ = gameSeconds;
            break;
    }
}

// The ready time itself counts as ready. Without a clock the time is 0, so only kinds due at 0 or
// earlier are ready. Showing an ad does not use it up.
bool SimulatedAdMediation::ready(AdKind kind) const {
    const double at = kind == AdKind::Banner         ? bannerReadyAt_
                      : kind == AdKind::Interstitial ? interstitialReadyAt_
                                                     : videoReadyAt_;
    const double now = clock_ ? clock_() : 0.0;
    return now >= at;
}

bool SimulatedAdMediation::configure(const std::string& spec, std::string& error) {
    struct Entry {
        AdKind kind;
        double at;
    };
    // Collected first and applied only after the whole text has parsed, so an error changes no
    // ready time.
    std::vector<Entry> entries;
    std::stringstream ss(spec);
    std::string item;
    while (std::getline(ss, item, ',')) {
        if (item.empty() || item == "none") continue;
        const auto atSign = item.find('@');
        const std::string name = item.substr(0, atSign);
        double at = 0.0;
        if (atSign != std::string::npos) {
            std::size_t used = 0;
            try {
                at = std::stod(item.substr(atSign + 1), &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The number must fill everything after the "@": in "video@5s" stod uses 1 of 2
            // characters, so it is refused. stod also accepts "inf" and "nan", which the finite
            // check stops.
            if (used == 0 || used != item.size() - atSign - 1 || !std::isfinite(at) || at < 0.0)
                return (error = "'" + item + "': expected KIND@SECONDS with SECONDS >= 0"), false;
        }
        if (name == "banner")
            entries.push_back({AdKind::Banner, at});
        else if (name == "interstitial")
            entries.push_back({AdKind::Interstitial, at});
        else if (name == "video")
            entries.push_back({AdKind::RewardedVideo, at});
        else
            return (error = "'" + name + "' is not banner, interstitial or video"), false;
    }
    for (const Entry& e : entries) setReadyAt(e.kind, e.at);
    return true;
}

void SimulatedAdMediation::initialize() {
    initialized_ = true;
    // Reports the flags as they stand now, so settings made later do not show in this line.
    say("initialised (consent " + std::to_string(consent_) + ", under age " + std::to_string(underAge_) +
        ", do not sell " + std::to_string(doNotSell_) + ")");
}

void SimulatedAdMediation::showBanner() {
    if (!isBannerReady()) return deliver(bannerHandler_, kAdShowingFailed, "no banner loaded");
    // Set before the handler runs, so a handler that hides the banner has the last word.
    bannerVisible_ = true;
    say("banner shown");
    deliver(bannerHandler_, kAdShown, "");
}

// Sends no event, and logs only if a banner was visible.
void SimulatedAdMediation::hideBanner() {
    if (bannerVisible_) say("banner hidden");
    bannerVisible_ = false;
}

void SimulatedAdMediation::showInterstitial() {
    if (!ready(AdKind::Interstitial))
        return deliver(interstitialHandler_, kAdShowingFailed, "no interstitial loaded");
    say("interstitial shown");
    deliver(interstitialHandler_, kAdShown, "");
    deliver(interstitialHandler_, kAdClosed, "");
}

void SimulatedAdMediation::showRewardedVideo() {
    if (!isRewardedVideoReady()) return deliver(videoHandler_, kAdShowingFailed, "no rewarded video loaded");
    say("rewarded video shown");
    deliver(videoHandler_, kAdShown, "");
    // Finished comes before closed, so a handler has the reward event by the time it hears of the
    // closing.
    deliver(videoHandler_, kAdFinished, "");
    deliver(videoHandler_, kAdClosed, "");
}

void SimulatedAdMediation::say(const std::string& line) const {
    if (logging_ && log_) log_(sdkName() + ": " + line);
}

void SimulatedAdMediation::deliver(const AdEventHandler& handler, int code, const std::string& errorText) {
    // Calling an empty std::function would throw, so an event without a handler is dropped.
    if (handler) handler(code, errorText);
}

}  // namespace nw
