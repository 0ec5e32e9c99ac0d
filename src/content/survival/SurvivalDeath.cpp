// Death and continue: the death sequence on the run's `muerte`, the death camera on Ana's face in a
// dark place of its own, and the defeat screen with its continue offer and end choice.
#include "content/ContentKit.hpp"
#include "content/figures/Figures.hpp"
#include "content/survival/SurvivalRun.hpp"
#include "engine/Engine.hpp"
#include "engine/Render.hpp"
#include "platform/AdMediation.hpp"
#include "platform/NetworkReachability.hpp"
#include "survival/run/ButtonExit.hpp"
#include "survival/run/ButtonNoDerrota.hpp"
#include "survival/run/ButtonPlayAgain.hpp"
#include "survival/run/ButtonYesDerrota.hpp"
#include "survival/run/ImprimirTextoDerrota.hpp"
#include "survival/run/MuerteActivador.hpp"
#include "survival/run/TextContinuar.hpp"
#include "survival/run/TextDerrota.hpp"

namespace nw::survival_run {

namespace {

// Far outside the house, so nothing of it shows behind her and no house light reaches her.
constexpr glm::vec3 kDeathPlace{-40.0f, 0.0f, -40.0f};

// Ana close up, screaming, her eyes with a pale point of light, lit from below and rimmed in red.
// Placed inactive; the death sequence shows her.
GameObject& deathAna(Run& run) {
    // She faces back along -z, into the death camera.
    const figures::AnaPose pose = figures::AnaPose::Screaming;
    GameObject& ana = figures::ana(run.scene, "AnaMuerte", nullptr, kDeathPlace, 180.0f, pose).root;
    const float rootHeight = figures::anaHeight(pose) * 0.5f;

    GameObject& glow = run.scene.createObject("AnaMuerte_luz", &ana);
    glow.transform().setLocalPosition(glm::vec3(0.0f, 0.72f, -0.35f) - glm::vec3(0, rootHeight, 0));
    auto& light = glow.addComponent<Light>();
    light.color = {0.75f, 0.9f, 0.85f};
    light.intensity = 1.1f;
    light.range = 1.6f;
    light.region = {kDeathPlace - glm::vec3(3.0f), kDeathPlace + glm::vec3(3.0f)};
    GameObject& back = run.scene.createObject("AnaMuerte_luz_roja", &ana);
    back.transform().setLocalPosition(glm::vec3(0.0f, 1.32f, 0.5f) - glm::vec3(0, rootHeight, 0));
    auto& rim = back.addComponent<Light>();
    rim.color = {0.8f, 0.05f, 0.02f};
    rim.intensity = 0.7f;
    rim.range = 1.5f;
    rim.region = light.region;
    ana.setActive(false);
    return ana;
}

// Just below her eyes and close, looking up into her face.
GameObject& deathCamera(Run& run) {
    GameObject& o = run.scene.createObject("cameraMuerte");
    o.transform().setPosition(kDeathPlace + glm::vec3(0.0f, 1.08f, -0.5f));
    o.transform().setEulerAngles({-8.0f, 0.0f, 3.0f});
    auto& cam = o.addComponent<Camera>();
    cam.fieldOfView = 50.0f;
    cam.background = {0.0f, 0.0f, 0.0f, 1.0f};
    o.setActive(false);
    return o;
}

// Keeps an element placed on the 1280 x 720 canvas at the same distance from `anchor` (a point of the
// screen, 0..1), so the screen keeps its layout on a wide or a tall phone.
void pinTo(GameObject& element, glm::vec2 anchor) {
    ui::pin(element, anchor);
}
constexpr glm::vec2 kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};

template <class B>
B& endButton(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center, void (B::*press)()) {
    kit::CaptionedButton b = kit::captionedButton(run.scene, canvas, name, center, {440, 84},
                                                  {0.12f, 0.0f, 0.0f, 0.92f}, {name + "Text", "", 38});
    B& c = kit::press<B>(b.button, press);
    c.button_text = Ref<Text>(b.caption);
    c.variables = run.vars;
    c.sound_button = run.click;
    pinTo(b.object(), kBottom);
    b.object().setActive(false);
    return c;
}

template <class M>
GameObject& title(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center, glm::vec2 anchor,
                  int fontSize, glm::vec4 ink) {
    Text& label = kit::messageLabel(run.scene, canvas, name, center, {700, fontSize * 1.6f}, fontSize, ink);
    pinTo(label.gameObject(), anchor);
    auto& m = label.gameObject().addComponent<M>();
    m.text = Ref<Text>(label);
    m.variables = run.vars;
    return label.gameObject();
}

}  // namespace

