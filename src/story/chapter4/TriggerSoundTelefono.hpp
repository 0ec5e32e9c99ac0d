#pragma once
// The telephone starts ringing.
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"

namespace nw {

class TriggerSoundTelefono final : public StoryTrigger {
public:
    Ref<GameObject> audio_telefono;  // rings while active

    void references(References& r) const override { r.need("audio_telefono", audio_telefono); }

protected:
    void act() override { audio_telefono->setActive(true); }
};

}  // namespace nw
