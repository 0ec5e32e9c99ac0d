// Chapter 1: wake up with a headache, take the pill, leave the bedroom, drink a glass of water, answer
// the telephone, fetch the key in the living room, fix the cable in the storage room, answer again.
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/story/ChapterScene.hpp"
#include "story/chapter1/Anim_final.hpp"
#include "story/chapter1/BlackScreen.hpp"
#include "story/chapter1/Button_TakePill.hpp"
#include "story/chapter1/Button_cable.hpp"
#include "story/chapter1/Button_telefono.hpp"
#include "story/chapter1/Cable.hpp"
#include "story/chapter1/Despertar.hpp"
#include "story/chapter1/Light_Off.hpp"
#include "story/chapter1/OpenDiario.hpp"
#include "story/chapter1/Panel.hpp"
#include "story/chapter1/PuertaDormitorio.hpp"
#include "story/chapter1/TakePill.hpp"
#include "story/chapter1/Telephone_anim.hpp"
#include "story/chapter1/TextPill.hpp"
#include "story/chapter1/Text_telephone_1.hpp"
#include "story/chapter1/Trigger_Answer.hpp"
#include "story/chapter1/Trigger_telef_1.hpp"
#include "story/chapter1/light_trastero_off.hpp"
#include "story/doors/PuertaCocina.hpp"
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/PuertaTrastero.hpp"
#include "story/doors/Text_trastero_puerta.hpp"
#include "story/doors/boton_cocina.hpp"
#include "story/doors/boton_dormitorio.hpp"
#include "story/doors/boton_salon.hpp"
#include "story/doors/boton_trastero.hpp"

namespace nw {

namespace {

// Builds the first chapter in one pass: each private method creates hidden buttons, messages and
// trigger volumes, then wires them together by reference. Nothing is played out here; the attached
// components do that later. They share the one state holder, variables, which is how a step in one
// room can depend on what happened in another.
class Chapter1 final : public story::ChapterScene {
public:
    explicit Chapter1(Scene& s) : ChapterScene(s) {}

    // The order matters in one place: bedroom() has to run before the diary step, because it
    // creates the textPill message that the diary prompt receives. Moved earlier, the diary would
    // be handed an empty reference.
    void build() {
        wakeUp();
        bedroom();
        diary<OpenDiario>().text_pill = textPill;
        kitchen();
        telephone();
        storageRoom();
        house.door("escaleras").animator->setBool("open", true);  // the way downstairs stands open
    }

private:
    // Set by bedroom(). The pill button, the bedroom door's prompt and the diary prompt all point
    // at this one message object.
    Ref<GameObject> textPill;

    void wakeUp() {
        // Over the look pad, near its top, whatever the screen's shape.
        GameObject& hint = ui::element(scene, *canvas, "Panel", {960, 610}, {340, 60});
        // 0.75 is 960 / 1280, so the anchor matches the hint's place across the design width.
        ui::pin(hint, {0.75f, 1.0f});
        auto& panel = hint.addComponent<Panel>();
        panel.text = hint.addComponent<Text>();
        panel.language = variables;
        hint.setActive(false);  // appears with the controls, so a touch while waking cannot remove it

        auto& wake = scene.createObject("Despertar").addComponent<Despertar>();
        wake.player = rig.player;
        wake.text = ui::label(scene, *canvas, "text_despertar", {640, 380}, {1200, 80}, "", 36);
        wake.variables = variables;
        // Despertar gets the hint while it is still inactive, together with the player and the
        // joystick.
        wake.panel = hint;
        wake.joystick = rig.joystick;
    }

