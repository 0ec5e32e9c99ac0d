#pragma once
// SDL's own messages, and those of the sound library SDL loads (ALSA), through the game's log instead
// of straight to the terminal: a machine without a sound card then says so once, not in a page of
// library lines.
#include "engine/Log.hpp"

namespace nw {

class SdlLogBridge final {
public:
    explicit SdlLogBridge(Log& log);
    SdlLogBridge(const SdlLogBridge&) = delete;
    SdlLogBridge& operator=(const SdlLogBridge&) = delete;
    ~SdlLogBridge();

    // Once SDL's audio is up: if it loaded ALSA, ALSA's messages become debug lines.
    void catchAlsa();

private:
    void* previousOutput_ = nullptr;
    void* previousData_ = nullptr;
    void* alsa_ = nullptr;  // our hold on the ALSA library while its handler points here
};

}  // namespace nw
