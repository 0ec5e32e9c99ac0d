#pragma once
// One of a room light's pair of volumes: it acts when the player enters and the light is not yet in
// the state it sets, then hands over to the other volume, so exactly one of the two is armed.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class RoomLightSwitch : public Component {
public:
    Ref<GameObject> light_banio;
    Ref<AudioSource> musicSource;

    void onTriggerEnter(Collider& other) override;

protected:
    explicit RoomLightSwitch(bool turnsOn) : turnsOn_(turnsOn) {}
    virtual GameObject& other() const = 0;  // the matching volume

private:
    bool turnsOn_;
};

}  // namespace nw
