#pragma once
// Ana in a room: a countdown armed once at awake, her sound once as it runs low, and one of two ends
// (the time runs out, or the player walks into her), after which she is gone. Activated again after
// her end she ends again in her first frame.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class AnaCountdown : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> cabeza_osito;
    Ref<GameObject> muerte;
    bool hasSound = false;
    std::int32_t gameMode = 0;
    float time = 0.0f;
    Ref<AudioSource> sound_ana;
    bool sound_played = false;

    // Her sound only where she has one.
    void references(References& r) const override {
        r.need("variables", variables).need("cabeza_osito", cabeza_osito).need("muerte", muerte);
        r.may("sound_ana", sound_ana);
    }

    void awake() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

protected:
    virtual float armedSeconds() const = 0;  // gameMode is known by then
    virtual float soundBelowSeconds() const = 0;
    virtual void timeRanOut() = 0;
    virtual void touched() = 0;
};

}  // namespace nw
