// The five keys of the run: each lies in its room with its glow, a prompt around it, and its message.
#include "content/survival/SurvivalRun.hpp"
#include "survival/run/ButtonLlaveDesvan.hpp"
#include "survival/run/ButtonLlaveDormitorio.hpp"
#include "survival/run/ButtonLlaveSalon.hpp"
#include "survival/run/ButtonLlaveSotano.hpp"
#include "survival/run/ButtonLlaveTrastero.hpp"
#include "survival/run/TextLlaveDesvan.hpp"
#include "survival/run/TextLlaveDormitorio.hpp"
#include "survival/run/TextLlaveSalon.hpp"
#include "survival/run/TextLlaveSotano2.hpp"
#include "survival/run/TextLlaveTrastero.hpp"
#include "survival/run/TriggerLlaveS.hpp"

namespace nw::survival_run {

namespace {

const glm::vec3 kKeyPrompt{1.6f, 2.0f, 1.6f};

// The button, its prompt around the key, and the fields every key shares.
template <class B>
B& keyButton(Run& run, const std::string& room) {
    const std::string name = "ButtonLlave" + capitalized(room);
    auto& k = actionButton<B>(run, name, Run::Slot::Key, &B::CogerLlave);
    k.language = run.vars;
    k.generador_llaves = run.generador;
    GameObject& model = run.house.prop("llave_" + room);
    k.luz_llave = Ref<GameObject>(model.children().front());  // the key's glow
    k.musicSource = sfx(run, name + "Sound", media::Sound::Click);
    kit::highlightOffer(run.scene, model, {.use = k.gameObject().template getComponent<Button>()});
    volume(run, "TriggerLlave" + capitalized(room), promptFeet(run, "llave_" + room, room), kKeyPrompt)
        .addComponent<TriggerLlaveS>()
        .button = Ref<GameObject>(k.gameObject());
    return k;
}

// The storage room's light may go out with its key: it is left as its switch pair leaves it when
// the light goes off, so walking back in puts it on again.
void storageRoomDarkness(Run& run, ButtonLlaveTrastero& k) {
    k.luz_trastero = Ref<GameObject>(run.house.light("trastero"));
    k.sound_light = sfx(run, "interruptor_trastero_llave_sonido", media::Sound::LightSwitch);
    k.trigger_light_on = run.trasteroLightOn;
    k.trigger_light_off = run.trasteroLightOff;
}

}  // namespace

void dressKeys(Run& run) {
    auto& dormitorio = keyButton<ButtonLlaveDormitorio>(run, "dormitorio");
    dormitorio.llave = Ref<GameObject>(run.house.prop("llave_dormitorio"));
    auto& dormitorioMessage = message<TextLlaveDormitorio>(run, "text_llave_dormitorio");
    dormitorioMessage.keysHeld = run.vars;
    dormitorio.text_llave_dormitorio = dormitorioMessage.gameObject();

    auto& trastero = keyButton<ButtonLlaveTrastero>(run, "trastero");
    trastero.llave = Ref<GameObject>(run.house.prop("llave_trastero"));
    trastero.text_llave_trastero = message<TextLlaveTrastero>(run, "text_llave_trastero").gameObject();
    storageRoomDarkness(run, trastero);

    auto& salon = keyButton<ButtonLlaveSalon>(run, "salon");
    salon.llave = Ref<GameObject>(run.house.prop("llave_salon"));
    salon.text_llave_salon = message<TextLlaveSalon>(run, "text_llave_salon").gameObject();
    salon.audio_clock = sfx(run, "reloj_salon_sonido", media::Sound::ClockChime);
    kit::placeSound(*salon.audio_clock, run.house.prop("reloj").transform().position());

    auto& sotano = keyButton<ButtonLlaveSotano>(run, "sotano");
    sotano.llave_obj = Ref<GameObject>(run.house.prop("llave_sotano"));
    sotano.text_llave_sotano = message<TextLlaveSotano2>(run, "text_llave_sotano").gameObject();
    sotano.trigger = run.salidaSotano;

    auto& desvan = keyButton<ButtonLlaveDesvan>(run, "desvan");
    desvan.llave_obj = Ref<GameObject>(run.house.prop("llave_desvan"));
    desvan.text_llave_desvan = message<TextLlaveDesvan>(run, "text_llave_desvan").gameObject();
    desvan.trigger = run.desvanTrigger;
}

}  // namespace nw::survival_run
