#pragma once
// The game's sound set: 16-bit mono PCM at 44.1 kHz with real durations, made by code.
// Synthesis is deterministic (a fixed noise seed per clip), so every run hears and measures the same.
// A clip's duration is known at once; its samples are made once per process, when a device first
// needs them or ahead of that on a worker thread (prepareSounds), so loading a scene never waits on them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.hpp"

namespace nw::media {

enum class Sound {
    Click,         // a UI press
    DoorCreak,     // a door swinging open
    DoorSlam,      // a door banged shut
    LockedRattle,  // the handle of a locked door
    Footsteps,     // a loop of steps on wooden floor
    PhoneRing,     // one ring cycle of the old telephone
    PhonePickUp,   // the receiver lifted
    ClockChime,    // the salon clock striking
    Glass,         // a glass set down
    Scream,        // Ana's scream
    AnaHeartbeat,  // Ana's presence: a slow, heavy heartbeat
    Drinking,      // gulps of water
    Paper,         // a note unfolded
    // the survival house's ambience
    LightSwitch,   // a wall switch snapping over
    LightFlicker,  // a failing bulb buzzing and crackling
    GlassBreak,    // a glass shattering on the kitchen floor
    Knock,         // three heavy knocks on a wooden door
    RunningSteps,  // someone running across the floor above
    ClockTick,     // the salon clock ticking
};

inline constexpr int kSampleRate = 44100;
inline constexpr std::size_t kSoundCount = 19;

// The clip for a sound; the same shared clip on every call. Its samples come through pcm().
AudioClipRef sound(Sound s);

// Starts making every clip's samples on a worker thread, so the first time each plays it is ready.
// With a cache folder, a clip is read from there when a valid copy made by this `version` is there,
// and synthesised and stored there otherwise. Call once, on the main thread, before a sound plays.
void prepareSounds(const std::string& cacheFolder, const std::string& version);

// The recipes themselves.
const char* soundName(Sound s);
std::size_t sampleCount(Sound s);
std::vector<std::int16_t> synthesize(Sound s);  // tens of milliseconds for the longest

}  // namespace nw::media
