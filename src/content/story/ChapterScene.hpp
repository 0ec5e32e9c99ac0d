#pragma once
// A chapter scene under construction: the shared house, the player rig, the chapter's state holder
// and canvases, and the dressing that several chapters share (doors with their prompts, the glass of
// water, the diary). Each chapter's builder adds its own steps on top.
#include <string>

#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "content/media/Sounds.hpp"
#include "content/story/StoryKit.hpp"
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

    // A place on the floor under a prop (volumes stand on the floor of the prop's room).
    glm::vec3 floorUnder(const std::string& prop, const std::string& room);
    // A point `metres` inside `room` from the doorway of `door`, on the floor.
    glm::vec3 insideDoor(const std::string& door, const std::string& room, float metres);

    // A door's action button (named `buttonName`) and its prompt on the door object.
    template <class DoorButtonT, class PromptT>
    PromptT& door(const std::string& doorName, const std::string& buttonName, DoorButtonT** made = nullptr);
    // The kitchen's glass: its prompt, the "Drink water" button and the glass being drunk.
    GlassOfWater glassOfWater();
    // The diary's volume and its two buttons; `Prompt` is the chapter's diary prompt.
    template <class Prompt>
    Prompt& diary();
    // A fading message on the chapter canvas, with the chapter's state holder.
    template <class Message>
    GameObject& message(const std::string& name, float heightOnScreen = 340.0f);
    // The sound a story component plays, on an object of its own.
    AudioSource& sound(const std::string& name, media::Sound clip, bool loop = false);

private:
    GameObject& diaryVolume();
    void wireDiary(GameObject& volume, PromptTrigger& prompt);
};

template <class DoorButtonT, class PromptT>
PromptT& ChapterScene::door(const std::string& doorName, const std::string& buttonName, DoorButtonT** made) {
    HouseDoor& d = house.door(doorName);
    ActionButton b = actionButton(scene, *canvas, buttonName, {});
    DoorButtonT& button = b.object->addComponent<DoorButtonT>();
    button.button_text = b.caption;
    button.language = variables;
    button.door = d.door;
    button.musicSource = d.openSound;
    b.object->template getComponent<Button>()->onClick = [r = Ref<DoorButtonT>(button)] { r->OpenDoor(); };
    PromptT& prompt = d.door->template addComponent<PromptT>();
    prompt.button = b.object;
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
    GameObject& o = messageObject(scene, *canvas, name, heightOnScreen);
    Message& m = o.addComponent<Message>();
    m.variables = variables;
    m.text = o.getComponent<Text>();
    return o;
}

}  // namespace nw::story
