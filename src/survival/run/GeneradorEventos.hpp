#pragma once
// The run's interruptions: after each interval a headache or a ringing telephone, drawn half and
// half. It then pauses (deactivates itself) until a resolved event or a continue wakes it, so the
// next event comes a full interval after that.
#include <cstdint>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class GeneradorEventos final : public Component {
public:
    Ref<VariablesSurvival> variables;
    Ref<GameObject> headache;          // carries EventHeadache
    Ref<GameObject> telefono;          // carries EventoLlamada
    Ref<GameObject> trigger_pill;      // the pill's prompt
    Ref<GameObject> trigger_telefono;  // the telephone's prompt
    Ref<AudioSource> sound_llamada;    // the ringing
    float time = 0.0f;
    std::int32_t game_mode = 0;

    void references(References& r) const override {
        r.need("variables", variables)
            .need("headache", headache)
            .need("telefono", telefono)
            .need("trigger_pill", trigger_pill)
            .need("trigger_telefono", trigger_telefono)
            .need("sound_llamada", sound_llamada);
    }
    void awake() override;
    void update() override;
    void ReiniciarTimer();

    static constexpr float kHeadacheBelow = 0.5f;  // a draw below this is a headache, else the phone
};

}  // namespace nw
