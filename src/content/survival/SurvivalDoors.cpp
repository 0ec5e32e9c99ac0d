// The run's doors: the bedroom's, two without a lock, four with one, and the main door.
#include "content/survival/SurvivalRun.hpp"
#include "survival/run/BotonPuertaDormitorioSurvival.hpp"
#include "survival/run/ButtonPuertaBanioS.hpp"
#include "survival/run/ButtonPuertaCocina.hpp"
#include "survival/run/ButtonPuertaDesvanS.hpp"
#include "survival/run/ButtonPuertaPrincipal.hpp"
#include "survival/run/ButtonPuertaSalonS.hpp"
#include "survival/run/ButtonPuertaSotanoS.hpp"
#include "survival/run/ButtonPuertaTrasteroS.hpp"
#include "survival/run/PuertaDormitorioSurvival.hpp"
#include "survival/run/TextCerradoDesvan.hpp"
#include "survival/run/TextCerradoPuertaPrincipal.hpp"
#include "survival/run/TextCerradoSalon.hpp"
#include "survival/run/TextCerradoSotano.hpp"
#include "survival/run/TextCerradoTrastero.hpp"
#include "survival/run/TriggerPuertaBanioS.hpp"
#include "survival/run/TriggerPuertaCocinaS.hpp"
#include "survival/run/TriggerPuertaDesvan.hpp"
#include "survival/run/TriggerPuertaPrincipalS.hpp"
#include "survival/run/TriggerPuertaSalonS.hpp"
#include "survival/run/TriggerPuertaSotano.hpp"
#include "survival/run/TriggerPuertaTrasteroS.hpp"

