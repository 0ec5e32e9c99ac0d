#pragma once
// A telephone ringing until it is answered; left to ring out, the call stops and the player dies.
#include "engine/Audio.hpp"
#include "survival/run/PendingEvent.hpp"

namespace nw {

class EventoLlamada final : public PendingEvent {
public:
    Ref<AudioSource> sound_llamada;

    void references(References& r) const override {
        PendingEvent::references(r);
        r.need("sound_llamada", sound_llamada);
    }

protected:
    void deadlinePassed() override {
        variables->llamada = 0;
        muerte->setActive(true);
        sound_llamada->stop();
    }
};

}  // namespace nw
