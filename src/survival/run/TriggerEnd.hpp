#pragma once
// Out of the house: the run is won. Fires once, for the player only: the walking stops, the victory
// screen comes up with its times, and the controls, the event generator and any death still to come
// are taken out of the run.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class TriggerEnd final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;  // not used
    Ref<GameObject> end_screen;
    Ref<GameObject> joystick, touchscreen;
    Ref<GameObject> generador_eventos;
    Ref<GameObject> timer_loader;  // carries TimerText
    Ref<GameObject> text_timer, text_best_timer, text_victoria;
    Ref<GameObject> button_exit, button_playAgain;
    Ref<GameObject> headache, llamada;  // the two pending events
    Ref<AudioSource> sound_walking;
    // The death sequence sits under this object: switched off, a death that comes after the victory
    // (Ana's countdown running out, a death already under way) has nothing left to act on.
    Ref<GameObject> death_holder;

    void references(References& r) const override {
        r.need("end_screen", end_screen).need("joystick", joystick).need("touchscreen", touchscreen);
        r.need("timer_loader", timer_loader).need("text_timer", text_timer);
        r.need("text_best_timer", text_best_timer).need("text_victoria", text_victoria);
        r.need("sound_walking", sound_walking).need("death_holder", death_holder);
        r.need("generador_eventos", generador_eventos).need("headache", headache).need("llamada", llamada);
        r.need("button_exit", button_exit).need("button_playAgain", button_playAgain);
    }

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw
