#pragma once
// A volume on a path that switches the living-room light each time the player passes; it sounds
// only when it changes the light.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class LightSwitchTrigger : public Component {
public:
    Ref<GameObject> lightsalon;
    Ref<AudioSource> musicSource;

    void onTriggerEnter(Collider& other) override;

protected:
    explicit LightSwitchTrigger(bool turnsOn) : turnsOn_(turnsOn) {}

private:
    bool turnsOn_;
};

}  // namespace nw
