// The survival house's ambience, driven through exact draws: the flickering light, the room light
// pairs (and the storage-room key that puts one out), the attic staircase light, the clock and the
// stairs noises.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/AudioClock.hpp"
#include "survival/run/ButtonLlaveTrastero.hpp"
#include "survival/run/GenerarLlaves.hpp"
#include "survival/run/LightBanioOff.hpp"
#include "survival/run/LightBanioOn.hpp"
#include "survival/run/LightOnOff.hpp"
#include "survival/run/TriggerClockSAlon.hpp"
#include "survival/run/TriggerLightEscalerasDesvan.hpp"
#include "survival/run/Trigger_Sounds_Escaleras_Medio.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

using AmbienceTest = test::SurvivalFixture;

// Walks a player into trigger volumes and checks lights, sounds and the volumes themselves
// afterwards. draws() scripts the random numbers a volume will take, so each outcome and each
// limit is hit exactly, and drawsLeft() at zero shows that all of them were used. stepTo() moves
// the player to an x position and leave() takes the player out again, which is needed before the
// same volume can be entered anew. The tests build their own small scenes, and a Ref that turns
// false or a name no longer found means that the thing was destroyed.
TEST_F(AmbienceTest, AFlickerWhoseDrawFailsIsGoneForTheRun) {
    for (float r : {0.65f, 0.99f, 1.0f}) {
        SCOPED_TRACE(r);
        draws({r});
        Ref<GameObject> light;
        Ref<AudioSource> buzz;
        load([&](Scene& s) {
            makePlayer(s);
            light = Ref<GameObject>(object(s, "luz_pasillo"));
            buzz = sound(s, "buzz");
            auto& f = volume<LightOnOff>(s, "LightOnOff", 5.0f);
            f.light_ = light;
            f.sound_light = buzz;
        });
        stepTo(5.0f);
        EXPECT_FALSE(engine.scene()->find("LightOnOff"));
        EXPECT_TRUE(light->activeSelf());
        EXPECT_FALSE(buzz->isPlaying());
        leave();
        stepTo(5.0f);  // no volume, so no draw: the scripted source would fail on one
        EXPECT_TRUE(light->activeSelf());
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

TEST_F(AmbienceTest, AFlickerIsAFewFramesOfDarknessOnceAndAReEntryMeanwhileDrawsNothing) {
    // Just below the limit of 0.65, so the flicker happens. It is the only number scripted, which
    // leaves none for a second draw on the later entries.
    draws({0.6499f});
    Ref<GameObject> light;
    Ref<AudioSource> buzz;
    load([&](Scene& s) {
        makePlayer(s);
        light = Ref<GameObject>(object(s, "luz_pasillo"));
        // At 0.05 s the buzz is over long before the light returns, so a buzz heard at the end
        // must have been started again.
        buzz = sound(s, "buzz", 0.05f);
        auto& f = volume<LightOnOff>(s, "LightOnOff", 5.0f);
        f.light_ = light;
        f.sound_light = buzz;
    });
    stepTo(5.0f);  // three frames
    EXPECT_FALSE(light->activeSelf());
    EXPECT_TRUE(buzz->isPlaying());
    leave();
    stepTo(5.0f);  // out and in again while the light is out: no second draw
    // Starts at 9 for the frames already spent on the three moves above. The limit of 120 ends the
    // loop if the light stays out, and the upper bound below then fails.
    int dark = 9;
    while (!light->activeSelf() && dark < 120) {
        frames(1);
        ++dark;
    }
    // One more frame after the light is back, before the volume is expected to be gone.
    frames(1);
    EXPECT_FALSE(engine.scene()->find("LightOnOff"));
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(buzz->isPlaying());  // the light comes back with the same sound
    // At 60 frames a second the wait shrinks by a frame each time: a few tenths of a second.
    EXPECT_GE(dark, 10);
    // Ten to thirty frames are about 0.17 to 0.5 s at 60 frames a second.
    EXPECT_LE(dark, 30);
    leave();
    stepTo(5.0f);
    EXPECT_EQ(drawsLeft(), 0u);
}

// A room with its light, its on-volume at x 5 and its off-volume at x 10.
class RoomLightTest : public test::SurvivalFixture {
protected:
    Ref<GameObject> light, on, off;
    Ref<AudioSource> click;

    // Builds the room in either state with the matching volume armed: in a dark room the on-volume
    // is active, in a lit one the off-volume.
    void room(Scene& s, bool lightOn) {
        makePlayer(s);
        light = Ref<GameObject>(object(s, "luz_banio", lightOn));
        // Short enough to end within the 0.2 s pauses of the tests, so a click that is playing
        // belongs to the latest crossing.
        click = sound(s, "click", 0.1f);
        auto& a = volume<LightBanioOn>(s, "trigger_banio_on", 5.0f, !lightOn);
        auto& b = volume<LightBanioOff>(s, "trigger_banio_off", 10.0f, lightOn);
        a.light_banio = b.light_banio = light;
        a.musicSource = b.musicSource = click;
        on = Ref<GameObject>(a.gameObject());
        off = Ref<GameObject>(b.gameObject());
        // Each volume needs the other's object in order to arm it, so the links are made once both
        // exist.
        a.trigger_banio_off = off;
        b.trigger_banio_on = on;
    }
    // The rule of the pair: exactly one volume is active, and it is the one that would change the
    // light's present state.
    void expectState(bool lit) {
        EXPECT_EQ(light->activeSelf(), lit);
        EXPECT_EQ(on->activeSelf(), !lit);
        EXPECT_EQ(off->activeSelf(), lit);
    }
};

TEST_F(RoomLightTest, TheLightFollowsThePlayerAndOneVolumeOfThePairIsArmedAtATime) {
    load([&](Scene& s) { room(s, false); });
    frames(1);
    // Crossing the off-volume in a dark room must do nothing, not even click.
    stepTo(10.0f);  // disarmed
    expectState(false);
    EXPECT_FALSE(click->isPlaying());
    stepTo(5.0f);
    expectState(true);
    EXPECT_TRUE(click->isPlaying());
    runFor(0.2f);
    stepTo(10.0f);
    expectState(false);
    EXPECT_TRUE(click->isPlaying());
    runFor(0.2f);
    stepTo(5.0f);
    expectState(true);
}

TEST_F(RoomLightTest, AnArmedVolumeWhoseStateTheLightAlreadyHasDoesNothingAndStaysArmed) {
    load([&](Scene& s) { room(s, false); });
    frames(1);
    light->setActive(true);  // something else lit the room while the on-volume was armed
    stepTo(5.0f);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(click->isPlaying());
    // The player has to go out first, as the volume reacts to an entry and not to someone standing
    // inside.
    leave();
    // With the light out again the same volume works normally, which proves that the entry without
    // effect did not use it up.
    light->setActive(false);
    stepTo(5.0f);
    expectState(true);
}

// The storage room's key may put the light out while the player stands in the lit room: it leaves
// the pair as the off-volume would, so the light comes back when the player crosses the on-volume.
TEST_F(RoomLightTest, TheStorageRoomKeyLeavesThePairAsItsOffVolumeWould) {
    // The run's save has to be there before the scene loads; its leading 1 stands for Normal.
    writeFile("/survival.txt", "1#SAVE-VALUE#0");
    draws({0.1f, 0.1f});  // the key chain
    Ref<ButtonLlaveTrastero> key;
    Ref<AudioSource> keyClick;
    load([&](Scene& s) {
        // The room starts lit, with the off-volume armed, which is the state the key must take
        // over from.
        room(s, true);
        auto& vars = object(s, "VariablesSurvival").addComponent<VariablesSurvival>();
        vars.generadorEventos = Ref<GameObject>(object(s, "GeneradorEventos", false));
        auto& gen = object(s, "GenerarLlaves").addComponent<GenerarLlaves>();
        auto& k = object(s, "ButtonLlaveTrastero").addComponent<ButtonLlaveTrastero>();
        k.button_text = label(s, "caption");
        k.language = Ref<VariablesSurvival>(vars);
        k.generador_llaves = Ref<GenerarLlaves>(gen);
        k.luz_llave = Ref<GameObject>(object(s, "luz_llave"));
        k.musicSource = sound(s, "pickup");
        k.llave = Ref<GameObject>(object(s, "llave_trastero"));
        k.text_llave_trastero = Ref<GameObject>(object(s, "text_llave_trastero", false));
        // The key gets the light and the two volumes that room() made, so expectState can judge
        // the pair after the pickup.
        k.luz_trastero = light;
        k.trigger_light_on = on;
        k.trigger_light_off = off;
        // A sound apart from the pair's click, so the check below proves that the key put the
        // light out and not the off-volume.
        keyClick = sound(s, "key_click");
        k.sound_light = keyClick;
        key = Ref<ButtonLlaveTrastero>(k);
    });
    frames(1);
    stepTo(7.5f);          // between the volumes, in the lit room
    draws({0.29f, 0.9f});  // the light goes out; no message
    key->CogerLlave();
    frames(1);
    expectState(false);
    EXPECT_TRUE(keyClick->isPlaying());
    stepTo(10.0f);  // the off-volume is disarmed: nothing
    expectState(false);
    // The key must have armed the on-volume as well; had it only put out the light, this crossing
    // would leave the room dark.
    stepTo(5.0f);
    expectState(true);
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(AmbienceTest, TheAtticStaircaseLightTogglesOnEachEntrySoTwoEntriesLeaveItAsItWas) {
    // Both starting states are tried, because a volume that only switched on, or only off, would
    // pass with one of them.
    for (bool startsOn : {false, true}) {
        SCOPED_TRACE(startsOn);
        Ref<GameObject> light;
        Ref<AudioSource> click;
        load([&](Scene& s) {
            makePlayer(s);
            light = Ref<GameObject>(object(s, "luz_escaleras_desvan", startsOn));
            click = sound(s, "click", 0.1f);
            auto& t = volume<TriggerLightEscalerasDesvan>(s, "TriggerLightEscalerasDesvan", 5.0f);
            t.light_desvan_escaleras = light;
            t.musicSource = click;
        });
        frames(1);
        int clicks = 0;
        for (int entry = 1; entry <= 2; ++entry) {
            stepTo(5.0f);
            if (click->isPlaying()) ++clicks;
            // Starting dark, the first entry lights the staircase and the second darkens it again;
            // starting lit, it goes the other way round.
            EXPECT_EQ(light->activeSelf(), entry == 1 ? !startsOn : startsOn) << entry;
            runFor(0.2f);  // the click has ended before the next entry
            leave();
        }
        EXPECT_EQ(clicks, 2);
        EXPECT_TRUE(engine.scene()->find("TriggerLightEscalerasDesvan"));  // it stays for the run
    }
}

TEST_F(AmbienceTest, TheClockChimesBelowPointThreeAndIsSilentForTheRunOtherwise) {
    struct Case {
        float r;
        bool chimes;
    };
    // 0.2999 and 0.3 sit on either side of the limit, which itself belongs to the silent side.
    for (const Case c : {Case{0.0f, true}, Case{0.2999f, true}, Case{0.3f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.r);
        draws({c.r});
        Ref<AudioSource> chime;
        load([&](Scene& s) {
            makePlayer(s);
            chime = sound(s, "reloj", 3.0f);
            volume<TriggerClockSAlon>(s, "TriggerClockSAlon", 5.0f).musicSource = chime;
        });
        stepTo(5.0f);
        EXPECT_FALSE(engine.scene()->find("TriggerClockSAlon"));
        // The Ref turns false once its component is destroyed, so this one check covers both
        // outcomes.
        EXPECT_EQ(static_cast<bool>(chime), c.chimes);  // silent: the clock's source is gone
        if (c.chimes) {
            EXPECT_TRUE(chime->isPlaying());
        }
        EXPECT_TRUE(engine.scene()->find("reloj"));  // only the sound component goes
        leave();
        // The volume is gone after the first entry whether it chimed or not, so a second entry
        // must not ask for another number.
        stepTo(5.0f);
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

TEST_F(AmbienceTest, TheClockSoundPlaysOnceTwoSecondsAfterItsObjectIsFirstActive) {
    Ref<AudioSource> tick;
    Ref<GameObject> clock;
    load([&](Scene& s) {
        tick = sound(s, "tictac", 0.5f);
        clock = Ref<GameObject>(object(s, "AudioClock", false));
        clock->addComponent<AudioClock>().sound_clock = tick;
    });
    // Longer than the two-second wait, so a countdown running on the inactive object would have
    // ended by now.
    runFor(3.0f);
    EXPECT_FALSE(tick->isPlaying());  // nothing runs it while its object is inactive
    clock->setActive(true);
    runFor(1.9f);
    EXPECT_FALSE(tick->isPlaying());
    // Brings the time since activation to 2.1 s. The sound lasts 0.5 s, so it is still playing
    // when it is checked.
    runFor(0.2f);
    EXPECT_TRUE(tick->isPlaying());
    // The clock's object destroys itself once the sound has started. The source sits on another
    // object and so survives to finish playing.
    EXPECT_FALSE(clock);
    EXPECT_TRUE(tick);
}

// Sets up the stairs volume with its three possible effects: the glass swapped for the broken one,
// a knock, or running steps.
class StairsNoisesTest : public test::SurvivalFixture {
protected:
    Ref<GameObject> glass, broken;
    Ref<AudioSource> knock, running;

    void stairs(bool glassStanding) {
        load([&](Scene& s) {
            makePlayer(s);
            glass = Ref<GameObject>(object(s, "vaso1", glassStanding));
            broken = Ref<GameObject>(object(s, "vaso_roto", false));
            knock = sound(s, "golpe");
            running = sound(s, "corriendo");
            auto& n = volume<Trigger_Sounds_Escaleras_Medio>(s, "Trigger_Sounds_Escaleras_Medio", 5.0f);
            n.glass_kitchen = glass;
            n.glass_broken = broken;
            n.sound_golpe = knock;
            n.sound_corriendo = running;
        });
    }
    // The volume destroys itself after acting, so finding it by name means that it can still go
    // off.
    bool armed() const { return engine.scene()->find("Trigger_Sounds_Escaleras_Medio") != nullptr; }
};

TEST_F(StairsNoisesTest, AFirstDrawFromPointFiftyFiveUpDoesNothingAndStaysArmed) {
    stairs(true);
    // 0.55 is the first value that does nothing. The same scene serves all three entries because
    // the volume stays, and each entry takes one number and asks for no second.
    for (float r1 : {0.55f, 0.8f, 1.0f}) {
        draws({r1});
        stepTo(5.0f);
        leave();
    }
    EXPECT_TRUE(armed());
    EXPECT_TRUE(glass->activeSelf());
    EXPECT_FALSE(broken->activeSelf());
    EXPECT_FALSE(knock->isPlaying());
    EXPECT_FALSE(running->isPlaying());
    EXPECT_EQ(drawsLeft(), 0u);
}

TEST_F(StairsNoisesTest, EachSecondDrawActsOnceAndTheVolumeIsGone) {
    struct Case {
        float r2;
        const char* what;
    };
    // The first draw passes at 0.5499 and the second picks the effect. Both limits belong to the
    // lower branch: 0.33 still breaks the glass and 0.3301 knocks, 0.66 still knocks and 0.6601
    // gives the steps.
    const Case cases[] = {{0.0f, "glass"},  {0.33f, "glass"},   {0.3301f, "knock"},
                          {0.66f, "knock"}, {0.6601f, "steps"}, {1.0f, "steps"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r2);
        // A new scene for each case, since the volume is used up by the one before.
        stairs(true);
        draws({0.5499f, c.r2});
        stepTo(5.0f);
        EXPECT_FALSE(armed());
        const std::string what = c.what;
        // All four results are checked in each case, so a branch that also set off another one's
        // effect would fail.
        EXPECT_EQ(broken->activeSelf(), what == "glass");
        EXPECT_EQ(glass->activeSelf(), what != "glass");
        EXPECT_EQ(knock->isPlaying(), what == "knock");
        EXPECT_EQ(running->isPlaying(), what == "steps");
        leave();
        stepTo(5.0f);  // gone: no more draws
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

TEST_F(StairsNoisesTest, TheGlassBranchWithTheGlassAlreadyGoneWaitsForAnotherTry) {
    // The whole glass is already inactive, so the branch chosen by 0.2 has nothing to break. It
    // must not show the broken glass or use up the volume.
    stairs(false);
    draws({0.1f, 0.2f});
    stepTo(5.0f);
    EXPECT_TRUE(armed());
    EXPECT_FALSE(broken->activeSelf());
    leave();
    // The next entry draws both numbers afresh and is not tied to the glass branch: 0.9 now gives
    // the steps.
    draws({0.1f, 0.9f});
    stepTo(5.0f);
    EXPECT_FALSE(armed());
    EXPECT_TRUE(running->isPlaying());
}

}  // namespace
}  // namespace nw