    void bedroom() {
        // Passing true shows the tint from the start, unlike the other overlays of this chapter.
        // Its alpha of 0.25 leaves the room visible through the red.
        GameObject& effect = overlay(*canvas, "headache", {0.45f, 0.0f, 0.0f, 0.25f}, true);
        textPill = message<TextPill>("TextPill");
        auto& take = actionButton<Button_TakePill>("Button_TakePill", &Button_TakePill::TakePill);
        take.variables = variables;
        take.pill = house.prop("pastilla");
        // Dereferences take.pill, so the assignment above has to come first.
        kit::highlightOffer(scene, *take.pill, {.use = take.gameObject().getComponent<Button>()});
        take.headache = effect;
        take.text_pill = textPill;
        auto& prompt = volumeAt("TakePill", floorUnder("pastilla", "dormitorio"), {1.2f, 2.0f, 1.2f})
                           .addComponent<TakePill>();
        prompt.button_take_pill = take.gameObject();
        prompt.pill = take.pill;

        // The this-> is needed: the local variable is also called door and is already in scope in
        // its own initializer, where it would hide the member function.
        auto& door = this->door<boton_dormitorio, PuertaDormitorio>("dormitorio", "boton_dormitorio");
        // Despite its name, this field takes the chapter's state holder, not the red overlay.
        door.headache = variables;
        door.text_pill = textPill;
    }

    void kitchen() {
        door<boton_cocina, PuertaCocina>("cocina", "boton_cocina");
        glassOfWater();
        // Centred 0.9 m past the doorway, so the trigger lies inside the kitchen rather than on
        // the threshold.
        auto& off = volumeAt("Light_Off", insideDoor("cocina", "cocina", 0.9f), {0.8f, 2.0f, 1.4f})
                        .addComponent<Light_Off>();
        off.variables = variables;
        off.light_cocina = house.light("cocina");
        off.musicSource = sound("sonido_luz_cocina", media::Sound::Click);
    }

    void telephone() {
        // One looping source is shared by the hallway trigger, the answer button and the
        // highlight, so all three act on the same ringing. A second source here would leave them
        // out of step.
        AudioSource& ringing = sound("sonido_telefono", media::Sound::PhoneRing, true);
        kit::placeSound(ringing, house.prop("telefono").transform().position());  // found by ear
        // Just inside the entrance hall from the hallway: the telephone is heard on entering it.
        const glm::vec3 hall = house.spot("entrada").transform().position() + glm::vec3(1.4f, 0.0f, 0.0f);
        // The volume is 0.6 m deep in x around a centre 1.4 m from the hall's spot, so it covers
        // 1.1 m to 1.7 m from it.
        auto& ring = volumeAt("Trigger_telef_1", hall, {0.6f, 2.0f, 1.2f}).addComponent<Trigger_telef_1>();
        ring.variables = variables;
        ring.text_telefono_1 = message<Text_telephone_1>("Text_telephone_1");
        ring.musicClip = media::sound(media::Sound::PhoneRing);
        ring.musicSource = ringing;

        auto& answer = actionButton<Button_telefono>("Button_telefono", &Button_telefono::AnswerTelephone);
        answer.variables = variables;
        // callSequence() and ending() create their objects at this point, so each must be called
        // just once.
        answer.anim_telef = callSequence();
        answer.telefono = house.prop("telefono");
        answer.anim_final = ending();
        answer.player = rig.player;
        GameObject& black = overlay(*overlays, "blackscreen", {0, 0, 0, 1});
        black.addComponent<BlackScreen>();
        answer.blackscreen = black;
        answer.mujer = house.prop("mujer_pasillo");
        answer.joystick = rig.joystick;
        answer.touchpad = rig.touchpad;
        answer.musicSource = ringing;
        // This highlight is tied to the ringing source, where the pill and the cable are tied to
        // their buttons.
        kit::highlightOffer(scene, house.prop("telefono"), {.calling = &ringing});
        answer.musicSource2 = kit::placeSound(sound("sonido_descolgar", media::Sound::PhonePickUp),
                                              house.prop("telefono").transform().position());
        auto& prompt = volumeAt("Trigger_Answer", floorUnder("telefono", "entrada"), {1.8f, 2.0f, 1.8f})
                           .addComponent<Trigger_Answer>();
        prompt.button_telefono = answer.gameObject();
        prompt.variables = variables;
    }

