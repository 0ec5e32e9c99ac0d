// Chapter 2: the glass opens the living-room door and brings the headache; the pill cures it; the bed
// offers "Sleep" only without a headache, and only on entering.
#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "story/chapter2/FinishScene2.hpp"
#include "story/StoryFixture.hpp"
#include "story/chapter2/ButtonFinish.hpp"
#include "story/chapter2/ButtonTakePill2.hpp"
#include "story/chapter2/RelojSalon.hpp"
#include "story/chapter2/TakePill2.hpp"
#include "story/chapter2/TriggerFinish.hpp"
#include "story/chapter2/TriggerHeadache.hpp"
#include "story/chapter2/TriggerLightMedioOff.hpp"
#include "story/chapter2/TriggerSalonPuerta.hpp"
#include "story/doors/PuertaSalon.hpp"

namespace nw {
namespace {

// Drives the chapter through two values in vars: vasoagua, which arms the living-room door, the
// headache volume and the bed, and headache, which keeps the bed from offering its button. The
// headache volume sets headache to 1 and shows the effect, and the pill button sets it back to 0
// and destroys the effect. Pressing sleep shows the black screen, whose FinishScene2 then saves
// and loads Scene_3. night() builds all of this and has to run first, except in the clock test,
// which has its own scene.
class Chapter2Test : public test::StoryFixture {
protected:
    Ref<GameObject> headacheVolume, effect, textHeadache, lightPb, medioVolume, lightMedio, pillVolume, pillButton,
        pill, textPill2, bedVolume, sleepButton, blackscreen, joystick, touchfield, door, doorVolume;
    Ref<ButtonTakePill2> takePill;
    Ref<ButtonFinish> sleep;
    Ref<Text> pillCaption, sleepCaption;

