// Door prompts and door buttons in a one-door world: the player walks in and out of the doorway and
// presses the button through the engine.
#include <gtest/gtest.h>

#include <memory>

#include "content/UiKit.hpp"
#include "engine/Engine.hpp"
#include "story/doors/BotonBanio3.hpp"
#include "story/doors/BotonDormitorio2.hpp"
#include "story/doors/Boton_puerta_principal.hpp"
#include "story/doors/ButtonSalon.hpp"
#include "story/doors/ButtonSotanoPuerta.hpp"
#include "story/doors/boton_banio.hpp"
#include "story/doors/boton_cocina.hpp"
#include "story/doors/boton_dormitorio.hpp"
#include "story/doors/boton_puerta_sotano.hpp"
#include "story/doors/boton_puerta_trastero.hpp"
#include "story/doors/boton_salon.hpp"
#include "story/doors/boton_trastero.hpp"
#include "story/doors/button_comedor.hpp"
#include "story/doors/button_escaleras.hpp"
#include "story/doors/button_sala.hpp"
#include "story/doors/button_salita_1.hpp"
#include "story/doors/button_salita_2.hpp"
#include "story/doors/button_salita_3.hpp"
#include "story/doors/button_salon.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

constexpr glm::vec3 kDoorway{5, 1, 0};
constexpr glm::vec3 kAway{-5, 0, 0};

// A prompt of the bedroom's own kind, standing in for the chapter's.
class BedroomPrompt final : public PromptTrigger {};

// build makes the world, walk and press drive it, and the tests read the outcome through the
// references below. Each build call loads a new scene and points the references at it, so one test
// can go through several doors.
class StoryDoorsTest : public test::EngineFixture {
protected:
    // buttonObj and extra also serve as existence checks: a Ref tests false once its object is
    // destroyed, while an object that was only deactivated still tests true.
    Ref<GameObject> player, stranger, door, buttonObj, message, extra;
    Ref<Variables> vars;
    Ref<AudioSource> openSound, lockedSound;
    Ref<Text> caption;
    Ref<Button> pressable;

    // A door carrying Prompt, its button carrying Btn, a message and an extra object for the
    // buttons that remove one. The player and a stranger start away from the doorway.
    template <class Prompt, class Btn>
    void build(int language = 0) {
        // The file has to be in place before the scene loads. The language code is its first
        // field: build(1) writes "1#SAVE-VALUE#1".
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#1");
        load([&](Scene& s) {
            GameObject& floor = s.createObject("floor");
            floor.addComponent<BoxCollider>().size = {40, 1, 40};
            // The box is 1 high, so a centre at y -0.5 puts the walking surface at y 0.
            floor.transform().setLocalPosition({0, -0.5f, 0});
            vars = s.createObject("variables").addComponent<Variables>();

            GameObject& p = s.createObject("player");
            p.setTag("Player");
            p.addComponent<CharacterController>();
            p.transform().setLocalPosition(kAway);
            player = p;
            GameObject& o = s.createObject("stranger");
            o.setTag("Enemy");
            o.addComponent<CharacterController>();
            o.transform().setLocalPosition(kAway + glm::vec3(0, 0, 5));
            stranger = o;

            GameObject& d = s.createObject("door");
            d.transform().setLocalPosition(kDoorway);
            d.addComponent<Animator>();
            // The door carries two box colliders, this trigger that notices visitors and the leaf
            // that blocks them. isTrigger is what tells them apart later.
            auto& volume = d.addComponent<BoxCollider>();
            volume.isTrigger = true;
            volume.size = {3, 2, 3};
            d.addComponent<BoxCollider>().size = {0.2f, 2, 1};  // the solid leaf
            door = d;

            GameObject& canvas = ui::canvas(s);
            message = ui::label(s, canvas, "text", {640, 100}, {800, 60}, "locked").gameObject();
            // The message must start hidden, because a locked prompt withholds its button while
            // the message shows.
            message->setActive(false);
            extra = s.createObject("extra");

            Button& b = ui::button(s, canvas, "door_button", {640, 360}, {200, 80}, ui::caption("b", ""));
            pressable = b;
            caption = ui::label(s, b.gameObject(), "caption", {100, 40}, {200, 80}, "scene caption");
            GameObject& sounds = s.createObject("door_sounds");  // not on the button, which goes away
            openSound = sounds.addComponent<AudioSource>();
            // Two seconds far outlasts the single frame that press runs, so a sound started by the
            // press is still playing when the test looks.
            openSound->clip = std::make_shared<AudioClip>(AudioClip{"creak", 2.0f, 44100, {}});
            lockedSound = sounds.addComponent<AudioSource>();
            lockedSound->clip = std::make_shared<AudioClip>(AudioClip{"rattle", 2.0f, 44100, {}});
            Btn& btn = b.gameObject().addComponent<Btn>();
            btn.button_text = caption;
            btn.language = vars;
            btn.door = d;
            btn.musicSource = openSound;
            // The extra members are assigned only for types derived from LockedDoorButton; for the
            // others the branch is discarded at compile time, so they need not have them.
            if constexpr (std::is_base_of_v<LockedDoorButton, Btn>) {
                btn.musicSource2 = lockedSound;
                btn.text = message;
            }
            // ButtonSalon and button_salon are separate types and name their extra object
            // differently. With the other buttons extra stays unwired and has to survive the
            // press.
            if constexpr (std::is_same_v<Btn, ButtonSalon>) btn.trigger = extra;
            if constexpr (std::is_same_v<Btn, button_salon>) btn.light_comedor = extra;
            // The handler holds a Ref and not a bare reference, since OpenDoor may destroy the
            // object that the button component sits on.
            b.onClick = [ref = Ref<Btn>(btn)] { ref->OpenDoor(); };
            b.gameObject().setActive(false);
            buttonObj = b.gameObject();

            Prompt& prompt = d.addComponent<Prompt>();
            prompt.button = buttonObj;
            // The locked button shows this message and the locked prompt checks it, so both must
            // be given the same object for one to block the other.
            if constexpr (std::is_base_of_v<LockedPromptTrigger, Prompt>) prompt.text_trastero = message;
        });
        frames(2);
    }
    // Jumps to the point instead of travelling there. The three frames give physics time to notice
    // the entry or exit and the prompt time to react.
    void walk(GameObject& who, glm::vec3 to) {
        who.transform().setPosition(to);
        frames(3);
    }
    // The event names its button directly, so no pointer position is involved. The one frame takes
    // it from the queue and runs onClick.
    void press() {
        InputEvent e;
        e.kind = InputEvent::Kind::Press;
        e.button = pressable;
        engine.input().push(e);
        frames(1);
    }
    template <class Prompt>
    bool promptGone() const {
        return door->getComponent<Prompt>() == nullptr;
    }
    // Reports on the first box that is not a trigger, which is the leaf from build, and also
    // answers false if there is none.
    bool solidEnabled() const {
        for (const auto& c : door->components())
            if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger)
                return box->enabled();
        return false;
    }
};

