// Chapter 2: woken by a noise and thirsty, drink a glass of water, survive the headache on the way
// back by taking a pill, go back to bed and sleep.
#include <algorithm>

#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/story/ChapterScene.hpp"
#include "story/chapter2/ButtonFinish.hpp"
#include "story/chapter2/ButtonTakePill2.hpp"
#include "story/chapter2/Despertar2.hpp"
#include "story/chapter2/Diary.hpp"
#include "story/chapter2/FinishScene2.hpp"
#include "story/chapter2/RelojSalon.hpp"
#include "story/chapter2/SoundRunning.hpp"
#include "story/chapter2/TakePill2.hpp"
#include "story/chapter2/TextHeadache.hpp"
#include "story/chapter2/TextPill2.hpp"
#include "story/chapter2/TriggerFinish.hpp"
#include "story/chapter2/TriggerHeadache.hpp"
#include "story/chapter2/TriggerLightMedioOff.hpp"
#include "story/chapter2/TriggerSalonPuerta.hpp"
#include "story/doors/BotonDormitorio2.hpp"
#include "story/doors/ButtonSalon.hpp"
#include "story/doors/PuertaCocina.hpp"
#include "story/doors/PuertaDormitorio2.hpp"
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/boton_cocina.hpp"

namespace nw {

namespace {

class Chapter2 final : public story::ChapterScene {
public:
    explicit Chapter2(Scene& s) : ChapterScene(s) {}

    void build() {
        wakeUp();
        door<BotonDormitorio2, PuertaDormitorio2>("dormitorio", "BotonDormitorio2");
        diary<Diary>();
        door<boton_cocina, PuertaCocina>("cocina", "boton_cocina");
        glassOfWater();
        livingRoomDoor();
        headache();
        pill();
        bed();
        sounds();
        house.door("escaleras").animator->setBool("open", true);  // the way downstairs stands open
    }

private:
    Ref<GameObject> effect;

    void wakeUp() {
        auto& wake = scene.createObject("Despertar2").addComponent<Despertar2>();
        wake.player = rig.player;
        wake.text = ui::label(scene, *canvas, "text_despertar", {640, 380}, {1200, 80}, "", 36);
        wake.variables = variables;
        wake.joystick = rig.joystick;
    }

    // A volume across the ground-floor hallway at the height of `door`'s doorway.
    glm::vec3 acrossHallway(const std::string& doorName, float offsetZ = 0.0f) {
        glm::vec3 at = house.door(doorName).trigger->transform().position();
        at.x = house.spot("pasillo").transform().position().x;
        at.z += offsetZ;
        return at;
    }

    void livingRoomDoor() {
        ButtonSalon* button = nullptr;
        door<ButtonSalon, PuertaSalon>("salon", "ButtonSalon", &button);
        // Between the kitchen and the living room, clear of the door's own prompt volume: the door swings
        // open ahead of a player coming back from the glass, and no "Open door" is left on screen.
        const float towardSalon = house.door("salon").trigger->transform().position().z -
                                  house.door("cocina").trigger->transform().position().z;
        GameObject& v =
            volumeAt("TriggerSalonPuerta", acrossHallway("cocina", towardSalon * 0.5f), {2.0f, 2.0f, 0.8f});
        auto& opens = v.addComponent<TriggerSalonPuerta>();
        opens.door = house.door("salon").door;
        opens.musicSource = house.door("salon").openSound;
        opens.variables = variables;
        button->trigger = v;  // opened by hand, the door no longer swings by itself
    }

    void headache() {
        effect = overlay(*canvas, "headache", {0.45f, 0.0f, 0.0f, 0.25f});
        // Just inside the living room, whose door swings open by itself after the glass: a player who
        // goes straight back to bed sleeps without the headache.
        auto& strike = volumeAt("TriggerHeadache", insideDoor("salon", "salon", 1.0f), {1.0f, 2.0f, 1.6f})
                           .addComponent<TriggerHeadache>();
        strike.text = message<TextHeadache>("TextHeadache");
        strike.variables = variables;
        strike.headache = effect;
        strike.light_pb = house.light("pasillo");
        strike.musicSource = sound("sonido_dolor", media::Sound::AnaHeartbeat);

        auto& dim = volumeAt("TriggerLightMedioOff", insideDoor("dormitorio", "pasillo_arriba", 0.9f),
                             {1.4f, 2.0f, 1.4f})
                        .addComponent<TriggerLightMedioOff>();
        dim.variables = variables;
        dim.light_medio = house.light("pasillo_arriba");
        dim.musicSource = sound("sonido_luz_medio", media::Sound::Click);
    }

    void pill() {
        auto& take = actionButton<ButtonTakePill2>("ButtonTakePill2", &ButtonTakePill2::TakePill);
        take.variables = variables;
        take.pill = house.prop("pastilla");
        kit::highlightOffer(scene, *take.pill, {.use = take.gameObject().getComponent<Button>()});
        take.headache = effect;
        take.text_pill = message<TextPill2>("TextPill2");
        auto& prompt = volumeAt("TakePill2", floorUnder("pastilla", "dormitorio"), {1.2f, 2.0f, 1.2f})
                           .addComponent<TakePill2>();
        prompt.button_take_pill = take.gameObject();
        prompt.variables = variables;
    }

    // The bed's volume reaches the bedside, so the pill is taken standing inside it.
    void bed() {
        auto& sleep = actionButton<ButtonFinish>("ButtonFinish", &ButtonFinish::Sleep);
        GameObject& black = overlay(*overlays, "blackscreen", {0, 0, 0, 1});
        black.addComponent<FinishScene2>();
        sleep.blackscreen = black;
        sleep.language = variables;
        sleep.joystick = rig.joystick;
        sleep.touchfield = rig.touchpad;
        const glm::vec3 bedAt = floorUnder("cama", "dormitorio"),
                        pillAt = floorUnder("pastilla", "dormitorio");
        const glm::vec3 lo = glm::min(bedAt, pillAt) - glm::vec3(0.6f, 0, 0.6f);
        const glm::vec3 hi = glm::max(bedAt, pillAt) + glm::vec3(0.6f, 0, 0.6f);
        auto& prompt = volumeAt("TriggerFinish", {(lo.x + hi.x) * 0.5f, bedAt.y, (lo.z + hi.z) * 0.5f},
                                {hi.x - lo.x, 2.0f, hi.z - lo.z})
                           .addComponent<TriggerFinish>();
        prompt.button_finish = sleep.gameObject();
        prompt.variables = variables;
    }

    void sounds() {
        volumeAt("RelojSalon", floorUnder("reloj", "salon"), {2.0f, 2.0f, 2.0f})
            .addComponent<RelojSalon>()
            .musicSource = kit::placeSound(sound("sonido_reloj", media::Sound::ClockChime),
                                           house.prop("reloj").transform().position());
        volumeAt("SoundRunning", acrossHallway("salon", -2.5f), {2.0f, 2.0f, 0.6f})
            .addComponent<SoundRunning>()
            .musicSource = sound("sonido_pasos", media::Sound::Footsteps);
    }
};

}  // namespace

void buildScene2(Scene& scene) {
    Chapter2(scene).build();
}

}  // namespace nw
