// Random play: runs the real game headless from every scene, with random touches, mouse moves, keys,
// presses of whichever buttons are live, walks and waits, each run from its own seed and its own
// random save files. Every action is written, as it is taken, to a scenario script next to a copy of
// the starting save files (NAME.nws and NAME.d/, the layout of tests/scenarios), so a run that
// crashes, trips a sanitizer or leaves a NaN in the world can be replayed exactly:
//   nightwake --headless --data-dir COPY_OF_NAME.d ARGS_OF_ITS_FIRST_LINE --script NAME.nws
// Scripts of clean runs are deleted (unless --keep); exit 1 when any run failed.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.hpp"
#include "app/PlatformServices.hpp"
#include "engine/Engine.hpp"
#include "engine/Ui.hpp"
#include "engine/headless/ScenarioRunner.hpp"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kScenes = {
    "Boot",    "Language", "Menu",          "More",       "Scene_1", "Scene_2",    "Scene_3",
    "Scene_4", "Scene_5",  "Survival_Menu", "Survival_1", "House",   "HouseNight", "DeviceTest"};
const std::vector<std::string> kKeys = {"w", "a", "s", "d", "up", "down", "left", "right", "space", "escape"};
const std::vector<std::string> kAds = {"", "banner", "banner,video", "banner,interstitial,video@3",
                                       "video@1"};

// The save files a run starts from: none (a first launch), valid ones at any chapter, and broken ones.
std::vector<std::pair<std::string, std::string>> randomSaves(std::mt19937_64& rng) {
    const std::vector<std::string> saves = {"",
                                            "0#SAVE-VALUE#0",
                                            "1#SAVE-VALUE#0",
                                            "0#SAVE-VALUE#1",
                                            "1#SAVE-VALUE#2",
                                            "0#SAVE-VALUE#3",
                                            "1#SAVE-VALUE#4",
                                            "0#SAVE-VALUE#9",
                                            "7#SAVE-VALUE#-1",
                                            "junk",
                                            "\xEF\xBB\xBF"
                                            "0#SAVE-VALUE#1"};
    std::vector<std::pair<std::string, std::string>> files;
    const std::string& save = saves[rng() % saves.size()];
    if (!save.empty()) files.emplace_back("save.txt", save);
    if (rng() % 4 != 0) files.emplace_back("survival.txt", std::to_string(rng() % 4) + "#SAVE-VALUE#0");
    if (rng() % 4 != 0)
        files.emplace_back("notes.txt", "0#SAVE-VALUE#1#SAVE-VALUE#0#SAVE-VALUE#0#SAVE-VALUE#1");
    return files;
}

std::vector<std::string> liveButtons(const nw::Scene& scene) {
    std::vector<std::string> out;
    for (const auto& o : scene.objects()) {
        const nw::Button* b = o->getComponent<nw::Button>();
        // Only a name whose first live holder is this button: the script's press finds it the same way.
        if (b && b->isActiveAndEnabled() && b->interactable && scene.findActive(o->name()) == o.get())
            out.push_back(o->name());
    }
    return out;
}

// One random command, as a script line.
std::string randomCommand(std::mt19937_64& rng, nw::Engine& engine, bool& touching, bool& mouseDown) {
    const nw::Scene& scene = *engine.scene();
    auto pick = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto coord = [&](int extent) {
        return std::to_string(std::uniform_int_distribution<int>(-20, extent + 20)(rng));
    };
    const int w = engine.screen().width, h = engine.screen().height;
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 30) {
        const auto buttons = liveButtons(scene);
        if (!buttons.empty()) return "press " + buttons[rng() % buttons.size()];
    }
    if (roll < 50) {
        const char* phase = !touching ? "down" : pick(0.2) ? "up" : "move";
        touching = std::string(phase) != "up";
        return std::string("touch ") + phase + " " + std::to_string(rng() % 2) + " " + coord(w) + " " +
               coord(h);
    }
    if (roll < 60) {
        const char* phase = !mouseDown ? (pick(0.5) ? "down" : "move") : pick(0.3) ? "up" : "move";
        if (std::string(phase) == "down") mouseDown = true;
        if (std::string(phase) == "up") mouseDown = false;
        return std::string("mouse ") + phase + " " + coord(w) + " " + coord(h);
    }
    if (roll < 75) return std::string("key ") + (pick(0.6) ? "down " : "up ") + kKeys[rng() % kKeys.size()];
    if (roll < 80 && scene.findWithTag("Player") && !scene.objects().empty()) {
        const auto& o = scene.objects()[rng() % scene.objects().size()];
        // goto, not walk-to: a walk the house refuses halfway has moved the player, and the script
        // would not replay it; keys and the stick do the walking.
        if (o->name().find_first_of(" \t\"#") == std::string::npos) return "goto " + o->name();
    }
    std::ostringstream wait;
    wait << "wait " << std::uniform_real_distribution<double>(0.02, 2.0)(rng);
    return wait.str();
}

