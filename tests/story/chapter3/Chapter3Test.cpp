// Chapter 3: the basement call, the dark stairs and their barrier, the flashlight and the bathroom
// scare, the player's flashlight in the dark, and the cable.
#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "story/StoryFixture.hpp"
#include "story/chapter3/ArreglarCable.hpp"
#include "story/chapter3/ButtonAnswerTelephone.hpp"
#include "story/chapter3/TakeLinterna.hpp"
#include "story/chapter3/Text_oscuroBajar.hpp"
#include "story/chapter3/Text_telephone1.hpp"
#include "story/chapter3/TriggerCerrarBanio.hpp"
#include "story/chapter3/TriggerMujerBanio.hpp"
#include "story/chapter3/Trigger_bloqueo_sotano.hpp"
#include "story/chapter3/Trigger_linterna_on.hpp"
#include "story/chapter3/Trigger_off_linterna.hpp"
#include "story/chapter3/Trigger_sotano_mujer.hpp"
#include "story/chapter3/Trigger_text_linterna.hpp"
#include "story/chapter3/button_linterna.hpp"
#include "story/doors/boton_banio.hpp"

namespace nw {
namespace {

// A sound with a clip long enough to be heard playing through a test.
AudioSource& withClip(AudioSource& s) {
    // Five seconds outlasts the gap between each sound's start and the check that it plays. The
    // source shares ownership of the clip, so the clip lives on after this function returns.
    auto c = std::make_shared<AudioClip>();
    c->durationSeconds = 5.0f;
    s.clip = c;
    return s;
}

// The telephone call in a scene of its own. The answer button silences the ringing, hides the
// telephone and turns on the "anim_telef" object. From there Text_telephone1 runs on time alone
// and brings the telephone back itself.
class Chapter3CallTest : public test::StoryFixture {
protected:
    Ref<GameObject> ringingText, telefono, call, answerButton;
    Ref<ButtonAnswerTelephone> answer;
    Ref<Text> callText, caption;
    Ref<AudioSource> ringing, pickUp;

