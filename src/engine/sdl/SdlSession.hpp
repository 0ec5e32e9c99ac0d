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

    bool start(std::string& error);
    bool hasAudio() const { return audio_; }

private:
    bool video_ = false, audio_ = false, ttf_ = false, image_ = false;
};

}  // namespace nw
