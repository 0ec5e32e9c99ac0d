#pragma once
// Answering the telephone: ends a pending call (the generator goes on, and Ana may come); after the
// deadline the receiver is only lifted and put down. The pick-up is heard either way.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/EventoLlamada.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class ButtonAnswerPhoneS final : public Component {
public:
    Ref<Text> button_text;
    Ref<VariablesSurvival> language;  // the holder
    Ref<GameObject> llamada_obj;
    Ref<EventoLlamada> llamada_class;
    Ref<GameObject> generador_eventos;
    Ref<GameObject> trigger;  // the telephone's prompt
    Ref<AudioSource> sound_llamada;
    Ref<AudioSource> sound_llamada_fallida;
    Ref<GameObject> anaLevantada;

    void references(References& r) const override {
        r.need("button_text", button_text).need("language", language).need("llamada_obj", llamada_obj);
        r.need("llamada_class", llamada_class).need("generador_eventos", generador_eventos);
        r.need("trigger", trigger).need("sound_llamada", sound_llamada);
        r.need("sound_llamada_fallida", sound_llamada_fallida).need("anaLevantada", anaLevantada);
    }
    void awake() override;
    void AnswerPhone();
};

}  // namespace nw
