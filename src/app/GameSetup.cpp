#include "app/GameSetup.hpp"

#include <filesystem>
#include <random>

#include "app/PlatformServices.hpp"
#include "content/Scenes.hpp"
#include "content/house/HouseWalkDriver.hpp"
#include "engine/Engine.hpp"
#include "persistence/AtomicFile.hpp"
#include "persistence/DataFolderLock.hpp"
#include "platform/BrowserNetworkReachability.hpp"
#include "platform/BrowserStorage.hpp"
#include "platform/BrowserUrlOpener.hpp"

namespace nw {
namespace {

// What opens the studio's pages and tells whether a network is there: the browser's in the browser.
std::unique_ptr<UrlOpener> makeSystemUrlOpener(const std::function<void(const std::string&)>& say) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserUrlOpener>(say);
#else
    return std::make_unique<XdgUrlOpener>("xdg-open", say);
#endif
}

std::unique_ptr<NetworkReachability> makeSystemReachability() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserNetworkReachability>();
#else
    return std::make_unique<SystemNetworkReachability>();
#endif
}

bool providePlatform(Engine& engine, const AppOptions& o, PlatformServices& p, std::string& error) {
    Log* log = &engine.log();
    auto say = [log](const std::string& line) { log->write(line); };
    p.ads = std::make_unique<SimulatedAdMediation>([t = &engine.time()] { return t->time(); }, say);
    if (!p.ads->configure(o.ads, error)) return (error = "--ads: " + error), false;
    p.review = std::make_unique<DesktopReviewService>();
    if (o.headless)
        p.urlOpener = std::make_unique<LoggingUrlOpener>(say);
    else
        p.urlOpener = makeSystemUrlOpener(say);
    const std::string net = o.network.empty() ? (o.headless ? "off" : "auto") : o.network;
    if (net != "on" && net != "off" && net != "auto")
        return (error = "--network: expected on, off or auto"), false;
    if (net == "auto")
        p.network = makeSystemReachability();
    else
        p.network = std::make_unique<SystemNetworkReachability>(net == "on");

    Services& s = engine.services();
    s.provide<AdMediation>(p.ads.get());
    s.provide<ReviewService>(p.review.get());
    s.provide<UrlOpener>(p.urlOpener.get());
    s.provide<NetworkReachability>(p.network.get());
    return true;
}

std::string firstScene(const AppOptions& o) {
    return o.scene.empty() ? kBootScene : o.scene;
}

}  // namespace

bool prepareGame(Engine& engine, const AppOptions& o, const char* argv0, PlatformServices& platform,
                 SetupError& error) {
    Paths& paths = engine.paths();
    paths.persistentData = o.dataDir.empty() ? Paths::defaultPersistentData() : o.dataDir;
    paths.applicationData = Paths::defaultApplicationData(argv0);
    std::error_code ec;
    std::filesystem::create_directories(paths.persistentData, ec);
    std::error_code dirEc;  // the throwing form aborts on a folder under an unreadable one
    if (!std::filesystem::is_directory(paths.persistentData, dirEc)) {
        if (!ec) ec = dirEc;
        error = {o.dataDir.empty() ? 1 : 2,
                 "cannot use the data folder " + paths.persistentData + (ec ? ": " + ec.message() : "")};
        return false;
    }

    const std::uint64_t seed = o.seed ? *o.seed : (o.headless ? 0 : std::random_device{}());
    engine.setRandom(std::make_unique<SeededRandom>(seed));
    engine.log().write("seed: " + std::to_string(seed));  // a window run can be replayed with --seed
    engine.log().write("data: " + paths.persistentData + ", game data: " + paths.applicationData);
    engine.screen() = {o.width, o.height};
    // Held until the process ends: a second copy on the same folder refuses to start rather than
    // play a game whose progress the first copy would overwrite.
    static DataFolderLock folderLock;
    std::string lockError;
    if (!folderLock.held() && !folderLock.acquire(paths.persistentData, lockError))
        return (error = {1, lockError}), false;

#ifdef __EMSCRIPTEN__
    // The browser's data folder is in memory: every replaced file is copied to its storage at once.
    setAfterReplace([](const std::string&) { BrowserStorage::persist(); });
#endif
    std::string bad;
    if (!providePlatform(engine, o, platform, bad)) return (error = {2, bad}), false;
    // With --data-dir the settings live in that folder too: a test run never touches the player's.
    platform.settings = std::make_unique<SettingsStore>(
        o.dataDir.empty() ? SettingsStore::defaultPath() : paths.persistent("/settings.json"));
    platform.settings->load(engine.log());
    platform.settings->applyTo(engine);
    engine.services().provide<SettingsStore>(platform.settings.get());
    static HouseWalkDriver walkDriver;  // the scenario runner's walk-to, along the house's walkways
    engine.services().provide<WalkDriver>(&walkDriver);
    registerScenes(engine);
    if (!engine.hasScene(firstScene(o))) {
        error = {2, "no scene named '" + firstScene(o) + "'"};
        return false;
    }
    return true;
}

void loadFirstScene(Engine& engine, const AppOptions& o) {
    engine.loadSceneNow(firstScene(o));
}

bool setupGame(Engine& engine, const AppOptions& o, const char* argv0, PlatformServices& platform,
               SetupError& error) {
    if (!prepareGame(engine, o, argv0, platform, error)) return false;
    loadFirstScene(engine, o);
    return true;
}

}  // namespace nw
