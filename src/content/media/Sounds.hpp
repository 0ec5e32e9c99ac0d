#pragma once
// The game's sound set, synthesised on first use: 16-bit mono PCM at 44.1 kHz with real durations.
// Synthesis is deterministic (a fixed noise seed per clip), so every run hears and measures the same.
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

// The clip for a sound; the same shared clip on every call.
AudioClipRef sound(Sound s);

}  // namespace nw::media