// The stranger is already in the doorway each time the player arrives, so the button's appearance
// is the player's doing. The second visit shows that the prompt is not used up by the first.
TEST_F(StoryDoorsTest, PromptShowsForThePlayerOnlyAsOftenAsTheyComeBack) {
    build<PuertaCocina, boton_cocina>();
    walk(*stranger, kDoorway);
    EXPECT_FALSE(buttonObj->activeSelf());
    for (int visit = 0; visit < 2; ++visit) {
        walk(*player, kDoorway);
        EXPECT_TRUE(buttonObj->activeSelf());
        walk(*stranger, kAway);  // a stranger leaving hides nothing
        EXPECT_TRUE(buttonObj->activeSelf());
        walk(*player, kAway);
        EXPECT_FALSE(buttonObj->activeSelf());
        walk(*stranger, kDoorway);
    }
}

TEST_F(StoryDoorsTest, CaptionFollowsTheLanguageAndKeepsTheSceneTextOtherwise) {
    struct Case {
        int language;
        const char* expected;
    };
    // Codes 0 and 1 have a translation; 3 has none, so the caption keeps the text that the scene
    // gave it.
    for (const Case c : {Case{0, "Open door"}, Case{1, "Abrir puerta"}, Case{3, "scene caption"}}) {
        build<PuertaSala, button_sala>(c.language);
        walk(*player, kDoorway);  // the button starts up when it is first shown
        EXPECT_EQ(caption->text, c.expected) << c.language;
    }
}

// A locked door's message, while it shows, keeps the prompt from offering the button; only the main
// door and the abandoned basement's door also keep a shown button on leaving.
TEST_F(StoryDoorsTest, LockedMessageBlocksThePrompt) {
    // Prompt and Btn appear in no parameter and cannot be deduced, which is why the calls below
    // spell out operator() with its template arguments.
    auto check = [&]<class Prompt, class Btn>(bool keepsButtonOnLeaving) {
        SCOPED_TRACE(typeid(Prompt).name());
        build<Prompt, Btn>();
        walk(*player, kDoorway);
        ASSERT_TRUE(buttonObj->activeSelf());
        // The message is shown by hand and not by a press, so the button's handler does not run
        // and hide the button itself.
        message->setActive(true);
        walk(*player, kAway);
        EXPECT_EQ(buttonObj->activeSelf(), keepsButtonOnLeaving);
        // Two of the doors still show the button here. Hiding it makes the next check ask whether
        // a new entry would show it.
        buttonObj->setActive(false);
        walk(*player, kDoorway);
        EXPECT_FALSE(buttonObj->activeSelf());
        walk(*player, kAway);
        // The message goes while the player is outside, so the next walk is a fresh entry with
        // nothing to block it.
        message->setActive(false);
        walk(*player, kDoorway);
        EXPECT_TRUE(buttonObj->activeSelf());
    };
    check.template operator()<PuertaTrastero, boton_trastero>(false);
    check.template operator()<PuertaSotano, boton_puerta_sotano>(false);
    check.template operator()<PuertaSotanoAbandonado, ButtonSotanoPuerta>(true);
    check.template operator()<PuertaPrincipal, Boton_puerta_principal>(true);
}

