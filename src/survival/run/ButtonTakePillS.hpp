#pragma once
// Taking the pill: cures a pending headache (the generator goes on, and Ana may come); after the
// deadline it only puts the prompt away.
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/EventHeadache.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class ButtonTakePillS final : public Component {
public:
    Ref<Text> button_text;
    Ref<VariablesSurvival> language;  // the holder
    Ref<GameObject> headache_obj;
    Ref<EventHeadache> headache_class;
    Ref<GameObject> generador_eventos;
    Ref<GameObject> trigger;  // the pill's prompt
    Ref<GameObject> anaLevantada;

    void references(References& r) const override {
        r.need("button_text", button_text).need("language", language).need("headache_obj", headache_obj);
        r.need("headache_class", headache_class).need("generador_eventos", generador_eventos);
        r.need("trigger", trigger).need("anaLevantada", anaLevantada);
    }
    void awake() override;
    void TakePill();
};

}  // namespace nw
