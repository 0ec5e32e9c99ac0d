// The glass of water and the lights it puts out.
#include <gtest/gtest.h>

#include "story/StoryFixture.hpp"
#include "story/chapter1/Light_Off.hpp"
#include "story/chapter1/Vaso2.hpp"
#include "story/chapter1/VasoAgua.hpp"
#include "story/chapter1/boton_vaso.hpp"
#include "story/chapter1/light_salon_off.hpp"
#include "story/chapter1/light_salon_on.hpp"
#include "story/chapter1/light_trastero_off.hpp"

namespace nw {
namespace {

// Checks the glass of water and the light volumes, mostly through timing and the vasoagua flag.
// Drinking destroys the first glass and the button and starts Vaso2 on the second; Vaso2 later
// sets the flag and then shows the thought. The kitchen and storage volumes wait for that flag and
// are used up when they react, while the living-room pair ignores it and works on each pass.
// kitchen() serves the first two tests, and the others build their own scenes.
class Chapter1WaterTest : public test::StoryFixture {
protected:
    Ref<GameObject> glassVolume, button, vaso1, vaso2, textVaso, lightVolume, kitchenLight;
    Ref<boton_vaso> drink;
    Ref<MeshRenderer> mesh;
    Ref<AudioSource> drinking;
    Ref<Text> caption;

