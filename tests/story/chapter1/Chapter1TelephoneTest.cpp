// Chapter 1's second half: the call, the loose cable, the key, and the call that ends the chapter.
#include <gtest/gtest.h>

#include "story/chapter1/Anim_final.hpp"
#include "story/StoryFixture.hpp"
#include "story/chapter1/Button_cable.hpp"
#include "story/chapter1/Button_llave.hpp"
#include "story/chapter1/Button_telefono.hpp"
#include "story/chapter1/Cable.hpp"
#include "story/chapter1/LLave.hpp"
#include "story/chapter1/Telephone_anim.hpp"
#include "story/chapter1/Trigger_Answer.hpp"
#include "story/chapter1/Trigger_telef_1.hpp"

namespace nw {
namespace {

// Plays the telephone story through a few shared values in vars. With vasoagua set, the ring
// volume raises llamada to 1, and the answer prompt needs that value on entry. Answering before
// the cable is fixed clears llamada and starts the animTelef sequence; fixing the cable sets cable
// and raises llamada again, and an answer after that runs the ending, which loads Scene_2. house()
// has to come first in each test, since it creates the objects and links them.
class Chapter1TelephoneTest : public test::StoryFixture {
protected:
    Ref<GameObject> ringVolume, textTelefono, answerVolume, answerButton, telefono, animTelef, animFinal, blackscreen,
        mujer, joystick, touchpad, keyVolume, keyButton, key, cableVolume, cableButton, loose, fixed;
    Ref<Button_telefono> answer;
    Ref<Button_llave> takeKey;
    Ref<Button_cable> fix;
    Ref<AudioSource> ringing;
    Ref<Text> answerCaption, thought;

