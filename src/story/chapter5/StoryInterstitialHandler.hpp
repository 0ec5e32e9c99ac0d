#pragma once
// The story's interstitial listener: one object for the whole program, made on first use. It only
// writes log lines and changes no game state.
#include <string>

#include "engine/Log.hpp"

namespace nw {

class StoryInterstitialHandler final {
public:
    static StoryInterstitialHandler& shared();

    // The log the lines go to (the running game's) and the SDK's name that begins them, given again at
    // every install.
    void attach(Log& log, std::string sdkName) {
        log_ = &log;
        sdkName_ = std::move(sdkName);
    }
    void OnInterstitialEvent(int code, const std::string& error);

private:
    StoryInterstitialHandler() = default;
    Log* log_ = nullptr;
    std::string sdkName_;
};

}  // namespace nw
