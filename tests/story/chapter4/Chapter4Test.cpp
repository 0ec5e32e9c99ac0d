// Chapter 4: the door slams, the woman's scare and its black screen, the basement door and the last
// call.
#include <gtest/gtest.h>

#include "engine/Animator.hpp"
#include "story/StoryFixture.hpp"
#include "story/chapter4/AnswerTelephone.hpp"
#include "story/chapter4/Blackscreen_1.hpp"
#include "story/chapter4/Bloqueo_1_destroy.hpp"
#include "story/chapter4/FinalAnimation.hpp"
#include "story/chapter4/TriggerEscalerasPuerta.hpp"
#include "story/chapter4/TriggerMujer.hpp"
#include "story/chapter4/TriggerSala.hpp"
#include "story/chapter4/TriggerSalon.hpp"
#include "story/chapter4/TriggerSoundTelefono.hpp"
#include "story/chapter4/Trigger_Pasillo_2.hpp"
#include "story/chapter4/Trigger_comedor_door.hpp"
#include "story/chapter4/Trigger_sotano_puerta.hpp"
#include "story/chapter4/button_telephone.hpp"

namespace nw {
namespace {

// Gives the sound a five-second clip, longer than the stretches over which these tests expect it
// to go on playing, and returns the same source so that the call can sit inside an assignment.
AudioSource& withClip(AudioSource& s) {
    auto c = std::make_shared<AudioClip>();
    c->durationSeconds = 5.0f;
    s.clip = c;
    return s;
}

class Chapter4Test : public test::StoryFixture {
protected:
    // Adds the Animator as well, which closing() needs: it follows the component pointer without a
    // null check.
    GameObject& door(const std::string& name) {
        GameObject& d = object(name);
        d.addComponent<Animator>().setBool("open", true);  // standing open, as the scene leaves it
        return d;
    }
    static bool closing(GameObject& d) { return d.getComponent<Animator>()->getBool("close"); }
};

TEST_F(Chapter4Test, EachDoorSlamClosesItsDoorThenDoesWhatItsRowSays) {
    // wire receives everything a slam could use, and each row connects just the parts that its
    // component has. The three flags tell what must be seen afterwards, and a false is checked as
    // strictly as a true.
    struct Row {
        const char* kind;
        std::function<void(GameObject& volume, GameObject& door, GameObject& light, GameObject& barrier,
                           AudioSource& sound)>
            wire;
        bool sound, lightGone, barrierUp;
    };
    const std::vector<Row> rows{
        {"TriggerEscalerasPuerta",
         [](GameObject& v, GameObject& d, GameObject& l, GameObject&, AudioSource& s) {
             auto& t = v.addComponent<TriggerEscalerasPuerta>();
             t.door = d;
             t.light_salon = l;
             t.musicSource = s;
         },
         true, true, false},
        {"TriggerSala",
         [](GameObject& v, GameObject& d, GameObject&, GameObject&, AudioSource& s) {
             auto& t = v.addComponent<TriggerSala>();
             t.door = d;
             t.musicSource = s;
         },
         true, false, false},
        {"TriggerSalon",
         [](GameObject& v, GameObject& d, GameObject& l, GameObject&, AudioSource& s) {
             auto& t = v.addComponent<TriggerSalon>();
             t.door = d;
             t.light_pasillo2 = l;
             t.musicSource = s;
         },
         true, true, false},
        {"Trigger_Pasillo_2",
         [](GameObject& v, GameObject& d, GameObject&, GameObject&, AudioSource& s) {
             auto& t = v.addComponent<Trigger_Pasillo_2>();
             t.door = d;
             t.musicSource = s;
         },
         true, false, false},
        {"Trigger_comedor_door",
         [](GameObject& v, GameObject& d, GameObject&, GameObject& b, AudioSource&) {
             // The odd one out: it gets no sound and no light but raises a barrier, so its row
             // reads false, false, true.
             auto& t = v.addComponent<Trigger_comedor_door>();
             t.door = d;
             t.bloqueo = b;
         },
         false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // Declared inside the loop, so each row starts with empty handles and then fills them from
        // a scene of its own.
        Ref<GameObject> v, d, light, barrier;
        Ref<AudioSource> slam;
        chapter(0, [&](Scene&) {
            v = volume(row.kind);
            d = door("door");
            light = object("light");
            barrier = object("barrier", false);
            slam = withClip(sound("slam"));
            row.wire(*v, *d, *light, *barrier, *slam);
        });
        enter(*v);
        EXPECT_TRUE(closing(*d));
        EXPECT_TRUE(d->getComponent<Animator>()->getBool("open"));  // only "close" is set
        EXPECT_EQ(slam->isPlaying(), row.sound);
        // !light is true once the light is destroyed. For TriggerSala the row says false, so the
        // light must still exist; for TriggerSalon it says true, so the light must be gone.
        EXPECT_EQ(!light, row.lightGone);
        EXPECT_EQ(barrier->activeSelf(), row.barrierUp);
        // The volume is destroyed after its one slam, so the door cannot be slammed a second time
        // by walking back.
        EXPECT_FALSE(v);
    }
}

// The trigger turns on two objects that then keep time separately: the black screen with its
// sequence, and the barrier that removes itself. Neither waits for the other, which is why the
// test checks both against one common clock.
class Chapter4ScareTest : public test::StoryFixture {
protected:
    Ref<GameObject> scareAt, head, black, hold, woman, salita, comedor, hallLight;
    Ref<Image> image;
    Ref<AudioSource> scare, doorSound;

    void house() {
        chapter(0, [&](Scene&) {
            head = object("cabeza");
            head->addComponent<Animator>();
            woman = object("mujer");
            salita = object("puerta_salita_2");
            salita->addComponent<Animator>();
            comedor = object("puerta_comedor");
            comedor->addComponent<Animator>().setBool("open", true);
            hallLight = object("luz_pasillo");
            black = object("blackscreen_1", false);
            image = black->addComponent<Image>();
            // The object is active from the moment of entry, but with its Image off nothing is
            // covered yet. The sequence turns the Image on at 1.5 s.
            image->setEnabled(false);
            auto& seq = black->addComponent<Blackscreen_1>();
            seq.imagen = image;
            seq.musicSource = scare = withClip(sound("scare"));
            seq.musicSource_door = doorSound = withClip(sound("door"));
            seq.door = salita;
            seq.door_comedor = comedor;
            seq.mujer = woman;
            seq.light_pasillo_1 = hallLight;
            hold = object("bloqueo_1", false);
            hold->addComponent<Bloqueo_1_destroy>();
            scareAt = volume("TriggerMujer");
            auto& t = scareAt->addComponent<TriggerMujer>();
            t.cabeza = head;
            t.blackscreen = black;
            t.bloqueo = hold;
            // The trigger and the black screen sequence share this one source. It sounds at the
            // entry, at 1.5 s and at 5.5 s, so a test has to stop it in between to tell the starts
            // apart.
            t.musicSource = scare;
        });
    }
};

TEST_F(Chapter4ScareTest, TheBlackScreenIsTimedFromItsActivationWhileTheBarrierGoesAt2Point5Seconds) {
    house();
    enter(*scareAt);  // the entry is in the first of these frames
    EXPECT_FALSE(scareAt);
    EXPECT_TRUE(head->getComponent<Animator>()->getBool("open"));
    EXPECT_TRUE(scare->isPlaying());
    EXPECT_TRUE(hold->activeSelf());
    EXPECT_TRUE(black->activeSelf());
    // Without this the sound from the entry would still be playing at 1.55 s, and the check there
    // would prove nothing about the second start.
    scare->stop();
    // Seconds since the activation: the entry came in the first of the three frames.
    float since = 2.0f / 60.0f;
    // Runs on to a moment given in seconds since the activation. until(1.45f) runs about 1.42 s,
    // because two frames have already passed, and until(1.55f) then runs 0.1 s more. The times
    // must therefore rise from call to call.
    const auto until = [&](float t) {
        runFor(t - since);
        since = t;
    };
    until(1.45f);
    EXPECT_FALSE(image->enabled());  // not black before 1.5 s
    EXPECT_TRUE(hallLight);
    until(1.55f);
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(scare->isPlaying());
    EXPECT_TRUE(salita->getComponent<Animator>()->getBool("open"));
    EXPECT_TRUE(comedor->getComponent<Animator>()->getBool("close"));
    EXPECT_FALSE(hallLight);
    // Each mark is checked 0.05 s before and 0.05 s after. Here 2.45 and 2.55 s enclose the
    // barrier's removal at 2.5 s, while the screen stays black.
    until(2.45f);
    EXPECT_TRUE(hold);
    until(2.55f);
    EXPECT_FALSE(hold);  // the player may walk on, blind
    EXPECT_TRUE(image->enabled());
    until(3.45f);
    EXPECT_FALSE(doorSound->isPlaying());
    until(3.55f);
    EXPECT_TRUE(doorSound->isPlaying());
    // The start at 1.5 s with a five-second clip would last until 6.5 s. Stopping it lets the
    // check after 5.55 s show that the sequence starts the scare once more at its end.
    scare->stop();
    until(5.45f);
    EXPECT_TRUE(black && woman);
    until(5.55f);
    EXPECT_FALSE(black);
    EXPECT_FALSE(woman);
    // The source is not on the black screen object, so the last scare goes on sounding after that
    // object has been destroyed.
    EXPECT_TRUE(scare->isPlaying());
}

// The ringing has two possible ends: the basement door volume or the answer button. Both work on
// the same source, and the button has to finish the chapter whichever came first.
class Chapter4CallTest : public test::StoryFixture {
protected:
    Ref<GameObject> ringAt, basementAt, ringingObject, basementDoor, torch, telefono, joystick, pad, ending,
        black, answerAt, answerButton;
    Ref<button_telephone> answer;
    Ref<Text> caption;
    Ref<AudioSource> ringing, pickUp;

    void house(int language) {
        chapter(language, [&](Scene&) {
            ringingObject = object("audio_telefono", false);
            ringing = withClip(ringingObject->addComponent<AudioSource>());
            ringing->loop = true;
            // The object is inactive and its source plays on awake, so turning the object on is
            // what starts the ringing. The loop keeps it going until something stops it.
            ringing->playOnAwake = true;
            ringAt = volume("TriggerSoundTelefono");
            ringAt->addComponent<TriggerSoundTelefono>().audio_telefono = ringingObject;
            basementDoor = object("puerta_sotano");
            basementDoor->addComponent<Animator>();
            basementAt = volume("Trigger_sotano_puerta");
            auto& b = basementAt->addComponent<Trigger_sotano_puerta>();
            b.door = basementDoor;
            b.linterna = torch = object("linternaJugador");
            b.audio_telefono = ringingObject;
            b.musicSource = withClip(sound("sting"));
            b.musicSource_door = withClip(sound("creak"));

            answerButton = object("button_telephone", false);
            answer = answerButton->addComponent<button_telephone>();
            answer->button_text = caption = label("caption");
            answer->variables = vars;
            answer->telefono = telefono = object("telefono");
            answer->joystick = joystick = object("Joystick");
            answer->panel = pad = object("TouchField");
            answer->anim_final = ending = object("anim_final", false);
            // A second timer: this component sits on the ending object, which is inactive until
            // the call is answered, and shows the final black screen five seconds after that.
            ending->addComponent<FinalAnimation>().blackscreen_final = object("blackscreen_final", false);
            answer->player = player;
            answer->blackscreen = black = object("blackscreen", false);
            answer->musicSource = ringing;
            answer->musicSource2 = pickUp = withClip(sound("pick up"));
            answerAt = volume("AnswerTelephone");
            answerAt->addComponent<AnswerTelephone>().button_telefono = answerButton;
        });
        // The save holds three values between separators: the language, 3 and 9. The end of the
        // chapter must raise the middle one to 4 and leave the other two as they are.
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#3#SAVE-VALUE#9");
        // An empty scene under the name that the chapter's end loads, so that the change of scene
        // has somewhere to go.
        engine.registerScene("Scene_5", [](Scene&) {});
    }
};

TEST_F(Chapter4CallTest, AnsweringEndsTheChapterWhetherOrNotTheTelephoneStillRings) {
    // Each pass also takes another language, English while the telephone still rings and Spanish
    // after the basement door. The first pass ends with the player destroyed and another scene
    // loaded, so the second needs the fresh house().
    for (const bool basementFirst : {false, true}) {
        SCOPED_TRACE(basementFirst ? "the basement door silenced it" : "still ringing");
        house(basementFirst ? 1 : 0);
        enter(*ringAt);
        EXPECT_TRUE(ringing->isPlaying());
        if (basementFirst) {
            enter(*basementAt);
            EXPECT_TRUE(basementDoor->getComponent<Animator>()->getBool("open"));
            EXPECT_FALSE(ringing->isPlaying());
            EXPECT_FALSE(torch);
        }
        enter(*answerAt);
        ASSERT_TRUE(answerButton->activeSelf());
        EXPECT_EQ(caption->text, basementFirst ? "Contestar" : "Answer phone");
        answer->AnswerTelephone();
        frames(1);
        EXPECT_FALSE(ringing->isPlaying());
        EXPECT_TRUE(pickUp->isPlaying());
        EXPECT_FALSE(player || joystick || pad || telefono || answerButton);  // nothing left to control
        EXPECT_TRUE(black->activeSelf() && ending->activeSelf());
        // Counted from the answer: 4.9 and 5.1 s enclose the final black screen at 5 s, then 9.9
        // and 10.1 s enclose the change of scene at 10 s.
        runFor(4.9f);
        // The object is found by name although it is inactive, so the lookup works both before and
        // after it is shown.
        EXPECT_FALSE(scene->find("blackscreen_final")->activeSelf());
        runFor(0.2f);
        EXPECT_TRUE(scene->find("blackscreen_final")->activeSelf());
        runFor(4.8f);
        EXPECT_EQ(engine.scene()->name(), "Test");
        runFor(0.2f);
        EXPECT_EQ(engine.scene()->name(), "Scene_5");
        EXPECT_EQ(file("/save.txt"), std::to_string(basementFirst ? 1 : 0) + "#SAVE-VALUE#4#SAVE-VALUE#9");
    }
}

}  // namespace
}  // namespace nw
