#pragma once
// A chapter scene under construction: the shared house, the player rig, the chapter's state holder
// and canvases, and the dressing that several chapters share (doors with their prompts, the glass of
// water, the diary). Each chapter's builder adds its own steps on top.
#include <string>

#include "content/ContentKit.hpp"
#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "content/media/Sounds.hpp"
#include "engine/Ui.hpp"
#include "interaction/PromptTrigger.hpp"
#include "story/Variables.hpp"
#include "story/doors/StoryDoorButton.hpp"

namespace nw::story {

struct GlassOfWater {
    Ref<GameObject> vaso1, vaso2, text_vaso;
};

class ChapterScene {
public:
    // The player starts in bed, inactive until the wake-up hands over the controls.
    explicit ChapterScene(Scene& scene);

    Scene& scene;
    House house;
    PlayerRig rig;
    Ref<Variables> variables;
    Ref<GameObject> canvas, overlays;

    // A hidden action button at the foot of the screen on `layer` (the chapter canvas unless given),
    // with a C whose `button_text` is the caption and whose `press` the press calls.
    template <class C>
    C& actionButton(const std::string& name, void (C::*press)(), GameObject* layer = nullptr);
    // A hidden message object carrying its own label, in the middle of the screen.
    GameObject& messageObject(const std::string& name, float heightOnScreen = 340.0f);
    // A full-screen picture of one colour on `layer`, hidden unless `shown`.
    GameObject& overlay(GameObject& layer, const std::string& name, glm::vec4 color, bool shown = false);
    // A trigger volume standing on the floor at `feet`, `size` metres across.
    GameObject& volumeAt(const std::string& name, glm::vec3 feet, glm::vec3 size = {1.6f, 2.0f, 1.6f});

    // A place on the floor under a prop (volumes stand on the floor of the prop's room).
    glm::vec3 floorUnder(const std::string& prop, const std::string& room);
    // A point `metres` inside `room` from the doorway of `door`, on the floor.
    glm::vec3 insideDoor(const std::string& door, const std::string& room, float metres);

    // A door's action button (named `buttonName`) and its prompt on the door object.
    template <class DoorButtonT, class PromptT>
    PromptT& door(const std::string& doorName, const std::string& buttonName, DoorButtonT** made = nullptr);
    // The kitchen's glass: its prompt, the "Drink water" button and the glass being drunk.
    GlassOfWater glassOfWater();
    // The salon door and the key on the salon's table, with its prompt and "Take key" button.
    void salonKey();
    // The diary's volume and its two buttons; `Prompt` is the chapter's diary prompt.
    template <class Prompt>
    Prompt& diary();
    // A fading message on the chapter canvas, with the chapter's state holder.
    template <class Message>
    GameObject& message(const std::string& name, float heightOnScreen = 340.0f);
    // The sound a story component plays, on an object of its own.
    AudioSource& sound(const std::string& name, media::Sound clip, bool loop = false);

    // The chapter's screen layout is drawn for 1280x720; this keeps a message where it stands there,
    // across the width of any other shape (the action buttons have their one place from the kit).
    static void stretchAcross(GameObject& element);

private:
    kit::CaptionedButton actionButtonOn(GameObject& layer, const std::string& name);
    GameObject& diaryVolume();
    void wireDiary(GameObject& volume, PromptTrigger& prompt);
};

template <class C>
C& ChapterScene::actionButton(const std::string& name, void (C::*press)(), GameObject* layer) {
    kit::CaptionedButton b = actionButtonOn(layer ? *layer : *canvas, name);
    C& c = kit::press<C>(b.button, press);
    c.button_text = b.caption;
    return c;
}

template <class DoorButtonT, class PromptT>
PromptT& ChapterScene::door(const std::string& doorName, const std::string& buttonName, DoorButtonT** made) {
    HouseDoor& d = house.door(doorName);
    DoorButtonT& button = actionButton<DoorButtonT>(buttonName, &DoorButtonT::OpenDoor);
    button.language = variables;
    button.door = d.door;
    button.musicSource = d.openSound;
    PromptT& prompt = d.door->template addComponent<PromptT>();
    prompt.button = button.gameObject();
    if (made) *made = &button;
    return prompt;
}

template <class Prompt>
Prompt& ChapterScene::diary() {
    GameObject& volume = diaryVolume();
    Prompt& prompt = volume.addComponent<Prompt>();
    wireDiary(volume, prompt);
    return prompt;
}

template <class Message>
GameObject& ChapterScene::message(const std::string& name, float heightOnScreen) {
    Message& m = kit::fadingMessage<Message>(scene, *canvas, name, {640, heightOnScreen}, {1200, 80}, 34);
    stretchAcross(m.gameObject());
    m.variables = variables;
    return m.gameObject();
}

}  // namespace nw::story