struct RunResult {
    bool ok = true;
    double simulated = 0;
    std::string why;
};

RunResult runOnce(std::uint64_t seed, double seconds, const fs::path& out, bool keep) {
    std::mt19937_64 rng(seed);
    const std::string scene = kScenes[seed % kScenes.size()];
    const float dts[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.25f};
    const float dt = dts[rng() % 4];
    const std::string ads = kAds[rng() % kAds.size()];

    const std::string name = "monkey-" + std::to_string(seed);
    const fs::path seedDir = out / (name + ".d"), dataDir = out / (name + ".data");
    fs::remove_all(seedDir);
    fs::remove_all(dataDir);
    fs::create_directories(seedDir);
    fs::create_directories(dataDir);
    for (const auto& [file, content] : randomSaves(rng)) {
        std::ofstream(seedDir / file, std::ios::binary) << content;
        std::ofstream(dataDir / file, std::ios::binary) << content;
    }
    std::ostringstream head;
    head << "#! --scene " << scene << " --seed " << seed << " --dt " << dt
         << (ads.empty() ? "" : " --ads " + ads) << "\n# random play, seed " << seed << "\n";
    std::ofstream script(out / (name + ".nws"));
    script << head.str() << std::flush;

    nw::AppOptions o;
    o.headless = true;
    o.dataDir = dataDir.string();
    o.seed = seed;
    o.dt = dt;
    o.scene = scene;
    o.ads = ads;
    RunResult result;
    {
        nw::Engine engine;
        engine.log().setSink({});
        nw::PlatformServices platform;
        nw::SetupError error;
        if (!nw::setupGame(engine, o, nullptr, platform, error)) return {false, 0, "setup: " + error.message};
        std::ostringstream dumps;
        nw::ScenarioRunner runner(engine, dt, dumps);
        bool touching = false, mouseDown = false;
        const double start = engine.time().time();
        while (engine.time().time() - start < seconds) {
            const std::string line = randomCommand(rng, engine, touching, mouseDown);
            const auto at = script.tellp();
            script << line << "\n" << std::flush;  // on disk before it runs: a crash keeps it
            const nw::ScenarioResult r = runner.runText(line + "\n", name + ".nws");
            if (r.ok) continue;
            // A world gone NaN is a fault; a refused command had no effect and becomes a comment (its
            // first letter turned into '#'), so the script replays.
            if (r.message.find("not a number") != std::string::npos) {
                result = {false, 0, r.message};
                break;
            }
            script.seekp(at);
            script << '#';
            script.seekp(0, std::ios::end);
            script << "# refused: " << r.message << "\n" << std::flush;
        }
        result.simulated = engine.time().time() - start;
    }
    fs::remove_all(dataDir);
    if (result.ok && !keep) {
        script.close();
        fs::remove(out / (name + ".nws"));
        fs::remove_all(seedDir);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::uint64_t firstSeed = 1;
    double seconds = 120;
    std::string out = "monkey-runs";
    CLI::App app{"Random play across every scene; failing runs are kept as replayable scenario scripts."};
    app.add_option("--runs", runs, "Number of runs (default 10)")->check(CLI::Range(1, 1000000));
    app.add_option("--first-seed", firstSeed, "Seed of the first run; run i uses first-seed + i (default 1)");
    app.add_option("--seconds", seconds, "Simulated seconds per run (default 120)")
        ->check(CLI::Range(1.0, 86400.0));
    app.add_option("--out", out, "Folder for the scripts of failing runs (default monkey-runs)");
    bool keep = false;
    app.add_flag("--keep", keep, "Keep the scripts of clean runs too");
    CLI11_PARSE(app, argc, argv);

    fs::create_directories(out);
    int failed = 0;
    double simulated = 0;
    for (int i = 0; i < runs; ++i) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        const RunResult r = runOnce(seed, seconds, out, keep);
        simulated += r.simulated;
        if (!r.ok) {
            ++failed;
            std::cout << "monkey: run " << seed << " FAILED: " << r.why << " (script: " << out << "/monkey-"
                      << seed << ".nws)\n";
        }
    }
    std::cout << "monkey: " << runs << " runs, " << simulated / 3600.0 << " simulated hours, " << failed
              << " failed\n";
    return failed ? 1 : 0;
}
