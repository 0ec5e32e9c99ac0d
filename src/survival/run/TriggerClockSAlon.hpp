#pragma once
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

// The salon clock: on the player's first visit it either strikes or falls silent for the run.
class TriggerClockSAlon final : public Component {
public:
    static constexpr float kChimeChance = 0.3f;  // a draw below this strikes
    Ref<AudioSource> musicSource;

    void references(References& r) const override { r.need("musicSource", musicSource); }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
