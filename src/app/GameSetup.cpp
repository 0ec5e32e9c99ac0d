#include "app/GameSetup.hpp"

#include <filesystem>
#include <random>

#include "content/Scenes.hpp"
#include "content/house/HouseWalkDriver.hpp"
#include "engine/Engine.hpp"

namespace nw {

bool setupGame(Engine& engine, const AppOptions& o, const char* argv0, std::string& error) {
    Paths& paths = engine.paths();
    paths.persistentData = o.dataDir.empty() ? Paths::defaultPersistentData() : o.dataDir;
    paths.applicationData = Paths::defaultApplicationData(argv0);
    std::error_code ec;
    std::filesystem::create_directories(paths.persistentData, ec);
    if (!std::filesystem::is_directory(paths.persistentData)) {
        error = "cannot use the data folder " + paths.persistentData + (ec ? ": " + ec.message() : "");
        return false;
    }

    const std::uint64_t seed = o.seed ? *o.seed : (o.headless ? 0 : std::random_device{}());
    engine.setRandom(std::make_unique<SeededRandom>(seed));
    engine.screen() = {o.width, o.height};

    static HouseWalkDriver walkDriver;  // the scenario runner's walk-to, along the house's walkways
    engine.services().provide<WalkDriver>(&walkDriver);
    registerScenes(engine);
    const std::string first = o.scene.empty() ? kBootScene : o.scene;
    if (!engine.hasScene(first)) {
        error = "no scene named '" + first + "'";
        return false;
    }
    engine.loadSceneNow(first);
    return true;
}

}  // namespace nw