    // Placed at 440, 100 units above the default message height.
    GameObject& callSequence() {
        GameObject& o = messageObject("anim_telef", 440.0f);
        auto& anim = o.addComponent<Telephone_anim>();
        anim.variables = variables;
        anim.telefono = house.prop("telefono");
        return o;
    }

    // Returns an inactive object that holds the ending's component and, as its child, a second
    // camera.
    GameObject& ending() {
        GameObject& o = scene.createObject("anim_final");
        o.addComponent<Anim_final>().blackscreen_final =
            overlay(*overlays, "blackscreen_final", {0, 0, 0, 1});
        // The player's camera goes with the player: the ending looks down the hallway at the woman.
        GameObject& view = scene.createObject("camara_final", &o);
        const glm::vec3 woman = house.prop("mujer_pasillo").transform().position();
        const float floor = house.spot("pasillo").transform().position().y;
        // The camera shares the woman's x and stands 4 m short of her in z: with her at z = 10 it
        // would be at z = 6. Its height is measured from the hallway floor, not from her position,
        // so moving her prop along the hallway moves the view too.
        view.transform().setPosition({woman.x, floor + PlayerRig::kEyeHeight, woman.z - 4.0f});
        view.transform().setEulerAngles({5.0f, 0.0f, 0.0f});
        view.addComponent<Camera>().depth = 1.0f;
        // Done last, once the component and the child camera are in place; the camera stays off
        // with its parent.
        o.setActive(false);
        return o;
    }

    void storageRoom() {
        salonKey();

        // door() returns only the prompt, so the button comes back through this pointer. It is
        // null until that call returns.
        boton_trastero* locked = nullptr;
        auto& prompt = door<boton_trastero, PuertaTrastero>("trastero", "boton_trastero", &locked);
        GameObject& lockedText = message<Text_trastero_puerta>("Text_trastero_puerta");
        prompt.text_trastero = lockedText;
        // Prompt and button share one message object, so both control the same text.
        locked->text = lockedText;
        locked->musicSource2 = house.door("trastero").lockedSound;
        lightsOut();
        cable();
    }

    void lightsOut() {
        auto& off =
            volumeAt("light_trastero_off", insideDoor("trastero", "trastero", 1.0f), {1.0f, 2.0f, 1.4f})
                .addComponent<light_trastero_off>();
        off.variables = variables;
        off.light_trastero = house.light("trastero");
        // Both triggers are bare objects: no volume or component is added to them here.
        off.trigger1 = scene.createObject("trigger1");
        off.trigger2 = scene.createObject("trigger2");
        off.cabezaTeddy = house.prop("osito_cabeza_trastero");
        off.musicSource = sound("sonido_luz_trastero", media::Sound::Click);
    }

    void cable() {
        auto& fix = actionButton<Button_cable>("Button_cable", &Button_cable::FixCable);
        fix.language = variables;
        fix.cable = house.prop("cable_suelto");
        fix.cable2 = house.prop("cable_arreglado");
        // Highlights the loose cable, not the repaired one, and needs fix.cable to be set already.
        kit::highlightOffer(scene, *fix.cable, {.use = fix.gameObject().getComponent<Button>()});
        fix.musicSource = sound("sonido_cable", media::Sound::Click);
        auto& prompt = volumeAt("Cable", floorUnder("cable_suelto", "trastero"), {1.8f, 2.0f, 1.4f})
                           .addComponent<Cable>();
        prompt.button_cable = fix.gameObject();
        // Another field whose name misleads: vaso receives the state holder, not a glass.
        prompt.vaso = variables;
    }
};

}  // namespace

// The builder is a temporary that is gone after this statement. The objects belong to the scene,
// so components must hold their own references and never point back into the builder.
void buildScene1(Scene& scene) {
    Chapter1(scene).build();
}

}  // namespace nw
