#pragma once
// A volume that switches a light each time the player passes; it sounds only when it changes the
// light. Members name the light and may hold the switch back until the player is ready for it.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class LightSwitch : public Component {
public:
    Ref<AudioSource> musicSource;
    void references(References& r) const override { r.need("musicSource", musicSource); }

    void onTriggerEnter(Collider& other) override;

protected:
    explicit LightSwitch(bool turnsOn) : turnsOn_(turnsOn) {}
    virtual GameObject& light() const = 0;
    virtual bool ready() const { return true; }

private:
    bool turnsOn_;
};

}  // namespace nw
