#pragma once
// SDL and its font and image libraries, up for as long as this object lives (it outlives every window,
// font and sound that needs them).
#include <string>

namespace nw {

class SdlSession final {
public:
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

    // In two steps, so that the window shows before the rest starts: SDL with its video and events
    // (enough for a window), then gamepads, sound, fonts and images.
    bool startVideo(std::string& error);
    bool startRest(std::string& error);
    bool start(std::string& error) { return startVideo(error) && startRest(error); }
    bool hasAudio() const { return audio_; }

private:
    bool video_ = false, audio_ = false, ttf_ = false, image_ = false;
};

}  // namespace nw
