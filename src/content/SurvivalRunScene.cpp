// "Survival_1": one run in the shared house. The player wakes in the bedroom and must find the keys,
// in the order drawn for this run, to leave through the main door.
#include "content/MenuFocusKit.hpp"
#include "content/PauseKit.hpp"
#include "content/Scenes.hpp"
#include "content/SoundCaptionsKit.hpp"
#include "content/UiKit.hpp"
#include "content/survival/SurvivalRun.hpp"
#include "survival/run/DespertarSurvival.hpp"

namespace nw {

namespace {

using survival_run::Run;

// The story's own keys and flashlight have no part in a run.
void clearStoryProps(House& house) {
    for (const char* prop : {"llave", "llave_1", "llave_2", "linterna"}) house.prop(prop).setActive(false);
}

// The state holders first: everything created later may read them at its own start-up.
void buildState(Run& run) {
    Scene& s = run.scene;
    GameObject& events = s.createObject("GeneradorEventos");
    events.setActive(false);
    run.vars = Ref<VariablesSurvival>(s.createObject("VariablesSurvival").addComponent<VariablesSurvival>());
    run.vars->generadorEventos = Ref<GameObject>(events);
    run.generadorEventos = run.vars->generadorEventos;
    run.puertas = Ref<VariablesPuertas>(s.createObject("VariablesPuertas").addComponent<VariablesPuertas>());
    run.generador = Ref<GenerarLlaves>(s.createObject("GenerarLlaves").addComponent<GenerarLlaves>());
    GameObject& death = s.createObject("Muerte");
    death.setActive(false);
    run.muerte = Ref<GameObject>(death);
    run.sounds = Ref<GameObject>(s.createObject("Sonidos"));
    run.click =
        Ref<AudioSource>(kit::sound(s, "sonido_boton", media::sound(media::Sound::Click), run.sounds.get()));
    run.hud = Ref<GameObject>(ui::canvas(s, "SurvivalCanvas", 2));
}

// The player lies still until the wake-up hands over the controls.
void buildWakeUp(Run& run) {
    Text& thought =
        ui::label(run.scene, *run.hud, "TextDespertar", {640, 360}, {1100, 70}, "", 36, {1, 1, 1, 0});
    auto& wake = run.scene.createObject("DespertarSurvival").addComponent<DespertarSurvival>();
    wake.player = run.rig.player;
    wake.joystick = run.rig.joystick;
    wake.panel = run.rig.touchpad;
    wake.text = Ref<Text>(thought);
    wake.variables = run.vars;
    run.rig.player->setActive(false);
    run.rig.joystick->setActive(false);
    run.rig.touchpad->setActive(false);
}

}  // namespace

void buildSurvivalRunScene(Scene& scene) {
    Run run{scene, buildHouse(scene), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    run.rig = buildPlayerRig(scene, run.house.spot("dormitorio").transform().position(), 90.0f);
    clearStoryProps(run.house);
    buildState(run);
    survival_run::dressAna(run);
    survival_run::dressAmbience(run);
    survival_run::dressKeys(run);
    survival_run::dressFlashlight(run);
    survival_run::dressDoors(run);
    survival_run::dressEvents(run);
    survival_run::dressDeath(run);
    survival_run::dressNotes(run);
    buildWakeUp(run);
    survival_run::dressVictory(run);
    run.rig.lookHint->language = run.vars;
    kit::soundCaptions(scene, run.vars);
    kit::pauseMenu(scene, run.vars, "Survival_Menu");
    // The defeat and victory screens' buttons walk with the arrow keys or a gamepad too, never under
    // the pause.
    if (GameObject* defeat = scene.find("DefeatCanvas"))
        kit::keyboardFocus(scene, {defeat, scene.find("VictoryCanvas")}, {}, {"PauseScreen"});
}

}  // namespace nw
