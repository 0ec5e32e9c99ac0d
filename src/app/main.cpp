// Nightwake: the game in a window, or the scenario runner with --headless.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/AppOptions.hpp"
#include "app/GameSetup.hpp"
#include "app/PlatformServices.hpp"
#include "app/StrictNumbers.hpp"
#include "engine/Engine.hpp"
#include "engine/headless/ScenarioRunner.hpp"

#ifdef NW_HAVE_DEVICE
#include "engine/sdl/SdlDevice.hpp"
#endif

namespace {

int runHeadless(nw::Engine& engine, const nw::AppOptions& o) {
    nw::ScenarioRunner runner(engine, o.dt, std::cout);
    const nw::ScenarioResult r = runner.runFile(o.script);
    if (!r.ok) {
        std::cerr << "FAILED " << r.message << "\n";
        return 1;
    }
    std::cout << "scenario passed: " << o.script << "\n";
    return 0;
}

#ifdef NW_HAVE_DEVICE
// The window device's share of the command line.
nw::SdlDeviceOptions deviceOptions(const nw::AppOptions& o) {
    return {.width = o.width,
            .height = o.height,
            .fullscreen = o.fullscreen,
            .vsync = o.vsync,
            .quitAfter = o.quitAfter,
            .captureFile = o.captureFile,
            .script = o.script,
            .dt = o.dt,
            .stats = o.stats};
}
#endif

}  // namespace

int main(int argc, char** argv) {
    nw::AppOptions o;
    CLI::App app{
        "Nightwake - a first-person horror escape game.\n"
        "Without --headless the game opens its window. With --headless it plays a scenario\n"
        "script with no window and exits 0 when every expectation held, 1 otherwise."};
    app.add_flag("--headless", o.headless, "Run without a window on the simulated clock (needs --script)");
    app.add_option("--data-dir", o.dataDir, "Folder for the save files (default: $XDG_DATA_HOME/nightwake)");
    app.add_option("--seed", o.seed,
                   "Seed of the random generator (default: 0 headless, random in a window)")
        ->check(nw::kSeedNumber);
    app.add_option("--dt", o.dt, "Frame time of a scenario script in seconds (default: 1/60)")
        ->check(nw::kFiniteNumber & CLI::Range(0.0001f, 1.0f));
    app.add_option("--scene", o.scene, "Start in this scene instead of the boot scene");
    app.add_option("--script", o.script,
                   "Scenario script to play (one command a line); in the window each of its frames is shown")
        ->check(CLI::ExistingFile);
    app.add_option("--width", o.width, "Window width in pixels (default: 1280)")
        ->check(CLI::Range(160, 16384));
    app.add_option("--height", o.height, "Window height in pixels (default: 720)")
        ->check(CLI::Range(120, 16384));
    app.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_option("--quit-after", o.quitAfter, "Window: close by itself after this many seconds of play")
        ->check(nw::kFiniteNumber & CLI::NonNegativeNumber);
    app.add_option("--capture", o.captureFile,
                   "Window: save the last frame to this PNG before closing (with --quit-after or --script)");
    bool noVsync = false;
    app.add_flag("--no-vsync", noVsync, "Window: do not wait for the display between frames");
    app.add_flag("--stats", o.stats,
                 "Window: print the time to the first frame, the median frame rate and peak memory");
    app.add_option("--ads", o.ads,
                   "Simulated ad SDK: the kinds ready, e.g. banner,video (both ready at once) or\n"
                   "banner,video@3 (the video from 3 s of game time on); kinds: banner, interstitial,\n"
                   "video. Default: nothing ever ready");
    app.add_option("--network", o.network,
                   "Network reachability: on, off or auto (the system's interfaces);\n"
                   "default: off with --headless, auto in a window")
        ->check(CLI::IsMember({"on", "off", "auto"}));
    app.footer(
        "Scenario commands: wait S, press NAME, goto NAME, walk-to NAME, touch down|move|up ID X Y,\n"
        "key down|up KEY, mouse down|up|move X Y, expect scene|active|inactive|gone NAME,\n"
        "expect text NAME \"TEXT\", expect file /NAME \"CONTENT\", expect log \"TEXT\", dump.");
    CLI11_PARSE(app, argc, argv);
    o.vsync = !noVsync;

    if (o.headless && o.script.empty()) {
        std::cerr << "--headless needs --script FILE\n";
        return 2;
    }

    nw::Engine engine;
    nw::PlatformServices platform;  // after the engine: gone before it, with nothing left calling back
    std::string error;
    if (!nw::setupGame(engine, o, argc > 0 ? argv[0] : nullptr, platform, error)) {
        std::cerr << error << "\n";
        return 2;
    }

    if (o.headless) return runHeadless(engine, o);
#ifdef NW_HAVE_DEVICE
    return nw::runSdlGame(engine, deviceOptions(o));
#else
    std::cerr << "this build has no window device; run with --headless --script FILE\n";
    return 2;
#endif
}
