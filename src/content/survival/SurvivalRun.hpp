#pragma once
// "Survival_1" is built in parts; each part dresses the shared house with one family of the run's
// objects. They share what the scene builder made first: the house, the player, the state holders,
// the on-screen layer and the death-sequence object.
#include <string>

#include "content/ContentKit.hpp"
#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "content/media/Sounds.hpp"
#include "engine/Ui.hpp"
#include "interaction/FadingMessage.hpp"
#include "survival/run/ButtonExit.hpp"
#include "survival/run/ButtonPlayAgain.hpp"
#include "survival/run/GenerarLlaves.hpp"
#include "survival/run/KeyMessage.hpp"
#include "survival/run/VariablesPuertas.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw::survival_run {

struct Run {
    Scene& scene;
    House house;
    PlayerRig rig;
    Ref<VariablesSurvival> vars;
    Ref<VariablesPuertas> puertas;
    Ref<GenerarLlaves> generador;
    Ref<GameObject> muerte;  // the death sequence; placed inactive
    Ref<GameObject> hud;     // the run's on-screen layer
    Ref<GameObject> sounds;  // one-shot sounds live here, so a button that goes keeps its sound playing
    // Objects a key pick-up wakes (placed inactive): the basement exit's Ana, the attic's creak.
    Ref<GameObject> salidaSotano, desvanTrigger;
    // The storage room's light switch pair (ambience): its key may put the light out.
    Ref<GameObject> trasteroLightOn, trasteroLightOff;
    // Random events: the generator (woken by the holder outside Explore) and the two pending events.
    Ref<GameObject> generadorEventos, eventHeadache, eventoLlamada;
    Ref<AudioSource> click;  // the end screens' buttons

    // Where the action buttons sit; each family has its own slot so overlapping prompts never stack.
    enum class Slot { Door, Key, Flashlight, Event, Note };
};

// An inactive on-screen action button at its slot, with its caption.
kit::CaptionedButton actionButtonAt(Run& run, const std::string& name, Run::Slot slot);
// The same, with a C whose `button_text` is the caption and whose `press` the press calls.
template <class C>
C& actionButton(Run& run, const std::string& name, Run::Slot slot, void (C::*press)()) {
    kit::CaptionedButton b = actionButtonAt(run, name, slot);
    C& c = kit::press<C>(b.button, press);
    c.button_text = b.caption;
    return c;
}
// A trigger volume standing on the floor at `feet`.
GameObject& volume(Run& run, const std::string& name, glm::vec3 feet, glm::vec3 size);
// A one-shot sound of the run.
Ref<AudioSource> sfx(Run& run, const std::string& name, media::Sound sound);
// The teddy bear a standing Ana leaves where she stood, at `feet` facing `yaw`; both halves inactive.
struct Teddy {
    Ref<GameObject> body, head;
};
Teddy teddyWhereSheStood(Run& run, const std::string& place, glm::vec3 feet, float yaw);
// "trastero" -> "Trastero", for object names.
std::string capitalized(const std::string& room);

// A fading message of the run on its own inactive object and label.
template <class Message>
Message& message(Run& run, const std::string& name) {
    auto& m = kit::fadingMessage<Message>(run.scene, *run.hud, name, {640, 150}, {1160, 60}, 30);
    m.variables = run.vars;
    if constexpr (std::is_base_of_v<KeyMessage, Message>) m.generador_llaves = run.generador;
    return m;
}
// Where the prompt around a prop stands: on its room's floor, a little into the room from the prop.
glm::vec3 promptFeet(Run& run, const std::string& prop, const std::string& room);

void dressKeys(Run& run);
void dressFlashlight(Run& run);
void dressDoors(Run& run);
void dressAna(Run& run);
void dressEvents(Run& run);
void dressDeath(Run& run);  // puts the death sequence on `muerte`, and the defeat screen
void dressNotes(Run& run);
void dressAmbience(Run& run);  // before the keys: the storage room's key takes its light pair

// The end screens' play-again and exit buttons, placed inactive on `canvas` at `center` (1280 x 720)
// and kept at that distance from the bottom centre on any screen, with their click.
ButtonPlayAgain& playAgainButton(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center);
ButtonExit& exitButton(Run& run, GameObject& canvas, const std::string& name, glm::vec2 center);

void dressVictory(Run& run);  // last: it takes in what the other parts placed

}  // namespace nw::survival_run
