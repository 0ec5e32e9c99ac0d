// Chapter 1's bedroom: the pill, the door that waits for the pill's message, the diary, the hint.
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "story/MessageStandIn.hpp"
#include "story/StoryFixture.hpp"
#include "story/chapter1/BlackScreen.hpp"
#include "story/chapter1/Button_CloseDiary.hpp"
#include "story/chapter1/Button_OpenDiario.hpp"
#include "story/chapter1/Button_TakePill.hpp"
#include "story/chapter1/OpenDiario.hpp"
#include "story/chapter1/Panel.hpp"
#include "story/chapter1/PuertaDormitorio.hpp"
#include "story/chapter1/TakePill.hpp"

namespace nw {
namespace {

// Builds a bedroom scene by hand, moves the player in and out of trigger volumes and calls the
// button handlers directly, then checks what is shown, hidden or destroyed. A test that uses the
// pill, the door or the diary calls bedroom() first, because it fills the Ref members. The pill
// button, the door prompt and the diary prompt share textPill, and both prompts hold back while
// that message runs. The hint and black screen tests build small scenes of their own through
// chapter() instead.
class Chapter1BedroomTest : public test::StoryFixture {
protected:
    // A Ref turns false once its object is destroyed, so EXPECT_FALSE(pill) checks destruction,
    // while activeSelf() checks hiding and needs an object that still exists.
    Ref<GameObject> pill, effect, textPill, pillVolume, doorVolume, doorButton, diaryVolume, openButton,
        closeButton, diario, diarioEng, movementBlock;
    Ref<Button_TakePill> takePill;
    Ref<Button_OpenDiario> openDiary;
    Ref<Button_CloseDiary> closeDiary;
    Ref<Text> pillCaption, openCaption;

    void bedroom(int language) {
        chapter(language, [&](Scene&) {
            pill = object("pill");
            effect = object("headache");
            textPill = object("TextPill", false);
            textPill->addComponent<test::MessageStandIn>();
            GameObject& takeButton = object("Button_TakePill", false);
            takePill = takeButton.addComponent<Button_TakePill>();
            // The same label goes to the button and to the fixture, so a test can read the text
            // the button writes.
            pillCaption = takePill->button_text = label("pill caption");
            takePill->variables = vars;
            takePill->pill = pill;
            takePill->headache = effect;
            takePill->text_pill = textPill;
            pillVolume = volume("TakePill");
            auto& prompt = pillVolume->addComponent<TakePill>();
            prompt.button_take_pill = takeButton;
            prompt.pill = pill;

            doorButton = object("boton_dormitorio", false);
            doorVolume = volume("PuertaDormitorio");
            auto& door = doorVolume->addComponent<PuertaDormitorio>();
            door.button_open_dormitorio = doorButton;
            // The field called headache takes vars here, the object whose headache value becomes 1
            // with the pill. In Button_TakePill the field of the same name takes the effect
            // object.
            door.headache = vars;
            door.text_pill = textPill;

            diaryDress();
        });
    }

    // Runs inside the chapter() callback and after textPill is created, because the diary prompt
    // stores it. Called earlier, it would hand over an empty Ref.
    void diaryDress() {
        openButton = object("Button_OpenDiario", false);
        closeButton = object("Button_CloseDiary", false);
        diario = object("diario", false);
        diarioEng = object("diario_eng", false);
        movementBlock = object("movementBlock", false);
        diaryVolume = volume("OpenDiario");
        auto& prompt = diaryVolume->addComponent<OpenDiario>();
        prompt.button_abrir_diario = openButton;
        prompt.text_pill = textPill;
        openDiary = openButton->addComponent<Button_OpenDiario>();
        closeDiary = closeButton->addComponent<Button_CloseDiary>();
        openCaption = label("open caption");
        // The two Refs have different types, so both pointers are cast to DiaryButton to fit one
        // list. Both buttons get the same pages, movement block and volume, which lets closing
        // undo what opening did.
        for (DiaryButton* b : {static_cast<DiaryButton*>(openDiary.get()), static_cast<DiaryButton*>(closeDiary.get())}) {
            // The first pass gives the open button the caption the fixture keeps; the second makes
            // a separate label that no test reads.
            b->button_text = b == openDiary.get() ? openCaption : label("close caption");
            b->variables = vars;
            b->diario = diario;
            b->diario_eng = diarioEng;
            b->movementBlock = movementBlock;
            b->obj_diario = diaryVolume;
            b->musicSource = sound("page");
        }
        openDiary->button_close_diario = closeButton;
        openDiary->musicClip = clip(0.5f);
    }