    // May be called repeatedly in one test: it assigns each handle of the fixture again, so
    // nothing is carried over from the scene before.
    void house(int language) {
        chapter(language, [&](Scene&) {
            ringingText = object("Text_telephone_1");
            telefono = object("telefono");
            // Created inactive, so the sequence on it has not begun before the call is answered.
            // The 2, 6 and 10 second marks in the tests count from that moment.
            call = object("anim_telef", false);
            callText = call->addComponent<Text>();
            // A text that belongs to no language, so a test can tell "nothing was written" from
            // "the right line was written".
            callText->text = "scene text";
            auto& sequence = call->addComponent<Text_telephone1>();
            sequence.text = callText;
            sequence.variables = vars;
            sequence.telefono = telefono;
            answerButton = object("ButtonAnswerTelephone");
            answer = answerButton->addComponent<ButtonAnswerTelephone>();
            answer->button_text = caption = label("caption");
            answer->variables = vars;
            answer->anim_telef = call;
            answer->telefono = telefono;
            answer->text_telefono1 = ringingText;
            answer->musicSource = ringing = withClip(sound("ringing"));
            answer->musicSource2 = pickUp = withClip(sound("pick up"));
        });
        // Puts the scene in the middle of an incoming call. Answering has to undo both lines: the
        // flag goes back to 0 and the sound stops.
        vars->llamada = 1;
        ringing->play();
    }
};

TEST_F(Chapter3CallTest, AnsweringRemovesTheRingingThoughtAtOnceAndTheCallComesInTwoParts) {
    house(0);
    EXPECT_EQ(caption->text, "Answer phone");
    answer->AnswerTelephone();
    frames(1);
    // A Ref turns false once its object is destroyed. The telephone below is merely switched off
    // and must still exist, because the call shows it again later.
    EXPECT_FALSE(ringingText);
    EXPECT_FALSE(ringing->isPlaying());
    EXPECT_TRUE(pickUp->isPlaying());
    EXPECT_FALSE(telefono->activeSelf());
    EXPECT_FALSE(answerButton->activeSelf());
    EXPECT_EQ(vars->llamada, 0);
    // The checks sit just before and just after each mark. Leaving out the single frame above, 1.9
    // and 2.1 s enclose the first part at 2 s, 5.9 and 6.1 s the second part at 6 s, and 9.9 and
    // 10.2 s the end at 10 s.
    runFor(1.9f);
    EXPECT_EQ(callText->text, "scene text");
    runFor(0.2f);
    EXPECT_EQ(callText->text, "The cable is loose again, I have to...");
    EXPECT_FALSE(telefono->activeSelf());
    runFor(3.8f);
    EXPECT_EQ(callText->text, "The cable is loose again, I have to...");
    runFor(0.2f);
    EXPECT_EQ(callText->text, "go down to the basement and fix it now!");
    EXPECT_TRUE(telefono->activeSelf());
    runFor(3.8f);
    EXPECT_TRUE(callText);
    runFor(0.3f);
    EXPECT_FALSE(callText);  // the label goes at 10 s; the object stays
    EXPECT_EQ(call->getComponent<Text_telephone1>(), nullptr);
    EXPECT_TRUE(call && call->activeSelf());
}

TEST_F(Chapter3CallTest, TheCallSpeaksSpanishAndLeavesTheSceneTextForAnUnknownLanguage) {
    // Language 1 is Spanish. Language 2 has no texts, so the button caption and both parts of the
    // call must leave "scene text" as it was.
    struct Case {
        int language;
        const char* caption;
        const char* part1;
        const char* part2;
    };
    const Case cases[] = {
        {1, "Contestar", "Ya está otra vez el cable suelto, tengo que...",
         "bajar al sótano y arreglarlo ya!"},
        {2, "scene text", "scene text", "scene text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        house(c.language);
        EXPECT_EQ(caption->text, c.caption);
        answer->AnswerTelephone();
        // 2.2 s falls inside the first part, which lasts from 2 to 6 s. The 4.0 s that follow lead
        // to 6.2 s, inside the second part.
        runFor(2.2f);
        EXPECT_EQ(callText->text, c.part1);
        runFor(4.0f);
        EXPECT_EQ(callText->text, c.part2);
        EXPECT_TRUE(telefono->activeSelf());  // the telephone comes back whatever the language
    }
}

TEST_F(Chapter3CallTest, AnsweringAfterTheRingingThoughtHasGoneStillStartsTheCall) {
    house(0);
    // The button still refers to this object through text_telefono1, so answering has to cope with
    // a reference that has gone empty and still start the call.
    scene->destroy(*ringingText);  // its own end came first
    frames(1);
    answer->AnswerTelephone();
    runFor(2.2f);
    EXPECT_EQ(callText->text, "The cable is loose again, I have to...");
}

// The stairs, the flashlight and the bathroom, each volume at its own place.
class Chapter3BasementTest : public test::StoryFixture {
protected:
    // The places to walk into are top, hint, takeAt, womanGone, slam, on, off, teddyAt and fixAt.
    // The others are the things that those places and the take button show, hide, move or destroy.
    Ref<GameObject> top, barrier, dark, hint, hintMessage, takeAt, takeButton, torch, woman, bathroomDoor,
        womanGone, slam, on, off, playerLight, teddyAt, teddy, cellarWoman, fixAt, fix;
    Ref<button_linterna> take;
    Ref<Text> darkLabel;
    Ref<AudioSource> slamSound;

    // One scene holds all of it because the parts share state. The flags live in vars, the
    // bathroom door is used by both the flashlight button and the slam, the woman by the button
    // and the volume that removes her, and the player's light by the on and off volumes.
    void house() {
        chapter(0, [&](Scene&) {
            top = volume("Trigger_bloqueo_sotano");
            auto& t = top->addComponent<Trigger_bloqueo_sotano>();
            t.variables = vars;
            dark = object("Text_oscuroBajar", false);
            darkLabel = dark->addComponent<Text>();
            auto& m = dark->addComponent<Text_oscuroBajar>();
            m.variables = vars;
            m.text = darkLabel;
            t.text_linterna = dark;
            t.bloqueo = barrier = object("bloqueo");

            hint = volume("Trigger_text_linterna");
            auto& h = hint->addComponent<Trigger_text_linterna>();
            h.text_linterna_2 = hintMessage = object("TextLinternaArriba", false);
            h.variables = vars;

            bathroomDoor = object("puerta_banio");
            bathroomDoor->addComponent<Animator>();
            // Starting disabled makes doorSolid() false at first, so a later true shows that the
            // box was switched on again during the test.
            bathroomDoor->addComponent<BoxCollider>().setEnabled(false);  // the solid box, opened earlier
            takeAt = volume("TakeLinterna");
            takeButton = object("button_linterna", false);
            take = takeButton->addComponent<button_linterna>();
            takeAt->addComponent<TakeLinterna>().button_takeLinterna = takeButton;
            take->button_text = label("take caption");
            take->language = vars;
            take->linterna = torch = object("linterna");
            // This is the volume, not the button. Once the flashlight is taken the volume loses
            // its TakeLinterna component, so it has no button left to offer.
            take->colider = takeAt;
            take->mujer = woman = object("mujer_banio", false);
            take->musicSource = sound("scare");
            take->door = bathroomDoor;

            womanGone = volume("TriggerMujerBanio");
            auto& g = womanGone->addComponent<TriggerMujerBanio>();
            g.mujer = woman;
            g.language = vars;
            slam = volume("TriggerCerrarBanio");
            auto& c = slam->addComponent<TriggerCerrarBanio>();
            c.door = bathroomDoor;
            c.language = vars;
            c.musicSource = slamSound = withClip(sound("slam"));

            playerLight = object("linternaJugador", false);
            on = volume("Trigger_linterna_on");
            auto& n = on->addComponent<Trigger_linterna_on>();
            n.linternaJugador = playerLight;
            n.musicSource = withClip(sound("click on"));
            off = volume("Trigger_off_linterna");
            auto& f = off->addComponent<Trigger_off_linterna>();
            f.linterna = playerLight;
            f.musicSource = withClip(sound("click off"));

            teddyAt = volume("Trigger_sotano_mujer");
            auto& w = teddyAt->addComponent<Trigger_sotano_mujer>();
            w.mujer = cellarWoman = object("mujer_sotano");
            w.teddy = teddy = object("osito", false);

            fixAt = volume("ArreglarCable");
            auto& a = fixAt->addComponent<ArreglarCable>();
            a.variables = vars;
            a.boton = fix = object("ButtonCable", false);
        });
    }
    Animator& doorAnimator() { return *bathroomDoor->getComponent<Animator>(); }
    bool doorSolid() { return bathroomDoor->getComponent<BoxCollider>()->enabled(); }
    // Walks in, presses the button and walks out. A failed ASSERT ends this helper and not the
    // test that called it, so the test would run on without the flashlight.
    void takeFlashlight() {
        enter(*takeAt);
        ASSERT_TRUE(takeButton->activeSelf());
        // The caption has to be read before the press, since the button object is destroyed by it.
        EXPECT_EQ(take->button_text->text, "Take");
        take->TakeLinterna();
        frames(1);
        leave();
    }
};

TEST_F(Chapter3BasementTest, TheDarkStairsMessageShowsOnceWhileItShowsAndAgainAfterItHasEnded) {
    house();
    enter(*top);
    EXPECT_TRUE(dark->activeSelf());
    runFor(2.1f);
    EXPECT_EQ(darkLabel->text, "It's too dark to go down, I need a flashlight.");
    leave();
    enter(*top);  // while it shows: the same message runs on to its own end, 8 s after the first entry
    // 2.1 + 6.0 = 8.1 s, just past the end at 8 s. Had the second entry restarted the message, it
    // would have begun after 2.1 s and would still be active here.
    runFor(6.0f);
    EXPECT_FALSE(dark->activeSelf());
    // The barrier stands because the flashlight has not been taken. The message coming to its end
    // does not lift it.
    EXPECT_TRUE(barrier);
    leave();
    enter(*top);
    EXPECT_TRUE(dark->activeSelf());
    EXPECT_TRUE(top);  // armed for good
}

TEST_F(Chapter3BasementTest, TheFlashlightHintWaitsForTheOpenBasementAndNeverComesAfterTheFlashlight) {
    house();
    enter(*hint);  // the basement is still shut: nothing, and still armed
    EXPECT_FALSE(hintMessage->activeSelf());
    EXPECT_TRUE(hint);
    leave();
    vars->sotanoAbierto = 1;
    // Now the basement is open but the flashlight is already held. That refuses the hint too, and
    // without using up the volume.
    vars->linterna = 1;
    enter(*hint);
    EXPECT_FALSE(hintMessage->activeSelf());
    EXPECT_TRUE(hint);
    leave();
    // Both conditions hold at last: sotanoAbierto is 1 and linterna is 0. The same volume, still
    // armed after two refusals, shows the hint and is then destroyed.
    vars->linterna = 0;
    enter(*hint);
    EXPECT_TRUE(hintMessage->activeSelf());
    EXPECT_FALSE(hint);
}

TEST_F(Chapter3BasementTest, TakingTheFlashlightSwingsTheShutBathroomDoorAndTheWomanAppears) {
    house();
    enter(*womanGone);  // before the flashlight the bathroom volumes wait
    enter(*slam);
    EXPECT_TRUE(womanGone && slam);
    takeFlashlight();
    // banio_abierto is not set in this test, unlike in the next one, so taking the flashlight
    // opens the door by itself.
    EXPECT_TRUE(doorAnimator().getBool("open"));
    EXPECT_TRUE(woman->activeSelf());
    EXPECT_FALSE(torch || takeButton);
    EXPECT_EQ(takeAt->getComponent<TakeLinterna>(), nullptr);
    EXPECT_EQ(vars->linterna, 1);
    enter(*womanGone);
    EXPECT_FALSE(woman);
    enter(*slam);
    // The slam clears "open" as well as setting "close". The bathroom door had been swung open a
    // moment ago, so both flags change here.
    EXPECT_FALSE(doorAnimator().getBool("open"));
    EXPECT_TRUE(doorAnimator().getBool("close"));
    EXPECT_TRUE(slamSound->isPlaying());
    EXPECT_TRUE(doorSolid());
    EXPECT_FALSE(slam);
    // With the flashlight the barrier goes and no message shows.
    enter(*top);
    // The same volume that showed the message without the flashlight now destroys the barrier
    // instead, because linterna is 1.
    EXPECT_FALSE(barrier);
    EXPECT_FALSE(dark->activeSelf());
}

TEST_F(Chapter3BasementTest, ABathroomOpenedByItsButtonDoesNotSwingButTheWomanAndTheSlamStillCome) {
    house();
    // The flag alone decides: with it set, the flashlight leaves the door's pose to its button.
    vars->banio_abierto = 1;
    takeFlashlight();
    EXPECT_FALSE(doorAnimator().getBool("open"));
    EXPECT_TRUE(woman->activeSelf());
    // Goes to the slam without passing the volume that removes the woman, which shows that the
    // slam does not depend on that visit.
    enter(*slam);
    EXPECT_TRUE(doorAnimator().getBool("close"));
    EXPECT_TRUE(doorSolid());
}

TEST_F(Chapter3BasementTest, ThePlayersFlashlightFollowsTheDarkAndTheLitVolumes) {
    house();
    // house() keeps no handles for the two click sounds, so they are looked up by object name.
    AudioSource& clickOn = *scene->find("click on")->getComponent<AudioSource>();
    AudioSource& clickOff = *scene->find("click off")->getComponent<AudioSource>();
    enter(*off);  // already off: no click
    EXPECT_FALSE(clickOff.isPlaying());
    enter(*on);
    EXPECT_TRUE(playerLight->activeSelf());
    EXPECT_TRUE(clickOn.isPlaying());
    // The five-second clip would still be running at the next check. Stopping it by hand means a
    // sound heard there could come only from a second click.
    clickOn.stop();
    leave();
    enter(*on);  // already on: no click
    EXPECT_FALSE(clickOn.isPlaying());
    enter(*off);
    EXPECT_FALSE(playerLight->activeSelf());
    EXPECT_TRUE(clickOff.isPlaying());
    EXPECT_TRUE(on && off);  // both stay armed
}

TEST_F(Chapter3BasementTest, TheTeddyReplacesTheWomanAndFixStaysOnceShown) {
    house();
    enter(*teddyAt);
    EXPECT_FALSE(cellarWoman);
    EXPECT_TRUE(teddy->activeSelf());
    enter(*fixAt);  // before the glass: no "Fix"
    EXPECT_FALSE(fix->activeSelf());
    leave();
    // The glass flag is the one thing changed between the two visits, so it alone decides whether
    // the button appears.
    vars->vasoagua = 1;
    enter(*fixAt);
    EXPECT_TRUE(fix->activeSelf());
    leave();
    // Leaving the volume does not take the button away, unlike the note's read button in chapter
    // 5, which goes when the player walks out.
    EXPECT_TRUE(fix->activeSelf());
}

}  // namespace
}  // namespace nw
