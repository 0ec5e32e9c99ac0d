// Chapter 3: a glass of water, the telephone again, the key and the basement door; too dark to go
// down, so the flashlight from the storage room upstairs, where the woman appears in the bathroom and
// its door slams; then down the basement stairs with the flashlight to fix the cable.
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/story/ChapterScene.hpp"
#include "story/chapter1/Text_telephone_1.hpp"
#include "story/chapter1/Trigger_Answer.hpp"
#include "story/chapter1/Trigger_telef_1.hpp"
#include "story/chapter2/Despertar2.hpp"
#include "story/chapter3/ArreglarCable.hpp"
#include "story/chapter3/ButtonAnswerTelephone.hpp"
#include "story/chapter3/ButtonCable.hpp"
#include "story/chapter3/PuertaBanio3.hpp"
#include "story/chapter3/TakeLinterna.hpp"
#include "story/chapter3/TextArreglarCable.hpp"
#include "story/chapter3/TextLinternaArriba.hpp"
#include "story/chapter3/Text_oscuroBajar.hpp"
#include "story/chapter3/Text_telephone1.hpp"
#include "story/chapter3/TriggerArreglarCable.hpp"
#include "story/chapter3/TriggerCerrarBanio.hpp"
#include "story/chapter3/TriggerMujerBanio.hpp"
#include "story/chapter3/Trigger_bloqueo_sotano.hpp"
#include "story/chapter3/Trigger_linterna_on.hpp"
#include "story/chapter3/Trigger_off_linterna.hpp"
#include "story/chapter3/Trigger_sotano_mujer.hpp"
#include "story/chapter3/Trigger_text_linterna.hpp"
#include "story/chapter3/button_linterna.hpp"
#include "story/doors/BotonBanio3.hpp"
#include "story/doors/PuertaBanio.hpp"
#include "story/doors/PuertaCocina.hpp"
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/PuertaSotano.hpp"
#include "story/doors/PuertaTrastero.hpp"
#include "story/doors/Text_PuertaSotano.hpp"
#include "story/doors/Text_trastero_puerta.hpp"
#include "story/doors/boton_banio.hpp"
#include "story/doors/boton_cocina.hpp"
#include "story/doors/boton_puerta_sotano.hpp"
#include "story/doors/boton_puerta_trastero.hpp"
#include "story/doors/boton_salon.hpp"

namespace nw {

namespace {

constexpr float kHallX = 5.0f;  // the middle of the hallways and the basement stairs, which run north

class Chapter3 final : public story::ChapterScene {
public:
    explicit Chapter3(Scene& s) : ChapterScene(s) {}

    void build() {
        // The chapter opens as chapter 2 does, woken in bed by a noise and thirsty: the glass comes first.
        wakeUp();
        house.door("dormitorio").animator->setBool("open", true);
        house.door("escaleras").animator->setBool("open", true);  // the way downstairs stands open
        // The storage-room cable was fixed last night; the flashlight waits on its wardrobe.
        house.prop("cable_suelto").setActive(false);
        house.prop("cable_arreglado").setActive(true);
        house.prop("linterna").setActive(false);
        door<boton_cocina, PuertaCocina>("cocina", "boton_cocina");
        glassOfWater();
        telephone();
        salonKey();
        basementDoor();
        flashlight();
        bathroom();
        basement();
    }

private:
    void wakeUp() {
        auto& wake = scene.createObject("Despertar2").addComponent<Despertar2>();
        wake.player = rig.player;
        wake.text = ui::label(scene, *canvas, "text_despertar", {640, 380}, {1200, 80}, "", 36);
        stretchAcross(wake.text->gameObject());
        wake.variables = variables;
        wake.joystick = rig.joystick;
    }

    // A volume across a hallway (2 m wide) at `z`, `depth` metres deep, standing on the floor at `y`.
    GameObject& across(const std::string& name, float y, float z, float depth = 0.6f, float height = 2.0f) {
        return volumeAt(name, {kHallX, y, z}, {2.0f, height, depth});
    }

