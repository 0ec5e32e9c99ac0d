// Chapter 4: a walk from the bedroom down the ground-floor hallway while doors slam behind the player,
// lights go out and the clock strikes; the woman at the far end turns her head and the screen goes
// black; the telephone rings, the basement door opens by itself and the flashlight dies; the answer
// ends the chapter.
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/story/ChapterScene.hpp"
#include "story/chapter1/BlackScreen.hpp"
#include "story/chapter4/AnswerTelephone.hpp"
#include "story/chapter4/Blackscreen_1.hpp"
#include "story/chapter4/Bloqueo_1_destroy.hpp"
#include "story/chapter4/FinalAnimation.hpp"
#include "story/chapter4/OpenDiario2.hpp"
#include "story/chapter4/TriggerClock.hpp"
#include "story/chapter4/TriggerEscalerasPuerta.hpp"
#include "story/chapter4/TriggerMujer.hpp"
#include "story/chapter4/TriggerSala.hpp"
#include "story/chapter4/TriggerSalon.hpp"
#include "story/chapter4/TriggerSoundTelefono.hpp"
#include "story/chapter4/Trigger_Pasillo_2.hpp"
#include "story/chapter4/Trigger_comedor_door.hpp"
#include "story/chapter4/Trigger_sotano_puerta.hpp"
#include "story/chapter4/button_telephone.hpp"
#include "story/doors/PuertaComedor.hpp"
#include "story/doors/PuertaEscaleras.hpp"
#include "story/doors/PuertaSala.hpp"
#include "story/doors/PuertaSalita1.hpp"
#include "story/doors/PuertaSalita2.hpp"
#include "story/doors/PuertaSalita3.hpp"
#include "story/doors/PuertaSalon2.hpp"
#include "story/doors/button_comedor.hpp"
#include "story/doors/button_escaleras.hpp"
#include "story/doors/button_sala.hpp"
#include "story/doors/button_salita_1.hpp"
#include "story/doors/button_salita_2.hpp"
#include "story/doors/button_salita_3.hpp"
#include "story/doors/button_salon.hpp"

namespace nw {

namespace {

constexpr float kHallX = 5.0f;  // the middle of both hallways, which run north

class Chapter4 final : public story::ChapterScene {
public:
    explicit Chapter4(Scene& s) : ChapterScene(s) {}

    void build() {
        // The chapter opens with the player up in the bedroom, the flashlight of last night in hand.
        rig.player->setActive(true);
        rig.joystick->setActive(true);
        rig.flashlight->setActive(true);
        house.prop("linterna").setActive(false);
        diary<OpenDiario2>();
        doors();
        slams();
        woman();
        telephone();
    }

private:
    GameObject& across(const std::string& name, float y, float z, float depth = 0.6f) {
        return volumeAt(name, {kHallX, y, z}, {2.0f, 2.0f, depth});
    }
    float upstairs() { return house.spot("pasillo_arriba").transform().position().y; }

    // The doors that will slam stand open; the ground floor's all have their buttons, whose prompts
    // offer them while the door is shut.
    void doors() {
        for (const char* open : {"dormitorio", "sala", "salon", "comedor"})
            house.door(open).animator->setBool("open", true);
        door<button_escaleras, PuertaEscaleras>("escaleras", "button_escaleras");
        door<button_sala, PuertaSala>("sala", "button_sala");
        button_salon* salon = nullptr;
        door<button_salon, PuertaSalon2>("salon", "button_salon", &salon);
        salon->light_comedor = house.light("comedor");
        door<button_comedor, PuertaComedor>("comedor", "button_comedor");
        door<button_salita_1, PuertaSalita1>("salita_1", "button_salita_1");
        door<button_salita_2, PuertaSalita2>("salita_2", "button_salita_2");
        door<button_salita_3, PuertaSalita3>("salita_3", "button_salita_3");
    }

    // Along the way, in the order the player meets them: out of the bedroom, down the stairs, north
    // along the hallway.
    void slams() {
        auto& bedroom = volumeAt("Trigger_Pasillo_2", {kHallX, upstairs(), 3.1f}, {0.5f, 2.0f, 2.0f})
                            .addComponent<Trigger_Pasillo_2>();
        bedroom.door = house.door("dormitorio").door;
        bedroom.musicSource = house.door("dormitorio").slamSound;

        auto& stairs = volumeAt("TriggerEscalerasPuerta", {kHallX, 0.0f, 1.0f}, {0.5f, 2.0f, 2.0f})
                           .addComponent<TriggerEscalerasPuerta>();
        stairs.door = house.door("escaleras").door;
        stairs.light_salon = house.light("salon");
        stairs.musicSource = house.door("escaleras").slamSound;

        across("TriggerClock", 0.0f, 4.4f).addComponent<TriggerClock>().musicSource = kit::placeSound(
            sound("sonido_reloj", media::Sound::ClockChime), house.prop("reloj").transform().position());

        auto& lounge = across("TriggerSala", 0.0f, 6.9f).addComponent<TriggerSala>();
        lounge.door = house.door("sala").door;
        lounge.musicSource = house.door("sala").slamSound;

        auto& living = across("TriggerSalon", 0.0f, 8.0f).addComponent<TriggerSalon>();
        living.door = house.door("salon").door;
        living.light_pasillo2 = house.light("pasillo_arriba");
        living.musicSource = house.door("salon").slamSound;

        // The dining-room door swings shut without a sound as the player passes it, and the way back
        // up the stairs is barred.
        auto& dining = across("Trigger_comedor_door", 0.0f, 10.7f).addComponent<Trigger_comedor_door>();
        dining.door = house.door("comedor").door;
        dining.bloqueo = barrier("bloqueo_escaleras", {6.45f, 0.0f, 1.0f}, {0.1f, 2.1f, 1.2f}, true);
    }

