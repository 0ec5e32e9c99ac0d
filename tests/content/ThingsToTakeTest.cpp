// Every scene highlights exactly the things its prompts offer (a thing the scene does not offer, like
// a key of the survival run lying in a chapter, stays plain), and a highlight goes once its thing is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "content/Scenes.hpp"
#include "engine/Ui.hpp"
#include "interaction/OfferHighlight.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

struct SceneCase {
    const char* name;
    void (*build)(Scene&);
    std::set<std::string> offered;
};

class ThingsToTakeTest : public test::EngineFixture, public ::testing::WithParamInterface<SceneCase> {
protected:
    void loadScene(const SceneCase& c) {
        writeFile("/save.txt", "0#SAVE-VALUE#0");
        writeFile("/survival.txt", "0#SAVE-VALUE#0");
        writeFile("/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
        for (const char* other : {"Menu", "Scene_2", "Scene_3", "Scene_4", "Scene_5", "Survival_Menu"})
            if (other != std::string(c.name)) engine.registerScene(other, [](Scene&) {});
        load(c.build, c.name);
    }
    std::set<std::string> highlighted() const {
        std::set<std::string> out;
        for (const auto& o : engine.scene()->objects())
            if (o->getComponent<OfferHighlight>() && !o->markedForDestroy()) out.insert(o->name());
        return out;
    }
};

TEST_P(ThingsToTakeTest, EachThingItsPromptsOfferIsHighlightedAndNothingElse) {
    loadScene(GetParam());
    EXPECT_EQ(highlighted(), GetParam().offered);
}

const SceneCase kScenes[] = {
    {"Scene_1", buildScene1, {"pastilla", "vaso1", "llave", "diario", "telefono", "cable_suelto"}},
    {"Scene_2", buildScene2, {"pastilla", "vaso1", "diario"}},
    {"Scene_3", buildScene3, {"vaso1", "llave", "telefono", "linterna_trastero", "cable_sotano_suelto"}},
    {"Scene_4", buildScene4, {"diario", "telefono"}},
    {"Scene_5", buildScene5, {"nota", "llave_1", "llave_2"}},
    {"Survival_1",
     buildSurvivalRunScene,
     {"llave_dormitorio", "llave_trastero", "llave_salon", "llave_sotano", "llave_desvan", "linterna_banio",
      "linterna_trastero", "linterna_cocina", "nota_dormitorio", "nota_trastero", "nota_banio", "nota_cocina",
      "nota_desvan", "diario", "pastilla_cocina", "telefono"}},
};
INSTANTIATE_TEST_SUITE_P(Scenes, ThingsToTakeTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking the salon key in chapter 1: the key and its glow are gone; reading the diary, which stays
// on the floor, ends its glow too.
TEST_F(ThingsToTakeTest, TheGlowGoesWhenTheThingIsTakenOrRead) {
    loadScene(kScenes[0]);
    runFor(11.5f);  // past the wake-up
    Scene& s = *engine.scene();
    // A small thing has a halo to be seen by; on a larger one it would read as a glass dome.
    EXPECT_TRUE(s.find("pastilla_brillo"));
    EXPECT_TRUE(s.find("llave_brillo"));
    EXPECT_FALSE(s.find("diario_brillo"));
    auto* diary = s.find("diario")->getComponent<OfferHighlight>();
    runFor(1.0f);
    ASSERT_GT(diary->level(), 0.0f);
    s.find("Button_OpenDiario")->setActive(true);
    s.find("Button_OpenDiario")->getComponent<Button>()->onClick();
    runFor(1.0f);
    EXPECT_EQ(diary->level(), 0.0f);

    s.find("Button_llave")->setActive(true);
    s.find("Button_llave")->getComponent<Button>()->onClick();
    frames(2);
    EXPECT_FALSE(s.find("llave"));
    EXPECT_FALSE(s.find("llave_brillo"));
}

}  // namespace
}  // namespace nw
