// The run's flashlight: three places it may lie, the dark basement stairs, and the zones where the
// player's flashlight switches itself on and off.
#include "content/survival/SurvivalRun.hpp"
#include "survival/run/ButtonLinternaS.hpp"
#include "survival/run/GeneradorLinterna.hpp"
#include "survival/run/TextSotanoLinterna.hpp"
#include "survival/run/TriggerLinternaOffS.hpp"
#include "survival/run/TriggerLinternaOnS.hpp"
#include "survival/run/TriggerLinternaS.hpp"
#include "survival/run/TriggerSotanoLinterna.hpp"

namespace nw::survival_run {

namespace {

// Sets up one possible resting place and returns its take button for the generator. `room` drives
// every name: "cocina" gives the button button_take_linterna_cocina and the prop linterna_cocina,
// so a new place needs a prop named that way.
Ref<GameObject> flashlightPlace(Run& run, const std::string& room) {
    const std::string name = "button_take_linterna_" + room;
    auto& take = actionButton(run, name, Run::Slot::Flashlight, &ButtonLinternaS::TakeLinterna);
    take.language = run.vars;
    take.linterna = Ref<GameObject>(run.house.prop("linterna_" + room));
    take.musicSource = sfx(run, name + "_sonido", media::Sound::Click);
    // Tied to the button's press, unlike the pill's highlight, which follows its prompt because
    // the pill stays.
    kit::highlightOffer(run.scene, *take.linterna, {.use = take.gameObject().getComponent<Button>()});
    volume(run, "TriggerLinterna" + capitalized(room), promptFeet(run, "linterna_" + room, room),
           {1.6f, 2.0f, 1.6f})
        .addComponent<TriggerLinternaS>()
        .button = Ref<GameObject>(take.gameObject());
    return Ref<GameObject>(take.gameObject());
}

// Serves both the on and the off switch, which share these three fields. Each zone acts on the
// same player flashlight but has its own click, named after the zone, so two zones of one type
// still need different names.
template <class Switch>
void flashlightZone(Run& run, const std::string& name, glm::vec3 feet, glm::vec3 size) {
    auto& s = volume(run, name, feet, size).addComponent<Switch>();
    s.variables = run.vars;
    s.linternaJugador = run.rig.flashlight;
    s.musicSource = sfx(run, name + "_sonido", media::Sound::Click);
}

// Without the flashlight the barrier at the top of the basement stairs stays.
void darkStairs(Run& run) {
    // Raised explicitly, so the run starts with the stairs closed whatever state the prop was left
    // in.
    GameObject& barrier = run.house.prop("barrera_sotano");
    barrier.setActive(true);
    const glm::vec3 barrierAt = barrier.transform().position();
    // The check follows the barrier in z only; x and floor height are fixed. Subtracting 0.45 puts
    // it on the hallway side, since z grows from the hallway (14.8) towards the basement (21.3),
    // so the player meets the check before the barrier.
    auto& check = volume(run, "TriggerSotanoLinterna", {5.0f, 0.0f, barrierAt.z - 0.45f}, {2.0f, 2.0f, 0.5f})
                      .addComponent<TriggerSotanoLinterna>();
    check.variables = run.vars;
    check.bloqueo = Ref<GameObject>(barrier);
    check.text_linterna = message<TextSotanoLinterna>(run, "text_linterna").gameObject();
}

}  // namespace

// The generator receives the button and the prop of all three places, and each pair must name the
// same room. Nothing here picks a place.
void dressFlashlight(Run& run) {
    auto& gen = run.scene.createObject("GeneradorLinterna").addComponent<GeneradorLinterna>();
    gen.button_take_linterna_banio = flashlightPlace(run, "banio");
    gen.button_take_linterna_trastero = flashlightPlace(run, "trastero");
    gen.button_take_linterna_cocina = flashlightPlace(run, "cocina");
    gen.linterna_banio = Ref<GameObject>(run.house.prop("linterna_banio"));
    gen.linterna_trastero = Ref<GameObject>(run.house.prop("linterna_trastero"));
    gen.linterna_cocina = Ref<GameObject>(run.house.prop("linterna_cocina"));
    darkStairs(run);
    // Down the basement stairs the flashlight goes on; back in the hallways, off.
    flashlightZone<TriggerLinternaOnS>(run, "TriggerLinternaOnSotano", {5.0f, -3.0f, 21.3f},
                                       {2.0f, 2.0f, 0.8f});
    // Floors are 3 metres apart: y is -3 in the basement, 0 in this hallway and 3 in the one
    // upstairs.
    flashlightZone<TriggerLinternaOffS>(run, "TriggerLinternaOffPasillo", {5.0f, 0.0f, 14.8f},
                                        {2.0f, 2.0f, 0.6f});
    flashlightZone<TriggerLinternaOffS>(run, "TriggerLinternaOffPasilloArriba", {5.0f, 3.0f, 10.5f},
                                        {0.8f, 2.0f, 1.0f});
}

}  // namespace nw::survival_run
