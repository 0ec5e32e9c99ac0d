#pragma once
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"

namespace nw {

// A clock heard once, two seconds after its object first becomes active.
class AudioClock final : public Component {
public:
    Ref<AudioSource> sound_clock;  // on another object: this one goes when it has played
    float time = 0.0f;

    void references(References& r) const override { r.need("sound_clock", sound_clock); }
    void start() override { time = 2.0f; }
    void update() override;
};

}  // namespace nw
