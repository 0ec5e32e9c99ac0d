// The run's random events: the generator, a headache cured by the kitchen's pill, a telephone
// answered in the entrance hall, and the standing Ana each of them may bring.
#include "content/ContentKit.hpp"
#include "content/figures/Figures.hpp"
#include "content/survival/SurvivalRun.hpp"
#include "engine/Render.hpp"
#include "survival/run/AnaLevantada.hpp"
#include "survival/run/ButtonAnswerPhoneS.hpp"
#include "survival/run/ButtonTakePillS.hpp"
#include "survival/run/EventHeadache.hpp"
#include "survival/run/EventoLlamada.hpp"
#include "survival/run/GeneradorEventos.hpp"
#include "survival/run/TriggerPill.hpp"
#include "survival/run/TriggerTelefonoS.hpp"

namespace nw::survival_run {

namespace {

// A standing Ana on the floor of `room` at `at` (metres from the room's corner), looking into the
// room, with the teddy bear she leaves behind; all of it placed inactive.
Ref<GameObject> standingAna(Run& run, const std::string& place, const std::string& room, glm::vec2 at) {
    const house::Room& r = *run.house.layout->room(room);
    const glm::vec3 feet{r.min.x + at.x, r.baseY(), r.min.y + at.y};
    const float yaw = figures::yawToward(feet, {r.center().x, feet.y, r.center().y});
    const figures::AnaPose pose = figures::AnaPose::Standing;
    GameObject& body =
        figures::ana(run.scene, "ana_levantada_" + place, run.house.root.get(), feet, yaw, pose).root;
    auto& box = body.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.5f, figures::anaHeight(pose), 0.5f};
    auto& ana = body.addComponent<AnaLevantada>();
    ana.variables = run.vars;
    ana.muerte = run.muerte;
    ana.sound_ana = sfx(run, "ana_levantada_" + place + "_sonido", media::Sound::AnaHeartbeat);
    kit::placeSound(*ana.sound_ana,
                    feet + glm::vec3(0, figures::anaHeight(pose), 0));  // she is heard where she stands
    ana.hasSound = true;
    const Teddy teddy = teddyWhereSheStood(run, place, feet, yaw);
    ana.cuerpo_osito = teddy.body;
    ana.cabeza_osito = teddy.head;
    body.setActive(false);
    return Ref<GameObject>(body);
}

// A headache tints the view red until the pill is taken; the pill glows while it is wanted.
void headache(Run& run, GeneradorEventos& generator) {
    GameObject& tint = kit::overlay(run.scene, *run.hud, "EventHeadache", {0.55f, 0.0f, 0.0f, 0.28f}, false);
    auto& event = tint.addComponent<EventHeadache>();
    event.muerte = run.muerte;
    event.variables = run.vars;
    run.eventHeadache = Ref<GameObject>(tint);

    GameObject& prompt =
        volume(run, "TriggerPill", promptFeet(run, "pastilla_cocina", "cocina"), {1.6f, 2.0f, 1.6f});
    GameObject& glow = run.scene.createObject("luz_pastilla_evento", &prompt);
    glow.transform().setPosition(run.house.prop("pastilla_cocina").transform().position() +
                                 glm::vec3(0, 0.3f, 0));
    auto& light = glow.addComponent<Light>();
    light.color = {1.0f, 0.95f, 0.85f};
    light.intensity = 0.8f;
    light.range = 1.6f;
    prompt.setActive(false);

    auto& take =
        actionButton<ButtonTakePillS>(run, "ButtonTakePillS", Run::Slot::Event, &ButtonTakePillS::TakePill);
    take.language = run.vars;
    take.headache_obj = Ref<GameObject>(tint);
    take.headache_class = Ref<EventHeadache>(event);
    take.generador_eventos = run.generadorEventos;
    take.trigger = Ref<GameObject>(prompt);
    // In the kitchen, by the way out: she is seen on turning from the table.
    take.anaLevantada = standingAna(run, "pastilla", "cocina", {3.0f, 1.0f});
    prompt.addComponent<TriggerPill>().button_take_pill = Ref<GameObject>(take.gameObject());
    // The pill stays for the next headache: its glow follows the prompt, not the press.
    kit::highlightOffer(run.scene, run.house.prop("pastilla_cocina"), {.prompt = &prompt});

    generator.headache = Ref<GameObject>(tint);
    generator.trigger_pill = Ref<GameObject>(prompt);
}

// The telephone rings in the entrance hall until it is answered or the call runs out.
void phoneCall(Run& run, GeneradorEventos& generator) {
    Ref<AudioSource> ringing(kit::sound(run.scene, "sonido_llamada", media::sound(media::Sound::PhoneRing),
                                        run.sounds.get(), true));
    kit::placeSound(*ringing, run.house.prop("telefono").transform().position());  // found by ear
    // The call sits on the telephone, with a faint light on it while it rings.
    GameObject& call = run.scene.createObject("EventoLlamada");
    call.transform().setPosition(run.house.prop("telefono").transform().position());
    GameObject& glow = run.scene.createObject("luz_telefono_evento", &call);
    glow.transform().setLocalPosition({0.0f, 0.35f, 0.0f});
    auto& light = glow.addComponent<Light>();
    light.color = {0.9f, 0.95f, 1.0f};
    light.intensity = 0.7f;
    light.range = 1.6f;
    auto& event = call.addComponent<EventoLlamada>();
    event.muerte = run.muerte;
    event.variables = run.vars;
    event.sound_llamada = ringing;
    call.setActive(false);
    run.eventoLlamada = Ref<GameObject>(call);

    GameObject& prompt =
        volume(run, "TriggerTelefonoS", promptFeet(run, "telefono", "entrada"), {1.8f, 2.0f, 1.8f});
    prompt.setActive(false);

    auto& answer = actionButton<ButtonAnswerPhoneS>(run, "ButtonAnswerPhoneS", Run::Slot::Event,
                                                    &ButtonAnswerPhoneS::AnswerPhone);
    answer.language = run.vars;
    answer.llamada_obj = Ref<GameObject>(call);
    answer.llamada_class = Ref<EventoLlamada>(event);
    answer.generador_eventos = run.generadorEventos;
    answer.trigger = Ref<GameObject>(prompt);
    answer.sound_llamada = ringing;
    kit::highlightOffer(run.scene, run.house.prop("telefono"), {.calling = ringing.get()});
    answer.sound_llamada_fallida = sfx(run, "sonido_descolgar", media::Sound::PhonePickUp);
    kit::placeSound(*answer.sound_llamada_fallida, run.house.prop("telefono").transform().position());
    // Across the hall from the telephone, behind the player who answers it.
    answer.anaLevantada = standingAna(run, "telefono", "entrada", {0.6f, 3.4f});
    prompt.addComponent<TriggerTelefonoS>().button_answer = Ref<GameObject>(answer.gameObject());

    generator.telefono = Ref<GameObject>(call);
    generator.trigger_telefono = Ref<GameObject>(prompt);
    generator.sound_llamada = ringing;
}

}  // namespace

void dressEvents(Run& run) {
    auto& generator = run.generadorEventos->addComponent<GeneradorEventos>();
    generator.variables = run.vars;
    headache(run, generator);
    phoneCall(run, generator);
}

}  // namespace nw::survival_run
