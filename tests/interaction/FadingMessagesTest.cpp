// The fading messages through the engine: a message object activated as a button or a trigger would,
// its label, and the scene's state holders read from a real save file.
#include <gtest/gtest.h>

#include <string>

#include "content/UiKit.hpp"
#include "engine/Engine.hpp"
#include "frontend/menu/TextDiary.hpp"
#include "story/Variables.hpp"
#include "story/chapter1/TextPill.hpp"
#include "story/chapter1/TextVaso.hpp"
#include "story/chapter1/Text_telephone_1.hpp"
#include "story/chapter2/TextHeadache.hpp"
#include "story/chapter2/TextPill2.hpp"
#include "story/chapter3/TextArreglarCable.hpp"
#include "story/chapter3/TextLinternaArriba.hpp"
#include "story/chapter3/Text_oscuroBajar.hpp"
#include "story/chapter5/TextLlaveSotano.hpp"
#include "story/chapter5/Text_2.hpp"
#include "story/chapter5/Text_3.hpp"
#include "story/doors/Text_PuertaSotano.hpp"
#include "story/doors/Text_puerta_principal.hpp"
#include "story/doors/Text_sotano_puerta.hpp"
#include "story/doors/Text_trastero_puerta.hpp"
#include "support/EngineFixture.hpp"
#include "survival/menu/TextHints1.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"
#include "survival/run/TextCerradoDesvan.hpp"
#include "survival/run/TextCerradoPuertaPrincipal.hpp"
#include "survival/run/TextCerradoSalon.hpp"
#include "survival/run/TextCerradoSotano.hpp"
#include "survival/run/TextCerradoTrastero.hpp"
#include "survival/run/TextContinuar.hpp"
#include "survival/run/TextDerrota.hpp"
#include "survival/run/TextLlaveDesvan.hpp"
#include "survival/run/TextLlaveDormitorio.hpp"
#include "survival/run/TextLlaveSalon.hpp"
#include "survival/run/TextLlaveSotano2.hpp"
#include "survival/run/TextLlaveTrastero.hpp"
#include "survival/run/TextSotanoLinterna.hpp"
#include "survival/run/TextVictoria.hpp"

namespace nw {
namespace {

// Runs the fading messages on the engine clock and checks when each one writes its sentence, how
// its label fades, and whether it then hides, destroys itself or stays. The build helper writes
// the save files, loads a scene with the state holders, wires one message to the holder its type
// needs and runs a start-up frame; activate then starts the message, and the tests step time to
// either side of a threshold. The placeholder text shows whether a sentence was written at all.
constexpr const char* kSceneText = "scene text";

// A fold over the listed types: true when M is one of them, and false for an empty list.
template <class M, class... Of>
constexpr bool kOneOf = (std::is_same_v<M, Of> || ...);

// The holder each member's builder gives it: the run's, the survival menu's, or the story's.
template <class M>
constexpr bool kRunMessage =
    std::is_base_of_v<KeyMessage, M> || std::is_base_of_v<OneShotMessage, M> ||
    kOneOf<M, TextCerradoDesvan, TextCerradoPuertaPrincipal, TextCerradoSalon, TextCerradoSotano,
           TextCerradoTrastero, TextLlaveDormitorio, TextSotanoLinterna>;

// The references are refilled by each build, so a test may build several times; those from the
// previous scene must not be kept. A reference tests false once its object or component is
// destroyed, which is how the tests see a message leave.
class FadingMessagesTest : public test::EngineFixture {
protected:
    Ref<Variables> story;
    Ref<VariablesSurvival> survival;
    Ref<VariablesMenuSurvival> menu;
    Ref<GenerarLlaves> keys;
    Ref<GameObject> message;
    Ref<Text> label;