ButtonPlayAgain& playAgainButton(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center) {
    auto& b = endButton<ButtonPlayAgain>(run, canvas, name, center, &ButtonPlayAgain::PlayAgain);
    b.ads = run.scene.engine().services().find<AdMediation>();
    return b;
}

ButtonExit& exitButton(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center) {
    auto& b = endButton<ButtonExit>(run, canvas, name, center, &ButtonExit::ExitGame);
    b.ads = run.scene.engine().services().find<AdMediation>();
    return b;
}

void dressDeath(Run& run) {
    Scene& s = run.scene;
    GameObject& ana = deathAna(run);
    GameObject& camera = deathCamera(run);
    GameObject& canvas = ui::canvas(s, "DefeatCanvas", 5);

    GameObject& hasMuerto =
        title<TextDerrota>(run, canvas, "TextDerrota", {640, 630}, kTop, 88, {0.92f, 0.06f, 0.04f, 1});
    GameObject& continuar =
        title<TextContinuar>(run, canvas, "TextContinuar", {640, 250}, kBottom, 44, glm::vec4(1.0f));
    auto& yes = endButton<ButtonYesDerrota>(run, canvas, "ButtonYesDerrota", {640, 160},
                                            &ButtonYesDerrota::ButtonYes);
    auto& no =
        endButton<ButtonNoDerrota>(run, canvas, "ButtonNoDerrota", {640, 64}, &ButtonNoDerrota::ButtonNo);
    auto& again = playAgainButton(run, canvas, "ButtonPlayAgain", {640, 160});
    auto& exit = exitButton(run, canvas, "ButtonExit", {640, 64});

    yes.joystick = run.rig.joystick;
    yes.touchpad = run.rig.touchpad;
    yes.cameraMuerte = Ref<GameObject>(camera);
    yes.camaraPlayer = run.rig.camera;
    yes.text_hasMuerto = Ref<GameObject>(hasMuerto);
    yes.text_continuar = Ref<GameObject>(continuar);
    yes.button_no = Ref<GameObject>(no.gameObject());
    yes.cabezaAna = Ref<GameObject>(ana);
    yes.generadorEventos = run.generadorEventos;
    yes.ads = s.engine().services().find<AdMediation>();

    no.text_continuar = Ref<GameObject>(continuar);
    no.button_exit = Ref<GameObject>(exit.gameObject());
    no.button_playAgain = Ref<GameObject>(again.gameObject());
    no.button_yes = Ref<GameObject>(yes.gameObject());

    GameObject& defeatObject = s.createObject("ImprimirTextoDerrota");
    auto& defeat = defeatObject.addComponent<ImprimirTextoDerrota>();
    defeat.variables = run.vars;
    defeat.text_hasMuerto = Ref<GameObject>(hasMuerto);
    defeat.text_continuar = Ref<GameObject>(continuar);
    defeat.button_yes = Ref<GameObject>(yes.gameObject());
    defeat.button_no = Ref<GameObject>(no.gameObject());
    defeat.button_exit = Ref<GameObject>(exit.gameObject());
    defeat.button_playAgain = Ref<GameObject>(again.gameObject());
    defeat.network = s.engine().services().find<NetworkReachability>();
    defeatObject.setActive(false);

    auto& death = run.muerte->addComponent<MuerteActivador>();
    death.cameraMuerte = Ref<GameObject>(camera);
    death.cameraActual = run.rig.camera;
    death.Ana = Ref<GameObject>(ana);
    death.joystick = run.rig.joystick;
    death.touchpad = run.rig.touchpad;
    death.imprimirTexto = Ref<GameObject>(defeatObject);
    death.generadorEventos = run.generadorEventos;
    death.sound_muerte = sfx(run, "sonido_muerte", media::Sound::Scream);
}

}  // namespace nw::survival_run