    // Puts the player inside two volumes at once (they may overlap in a room).
    void standInBoth(GameObject& a, GameObject& b) {
        // It is b that moves, and it stays there for the rest of the test. After
        // standInBoth(*pillVolume, *doorVolume), a later enter(*doorVolume) therefore leads to the
        // pill's place as well.
        b.transform().setPosition(a.transform().position());
        enter(a);
    }
};

TEST_F(Chapter1BedroomTest, StandingInTheDoorwayTheDoorIsOfferedByItselfWhenThePillMessageHasGone) {
    bedroom(0);
    enter(*doorVolume);
    EXPECT_FALSE(doorButton->activeSelf());  // no pill yet
    standInBoth(*pillVolume, *doorVolume);
    ASSERT_TRUE(takePill->gameObject().activeSelf());
    EXPECT_EQ(pillCaption->text, "Take pill");
    takePill->TakePill();
    frames(1);
    EXPECT_FALSE(pill);
    EXPECT_FALSE(effect);
    EXPECT_EQ(vars->headache, 1);
    EXPECT_FALSE(takePill->gameObject().activeSelf());
    // Brackets the end of the message: it is still there after 8.8 s and gone 0.4 s later, so it
    // lasts about 9 s. A change to that duration has to move both numbers.
    runFor(8.8f);
    EXPECT_FALSE(doorButton->activeSelf());  // the message is still on screen
    runFor(0.4f);
    EXPECT_FALSE(textPill);
    EXPECT_TRUE(doorButton->activeSelf());  // without leaving the volume
    leave();
    EXPECT_FALSE(doorButton->activeSelf());
    enter(*doorVolume);
    EXPECT_TRUE(doorButton->activeSelf());
    enter(*pillVolume);
    EXPECT_FALSE(takePill->gameObject().activeSelf());  // the pill is gone: nothing to take
}

TEST_F(Chapter1BedroomTest, LeavingTheDoorwayBeforeThePillHidesNothingItNeverShowed) {
    bedroom(1);
    doorButton->setActive(true);  // shown by something else: the prompt only hides what it may show
    // The pill has not been taken, so the door prompt is still waiting, and neither the entry nor
    // the exit may touch the button.
    enter(*doorVolume);
    leave();
    EXPECT_TRUE(doorButton->activeSelf());
}

TEST_F(Chapter1BedroomTest, ThePillMessageKeepsTheDiaryButtonAsItWas) {
    bedroom(0);
    standInBoth(*pillVolume, *diaryVolume);
    EXPECT_TRUE(openButton->activeSelf());  // offered before the pill
    takePill->TakePill();
    frames(3);
    leave();
    EXPECT_TRUE(openButton->activeSelf());  // leaving while the message exists hides nothing
    // Hidden by hand because leave() has just left it active. Otherwise the check after the next
    // entry could not tell a new offer from the old state.
    openButton->setActive(false);
    enter(*diaryVolume);
    EXPECT_FALSE(openButton->activeSelf());  // and a button not shown is not offered
    // Outlasts the message while the player stays inside, so the offer has to come without a new
    // entry.
    runFor(9.5f);
    EXPECT_TRUE(openButton->activeSelf());
}

TEST_F(Chapter1BedroomTest, ReadingTheDiaryShowsThePagesOfTheLanguageAndHoldsThePlayer) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // Each pass builds the room again and overwrites the Refs, so the second language starts
        // with closed pages and new buttons.
        bedroom(language);
        enter(*diaryVolume);
        ASSERT_TRUE(openButton->activeSelf());
        frames(1);
        EXPECT_EQ(openCaption->text, language == 0 ? "Read diary" : "Leer diario");
        openDiary->OpenDiary();
        frames(3);
        // Comparing with the language covers both pages in both passes: language 1 needs diario
        // shown and diario_eng hidden, language 0 the reverse.
        EXPECT_EQ(diario->activeSelf(), language == 1);
        EXPECT_EQ(diarioEng->activeSelf(), language == 0);
        EXPECT_TRUE(movementBlock->activeSelf());
        EXPECT_TRUE(closeButton->activeSelf());
        EXPECT_FALSE(openButton->activeSelf());  // not offered on top of the pages
        closeDiary->CloseDiary();
        frames(3);
        EXPECT_FALSE(diario->activeSelf());
        EXPECT_FALSE(diarioEng->activeSelf());
        EXPECT_FALSE(movementBlock->activeSelf());
        EXPECT_FALSE(closeButton->activeSelf());
        EXPECT_TRUE(openButton->activeSelf());  // the volume is back with the player inside it
    }
}

TEST_F(Chapter1BedroomTest, MoveCameraHintGoesWithTheFirstTouchAfterItAppeared) {
    Ref<GameObject> hint;
    Ref<Text> hintText;
    chapter(1, [&](Scene&) {
        hint = object("Panel", false);
        auto& p = hint->addComponent<Panel>();
        p.text = hintText = label("hint");
        p.language = vars;
    });
    // Pointer 3 goes down before the hint is active, so this press must not count as the touch
    // that dismisses it.
    engine.input().push({InputEvent::Kind::PointerDown, 3, {100, 100}, {}, {}});
    frames(2);
    hint->setActive(true);  // the wake-up ends with a finger still down
    // No frame runs between activation and this check, so the caption has to be filled in during
    // setActive().
    EXPECT_EQ(hintText->text, "Mover cámara");
    frames(5);
    EXPECT_TRUE(hint);
    // Lifting the old finger must not dismiss the hint either; that takes the new press by pointer
    // 4 below.
    engine.input().push({InputEvent::Kind::PointerUp, 3, {100, 100}, {}, {}});
    frames(2);
    EXPECT_TRUE(hint);
    engine.input().push({InputEvent::Kind::PointerDown, 4, {300, 100}, {}, {}});
    frames(2);
    EXPECT_FALSE(hint);
}

TEST_F(Chapter1BedroomTest, BlackOverlayLiftsOneSecondAfterItAppears) {
    Ref<GameObject> black;
    chapter(0, [&](Scene&) {
        black = object("BlackScreen", false);
        black->addComponent<BlackScreen>();
    });
    // Time passes while the overlay is still inactive. A timer counted from the start of the scene
    // would already have run out, and the check at 0.9 s would fail.
    runFor(2.0f);
    black->setActive(true);
    runFor(0.9f);
    EXPECT_TRUE(black);
    // Brings the total to 1.1 s after activation, just past the one second that the 0.9 s check
    // stays under.
    runFor(0.2f);
    EXPECT_FALSE(black);
}

}  // namespace
}  // namespace nw
