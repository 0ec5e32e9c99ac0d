// The run scene's wiring: every reference a survival component needs is set by the builder, so waking
// every object that a run may wake raises no error.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using SurvivalRunSceneTest = test::EngineFixture;

bool anyError(const Log& log) {
    for (const std::string& line : log.lines())
        if (line.rfind("Error", 0) == 0) return true;
    return false;
}

TEST_F(SurvivalRunSceneTest, EveryModeBuildsWakesAndRunsWithoutAMissingReference) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        writeFile("/save.txt", "0#SAVE-VALUE#0");
        writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
        writeFile("/notes.txt", "0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#0");
        engine.setRandom(std::make_unique<SeededRandom>(mode + 1));
        load(buildSurvivalRunScene, "Survival_1");
        runFor(11.5f);
        Scene& s = *engine.scene();
        ASSERT_TRUE(s.findActive("Player"));
        EXPECT_EQ(s.findActive("GeneradorEventos") != nullptr, mode != 0);
        // Exactly one flashlight place is left, and it shows its flashlight.
        int places = 0;
        for (const char* room : {"banio", "trastero", "cocina"})
            if (s.find(std::string("button_take_linterna_") + room)) {
                ++places;
                EXPECT_TRUE(s.findActive(std::string("linterna_") + room));
            }
        EXPECT_EQ(places, 1);
        // Wake every button, message and Ana the run may show, as its own trigger would.
        for (const auto& o : s.objects()) {
            const std::string& n = o->name();
            const bool wakeable = n.rfind("Button", 0) == 0 || n.rfind("Boton", 0) == 0 ||
                                  n.rfind("button_take", 0) == 0 || n.rfind("text_", 0) == 0 ||
                                  n.rfind("TextCerrado", 0) == 0 || n.rfind("ana_", 0) == 0;
            if (wakeable && !o->activeSelf()) o->setActive(true);
        }
        runFor(7.0f);
        EXPECT_FALSE(anyError(engine.log())) << engine.log().lines().back();
    }
}

}  // namespace
}  // namespace nw