    // One message of kind M, inactive until activate(); its label on its own object or on a child.
    template <class M>
    M& build(int language = 0, bool activeAtLoad = false) {
        // The first field is the language code, so build with language 1 writes 1#SAVE-VALUE#1.
        // Both files must exist before the load, because the holders read them as they start up.
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#1");
        writeFile("/survival.txt", "1");
        M* made = nullptr;
        load([&](Scene& s) {
            story = s.createObject("variables").addComponent<Variables>();
            GameObject& run = s.createObject("run");
            survival = run.addComponent<VariablesSurvival>();
            keys = run.addComponent<GenerarLlaves>();
            menu = s.createObject("menu").addComponent<VariablesMenuSurvival>();
            GameObject& canvas = ui::canvas(s);
            GameObject& o = ui::element(s, canvas, "message", {640, 100}, {900, 60});
            // Set before the component is added: on an inactive object the message does not start
            // until activate, by which time the holders are ready.
            o.setActive(activeAtLoad);
            M& m = o.addComponent<M>();
            // The message's own data row says where its label lives. A label on the same object
            // needs no wiring here, while one on a child is handed over through text.
            if (m.data().label == MessageLabel::Own) {
                label = o.addComponent<Text>();
            } else {
                label = ui::label(s, o, "text", {450, 30}, {900, 60}, kSceneText);
                m.text = label;
            }
            // Overwrites whatever the label was created with, so both kinds of label start from
            // the same known text.
            label->text = kSceneText;
            // The branch is chosen at compile time, because variables has a different type in each
            // family and the other assignments would not compile.
            if constexpr (std::is_same_v<M, TextHints1>)
                m.variables = menu;
            else if constexpr (kRunMessage<M>)
                m.variables = survival;
            else
                m.variables = story;
            // These two members exist only in some message types; the requires test skips the
            // assignment for the rest.
            if constexpr (requires { m.keysHeld = survival; }) m.keysHeld = survival;
            if constexpr (requires { m.generador_llaves = keys; }) m.generador_llaves = keys;
            message = o;
            made = &m;
        });
        frames(1);  // the holders start up
        return *made;
    }
    void activate() { message->setActive(true); }
    float alpha() const { return label->color.a; }
};

TEST_F(FadingMessagesTest, EveryMemberReadsItsOwnRow) {
    load([](Scene&) {});
    GameObject& o = engine.scene()->createObject("holder");
    // An inactive holder keeps the added components from starting, so they need no label or state
    // holder here.
    o.setActive(false);
    // A lambda with a type pack: the fold runs the inner lambda once per message type, in the
    // order listed. It has no ordinary arguments to deduce from, hence the explicit operator call.
    auto check = [&]<class... M>() {
        (
            [&] {
                M& m = o.addComponent<M>();
                EXPECT_EQ(m.typeName(), m.data().member);
            }(),
            ...);
    };
    check.template
    operator()<TextArreglarCable, TextCerradoDesvan, TextCerradoPuertaPrincipal, TextCerradoSalon,
               TextCerradoSotano, TextCerradoTrastero, TextContinuar, TextDerrota, TextDiary, TextHeadache,
               TextHints1, TextLinternaArriba, TextLlaveDesvan, TextLlaveDormitorio, TextLlaveSalon,
               TextLlaveSotano, TextLlaveSotano2, TextLlaveTrastero, TextPill, TextPill2, TextSotanoLinterna,
               TextVaso, TextVictoria, Text_2, Text_3, Text_PuertaSotano, Text_oscuroBajar,
               Text_puerta_principal, Text_sotano_puerta, Text_telephone_1, Text_trastero_puerta>();
    // Guards the list above: a new message id without its class added there makes the counts
    // differ.
    EXPECT_EQ(o.components().size(), static_cast<std::size_t>(MessageId::Count));
}

TEST_F(FadingMessagesTest, MessageStartingAtItsThresholdShowsInItsFirstFrameAndLeavesWithItsLabel) {
    auto& m = build<TextArreglarCable>();
    activate();
    frames(1);
    EXPECT_EQ(label->text, "I have to fix the cable.");
    // One frame of 1/60 s in a fade of 1.5 s gives an alpha of about 0.011.
    EXPECT_NEAR(alpha(), (1.0f / 60.0f) / 1.5f, 1e-5f);
    EXPECT_TRUE(m.text1printed);
    // With the first frame counted this is about 4.92 s in, and the next step reaches about 5.12
    // s, so the removal is pinned near 5 s.
    runFor(4.9f);
    EXPECT_GE(alpha(), 1.0f);
    runFor(0.2f);
    EXPECT_FALSE(label);                                             // the label component went
    EXPECT_EQ(message->getComponent<TextArreglarCable>(), nullptr);  // and so did the message
    EXPECT_TRUE(message);                                            // the object stays
}

TEST_F(FadingMessagesTest, BasementDoorMessageWaitsTwoSecondsThenRearmsAtSix) {
    build<Text_PuertaSotano>(1);
    activate();
    // The sentence is due at 2 s; 1.95 s and then 2.05 s check both sides of it.
    runFor(1.95f);
    EXPECT_EQ(label->text, kSceneText);
    runFor(0.1f);
    EXPECT_EQ(label->text, "La puerta del sótano está cerrada con llave");
    runFor(3.9f);  // 5.95 s in
    EXPECT_TRUE(message->activeSelf());
    runFor(0.1f);
    EXPECT_FALSE(message->activeSelf());
    // The countdown is set back to its full 6 s when the object hides, ready for the next
    // activation.
    EXPECT_FLOAT_EQ(message->getComponent<Text_PuertaSotano>()->timeLeft, 6.0f);
}

TEST_F(FadingMessagesTest, LongFirstFrameShowsAndEndsInThatFrame) {
    auto& m = build<Text_trastero_puerta>();
    activate();
    // A single 9 s frame passes both the showing and the hiding threshold. The fade still takes
    // its first step: 9 s over a 3 s fade gives an alpha of 3, since it is not clamped.
    frames(1, 9.0f);
    EXPECT_EQ(label->text, "It's locked. I remember leaving the key in the living room.");
    EXPECT_FLOAT_EQ(alpha(), 3.0f);
    EXPECT_FALSE(message->activeSelf());
    // The time left is the full 8 s again, not 8 minus 9, so the overshoot does not carry into the
    // next showing.
    EXPECT_FLOAT_EQ(m.timeLeft, 8.0f);
}

TEST_F(FadingMessagesTest, RearmedMessageComesBackAtFullAlphaAndHidesAgainAfterItsTime) {
    build<TextCerradoDesvan>();
    activate();
    frames(1);
    EXPECT_EQ(label->text, "The attic door is locked, I have to find the key.");
    EXPECT_LT(alpha(), 0.01f);
    runFor(3.0f);
    EXPECT_GE(alpha(), 1.0f);
    runFor(3.0f);
    EXPECT_FALSE(message->activeSelf());
    // Time spent hidden must not count: the second showing still lasts about 6 s from its own
    // activation.
    runFor(2.0f);

    label->text = "kept";  // proves no sentence is written again
    activate();
    frames(1);
    // Full alpha one frame after activation means that no new fade ran, as that would have started
    // again from 0.
    EXPECT_GE(alpha(), 1.0f);
    EXPECT_EQ(label->text, "kept");
    runFor(5.85f);
    EXPECT_TRUE(message->activeSelf());
    runFor(0.2f);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(FadingMessagesTest, MainDoorMessageOfARunShowsOnceThenIsUndoneInItsFirstFrame) {
    build<TextCerradoPuertaPrincipal>(1);
    activate();
    frames(1);
    EXPECT_EQ(label->text, "La puerta principal está cerrada, tengo que encontrar la llave y salir de aquí.");
    runFor(6.05f);
    EXPECT_FALSE(message->activeSelf());
    // The second activation is cut short within one frame, unlike the first, which lasted about 6
    // s.
    activate();
    frames(1);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(FadingMessagesTest, StoryLockedMessageTakesItsLanguageAtStartUpAndShowsLongerLater) {
    build<Text_puerta_principal>(0);
    activate();
    story->language = 1;  // changed after creation, before start-up: start-up reads it
    frames(1);
    EXPECT_EQ(label->text, "Está cerrada con llave.");
    // The first showing ends between about 4.92 s and 5.07 s. The second, below, is still up at
    // 5.9 s and gone by 6.05 s, so it lasts about a second longer.
    runFor(4.9f);
    EXPECT_TRUE(message->activeSelf());
    runFor(0.15f);
    EXPECT_FALSE(message->activeSelf());
    activate();
    runFor(5.9f);
    EXPECT_TRUE(message->activeSelf());
    runFor(0.15f);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(FadingMessagesTest, UnknownLanguageKeepsTheSceneTextButStillFadesAndEnds) {
    build<TextHeadache>(2);
    activate();
    // The fade begins about 1 s in, so at 1.05 s the alpha has only just left 0. An unknown code
    // skips the sentence but not the timing.
    runFor(1.05f);
    EXPECT_EQ(label->text, kSceneText);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 0.1f);
    runFor(5.0f);
    // The whole object is destroyed here, not merely hidden.
    EXPECT_FALSE(message);
}

TEST_F(FadingMessagesTest, KeyMessagesNameWhatTheDrawnKeyOpens) {
    struct Case {
        std::int32_t code;
        int language;
        const char* expected;
    };
    // The message type is a template argument and the drawn key a pointer to member, so one body
    // serves all four key messages. Only M must be given explicitly at the call.
    auto check = [&]<class M>(std::int32_t GenerarLlaves::*field, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << typeid(M).name() << " code " << c.code);
            // Each case loads a fresh scene, because the message destroys itself at the end of the
            // previous one.
            build<M>(c.language);
            (*keys).*field = c.code;
            const std::size_t logBefore = engine.log().lines().size();
            activate();
            frames(1);
            EXPECT_EQ(label->text, c.expected);
            // Reading the key writes one log line, so exactly one more line after the frame shows
            // that the key was read once.
            EXPECT_EQ(engine.log().lines().size(), logBefore + 1);  // the getter, asked once
            runFor(5.0f);
            EXPECT_FALSE(label);
            EXPECT_FALSE(message);
        }
    };
    // The same code means a different door for each key: 1 is the main door for the attic key but
    // the attic for the living room key.
    check.template operator()<TextLlaveDesvan>(
        &GenerarLlaves::llave_desvan, {{1, 0, "The main door key."}, {0, 1, "La llave del sótano."}});
    check.template operator()<TextLlaveSotano2>(
        &GenerarLlaves::llave_sotano, {{1, 1, "La llave del desván."}, {0, 0, "The main door key."}});
    check.template operator()<TextLlaveSalon>(
        &GenerarLlaves::llave_salon,
        {{1, 0, "The attic key."}, {0, 0, "The storage room key."}, {2, 1, "La llave del sótano."}});
    check.template operator()<TextLlaveTrastero>(
        &GenerarLlaves::llave_trastero,
        {{1, 0, "The attic key."}, {0, 1, "La llave del salón."}, {2, 0, "The basement key."}});
}

TEST_F(FadingMessagesTest, BedroomKeyMessageFollowsTheKeysHeldAndUnlocksTheNextDoorWhenGone) {
    struct Case {
        bool trastero, salon;
        const char* expected;
    };
    // With both flags set the storage room is named, so it takes precedence over the living room.
    // With neither set there is no sentence, and the scene's text stays.
    for (const Case c : {Case{true, true, "La llave del trastero."}, Case{false, true, "La llave del salón."},
                         Case{false, false, kSceneText}}) {
        SCOPED_TRACE(c.expected);
        build<TextLlaveDormitorio>(1);
        survival->llave_trastero = c.trastero;
        survival->llave_salon = c.salon;
        activate();
        frames(1);
        EXPECT_EQ(label->text, c.expected);
        EXPECT_GT(alpha(), 0.0f);  // the fade starts even with nothing to say
        runFor(4.9f);
        // Still 0 at about 4.92 s and 1 by about 5.12 s: the next door unlocks as the message
        // leaves, not when it appears.
        EXPECT_EQ(survival->llave_dormitorio, 0);
        runFor(0.2f);
        EXPECT_EQ(survival->llave_dormitorio, 1);
        EXPECT_FALSE(message);
    }
}

TEST_F(FadingMessagesTest, DefeatTitleFadesOnceAndShowsAsLeftWhenShownAgain) {
    build<TextDerrota>(1);
    activate();
    // No frame has run since the activation, so the title must be written during the activation
    // itself.
    EXPECT_EQ(label->text, "HAS MUERTO");
    runFor(2.1f);
    EXPECT_GE(alpha(), 1.0f);
    const float left = alpha();
    message->setActive(false);
    runFor(1.0f);
    activate();
    frames(1);
    // Exact equality is intended: a restarted fade would have put the alpha near 0, and a
    // continued one would have raised it.
    EXPECT_EQ(alpha(), left);
    // Ten more seconds show that the title has no countdown to hide it.
    runFor(10.0f);
    EXPECT_TRUE(message->activeSelf());
}

TEST_F(FadingMessagesTest, HintOfTheLoadingScreenReadsTheSaveFileItselfAndNeverLeaves) {
    // Active at load: created before the menu's holder has started up.
    build<TextHints1>(1, true);
    EXPECT_EQ(message->getComponent<TextHints1>()->language, 1);
    // Together with the frame run by build this is just over 2 s, when the hint's sentence is due.
    runFor(2.05f);
    EXPECT_EQ(label->text, "Puedes encontrar notas con pistas en la casa.");
    runFor(30.0f);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_GE(alpha(), 1.0f);
}

}  // namespace
}  // namespace nw