TEST_F(StoryDoorsTest, EveryUnlockedDoorOpensRemovesItsPromptAndPutsItsButtonAway) {
    // deactivated = the button object stays, inactive; otherwise it is destroyed.
    auto check = [&]<class Prompt, class Btn>(bool deactivated) {
        SCOPED_TRACE(typeid(Btn).name());
        build<Prompt, Btn>();
        walk(*player, kDoorway);
        press();
        EXPECT_TRUE(door->getComponent<Animator>()->getBool("open"));
        EXPECT_TRUE(openSound->isPlaying());
        EXPECT_TRUE(promptGone<Prompt>());
        if (deactivated) {
            // The assertion leaves only this call of the lambda, before a destroyed button could
            // be dereferenced; the remaining doors are still checked.
            ASSERT_TRUE(buttonObj);
            EXPECT_FALSE(buttonObj->activeSelf());
        } else {
            EXPECT_FALSE(buttonObj);
        }
        EXPECT_TRUE(extra) << "only the salon doors remove an object";
        // These doors leave the bathroom flag at 0 and the leaf's collider on, whereas the
        // bathroom buttons change both.
        EXPECT_EQ(vars->banio_abierto, 0);
        EXPECT_TRUE(solidEnabled());
        // With the prompt removed, a new entry must not bring the button back. A destroyed button
        // leaves nothing to check.
        walk(*player, kAway);
        walk(*player, kDoorway);
        if (buttonObj) {
            EXPECT_FALSE(buttonObj->activeSelf());
        }
    };
    check.template operator()<PuertaCocina, boton_cocina>(true);
    check.template operator()<BedroomPrompt, boton_dormitorio>(true);
    check.template operator()<PuertaDormitorio2, BotonDormitorio2>(true);
    check.template operator()<PuertaSalon, boton_salon>(true);
    check.template operator()<PuertaTrastero, boton_puerta_trastero>(false);
    check.template operator()<PuertaComedor, button_comedor>(false);
    check.template operator()<PuertaEscaleras, button_escaleras>(false);
    check.template operator()<PuertaSala, button_sala>(false);
    check.template operator()<PuertaSalita1, button_salita_1>(false);
    check.template operator()<PuertaSalita2, button_salita_2>(false);
    check.template operator()<PuertaSalita3, button_salita_3>(false);
}

// ButtonSalon leaves its button inactive, while button_salon has its button destroyed. boton_salon
// shares the first prompt type but removes no extra object, so it is checked with the ordinary
// unlocked doors.
TEST_F(StoryDoorsTest, SalonDoorsRemoveTheirExtraObjectForTheRestOfTheScene) {
    build<PuertaSalon, ButtonSalon>();
    walk(*player, kDoorway);
    press();
    EXPECT_FALSE(extra);
    EXPECT_TRUE(promptGone<PuertaSalon>());
    EXPECT_FALSE(buttonObj->activeSelf());

    build<PuertaSalon2, button_salon>();
    walk(*player, kDoorway);
    press();
    EXPECT_FALSE(extra);  // the dining-room light
    EXPECT_TRUE(promptGone<PuertaSalon2>());
    EXPECT_FALSE(buttonObj);
}

TEST_F(StoryDoorsTest, BathroomDoorStaysOpenAndPassable) {
    build<PuertaBanio, boton_banio>();
    // Setting "close" first gives the press something to clear; without it the later check would
    // pass even if the handler never touched the flag.
    door->getComponent<Animator>()->setBool("close", true);
    walk(*player, kDoorway);
    press();
    Animator& a = *door->getComponent<Animator>();
    EXPECT_TRUE(a.getBool("open"));
    EXPECT_FALSE(a.getBool("close"));
    EXPECT_EQ(vars->banio_abierto, 1);
    EXPECT_FALSE(solidEnabled());
    EXPECT_TRUE(promptGone<PuertaBanio>());
    EXPECT_FALSE(buttonObj->activeSelf());
}