    // An invisible wall standing on the floor at `feet`, built inactive.
    GameObject& barrier(const std::string& name, glm::vec3 feet, glm::vec3 size, bool shown = false) {
        GameObject& o = scene.createObject(name);
        o.transform().setPosition(feet + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
        o.addComponent<BoxCollider>().size = size;
        if (shown) {
            auto& mesh = o.addComponent<MeshRenderer>();
            mesh.size = size;
            mesh.color = {0.2f, 0.15f, 0.1f, 1.0f};
        }
        o.setActive(false);
        return o;
    }

    // The woman stands at the far end of the hallway; walking toward her, her head turns, the player is
    // held and the screen goes black.
    void woman() {
        GameObject& woman = house.prop("mujer_pasillo");
        woman.setActive(true);
        // She faces away down the hallway; her "open" pose turns her head round to the player.
        GameObject& head = house.prop("mujer_pasillo_cabeza");
        auto& turn = head.addComponent<Animator>();
        turn.swingEuler = {0.0f, 180.0f, 0.0f};
        turn.swingSeconds = 0.8f;

        GameObject& black = overlay(*overlays, "blackscreen_1", {0, 0, 0, 1});
        auto& sequence = black.addComponent<Blackscreen_1>();
        sequence.imagen = black.getComponent<Image>();
        sequence.imagen->setEnabled(false);
        AudioSource& scare = sound("sonido_mujer", media::Sound::AnaHeartbeat);
        sequence.musicSource = scare;
        sequence.musicSource_door = house.door("salita_2").openSound;
        sequence.door = house.door("salita_2").door;
        sequence.door_comedor = house.door("comedor").door;
        sequence.mujer = woman;
        sequence.light_pasillo_1 = house.light("pasillo");

        GameObject& hold = barrier("bloqueo_1", {kHallX, 0.0f, 13.0f}, {2.0f, 2.2f, 0.2f});
        hold.addComponent<Bloqueo_1_destroy>();
        auto& scareAt = across("TriggerMujer", 0.0f, 12.0f).addComponent<TriggerMujer>();
        scareAt.cabeza = house.prop("mujer_pasillo_cabeza");
        scareAt.blackscreen = black;
        scareAt.bloqueo = hold;
        scareAt.musicSource = scare;
    }

    void telephone() {
        auto& ringing =
            kit::sound(scene, "audio_telefono", media::sound(media::Sound::PhoneRing), nullptr, true);
        ringing.playOnAwake = true;  // rings while its object is active
        kit::placeSound(ringing, house.prop("telefono").transform().position());  // found by ear
        ringing.gameObject().setActive(false);
        across("TriggerSoundTelefono", 0.0f, 13.8f).addComponent<TriggerSoundTelefono>().audio_telefono =
            ringing.gameObject();

        auto& basement = across("Trigger_sotano_puerta", 0.0f, 15.0f).addComponent<Trigger_sotano_puerta>();
        basement.door = house.door("sotano").door;
        basement.linterna = rig.flashlight;
        basement.audio_telefono = ringing.gameObject();
        basement.musicSource = sound("sonido_sotano", media::Sound::Scream);
        basement.musicSource_door = house.door("sotano").openSound;

        auto& answer = actionButton<button_telephone>("button_telephone", &button_telephone::AnswerTelephone);
        answer.variables = variables;
        answer.telefono = house.prop("telefono");
        answer.joystick = rig.joystick;
        answer.panel = rig.touchpad;
        answer.anim_final = ending();
        answer.player = rig.player;
        GameObject& black = overlay(*overlays, "blackscreen", {0, 0, 0, 1});
        black.addComponent<BlackScreen>();
        answer.blackscreen = black;
        answer.musicSource = ringing;
        kit::highlightOffer(scene, house.prop("telefono"), {.calling = &ringing});
        answer.musicSource2 = kit::placeSound(sound("sonido_descolgar", media::Sound::PhonePickUp),
                                              house.prop("telefono").transform().position());
        volumeAt("AnswerTelephone", floorUnder("telefono", "entrada"), {1.8f, 2.0f, 1.8f})
            .addComponent<AnswerTelephone>()
            .button_telefono = answer.gameObject();
    }

    // The player goes with the answer: the ending looks from the telephone down the dark hallway.
    GameObject& ending() {
        GameObject& o = scene.createObject("anim_final");
        o.addComponent<FinalAnimation>().blackscreen_final =
            overlay(*overlays, "blackscreen_final", {0, 0, 0, 1});
        GameObject& view = scene.createObject("camara_final", &o);
        view.transform().setPosition({3.0f, PlayerRig::kEyeHeight, 2.0f});
        view.transform().setEulerAngles({0.0f, 70.0f, 0.0f});
        view.addComponent<Camera>().depth = 1.0f;
        o.setActive(false);
        return o;
    }
};

}  // namespace

void buildScene4(Scene& scene) {
    Chapter4(scene).build();
}

}  // namespace nw
