// The house keeps the player company: hallway lights that may flicker, bathroom and storage-room
// lights that follow the player in and out, the attic staircase light, the salon clock, and noises
// halfway up the stairs.
#include "content/survival/SurvivalRun.hpp"
#include "survival/run/AudioClock.hpp"
#include "survival/run/LightBanioOff.hpp"
#include "survival/run/LightBanioOn.hpp"
#include "survival/run/LightOnOff.hpp"
#include "survival/run/TriggerClockSAlon.hpp"
#include "survival/run/TriggerLightEscalerasDesvan.hpp"
#include "survival/run/Trigger_Sounds_Escaleras_Medio.hpp"

namespace nw::survival_run {

namespace {

float floorOf(Run& run, const std::string& room) {
    return run.house.layout->room(room)->baseY();
}

// A band across a hallway: whoever walks its length passes through it.
void flicker(Run& run, const std::string& hallway, float z) {
    auto& f = volume(run, "LightOnOff_" + hallway, {5.0f, floorOf(run, hallway), z}, {2.0f, 2.0f, 0.6f})
                  .addComponent<LightOnOff>();
    f.light_ = Ref<GameObject>(run.house.light(hallway));
    f.sound_light = sfx(run, "parpadeo_" + hallway, media::Sound::LightFlicker);
    kit::placeSound(*f.sound_light, f.light_->transform().position());  // the bulb buzzes
}

// The room's light starts off. The on-volume is the house's switch just inside the door; the off-volume
// lies across the hallway outside, so that coming in passes the off-volume first (disarmed while the
// light is off) and going out passes it last.
struct SwitchPair {
    Ref<GameObject> on, off;
};
SwitchPair roomLight(Run& run, const std::string& room) {
    GameObject& light = run.house.light(room);
    light.setActive(false);
    const Ref<AudioSource> click = sfx(run, "interruptor_" + room + "_sonido", media::Sound::LightSwitch);
    auto& on = run.house.lightSwitch(room).addComponent<LightBanioOn>();
    const glm::vec3 inside = on.transform().position();
    kit::placeSound(*click, inside + glm::vec3(0, 1.2f, 0));  // the switch by the door
    const glm::vec3 doorway = run.house.door(room).trigger->transform().position();
    const glm::vec3 outside{2.0f * doorway.x - inside.x, inside.y, 2.0f * doorway.z - inside.z};
    auto& off =
        volume(run, "trigger_" + room + "_off", outside, {0.8f, 2.0f, 1.4f}).addComponent<LightBanioOff>();
    on.light_banio = off.light_banio = Ref<GameObject>(light);
    on.musicSource = off.musicSource = click;
    on.trigger_banio_off = Ref<GameObject>(off.gameObject());
    off.trigger_banio_on = Ref<GameObject>(on.gameObject());
    off.gameObject().setActive(false);
    return {Ref<GameObject>(on.gameObject()), Ref<GameObject>(off.gameObject())};
}

// The attic stairs are dark until the player reaches their foot; coming back down puts the light out.
void atticStairs(Run& run) {
    GameObject& light = run.house.light("escaleras_desvan");
    light.setActive(false);
    auto& t = volume(run, "TriggerLightEscalerasDesvan", {10.1f, floorOf(run, "escaleras_desvan"), 11.2f},
                     {1.0f, 2.0f, 1.4f})
                  .addComponent<TriggerLightEscalerasDesvan>();
    t.light_desvan_escaleras = Ref<GameObject>(light);
    t.musicSource = sfx(run, "interruptor_escaleras_desvan_sonido", media::Sound::LightSwitch);
    kit::placeSound(*t.musicSource, t.transform().position() + glm::vec3(0, 1.2f, 0));
}

// The clock strikes, or never will, when the player first steps into the salon; and it ticks once,
// two seconds into the run, while the player is still waking up.
void salonClock(Run& run) {
    GameObject& clock = run.house.prop("reloj");
    auto& t = volume(run, "TriggerClockSAlon", {7.0f, floorOf(run, "salon"), 6.0f}, {1.2f, 2.0f, 1.6f})
                  .addComponent<TriggerClockSAlon>();
    t.musicSource = Ref<AudioSource>(kit::placeSound(
        kit::sound(run.scene, "reloj_campanada", media::sound(media::Sound::ClockChime), &clock),
        clock.transform().position()));
    Ref<AudioSource> tick = sfx(run, "reloj_tictac", media::Sound::ClockTick);
    kit::placeSound(*tick, clock.transform().position());
    tick->ambience = true;  // the house's background: the effects volume leaves it alone
    run.scene.createObject("AudioClock").addComponent<AudioClock>().sound_clock = tick;
}

// Shards on the kitchen floor by the table, heard as they appear.
GameObject& brokenGlass(Run& run) {
    const glm::vec3 glass = run.house.prop("vaso1").transform().position();
    GameObject& broken = run.scene.createObject("vaso_roto", run.house.root.get());
    broken.transform().setPosition({glass.x + 0.6f, floorOf(run, "cocina") + 0.01f, glass.z});
    const glm::vec3 shards[] = {{0, 0, 0}, {0.12f, 0, 0.08f}, {-0.1f, 0, 0.11f}, {0.05f, 0, -0.13f}};
    for (const glm::vec3& at : shards) {
        GameObject& shard = run.scene.createObject("vaso_roto_trozo", &broken);
        shard.transform().setLocalPosition(at);
        auto& mesh = shard.addComponent<MeshRenderer>();
        mesh.size = {0.06f, 0.01f, 0.04f};
        mesh.color = {0.55f, 0.7f, 0.85f, 1.0f};
        mesh.emissive = 0.1f;
    }
    auto& crash = broken.addComponent<AudioSource>();
    crash.clip = media::sound(media::Sound::GlassBreak);
    crash.playOnAwake = true;
    crash.spatial = true;  // heard from the kitchen
    broken.setActive(false);
    return broken;
}

// Halfway up the main staircase, across the flight.
void stairsNoises(Run& run) {
    auto& n = volume(run, "Trigger_Sounds_Escaleras_Medio", {7.75f, floorOf(run, "escaleras"), 3.2f},
                     {0.6f, 3.5f, 1.4f})
                  .addComponent<Trigger_Sounds_Escaleras_Medio>();
    n.glass_kitchen = Ref<GameObject>(run.house.prop("vaso1"));
    n.glass_broken = Ref<GameObject>(brokenGlass(run));
    n.sound_golpe = sfx(run, "golpe", media::Sound::Knock);
    n.sound_corriendo = sfx(run, "corriendo", media::Sound::RunningSteps);
    // Knocks on the front door behind the player; steps across the floor above the flight.
    kit::placeSound(*n.sound_golpe,
                    run.house.door("principal").door->transform().position() + glm::vec3(0, 1.2f, 0));
    kit::placeSound(*n.sound_corriendo, n.transform().position() + glm::vec3(0, 3.0f, 0));
}

}  // namespace

void dressAmbience(Run& run) {
    flicker(run, "pasillo_arriba", 9.2f);
    flicker(run, "pasillo", 8.0f);
    roomLight(run, "banio");
    const SwitchPair trastero = roomLight(run, "trastero");
    run.trasteroLightOn = trastero.on;
    run.trasteroLightOff = trastero.off;
    atticStairs(run);
    salonClock(run);
    stairsNoises(run);
}

}  // namespace nw::survival_run
