// The way out of a run: the clock from the first frame, the end trigger on the path outside the main
// door, and the victory screen it brings up over everything else.
#include "content/survival/SurvivalRun.hpp"
#include "survival/RunTime.hpp"
#include "survival/run/ButtonExit.hpp"
#include "survival/run/ButtonPlayAgain.hpp"
#include "survival/run/TextVictoria.hpp"
#include "survival/run/Timer.hpp"
#include "survival/run/TimerText.hpp"
#include "survival/run/TriggerEnd.hpp"

namespace nw::survival_run {

namespace {

constexpr int kVictoryLayer = 4;  // above the on-screen controls (1) and the run's messages (2)
const glm::vec4 kInk{0.92f, 0.92f, 0.92f, 1.0f};

struct VictoryScreen {
    Ref<GameObject> backdrop, title, timerLoader, timeLabel, bestLabel, playAgain, exit;
};

VictoryScreen victoryScreen(Run& run, Timer& clock) {
    VictoryScreen v;
    GameObject& canvas = ui::canvas(run.scene, "VictoryCanvas", kVictoryLayer);
    GameObject& backdrop = ui::fullScreen(run.scene, canvas, "end_screen");
    backdrop.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 1.0f};
    backdrop.setActive(false);
    v.backdrop = backdrop;

    auto& title =
        kit::fadingMessage<TextVictoria>(run.scene, canvas, "text_victoria", {640, 500}, {700, 100}, 64);
    title.variables = run.vars;
    title.gameObject().setActive(false);
    v.title = title.gameObject();

    Text& time = ui::label(run.scene, canvas, "text_timer", {640, 370}, {700, 60}, "", 40, kInk);
    // A record that cannot be read leaves this: no best time known.
    Text& best =
        ui::label(run.scene, canvas, "text_best_timer", {640, 305}, {700, 60}, formatRecord(0.0f), 40, kInk);
    time.gameObject().setActive(false);
    best.gameObject().setActive(false);
    v.timeLabel = time.gameObject();
    v.bestLabel = best.gameObject();

    GameObject& loader = run.scene.createObject("timer_loader");
    auto& display = loader.addComponent<TimerText>();
    display.obj_timer = Ref<Timer>(clock);
    display.gameTimerText = Ref<Text>(time);
    display.BestTimerText = Ref<Text>(best);
    display.variables = run.vars;
    loader.setActive(false);
    v.timerLoader = loader;
    // The end choice of a death, on this screen's own layer.
    v.playAgain = playAgainButton(run, canvas, "button_playAgain", {640, 160}).gameObject();
    v.exit = exitButton(run, canvas, "button_exit", {640, 64}).gameObject();
    return v;
}

// The death sequence goes under an object of its own that the victory switches off: whoever
// activates it afterwards, it never becomes active in the scene.
Ref<GameObject> deathHolder(Run& run) {
    GameObject& holder = run.scene.createObject("MuerteEnJuego");
    run.muerte->setParent(&holder, true);
    return Ref<GameObject>(holder);
}

}  // namespace

void dressVictory(Run& run) {
    auto& clock = run.scene.createObject("Timer").addComponent<Timer>();
    const VictoryScreen screen = victoryScreen(run, clock);

    const house::Room& outside = *run.house.layout->room("exterior");
    // Across the whole path, a step beyond the main door: leaving the house is entering it.
    GameObject& end = volume(run, "TriggerEnd", {2.0f, outside.baseY(), -1.8f}, {6.0f, 3.0f, 1.6f});
    auto& trigger = end.addComponent<TriggerEnd>();
    trigger.end_screen = screen.backdrop;
    trigger.joystick = run.rig.joystick;
    trigger.touchscreen = run.rig.touchpad;
    trigger.generador_eventos = run.generadorEventos;
    trigger.headache = run.eventHeadache;
    trigger.llamada = run.eventoLlamada;
    trigger.button_playAgain = screen.playAgain;
    trigger.button_exit = screen.exit;
    trigger.timer_loader = screen.timerLoader;
    trigger.text_timer = screen.timeLabel;
    trigger.text_best_timer = screen.bestLabel;
    trigger.text_victoria = screen.title;
    trigger.sound_walking = run.rig.steps;
    trigger.death_holder = deathHolder(run);
}

}  // namespace nw::survival_run
