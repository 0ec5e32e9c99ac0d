// Every scene of the game, as its builder wires it: loading it leaves no required reference unset, in
// either language and, for the survival run, in every mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using SceneWiringTest = test::EngineFixture;

std::vector<std::string> wiringLinesSince(const Log& log, std::size_t first) {
    std::vector<std::string> out;
    for (std::size_t i = first; i < log.lines().size(); ++i)
        if (log.lines()[i].rfind("wiring: ", 0) == 0) out.push_back(log.lines()[i]);
    return out;
}

TEST_F(SceneWiringTest, EveryRegisteredSceneLoadsFullyWired) {
    registerScenes(engine);
    const std::vector<std::string> scenes = engine.sceneNames();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes)
        for (int language : {0, 1})
            for (int mode : name == "Survival_1" ? std::vector<int>{0, 1, 2} : std::vector<int>{1}) {
                SCOPED_TRACE(name + ", language " + std::to_string(language) + ", survival mode " +
                             std::to_string(mode));
                writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#0");
                writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
                const std::size_t before = engine.log().lines().size();
                engine.loadSceneNow(name);
                ASSERT_TRUE(engine.scene());
                ASSERT_EQ(engine.scene()->name(), name);
                frames(1);  // a scene that hands over at once loads the next one here: checked too
                EXPECT_EQ(wiringLinesSince(engine.log(), before), std::vector<std::string>{});
            }
}

}  // namespace
}  // namespace nw