    void telephone() {
        AudioSource& ringing = sound("sonido_telefono", media::Sound::PhoneRing, true);
        kit::placeSound(ringing, house.prop("telefono").transform().position());  // found by ear
        GameObject& ringingText = message<Text_telephone_1>("Text_telephone_1");
        // Across the hallway between the living room and the stairs: on the way back from the glass.
        auto& ring = across("Trigger_telef_1", 0.0f, 3.2f).addComponent<Trigger_telef_1>();
        ring.variables = variables;
        ring.text_telefono_1 = ringingText;
        ring.musicClip = media::sound(media::Sound::PhoneRing);
        ring.musicSource = ringing;

        GameObject& call = messageObject("anim_telef", 440.0f);
        auto& sequence = call.addComponent<Text_telephone1>();
        sequence.text = call.getComponent<Text>();
        sequence.variables = variables;
        sequence.telefono = house.prop("telefono");
        call.setActive(false);

        auto& answer = actionButton<ButtonAnswerTelephone>("ButtonAnswerTelephone",
                                                           &ButtonAnswerTelephone::AnswerTelephone);
        answer.variables = variables;
        answer.anim_telef = call;
        answer.telefono = house.prop("telefono");
        answer.text_telefono1 = ringingText;
        answer.musicSource = ringing;
        kit::highlightOffer(scene, house.prop("telefono"), {.calling = &ringing});
        answer.musicSource2 = kit::placeSound(sound("sonido_descolgar", media::Sound::PhonePickUp),
                                              house.prop("telefono").transform().position());
        auto& prompt = volumeAt("Trigger_Answer", floorUnder("telefono", "entrada"), {1.8f, 2.0f, 1.8f})
                           .addComponent<Trigger_Answer>();
        prompt.button_telefono = answer.gameObject();
        prompt.variables = variables;
    }

    void basementDoor() {
        boton_puerta_sotano* locked = nullptr;
        auto& prompt = door<boton_puerta_sotano, PuertaSotano>("sotano", "boton_puerta_sotano", &locked);
        GameObject& lockedText = message<Text_PuertaSotano>("Text_PuertaSotano");
        prompt.text_trastero = lockedText;
        locked->text = lockedText;
        locked->musicSource2 = house.door("sotano").lockedSound;

        // The barrier stands at the top step, past the swing of the open door: waist-high boards, so
        // that the player sees the dark below.
        GameObject& barrier = house.prop("barrera_sotano");
        const glm::vec3 boards{1.8f, 1.0f, 0.1f};
        barrier.transform().setPosition({kHallX, boards.y * 0.5f, 17.25f});
        barrier.getComponent<MeshRenderer>()->size = boards;
        barrier.getComponent<BoxCollider>()->size = boards;
        barrier.setActive(true);
        auto& top =
            across("Trigger_bloqueo_sotano", 0.0f, 16.6f, 0.8f).addComponent<Trigger_bloqueo_sotano>();
        top.variables = variables;
        top.text_linterna = message<Text_oscuroBajar>("Text_oscuroBajar");
        top.bloqueo = barrier;

        // At the foot of the stairs up: where a player turned back from the dark goes next.
        auto& hint = across("Trigger_text_linterna", 0.0f, 1.6f).addComponent<Trigger_text_linterna>();
        hint.text_linterna_2 = message<TextLinternaArriba>("TextLinternaArriba", 440.0f);
        hint.variables = variables;
    }

    void flashlight() {
        auto& prompt = door<boton_puerta_trastero, PuertaTrastero>("trastero", "boton_puerta_trastero");
        // The door is not locked this night: its locked message is never shown.
        prompt.text_trastero = message<Text_trastero_puerta>("Text_trastero_puerta");

        GameObject& torch = house.prop("linterna_trastero");
        torch.setActive(true);
        auto& take = actionButton<button_linterna>("button_linterna", &button_linterna::TakeLinterna);
        GameObject& at =
            volumeAt("TakeLinterna", floorUnder("linterna_trastero", "trastero"), {1.8f, 2.0f, 1.8f});
        at.addComponent<TakeLinterna>().button_takeLinterna = take.gameObject();
        take.language = variables;
        take.linterna = torch;
        kit::highlightOffer(scene, torch, {.use = take.gameObject().getComponent<Button>()});
        take.colider = at;
        take.mujer = house.prop("mujer_banio");
        take.musicSource = sound("sonido_mujer_banio", media::Sound::AnaHeartbeat);
        take.door = house.door("banio").door;
    }