    void kitchen(int language) {
        chapter(language, [&](Scene&) {
            button = object("boton_vaso", false);
            drink = button->addComponent<boton_vaso>();
            drink->button_text = caption = label("caption");
            drink->language = vars;
            drink->vaso1 = vaso1 = object("vaso1");
            // Inactive at first, so the timers of its Vaso2 component start with the drink and not
            // with the scene.
            vaso2 = object("vaso2", false);
            mesh = vaso2->addComponent<MeshRenderer>();
            auto& v = vaso2->addComponent<Vaso2>();
            // Vaso2 is handed the mesh so that it can hide the glass while the object stays active
            // and its timers run.
            v.mesh = mesh;
            v.variables = vars;
            v.text_vaso = textVaso = object("TextVaso", false);
            v.musicSource = drinking = sound("drinking");
            drinking->clip = clip(1.5f);
            drink->vaso2 = vaso2;
            glassVolume = volume("VasoAgua");
            glassVolume->addComponent<VasoAgua>().button_vaso = button;
            lightVolume = volume("Light_Off");
            auto& off = lightVolume->addComponent<Light_Off>();
            off.variables = vars;
            off.light_cocina = kitchenLight = object("light_cocina");
            off.musicSource = sound("click");
        });
    }
};

TEST_F(Chapter1WaterTest, DrinkingSetsTheFlagTwoSecondsLaterSoTheKitchenLightWaitsForIt) {
    kitchen(1);
    enter(*glassVolume);
    ASSERT_TRUE(button->activeSelf());
    frames(1);
    EXPECT_EQ(caption->text, "Beber agua");
    drink->DrinkWater();
    frames(1);
    EXPECT_FALSE(vaso1);
    EXPECT_FALSE(button);  // pressable once
    EXPECT_FALSE(mesh->enabled());
    EXPECT_TRUE(drinking->isPlaying());
    // The flag is still 0 here, so this entry must neither put out the light nor use up the
    // volume.
    enter(*lightVolume);  // within the two seconds
    EXPECT_EQ(vars->vasoagua, 0);
    EXPECT_TRUE(kitchenLight);
    EXPECT_TRUE(lightVolume);  // still armed
    leave();
    // By now more than two but less than three seconds have passed since the drink, so the flag
    // and the mesh are on and the thought is still hidden.
    runFor(1.9f);
    EXPECT_EQ(vars->vasoagua, 1);
    EXPECT_TRUE(mesh->enabled());
    EXPECT_FALSE(textVaso->activeSelf());
    enter(*lightVolume);
    EXPECT_FALSE(kitchenLight);
    EXPECT_FALSE(lightVolume);
    EXPECT_FALSE(textVaso->activeSelf());
    runFor(1.0f);
    EXPECT_TRUE(textVaso->activeSelf());  // three seconds after drinking
}

TEST_F(Chapter1WaterTest, TheSleepyThoughtStartsInALaterFrameThanTheFlagEvenAfterALongFrame) {
    kitchen(0);
    drink->DrinkWater();
    frames(1);           // vaso2 starts
    // 3.5 s passes both the two-second and the three-second mark in a single step. The flag is set
    // in that frame, but the thought has to wait for the next one.
    frames(1, 3.5f);     // one long frame past both timers
    EXPECT_EQ(vars->vasoagua, 1);
    EXPECT_FALSE(textVaso->activeSelf());
    frames(1);
    EXPECT_TRUE(textVaso->activeSelf());
    EXPECT_EQ(vaso2->getComponent<Vaso2>(), nullptr);  // removed; the glass stays, shown
    EXPECT_TRUE(vaso2);
    EXPECT_TRUE(mesh->enabled());
}

TEST_F(Chapter1WaterTest, StorageLightGoesAfterTheGlassWithItsVolumesAndTheTeddysHead) {
    Ref<GameObject> v, light, t1, t2, head;
    chapter(0, [&](Scene&) {
        v = volume("light_trastero_off");
        auto& off = v->addComponent<light_trastero_off>();
        off.variables = vars;
        off.light_trastero = light = object("light");
        off.trigger1 = t1 = object("t1");
        off.trigger2 = t2 = object("t2");
        off.cabezaTeddy = head = object("head");
        off.musicSource = sound("click");
    });
    enter(*v);
    // The first entry comes before the glass and must leave all five objects in place, the volume
    // included.
    EXPECT_TRUE(light && t1 && t2 && head && v);
    leave();
    vars->vasoagua = 1;
    enter(*v);
    // The volume destroys itself along with the other four, and one survivor would fail the check.
    EXPECT_FALSE(light || t1 || t2 || head || v);
}

TEST_F(Chapter1WaterTest, LivingRoomSwitchesTurnTheLightOffAndOnEachPassSoundingOnlyOnAChange) {
    Ref<GameObject> offVolume, onVolume, lamp;
    Ref<AudioSource> offSound, onSound;
    chapter(0, [&](Scene&) {
        lamp = object("lightsalon");
        offVolume = volume("light_salon_off");
        auto& off = offVolume->addComponent<light_salon_off>();
        off.lightsalon = lamp;
        off.musicSource = offSound = sound("off");
        onVolume = volume("light_salon_on");
        auto& on = onVolume->addComponent<light_salon_on>();
        // Both volumes hold the same lamp and compare against its current state, which is how a
        // repeated entry stays silent.
        on.lightsalon = lamp;
        on.musicSource = onSound = sound("on");
        // Long enough for a sound that has started to be still playing at its check, so
        // isPlaying() tells whether the entry started it.
        offSound->clip = onSound->clip = clip(100.0f);
    });
    enter(*onVolume);
    EXPECT_FALSE(onSound->isPlaying());  // already on: no change, no sound
    for (int pass = 0; pass < 2; ++pass) {
        enter(*offVolume);
        EXPECT_FALSE(lamp->activeSelf());
        EXPECT_TRUE(offSound->isPlaying());
        enter(*onVolume);
        EXPECT_TRUE(lamp->activeSelf());
        EXPECT_TRUE(onSound->isPlaying());
        // Stops both sounds so that the second pass can prove they start again. Without this,
        // isPlaying() would still be true from the first pass.
        offSound->stop();
        onSound->stop();
    }
    // The lamp is on after the loop, so entering again, with or without leaving first, changes
    // nothing and makes no sound.
    enter(*onVolume);
    leave();
    enter(*onVolume);
    EXPECT_FALSE(onSound->isPlaying());
}

}  // namespace
}  // namespace nw
