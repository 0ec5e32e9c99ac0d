// The ambience as the run scene places it: the storage room's key works on that room's own switch
// pair, the lights that follow the player start dark, and each noise is its own clip.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Scenes.hpp"
#include "engine/Audio.hpp"
#include "support/EngineFixture.hpp"
#include "survival/run/ButtonLlaveTrastero.hpp"
#include "survival/run/LightBanioOff.hpp"
#include "survival/run/LightBanioOn.hpp"
#include "survival/run/LightOnOff.hpp"
#include "survival/run/Trigger_Sounds_Escaleras_Medio.hpp"

namespace nw {
namespace {

// Builds the survival run scene from fixed save files and a fixed seed, then checks references and
// states on the live objects. run() must come first in a test, since it loads the scene and hands
// it out; the() then fetches a component by object name. One test compares the links between a
// key, a lamp and two switch volumes, and the other switches on the broken glass and compares clip
// names.
class SurvivalAmbienceSceneTest : public test::EngineFixture {
protected:
    Scene& run() {
        // The files are written before the load, so the scene finds them however early it reads
        // them.
        writeFile("/save.txt", "0#SAVE-VALUE#0");
        writeFile("/survival.txt", "1#SAVE-VALUE#0");
        writeFile("/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
        // A fixed seed makes the random draws the same on every run.
        engine.setRandom(std::make_unique<SeededRandom>(2));
        load(buildSurvivalRunScene, "Survival_1");
        frames(1);
        return *engine.scene();
    }
    template <class T>
    static T& the(Scene& s, const std::string& name) {
        GameObject* o = s.find(name);
        // Throwing here fails the test with the object's name, where a null dereference would end
        // the whole test program.
        if (!o || !o->getComponent<T>()) throw std::runtime_error(name + " carries no such component");
        return *o->getComponent<T>();
    }
};

TEST_F(SurvivalAmbienceSceneTest, TheStorageRoomKeyPutsOutTheRoomsOwnSwitchPair) {
    Scene& s = run();
    auto& key = the<ButtonLlaveTrastero>(s, "ButtonLlaveTrastero");
    ASSERT_TRUE(key.trigger_light_on && key.trigger_light_off);
    auto* on = key.trigger_light_on->getComponent<LightBanioOn>();
    auto* off = key.trigger_light_off->getComponent<LightBanioOff>();
    ASSERT_TRUE(on && off);
    // Both volumes must hold the very lamp the key holds, so addresses are compared, not names.
    EXPECT_EQ(on->light_banio.get(), key.luz_trastero.get());
    EXPECT_EQ(off->light_banio.get(), key.luz_trastero.get());
    EXPECT_EQ(key.luz_trastero->name(), "luz_trastero");
    // Each volume refers to the other one's object, so the pair is linked in both directions.
    EXPECT_EQ(on->trigger_banio_off.get(), &off->gameObject());
    EXPECT_EQ(off->trigger_banio_on.get(), &on->gameObject());
    // Dark until the player comes in: the on-volume is the armed one.
    EXPECT_FALSE(key.luz_trastero->activeSelf());
    EXPECT_TRUE(on->gameObject().activeSelf());
    EXPECT_FALSE(off->gameObject().activeSelf());
}

TEST_F(SurvivalAmbienceSceneTest, TheBrokenGlassIsHeardAsItAppearsAndEveryNoiseIsItsOwnClip) {
    Scene& s = run();
    auto& stairs = the<Trigger_Sounds_Escaleras_Medio>(s, "Trigger_Sounds_Escaleras_Medio");
    EXPECT_EQ(stairs.glass_kitchen->name(), "vaso1");
    // The glass has to be inactive at this point, or setActive(true) would change nothing and
    // could not be what starts the sound.
    ASSERT_FALSE(stairs.glass_broken->activeSelf());
    stairs.glass_broken->setActive(true);
    auto* crash = stairs.glass_broken->getComponent<AudioSource>();
    ASSERT_TRUE(crash);
    EXPECT_TRUE(crash->isPlaying());

    // A set drops duplicates, so five names give a size of 5 only if no two sources share a clip
    // name.
    std::set<std::string> clips{crash->clip->name, stairs.sound_golpe->clip->name,
                                stairs.sound_corriendo->clip->name,
                                the<LightOnOff>(s, "LightOnOff_pasillo").sound_light->clip->name,
                                the<LightBanioOn>(s, "interruptor_banio").musicSource->clip->name};
    EXPECT_EQ(clips.size(), 5u);
}

}  // namespace
}  // namespace nw