    void bathroom() {
        HouseDoor& d = house.door("banio");
        door<boton_banio, PuertaBanio>("banio", "boton_banio");
        auto& again = actionButton<BotonBanio3>("BotonBanio3", &BotonBanio3::OpenDoor);
        again.language = variables;
        again.door = d.door;
        again.musicSource = d.openSound;
        auto& prompt = d.trigger->addComponent<PuertaBanio3>();
        prompt.button_open_banio = again.gameObject();
        prompt.variables = variables;
        prompt.door = d.animator;

        // On the way back from the storage room to the stairs: just past the bathroom doorway the woman
        // is gone, a step later the door slams.
        const float upstairs = house.spot("pasillo_arriba").transform().position().y;
        auto& gone = across("TriggerMujerBanio", upstairs, 6.8f, 0.4f).addComponent<TriggerMujerBanio>();
        gone.mujer = house.prop("mujer_banio");
        gone.language = variables;
        auto& slam = across("TriggerCerrarBanio", upstairs, 6.0f, 0.4f).addComponent<TriggerCerrarBanio>();
        slam.door = d.door;
        slam.language = variables;
        slam.musicSource = d.slamSound;
    }

    void basement() {
        house.light("escaleras_sotano").setActive(false);
        house.light("sotano").setActive(false);
        house.light("sotano_abandonado").setActive(false);
        house.prop("mujer_sotano").setActive(true);
        flashlightVolumes();

        const float cellar = house.spot("sotano").transform().position().y;
        GameObject& reminder = message<TextArreglarCable>("TextArreglarCable");
        volumeAt("TriggerArreglarCable", {6.8f, cellar, 21.7f}, {1.0f, 2.0f, 1.6f})
            .addComponent<TriggerArreglarCable>()
            .text_arreglarCable = reminder;
        auto& teddy = volumeAt("Trigger_sotano_mujer", {8.2f, cellar, 21.5f}, {0.8f, 2.0f, 3.0f})
                          .addComponent<Trigger_sotano_mujer>();
        teddy.mujer = house.prop("mujer_sotano");
        teddy.teddy = house.prop("osito_sotano");

        auto& fix = actionButton<ButtonCable>("ButtonCable", &ButtonCable::Arreglar);
        fix.language = variables;
        kit::highlightOffer(scene, house.prop("cable_sotano_suelto"),
                            {.use = fix.gameObject().getComponent<Button>()});
        auto& prompt =
            volumeAt("ArreglarCable", floorUnder("cable_sotano_suelto", "sotano"), {1.8f, 2.0f, 1.8f})
                .addComponent<ArreglarCable>();
        prompt.variables = variables;
        prompt.boton = fix.gameObject();
    }

    // The player's flashlight comes on past the barrier, on the way down, and goes off in the lit
    // hallway in front of the basement door.
    void flashlightVolumes() {
        AudioSource& click = sound("sonido_linterna", media::Sound::Click);
        for (const auto& [name, z] :
             {std::pair{"Trigger_linterna_on", 17.8f}, std::pair{"Trigger_linterna_on_2", 20.0f}}) {
            auto& on = across(name, -3.0f, z, 0.8f, 5.0f).addComponent<Trigger_linterna_on>();
            on.linternaJugador = rig.flashlight;
            on.musicSource = click;
        }
        auto& off = across("Trigger_off_linterna", 0.0f, 14.8f).addComponent<Trigger_off_linterna>();
        off.linterna = rig.flashlight;
        off.musicSource = click;
    }
};

}  // namespace

void buildScene3(Scene& scene) {
    Chapter3(scene).build();
}

}  // namespace nw