    void house(int language) {
        chapter(language, [&](Scene&) {
            ringing = sound("ringing");
            ringVolume = volume("Trigger_telef_1");
            auto& ring = ringVolume->addComponent<Trigger_telef_1>();
            ring.variables = vars;
            ring.text_telefono_1 = textTelefono = object("Text_telephone_1", false);
            ring.musicClip = clip(30.0f);
            // The same source goes to the answer button below, which is how answering can stop the
            // ringing that this volume started.
            ring.musicSource = ringing;

            telefono = object("telefono");
            animTelef = object("anim_telef", false);
            // Telephone_anim is given no Text through a field, so the Text is placed on its own
            // object, where the first test finds the new thought.
            thought = animTelef->addComponent<Text>();
            auto& anim = animTelef->addComponent<Telephone_anim>();
            anim.variables = vars;
            anim.telefono = telefono;
            answerButton = object("Button_telefono", false);
            answer = answerButton->addComponent<Button_telefono>();
            answer->button_text = answerCaption = label("answer caption");
            answer->variables = vars;
            answer->anim_telef = animTelef;
            answer->telefono = telefono;
            // Starts inactive; its being active is how the tests recognise the final answer.
            answer->anim_final = animFinal = object("anim_final", false);
            animFinal->addComponent<Anim_final>().blackscreen_final = object("blackscreen_final", false);
            // The button needs the player, joystick and touchpad because the final answer destroys
            // them, while the first one leaves them in place.
            answer->player = player;
            answer->blackscreen = blackscreen = object("blackscreen", false);
            answer->mujer = mujer = object("mujer", false);
            answer->joystick = joystick = object("joystick");
            answer->touchpad = touchpad = object("touchpad");
            answer->musicSource = ringing;
            answer->musicSource2 = sound("pick up");
            answerVolume = volume("Trigger_Answer");
            auto& prompt = answerVolume->addComponent<Trigger_Answer>();
            prompt.button_telefono = answerButton;
            prompt.variables = vars;

            keyButton = object("Button_llave", false);
            takeKey = keyButton->addComponent<Button_llave>();
            takeKey->button_text = label("key caption");
            takeKey->language = vars;
            takeKey->llave = key = object("llave");
            takeKey->musicSource = sound("key");
            keyVolume = volume("LLave");
            keyVolume->addComponent<LLave>().button_llave = keyButton;

            cableButton = object("Button_cable", false);
            fix = cableButton->addComponent<Button_cable>();
            fix->button_text = label("cable caption");
            fix->language = vars;
            fix->cable = loose = object("cable");
            // The two cables are a pair: the loose one starts visible and is destroyed by the
            // repair, and the fixed one starts hidden and is shown in its place.
            fix->cable2 = fixed = object("cable2", false);
            fix->musicSource = sound("fixed");
            cableVolume = volume("Cable");
            auto& c = cableVolume->addComponent<Cable>();
            c.button_cable = cableButton;
            // The field called vaso takes the whole vars object, which holds vasoagua along with
            // llave, cable and llamada.
            c.vaso = vars;
        });
        // An empty scene is enough, because the ending just needs a target to load and the test
        // checks its name.
        engine.registerScene("Scene_2", [](Scene&) {});
    }
    void fixCable() {
        enter(*cableVolume);
        // A failed ASSERT leaves this helper but not the test that called it, so the test would
        // carry on with the cable unfixed.
        ASSERT_TRUE(cableButton->activeSelf());
        fix->FixCable();
        leave();
    }
};

TEST_F(Chapter1TelephoneTest, TheTelephoneRingsOnlyAfterTheGlassAndTheFirstAnswerSendsThePlayerToTheCable) {
    house(0);
    enter(*ringVolume);
    EXPECT_TRUE(ringVolume);  // not before the glass
    EXPECT_EQ(vars->llamada, 0);
    leave();
    // Sets the flag directly, so the test needs no glass in the scene.
    vars->vasoagua = 1;
    enter(*ringVolume);
    EXPECT_FALSE(ringVolume);
    EXPECT_TRUE(ringing->isPlaying());
    EXPECT_TRUE(textTelefono->activeSelf());
    EXPECT_EQ(vars->llamada, 1);
    enter(*answerVolume);
    ASSERT_TRUE(answerButton->activeSelf());
    EXPECT_EQ(answerCaption->text, "Answer phone");
    answer->AnswerTelephone();
    frames(1);
    EXPECT_FALSE(ringing->isPlaying());
    EXPECT_FALSE(telefono->activeSelf());
    EXPECT_FALSE(answerButton->activeSelf());
    EXPECT_TRUE(answerButton);  // kept for the next call
    // llamada has gone from 0 to 1 with the ring and back to 0 with the answer, so the telephone
    // is free for the second call.
    EXPECT_EQ(vars->llamada, 0);
    EXPECT_TRUE(textTelefono->activeSelf());  // the ringing message runs to its own end
    // Brackets the change of text at 3 s: one frame plus 2.9 s is too early, and 0.2 s more is
    // enough. The telephone is visible again by the same moment.
    runFor(2.9f);
    EXPECT_NE(thought->text, "The cable is loose again, I have to go up to the storage room and fix it now!");
    runFor(0.2f);
    EXPECT_EQ(thought->text, "The cable is loose again, I have to go up to the storage room and fix it now!");
    EXPECT_TRUE(telefono->activeSelf());
    // Adds up to about 10.1 s since the answer, just past the removal at 10 s. The Text and
    // Telephone_anim go, but the object that carried them stays.
    runFor(7.0f);
    EXPECT_FALSE(thought);                                      // removed 10 s after the answer
    EXPECT_EQ(animTelef->getComponent<Telephone_anim>(), nullptr);
    EXPECT_TRUE(animTelef);
}

TEST_F(Chapter1TelephoneTest, AfterTheFirstAnswerNoAnswerIsOfferedUntilTheCableIsFixedThenItEndsTheChapter) {
    house(1);
    // Gives the save distinct numbers, so the last check can show that the middle one goes from 0
    // to 1 while the outer 1 and 5 survive.
    writeFile("/save.txt", "1#SAVE-VALUE#0#SAVE-VALUE#5");
    vars->vasoagua = 1;
    enter(*ringVolume);
    enter(*answerVolume);
    answer->AnswerTelephone();
    leave();
    // The player has to leave and come back, because the prompt decides on entry. With llamada at
    // 0 this entry offers nothing.
    enter(*answerVolume);
    EXPECT_FALSE(answerButton->activeSelf());
    leave();
    enter(*cableVolume);
    EXPECT_TRUE(cableButton->activeSelf());  // no call waiting: the cable is offered (the door needs the key)
    leave();
    EXPECT_FALSE(cableButton->activeSelf());
    enter(*keyVolume);
    frames(1);
    takeKey->CogerLlave();
    frames(1);
    EXPECT_EQ(vars->llave, 1);
    EXPECT_FALSE(key);
    EXPECT_FALSE(keyButton);
    fixCable();
    EXPECT_EQ(vars->cable, 1);
    // The repair itself starts the second call; the ring volume was already used up by the first.
    EXPECT_EQ(vars->llamada, 1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(fixed->activeSelf());
    EXPECT_FALSE(cableButton);
    enter(*answerVolume);
    ASSERT_TRUE(answerButton->activeSelf());
    EXPECT_EQ(answerCaption->text, "Contestar");
    answer->AnswerTelephone();
    frames(1);
    // Joined with ||, so a single survivor among the five fails the check.
    EXPECT_FALSE(telefono || player || joystick || touchpad || answerButton);
    EXPECT_TRUE(animFinal->activeSelf() && mujer->activeSelf() && blackscreen->activeSelf());
    // An upper limit only: the scene must have changed by now, but the test does not pin the exact
    // moment.
    runFor(10.6f);
    EXPECT_EQ(engine.scene()->name(), "Scene_2");
    EXPECT_EQ(file("/save.txt"), "1#SAVE-VALUE#1#SAVE-VALUE#5");
}

TEST_F(Chapter1TelephoneTest, FixingTheCableBeforeTheFirstCallMakesTheNextAnswerTheLast) {
    house(0);
    vars->vasoagua = 1;
    // Sets the key by hand too, so the cable can be fixed with no earlier call or visit to the
    // key.
    vars->llave = 1;
    fixCable();
    EXPECT_EQ(vars->llamada, 1);
    // llamada is already 1 from the repair, yet the ring volume still reacts, since it has not
    // been used.
    enter(*ringVolume);  // still armed: rings and shows its message
    EXPECT_TRUE(textTelefono->activeSelf());
    EXPECT_FALSE(ringVolume);
    enter(*answerVolume);
    // With cable at 1 this first answer goes straight to the ending.
    answer->AnswerTelephone();
    frames(1);
    EXPECT_TRUE(animFinal->activeSelf());
    EXPECT_FALSE(player);
    EXPECT_FALSE(animTelef->activeSelf());  // no "loose cable" sequence
}

TEST_F(Chapter1TelephoneTest, ACallThatStartsWhileThePlayerStandsAtTheTelephoneIsOfferedOnTheNextEntry) {
    house(0);
    enter(*answerVolume);
    // Raises the call while the player is already inside. The five frames that follow show that
    // the prompt does not keep checking the value.
    vars->llamada = 1;
    frames(5);
    EXPECT_FALSE(answerButton->activeSelf());
    leave();
    enter(*answerVolume);
    EXPECT_TRUE(answerButton->activeSelf());
}

}  // namespace
}  // namespace nw