namespace nw::survival_run {

namespace {

// The button of `door`, bound to OpenDoor, with the fields every door button shares.
template <class B>
B& doorButton(Run& run, const std::string& name, HouseDoor& door) {
    // B is named outright rather than deduced: if OpenDoor is inherited, &B::OpenDoor has the base
    // class's pointer type, and deduction would settle on the base instead of the door's own
    // button.
    auto& d = actionButton<B>(run, name, Run::Slot::Door, &B::OpenDoor);
    // `language` takes the same run.vars that other components of the run receive as `variables`.
    d.language = run.vars;
    // Door and animator come from the same HouseDoor, so a button cannot end up moving another
    // room's door.
    d.door = door.door;
    d._animator = door.animator;
    return d;
}

// Puts the component that offers `button` on the door's trigger object. The button must exist
// first, so callers build it with doorButton and come here last.
template <class Prompt>
Prompt& prompt(Run& run, HouseDoor& door, SurvivalDoorButton& button) {
    auto& p = door.trigger->addComponent<Prompt>();
    p.button = Ref<GameObject>(button.gameObject());
    // Decided at compile time: a Prompt that doesn't derive from RoomDoorPrompt skips the
    // assignment, and so needs no var_puertas field at all.
    if constexpr (std::is_base_of_v<RoomDoorPrompt, Prompt>) p.var_puertas = run.puertas;
    return p;
}

// Hands the button the two Anas and the two teddy pieces of its room. The prop names are built
// from `room`, so "salon" looks up ana_sentada_salon, ana_levantada_salon, osito_cabeza_salon and
// osito_cuerpo_salon. These are the props dressAna gives their behaviour, so the spelling must
// match its room list.
void roomAna(Run& run, RoomAna& a, const std::string& room) {
    a.anaSentada = Ref<GameObject>(run.house.prop("ana_sentada_" + room));
    a.anaLevantada = Ref<GameObject>(run.house.prop("ana_levantada_" + room));
    a.osito_cabeza = Ref<GameObject>(run.house.prop("osito_cabeza_" + room));
    a.osito_cuerpo = Ref<GameObject>(run.house.prop("osito_cuerpo_" + room));
}

// Adds what a locked door needs beyond doorButton: separate sounds for opening and for being
// locked, both the door's own, and the text object that goes with the lock.
template <class Message>
void lock(Run& run, LockedSurvivalDoorButton& b, HouseDoor& door, const std::string& messageName) {
    b.abrir_puerta = door.openSound;
    b.puerta_cerrada = door.lockedSound;
    b.text_puerta_cerrada = message<Message>(run, messageName).gameObject();
}

// `name` names the button while `room` finds the door and the Ana props, so only `room` has to
// match the house. Without a lock there is one sound to wire, the opening one, and it goes in
// musicSource.
template <class B, class Prompt>
void unlockedRoom(Run& run, const std::string& name, const std::string& room) {
    HouseDoor& door = run.house.door(room);
    auto& b = doorButton<B>(run, name, door);
    b.var_puertas = run.puertas;
    b.musicSource = door.openSound;
    roomAna(run, b, room);
    prompt<Prompt>(run, door, b);
}

// As unlockedRoom, but lock() supplies the sounds and the message in place of musicSource. B must
// therefore derive from both LockedSurvivalDoorButton and RoomAna, or the calls below don't
// compile.
template <class B, class Prompt, class Message>
void lockedRoom(Run& run, const std::string& name, const std::string& room, const std::string& messageName) {
    HouseDoor& door = run.house.door(room);
    auto& b = doorButton<B>(run, name, door);
    b.var_puertas = run.puertas;
    lock<Message>(run, b, door, messageName);
    roomAna(run, b, room);
    prompt<Prompt>(run, door, b);
}

// Wired by hand because it shares little with the other rooms: no lock, no run.puertas, and no Ana
// props, as dressAna's room list has no "dormitorio".
void bedroomDoor(Run& run) {
    HouseDoor& door = run.house.door("dormitorio");
    auto& b = doorButton<BotonPuertaDormitorioSurvival>(run, "BotonPuertaDormitorioSurvival", door);
    b.musicSource = door.openSound;
    // The prompt sits on the door itself, in the door's own volume.
    auto& p = door.door->addComponent<PuertaDormitorioSurvival>();
    p.button = Ref<GameObject>(b.gameObject());
    p.variables = run.vars;
}

// Locked like the rooms above, but without roomAna: the basement's Anas and teddy pieces are given
// to TriggerAnaSotano, which draws once the player is inside.
void basementDoor(Run& run) {
    HouseDoor& door = run.house.door("sotano");
    auto& b = doorButton<ButtonPuertaSotanoS>(run, "ButtonPuertaSotanoS", door);
    b.var_puertas = run.puertas;
    lock<TextCerradoSotano>(run, b, door, "TextCerradoSotano");
    prompt<TriggerPuertaSotano>(run, door, b);
}

// The one locked door with a standing Ana and no seated one, so roomAna, which looks up all four
// props, doesn't fit here.
void mainDoor(Run& run) {
    HouseDoor& door = run.house.door("principal");
    auto& b = doorButton<ButtonPuertaPrincipal>(run, "ButtonPuertaPrincipal", door);
    b.var_puertas = run.puertas;
    lock<TextCerradoPuertaPrincipal>(run, b, door, "TextCerradoPuertaPrincipal");
    b.anaLevantada = Ref<GameObject>(run.house.prop("ana_levantada_principal"));
    prompt<TriggerPuertaPrincipalS>(run, door, b);
}

}  // namespace

// Reads run.vars and run.puertas while wiring, so both must be set before this call, and the house
// must already have its doors and props.
void dressDoors(Run& run) {
    bedroomDoor(run);
    unlockedRoom<ButtonPuertaBanioS, TriggerPuertaBanioS>(run, "ButtonPuertaBanioS", "banio");
    unlockedRoom<ButtonPuertaCocina, TriggerPuertaCocinaS>(run, "ButtonPuertaCocina", "cocina");
    // The type arguments go button, prompt, message. A swapped prompt or message of a neighbouring
    // room could still compile, so check them against the room name when adding a door.
    lockedRoom<ButtonPuertaTrasteroS, TriggerPuertaTrasteroS, TextCerradoTrastero>(
        run, "ButtonPuertaTrasteroS", "trastero", "TextCerradoTrastero");
    lockedRoom<ButtonPuertaSalonS, TriggerPuertaSalonS, TextCerradoSalon>(run, "ButtonPuertaSalonS", "salon",
                                                                          "TextCerradoSalon");
    lockedRoom<ButtonPuertaDesvanS, TriggerPuertaDesvan, TextCerradoDesvan>(run, "ButtonPuertaDesvanS",
                                                                            "desvan", "TextCerradoDesvan");
    basementDoor(run);
    mainDoor(run);
    // The stairs' door downstairs belongs to no room of the run: it stands open.
    run.house.door("escaleras").animator->setBool("open", true);
}

}  // namespace nw::survival_run