    void night(int language) {
        chapter(language, [&](Scene&) {
            headacheVolume = volume("TriggerHeadache");
            auto& h = headacheVolume->addComponent<TriggerHeadache>();
            h.text = textHeadache = object("TextHeadache", false);
            h.variables = vars;
            // One effect object is shared by the volume that shows it and the pill button that
            // destroys it.
            h.headache = effect = object("headache", false);
            h.light_pb = lightPb = object("light_pb");
            h.musicSource = sound("sting");

            medioVolume = volume("TriggerLightMedioOff");
            auto& m = medioVolume->addComponent<TriggerLightMedioOff>();
            m.variables = vars;
            m.light_medio = lightMedio = object("light_medio");
            m.musicSource = sound("pop");

            pillButton = object("ButtonTakePill2", false);
            takePill = pillButton->addComponent<ButtonTakePill2>();
            takePill->button_text = pillCaption = label("pill caption");
            takePill->variables = vars;
            takePill->pill = pill = object("pill");
            takePill->headache = effect;
            takePill->text_pill = textPill2 = object("TextPill2", false);
            pillVolume = volume("TakePill2");
            auto& tp = pillVolume->addComponent<TakePill2>();
            tp.button_take_pill = pillButton;
            tp.variables = vars;

            sleepButton = object("ButtonFinish", false);
            sleep = sleepButton->addComponent<ButtonFinish>();
            sleep->blackscreen = blackscreen = object("blackscreen", false);
            // Placed on the inactive black screen, so its countdown to the next scene begins when
            // Sleep() activates that object.
            blackscreen->addComponent<FinishScene2>();
            sleep->language = vars;
            sleep->button_text = sleepCaption = label("sleep caption");
            // Kept in the fixture as well, so the test can tell hidden controls from destroyed
            // ones.
            sleep->joystick = joystick = object("joystick");
            sleep->touchfield = touchfield = object("touchfield");
            bedVolume = volume("TriggerFinish");
            auto& f = bedVolume->addComponent<TriggerFinish>();
            f.button_finish = sleepButton;
            f.variables = vars;

            door = volume("door");  // the door's own prompt volume
            door->addComponent<Animator>();
            // The door has a prompt of its own, and opening it through the other volume removes
            // this component.
            door->addComponent<PuertaSalon>().button = object("boton_salon", false);
            doorVolume = volume("TriggerSalonPuerta");
            auto& sp = doorVolume->addComponent<TriggerSalonPuerta>();
            sp.door = door;
            sp.musicSource = sound("creak");
            sp.variables = vars;
        });
        // An empty scene gives the ending a target to load; the test looks at its name.
        engine.registerScene("Scene_3", [](Scene&) {});
    }
};

TEST_F(Chapter2Test, BeforeTheGlassNeitherTheHeadacheNorTheDoorNorTheBedReact) {
    night(0);
    // The list holds copies of the Refs, which still follow the same objects, so a volume used up
    // by the visit would show as false.
    for (const Ref<GameObject>& v : {headacheVolume, doorVolume, bedVolume, medioVolume}) {
        enter(*v);
        leave();
        EXPECT_TRUE(v);  // still armed
    }
    EXPECT_EQ(vars->headache, 0);
    EXPECT_FALSE(door->getComponent<Animator>()->getBool("open"));
    EXPECT_FALSE(sleepButton->activeSelf());
    EXPECT_TRUE(lightMedio);
}

TEST_F(Chapter2Test, TheHeadacheKeepsTheBedClosedUntilThePillAndAPillTakenInBedNeedsANewEntry) {
    night(1);
    // Sets the flag directly, since this scene has no glass to drink from.
    vars->vasoagua = 1;
    enter(*doorVolume);
    EXPECT_TRUE(door->getComponent<Animator>()->getBool("open"));
    // The prompt component is gone once the door is open, but the door and its Animator remain.
    EXPECT_EQ(door->getComponent<PuertaSalon>(), nullptr);
    EXPECT_FALSE(doorVolume);
    enter(*headacheVolume);
    EXPECT_EQ(vars->headache, 1);
    EXPECT_TRUE(effect->activeSelf() && textHeadache->activeSelf());
    EXPECT_FALSE(lightPb);
    enter(*medioVolume);
    EXPECT_FALSE(lightMedio);
    // The pill lies inside the bed's volume.
    pillVolume->transform().setPosition(bedVolume->transform().position());
    // The two volumes now share one position, so this single entry reaches the pill and the bed
    // together: the pill is offered and the bed is refused because headache is 1.
    enter(*pillVolume);
    EXPECT_FALSE(sleepButton->activeSelf());  // no "Sleep" with the headache on
    ASSERT_TRUE(pillButton->activeSelf());
    frames(1);
    EXPECT_EQ(pillCaption->text, "Tomar pastilla");
    takePill->TakePill();
    // Five frames pass inside the bed volume with headache back at 0. A prompt that checked on
    // each frame would show the button here.
    frames(5);
    EXPECT_EQ(vars->headache, 0);
    EXPECT_FALSE(pill || effect);
    EXPECT_TRUE(textPill2->activeSelf());
    EXPECT_FALSE(pillButton->activeSelf());
    EXPECT_FALSE(sleepButton->activeSelf());  // still inside: offered on the next entry
    leave();
    enter(*bedVolume);
    ASSERT_TRUE(sleepButton->activeSelf());
    frames(1);
    EXPECT_EQ(sleepCaption->text, "Dormir");
}

TEST_F(Chapter2Test, TheChapterCanEndWithoutTheHeadacheAndSleepHidesTheControlsForGood) {
    night(0);
    writeFile("/save.txt", "0#SAVE-VALUE#1#SAVE-VALUE#3");
    // headache is still 0 because its volume is not entered, so the flag alone is enough for the
    // bed to offer its button.
    vars->vasoagua = 1;
    enter(*bedVolume);
    ASSERT_TRUE(sleepButton->activeSelf());
    frames(1);
    EXPECT_EQ(sleepCaption->text, "Sleep");
    sleep->Sleep();
    frames(1);
    EXPECT_TRUE(blackscreen->activeSelf());
    EXPECT_FALSE(sleepButton->activeSelf());
    EXPECT_TRUE(joystick && touchfield);  // hidden, not destroyed
    // With ||, either control left active fails the check.
    EXPECT_FALSE(joystick->activeSelf() || touchfield->activeSelf());
    // Brackets the scene change at about 5 s: the old scene is still running after 4.8 s, and 0.3
    // s more takes it past the change.
    runFor(4.8f);
    EXPECT_EQ(engine.scene()->name(), "Test");
    runFor(0.3f);
    EXPECT_EQ(engine.scene()->name(), "Scene_3");
    // The middle number goes from 1 to 2 and the outer ones stay as written.
    EXPECT_EQ(file("/save.txt"), "0#SAVE-VALUE#2#SAVE-VALUE#3");
}

TEST_F(Chapter2Test, ClockStrikesOnceWhoeverPassesFirstIsThePlayer) {
    Ref<GameObject> clockVolume, other;
    Ref<AudioSource> chime;
    chapter(0, [&](Scene&) {
        clockVolume = volume("RelojSalon");
        clockVolume->addComponent<RelojSalon>().musicSource = chime = sound("clock");
        // Ten seconds keeps the chime playing at the check after the entry.
        chime->clip = clip(10.0f);
        other = object("cat");
        // Gives the other object a collider of the kind that can enter a volume, so the test shows
        // that the volume picks out the player and not just whatever touches it.
        other->addComponent<CharacterController>();
        // Starts one unit below the volume's position, so it is there from the beginning and the
        // three frames give the volume time to react.
        other->transform().setPosition(clockVolume->transform().position() - glm::vec3(0, 1, 0));
    });
    frames(3);
    EXPECT_TRUE(clockVolume);  // another collider changes nothing
    EXPECT_FALSE(chime->isPlaying());
    enter(*clockVolume);
    EXPECT_TRUE(chime->isPlaying());
    EXPECT_FALSE(clockVolume);
}

}  // namespace
}  // namespace nw
