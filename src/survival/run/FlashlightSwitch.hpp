#pragma once
// The player's flashlight goes on and off only as the player crosses these volumes, and only once it
// has been taken.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class FlashlightSwitch : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> linternaJugador;
    Ref<AudioSource> musicSource;

    void onTriggerEnter(Collider& other) override;

protected:
    explicit FlashlightSwitch(bool turnsOn) : turnsOn_(turnsOn) {}

private:
    bool turnsOn_;
};

}  // namespace nw
