// Nightwake: the game in a window, or the scenario runner with --headless.
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/AppOptions.hpp"
#include "app/GameSetup.hpp"
#include "app/PageProbe.hpp"
#include "app/PlatformServices.hpp"
#include "app/StrictNumbers.hpp"
#include "engine/Engine.hpp"
#include "engine/headless/ScenarioRunner.hpp"
#include "platform/BrowserSafeArea.hpp"

#ifdef NW_HAVE_DEVICE
#include "content/media/AppIcon.hpp"
#include "content/media/Sounds.hpp"
#include "engine/sdl/SdlDevice.hpp"
#endif

#ifndef NW_VERSION
// The fallback must stay a string literal, because the macro is joined to neighbouring literals,
// as in "Nightwake " NW_VERSION.
#define NW_VERSION "unknown"
#endif

namespace {

// The exit codes, as --help lists them.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;      // a scenario expectation failed, or a fatal error
constexpr int kExitBadCommand = 2;  // the command line cannot be used

// The log's level and file, before anything else writes to it; a file that cannot be opened is
// reported and the game goes on without.
void startLog(nw::Log& log, const nw::AppOptions& o) {
    // A level that parseLogLevel cannot read falls back to Info.
    log.setLevel(nw::parseLogLevel(o.logLevel).value_or(nw::LogLevel::Info));
    // A file named on the command line wins in both modes. Without one, a headless run gets an
    // empty name, which means no file, and a window gets the default path.
    const std::string file = o.logFile ? *o.logFile : (o.headless ? "" : nw::Paths::defaultLogFile());
    std::string error;
    // A failed open leaves its reason in `error`, and that same text later keeps the "log file"
    // line from naming a file that is not in use.
    if (!file.empty() && !log.openFile(file, error)) log.warning(error);
    log.write("Nightwake " NW_VERSION);
    if (!file.empty() && error.empty()) log.write("log file: " + file);
}

// Plays the script to its end on the given engine and turns the result into an exit code. The
// first scene must have been asked for already, since nothing here loads one.
int runHeadless(nw::Engine& engine, const nw::AppOptions& o) {
    nw::ScenarioRunner runner(engine, o.dt, std::cout);
    // With --stats each frame goes through this driver instead of the runner's own step. The game
    // still advances by the simulated dt, while the time noted is the real time the frame took,
    // read from a clock that never jumps back.
    if (o.stats)
        runner.setFrameDriver([&engine](float dt) {
            const auto started = std::chrono::steady_clock::now();
            engine.frame(dt);
            engine.frameBudget().noteFrame(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        });
    const nw::ScenarioResult r = runner.runFile(o.script);
    // Printed before the result is looked at, so a failed scenario shows its figures too.
    if (o.stats) std::cout << "stats: " << engine.frameBudget().summary() << "\n";
    if (!r.ok) {
        std::cerr << "FAILED " << r.message << "\n";
        return kExitFailed;
    }
    std::cout << "scenario passed: " << o.script << "\n";
    return kExitOk;
}

#ifdef NW_HAVE_DEVICE
// The window device's share of the command line.
nw::SdlDeviceOptions deviceOptions(const nw::AppOptions& o) {
    // Designated initialisers have to follow the order in which the struct declares its fields.
    // The two empty callbacks at the end are placeholders: safeArea is set below in the browser
    // build, and main sets loadScene.
    nw::SdlDeviceOptions d{.width = o.width,
                           .height = o.height,
                           .fullscreen = o.fullscreen,
                           .vsync = o.vsync,
                           .quitAfter = o.quitAfter,
                           .captureFile = o.captureFile,
                           .script = o.script,
                           .dt = o.dt,
                           .stats = o.stats,
                           .icon = [] { return nw::media::appIcon(nw::media::kWindowIconSize); },
                           .safeArea = {},
                           .loadScene = {}};
#ifdef __EMSCRIPTEN__
    d.safeArea = &nw::BrowserSafeArea::read;
#endif
    return d;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // The parser writes straight into this object through references, and the scene loader below
    // reads it later, so it is declared before both.
    nw::AppOptions o;
    CLI::App app{
        "Nightwake - a first-person horror escape game.\n"
        "Without --headless the game opens its window. With --headless it plays a scenario\n"
        "script with no window and exits 0 when every expectation held, 1 otherwise.",
        "nightwake"};
    app.add_flag("--headless", o.headless, "Run without a window on the simulated clock (needs --script)");
    app.add_option("--data-dir", o.dataDir, "Folder for the save files (default: $XDG_DATA_HOME/nightwake)");
    app.add_option("--seed", o.seed, "Seed of the random generator (default: 0 headless, random in a window)")
        ->check(nw::kSeedNumber);
    // Both checks have to pass, so 0 and 2 are refused as well as "nan", and the run ends before
    // an engine exists.
    app.add_option("--dt", o.dt, "Frame time of a scenario script in seconds (default: 1/60)")
        ->check(nw::kFiniteNumber & CLI::Range(0.0001f, 1.0f));
    app.add_option("--scene", o.scene, "Start in this scene instead of the boot scene");
    // A script that does not exist is refused while parsing and so ends with code 2, not with the
    // 1 of a failed scenario.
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
    // The flag can only say "no", so it is read into a variable of its own and turned round into
    // o.vsync once parsing is done.
    bool noVsync = false;
    app.add_flag("--no-vsync", noVsync, "Window: do not wait for the display between frames");
    app.add_flag("--stats", o.stats,
                 "Print the video driver and renderer, the time to the first frame (the window cleared)\n"
                 "and to the first with the scene drawn, the median frame rate, peak memory, and the\n"
                 "median and 99th percentile of logic, render and frame time (with --headless: the\n"
                 "time figures only)");
    app.add_option("--ads", o.ads,
                   "Simulated ad SDK: the kinds ready, e.g. banner,video (both ready at once) or\n"
                   "banner,video@3 (the video from 3 s of game time on); kinds: banner, interstitial,\n"
                   "video. Default: nothing ever ready");
    app.add_option("--network", o.network,
                   "Network reachability: on, off or auto (the system's interfaces);\n"
                   "default: off with --headless, auto in a window")
        ->check(CLI::IsMember({"on", "off", "auto"}));
    app.add_option("--log-level", o.logLevel,
                   "Least severe log lines shown: error, warning, info or debug (default: info)")
        ->check(CLI::IsMember({"error", "warning", "info", "debug"}));
    app.add_option("--log-file", o.logFile,
                   "Also write the log to this file, the two before kept as FILE.1 and FILE.2\n"
                   "(default: $XDG_STATE_HOME/nightwake/nightwake.log in a window, none with --headless)");
    app.set_version_flag("--version", "nightwake " NW_VERSION, "Print the version and exit");
    app.footer(
        "Scenario commands: wait S, press NAME, goto NAME, walk-to NAME, touch down|move|up ID X Y,\n"
        "key down|up KEY, mouse down|up|move X Y, expect scene|active|inactive|gone NAME,\n"
        "expect text NAME \"TEXT\", expect file /NAME \"CONTENT\", expect log \"TEXT\",\n"
        "expect color NAME R G B A, expect picture NAME PICTURE, dump.\n"
        "\n"
        "Space saves a screenshot to the data folder as CameraScreenshot.png.\n"
        "\n"
        "Exit codes: 0 success; 1 a scenario expectation failed or the game hit a fatal error;\n"
        "2 the command line cannot be used.");
    // CLI::Success derives from CLI::ParseError, so its handler has to come first; the other way
    // round, --help would end with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // exit() prints the message. The library's own code for the error is dropped in favour of
        // the one that --help promises.
        app.exit(e);
        return kExitBadCommand;
    }
    o.vsync = !noVsync;

    // This rule ties two options together, so it is checked once both are known, and still before
    // anything is created.
    if (o.headless && o.script.empty()) {
        std::cerr << "--headless needs --script FILE\n";
        return kExitBadCommand;
    }

    nw::Engine engine;
    nw::PlatformServices platform;  // after the engine: gone before it, with nothing left calling back
    // The log starts before prepareGame so that whatever the setup reports, its failure included,
    // reaches the chosen level and file.
    startLog(engine.log(), o);
    nw::SetupError error;
    // argc can be 0, in which case there is no program name and a null pointer is passed. On
    // failure the setup picks the exit code itself: 2 for a bad option, 1 for a folder.
    if (!nw::prepareGame(engine, o, argc > 0 ? argv[0] : nullptr, platform, error)) {
        engine.log().error(error.message);
        return error.exitCode;
    }

    if (o.headless) {
        // The scene is loaded before the runner starts, so the script's first command has a scene
        // to work on. The window leaves this step to a callback instead.
        nw::loadFirstScene(engine, o);
        engine.log().write("video: none (headless)");
        return runHeadless(engine, o);
    }
#ifdef NW_HAVE_DEVICE
#ifdef __EMSCRIPTEN__
    // Registered before the game loop is entered; a page that asks earlier gets the empty object.
    nw::exposeToPage(engine);
#endif
    nw::SdlDeviceOptions device = deviceOptions(o);
    // The window shows a frame first; the scene loads behind it, and the clips' samples are made (or
    // read back) beside the scene's start, not in the window's way.
    device.loadScene = [&engine, &o] {
        nw::media::prepareSounds(nw::Paths::defaultCache() + "/sounds", NW_VERSION);
        nw::loadFirstScene(engine, o);
    };
    return nw::runSdlGame(engine, device);
#else
    std::cerr << "this build has no window device; run with --headless --script FILE\n";
    // The options may all be valid, but a build without a window can do nothing with them unless
    // --headless is given, so this counts as an unusable command.
    return kExitBadCommand;
#endif
}