// BotonBanio3 differs from boton_banio in leaving the prompt on the door, which is what allows a
// second opening after the slam.
TEST_F(StoryDoorsTest, SlammedBathroomDoorKeepsItsPromptAndOpensAgain) {
    build<PuertaBanio, BotonBanio3>();
    walk(*player, kDoorway);
    press();
    EXPECT_FALSE(promptGone<PuertaBanio>());
    EXPECT_FALSE(solidEnabled());
    EXPECT_EQ(vars->banio_abierto, 1);
    // Standing open, it offers nothing.
    walk(*player, kAway);
    walk(*player, kDoorway);
    EXPECT_FALSE(buttonObj->activeSelf());
    // The story slams it as the story does: "close", the doorway solid; the prompt offers the button
    // once more.
    door->getComponent<Animator>()->setBool("open", false);
    door->getComponent<Animator>()->setBool("close", true);
    for (const auto& c : door->components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger) box->setEnabled(true);
    vars->banio_abierto = 0;
    // The player still stands in the doorway from the check above, so only leaving and returning
    // gives the prompt a new entry.
    walk(*player, kAway);
    walk(*player, kDoorway);
    ASSERT_TRUE(buttonObj->activeSelf());
    press();
    EXPECT_FALSE(solidEnabled());
    EXPECT_EQ(vars->banio_abierto, 1);
}

TEST_F(StoryDoorsTest, LockedDoorWithoutItsKeyRattlesOnceAndShowsItsMessage) {
    // flag points to the Variables member that holds the door's key, so one body serves every
    // lock. boton_trastero and boton_puerta_sotano both read llave.
    auto check = [&]<class Prompt, class Btn>(std::int32_t Variables::*flag) {
        SCOPED_TRACE(typeid(Btn).name());
        // Only 1 counts as the key. The value 2 must be refused just like 0, so a handler that
        // merely tested for non-zero would fail here.
        for (const std::int32_t notAKey : {0, 2}) {
            build<Prompt, Btn>();
            (*vars).*flag = notAKey;
            walk(*player, kDoorway);
            press();
            EXPECT_FALSE(door->getComponent<Animator>()->getBool("open"));
            EXPECT_TRUE(lockedSound->isPlaying());
            EXPECT_FALSE(openSound->isPlaying());
            EXPECT_TRUE(message->activeSelf());
            EXPECT_FALSE(buttonObj->activeSelf());
            EXPECT_FALSE(promptGone<Prompt>());
            // The message already shows when the handler runs again: no second rattle, no restart.
            lockedSound->stop();
            // The first press hid the button, so it is shown again for the second one. The sound
            // was stopped just before, so a replay would be noticed.
            buttonObj->setActive(true);
            press();
            EXPECT_FALSE(lockedSound->isPlaying());
            EXPECT_TRUE(message->activeSelf());
            EXPECT_FALSE(buttonObj->activeSelf());
        }
    };
    check.template operator()<PuertaTrastero, boton_trastero>(&Variables::llave);
    check.template operator()<PuertaSotano, boton_puerta_sotano>(&Variables::llave);
    check.template operator()<PuertaSotanoAbandonado, ButtonSotanoPuerta>(&Variables::llave_sotano);
    check.template operator()<PuertaPrincipal, Boton_puerta_principal>(&Variables::llave_principal);
}

TEST_F(StoryDoorsTest, LockedDoorWithItsKeyOpensLikeAnyOther) {
    // opensBasement is true for boton_puerta_sotano alone, the one button here whose opening sets
    // sotanoAbierto to 1.
    auto check = [&]<class Prompt, class Btn>(std::int32_t Variables::*flag, bool opensBasement) {
        SCOPED_TRACE(typeid(Btn).name());
        build<Prompt, Btn>();
        (*vars).*flag = 1;
        walk(*player, kDoorway);
        press();
        EXPECT_TRUE(door->getComponent<Animator>()->getBool("open"));
        EXPECT_TRUE(openSound->isPlaying());
        EXPECT_FALSE(lockedSound->isPlaying());
        EXPECT_FALSE(message->activeSelf());
        EXPECT_TRUE(promptGone<Prompt>());
        // A locked door's button is destroyed once the door opens, but merely hidden after a
        // failed try, so that the player can come back with the key.
        EXPECT_FALSE(buttonObj);
        EXPECT_EQ(vars->sotanoAbierto, opensBasement ? 1 : 0);
    };
    check.template operator()<PuertaTrastero, boton_trastero>(&Variables::llave, false);
    check.template operator()<PuertaSotano, boton_puerta_sotano>(&Variables::llave, true);
    check.template operator()<PuertaSotanoAbandonado, ButtonSotanoPuerta>(&Variables::llave_sotano, false);
    check.template operator()<PuertaPrincipal, Boton_puerta_principal>(&Variables::llave_principal, false);
}

}  // namespace
}  // namespace nw
