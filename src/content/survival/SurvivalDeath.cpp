// Death and continue: the death sequence on the run's `muerte`, the death camera on Ana's face in a
// dark place of its own, and the defeat screen with its continue offer and end choice.
#include "content/ContentKit.hpp"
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

// Ana close up: a grey face with hollow black eyes, each with a pale point of light, and a gaping
// mouth, behind strands of long black hair, lit from below. Placed inactive; the death sequence shows
// her.
GameObject& deathAna(Run& run) {
    using Shape = MeshRenderer::Shape;
    GameObject& ana = run.scene.createObject("AnaMuerte");
    ana.transform().setPosition(kDeathPlace);
    const glm::vec4 skin{0.66f, 0.68f, 0.66f, 1.0f}, black{0.01f, 0.01f, 0.01f, 1.0f};
    kit::meshPart(run.scene, "AnaMuerte_cuerpo", &ana, {0, 0.65f, 0}, Shape::Cylinder, {0.34f, 1.3f, 0.28f},
                  {0.42f, 0.42f, 0.40f, 1});
    GameObject& head = kit::meshPart(run.scene, "AnaMuerte_cabeza", &ana, {0, 1.45f, 0}, Shape::Sphere,
                                     {0.22f, 0.3f, 0.22f}, skin, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierdo" : "derecho";
        GameObject& eye =
            kit::meshPart(run.scene, "AnaMuerte_ojo_" + which, &head, {side * 0.048f, 0.035f, -0.095f},
                          Shape::Sphere, {0.065f, 0.06f, 0.04f}, black);
        kit::meshPart(run.scene, "AnaMuerte_pupila_" + which, &eye, {side * -0.006f, 0.0f, -0.018f},
                      Shape::Sphere, glm::vec3(0.012f), {0.9f, 0.9f, 0.8f, 1}, 1.0f);
    }
    kit::meshPart(run.scene, "AnaMuerte_boca", &head, {0, -0.08f, -0.098f}, Shape::Sphere,
                  {0.04f, 0.1f, 0.03f}, {0.06f, 0.0f, 0.0f, 1});
    kit::meshPart(run.scene, "AnaMuerte_pelo", &head, {0, 0.09f, 0.03f}, Shape::Box, {0.26f, 0.16f, 0.24f},
                  black);
    // Strands hang down both sides of the face and a few across it.
    const float strands[][3] = {{-0.125f, 0.55f, 0.0f},  {-0.115f, 0.6f, -0.05f}, {-0.095f, 0.42f, -0.09f},
                                {0.125f, 0.55f, 0.0f},   {0.115f, 0.62f, -0.05f}, {0.097f, 0.46f, -0.09f},
                                {-0.012f, 0.1f, -0.11f}, {0.03f, 0.08f, -0.108f}};
    int n = 0;
    for (const auto& st : strands) {
        const float length = st[1];
        kit::meshPart(run.scene, "AnaMuerte_mechon_" + std::to_string(n++), &head,
                      {st[0], 0.14f - length * 0.5f, st[2]}, Shape::Box, {0.035f, length, 0.03f}, black);
    }

    GameObject& glow = run.scene.createObject("AnaMuerte_luz", &ana);
    glow.transform().setLocalPosition({0.0f, 0.95f, -0.4f});
    auto& light = glow.addComponent<Light>();
    light.color = {0.75f, 0.9f, 0.85f};
    light.intensity = 1.1f;
    light.range = 1.6f;
    light.region = {kDeathPlace - glm::vec3(3.0f), kDeathPlace + glm::vec3(3.0f)};
    GameObject& back = run.scene.createObject("AnaMuerte_luz_roja", &ana);
    back.transform().setLocalPosition({0.0f, 1.6f, 0.6f});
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
    o.transform().setPosition(kDeathPlace + glm::vec3(0.0f, 1.34f, -0.62f));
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
