// The house's sounds come from their places: the telephone rings from the telephone in every scene it
// rings in, every door is heard from its leaf, and the screens' clicks stay in the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.hpp"
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Loads registered scenes by name and compares where their sound sources and reverb zones sit with
// the positions of named objects. SetUp registers the scenes and writes both text files before a
// test loads anything. The lookups ask the engine for its current scene on every call, so they
// answer for whichever scene was loaded last.
class HouseSoundsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        registerScenes(engine);
        writeFile("/save.txt", "0#SAVE-VALUE#0");
        writeFile("/survival.txt", "1#SAVE-VALUE#0");
    }
    const AudioSource& source(const std::string& name) const {
        GameObject* o = engine.scene()->find(name);
        EXPECT_NE(o, nullptr) << name;
        // The expectation above only records the failure; a reference must be returned, so a throw
        // ends the test here, which gtest's ASSERT macros cannot do in a non-void function.
        if (!o) throw std::runtime_error("no " + name);
        const AudioSource* s = o->getComponent<AudioSource>();
        if (!s) throw std::runtime_error(name + " has no sound");
        return *s;
    }
    glm::vec3 at(const std::string& name) const { return engine.scene()->find(name)->transform().position(); }
};

TEST_F(HouseSoundsTest, TheTelephoneRingsFromTheTelephone) {
    struct Case {
        const char* scene;
        const char* ringing;
    };
    for (const Case& c : std::vector<Case>{{"Scene_1", "sonido_telefono"},
                                           {"Scene_3", "sonido_telefono"},
                                           {"Scene_4", "audio_telefono"},
                                           {"Survival_1", "sonido_llamada"}}) {
        SCOPED_TRACE(c.scene);
        engine.loadSceneNow(c.scene);
        // Stops before the lookups below could search some other scene.
        ASSERT_EQ(engine.scene()->name(), c.scene);
        const AudioSource& ring = source(c.ringing);
        EXPECT_TRUE(ring.spatial);
        EXPECT_LT(glm::length(ring.transform().position() - at("telefono")), 0.5f);
    }
}

TEST_F(HouseSoundsTest, EveryDoorIsHeardFromItsLeafAndTheMenuClickFromNowhere) {
    engine.loadSceneNow("Survival_1");
    int doors = 0;
    for (const auto& o : engine.scene()->objects()) {
        const std::string& name = o->name();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; matching objects without a source of their own are skipped.
        if (name.rfind("puerta_", 0) != 0 || !o->getComponent<AudioSource>()) continue;
        ++doors;
        EXPECT_TRUE(o->getComponent<AudioSource>()->spatial) << name;
        const glm::vec3 leaf = o->parent()->transform().position();
        EXPECT_LT(glm::length(o->transform().position() - leaf), 1.6f) << name << " is far from its door";
    }
    // Without this, a scene with no matching object would pass with nothing checked.
    EXPECT_GT(doors, 0);
    engine.loadSceneNow("Menu");
    EXPECT_FALSE(source("sound_button").spatial);
}

TEST_F(HouseSoundsTest, OnlyTheStoneBasementRings) {
    engine.loadSceneNow("Survival_1");
    // Gives the strongest wet level among the zones holding a point 1.6 above the room's object,
    // or 0 outside them all. Overlapping zones don't add up: 0.2 and 0.5 give 0.5.
    auto wetAt = [&](const std::string& room) {
        const glm::vec3 ears = at(room) + glm::vec3(0, 1.6f, 0);
        float wet = 0.0f;
        for (const auto& o : engine.scene()->objects())
            if (const ReverbZone* z = o->getComponent<ReverbZone>(); z && z->region.contains(ears))
                wet = std::max(wet, z->wet);
        return wet;
    };
    EXPECT_GT(wetAt("sotano"), 0.0f);
    EXPECT_GT(wetAt("sotano_abandonado"), wetAt("sotano"));
    // Exact comparison works because the level keeps its initial 0 unless a zone raises it.
    for (const char* dry : {"salon", "cocina", "pasillo", "dormitorio", "entrada"})
        EXPECT_EQ(wetAt(dry), 0.0f) << dry;
}

}  // namespace
}  // namespace nw
