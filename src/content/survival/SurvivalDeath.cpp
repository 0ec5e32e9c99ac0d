// Death and continue: the death sequence on the run's `muerte`, the death camera on Ana's face in a
// dark place of its own, and the defeat screen with its continue offer and end choice.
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

GameObject& part(Run& run, const std::string& name, GameObject& parent, glm::vec3 at, MeshRenderer::Shape s,
                 glm::vec3 size, glm::vec4 color, float emissive = 0.0f) {
    GameObject& o = run.scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& m = o.addComponent<MeshRenderer>();
    m.shape = s;
    m.size = size;
    m.color = color;
    m.emissive = emissive;
    return o;
}

// Ana close up: a grey-white face with black eyes and an open mouth, framed by long black hair, lit
// cold from below. Placed inactive; the death sequence shows her.
GameObject& deathAna(Run& run) {
    using Shape = MeshRenderer::Shape;
    GameObject& ana = run.scene.createObject("AnaMuerte");
    ana.transform().setPosition(kDeathPlace);
    const glm::vec4 skin{0.78f, 0.80f, 0.80f, 1.0f}, black{0.02f, 0.02f, 0.02f, 1.0f};
    part(run, "AnaMuerte_cuerpo", ana, {0, 0.65f, 0}, Shape::Cylinder, {0.36f, 1.3f, 0.3f},
         {0.6f, 0.6f, 0.62f, 1});
    GameObject& head =
        part(run, "AnaMuerte_cabeza", ana, {0, 1.45f, 0}, Shape::Sphere, {0.24f, 0.3f, 0.24f}, skin, 0.15f);
    part(run, "AnaMuerte_ojo_izquierdo", head, {-0.05f, 0.03f, -0.105f}, Shape::Sphere,
         {0.05f, 0.045f, 0.03f}, black);
    part(run, "AnaMuerte_ojo_derecho", head, {0.05f, 0.03f, -0.105f}, Shape::Sphere, {0.05f, 0.045f, 0.03f},
         black);
    part(run, "AnaMuerte_boca", head, {0, -0.075f, -0.1f}, Shape::Sphere, {0.045f, 0.07f, 0.03f},
         {0.12f, 0.0f, 0.0f, 1});
    part(run, "AnaMuerte_pelo", head, {0, 0.02f, 0.04f}, Shape::Box, {0.3f, 0.36f, 0.2f}, black);
    part(run, "AnaMuerte_pelo_izquierdo", head, {-0.12f, -0.12f, -0.03f}, Shape::Box, {0.05f, 0.45f, 0.14f},
         black);
    part(run, "AnaMuerte_pelo_derecho", head, {0.12f, -0.12f, -0.03f}, Shape::Box, {0.05f, 0.45f, 0.14f},
         black);

    GameObject& glow = run.scene.createObject("AnaMuerte_luz", &ana);
    glow.transform().setLocalPosition({0.0f, 1.05f, -0.45f});
    auto& light = glow.addComponent<Light>();
    light.color = {0.7f, 0.8f, 1.0f};
    light.intensity = 1.6f;
    light.range = 2.5f;
    light.region = {kDeathPlace - glm::vec3(3.0f), kDeathPlace + glm::vec3(3.0f)};
    ana.setActive(false);
    return ana;
}

// Just below her eyes and close, looking up into her face.
GameObject& deathCamera(Run& run) {
    GameObject& o = run.scene.createObject("cameraMuerte");
    o.transform().setPosition(kDeathPlace + glm::vec3(0.0f, 1.36f, -0.62f));
    o.transform().setEulerAngles({-6.0f, 0.0f, 0.0f});
    auto& cam = o.addComponent<Camera>();
    cam.fieldOfView = 50.0f;
    cam.background = {0.0f, 0.0f, 0.0f, 1.0f};
    o.setActive(false);
    return o;
}

template <class B>
B& endButton(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center, void (B::*press)()) {
    kit::CaptionedButton b = kit::captionedButton(run.scene, canvas, name, center, {320, 96},
                                                  {0.12f, 0.0f, 0.0f, 0.85f}, {name + "Text", "", 40});
    B& c = kit::press<B>(b.button, press);
    c.button_text = Ref<Text>(b.caption);
    c.variables = run.vars;
    c.sound_button = run.click;
    b.object().setActive(false);
    return c;
}

template <class M>
GameObject& title(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center, int fontSize,
                  glm::vec4 ink) {
    Text& label = kit::messageLabel(run.scene, canvas, name, center, {1200, fontSize * 1.6f}, fontSize, ink);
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
        title<TextDerrota>(run, canvas, "TextDerrota", {640, 470}, 88, {0.85f, 0.05f, 0.05f, 1});
    GameObject& continuar =
        title<TextContinuar>(run, canvas, "TextContinuar", {640, 340}, 48, glm::vec4(1.0f));
    auto& yes = endButton<ButtonYesDerrota>(run, canvas, "ButtonYesDerrota", {460, 200},
                                            &ButtonYesDerrota::ButtonYes);
    auto& no =
        endButton<ButtonNoDerrota>(run, canvas, "ButtonNoDerrota", {820, 200}, &ButtonNoDerrota::ButtonNo);
    auto& again = playAgainButton(run, canvas, "ButtonPlayAgain", {460, 200});
    auto& exit = exitButton(run, canvas, "ButtonExit", {820, 200});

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
