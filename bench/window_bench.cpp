// The real window under Mesa's software renderer in a virtual display: time from process start to the
// first presented frame, the median frame rate at 1280x720 in the house, and peak memory, each beside
// the same figures of the floor program (a bare SDL2 + OpenGL ES window) started in the same
// iteration, so the ratios compare runs on one machine under one load.
// Each iteration starts the floor and then the game afresh; the iteration time is the game's start-up
// to its first frame with the scene drawn.
// The X11 driver is forced: a run that ends on any other driver (an off-screen one draws nothing
// anyone sees, far faster) is refused, not reported.
//   window_bench [--benchmark_repetitions=N]      (needs Xvfb; NW_GAME and NW_FLOOR override the paths)
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef NW_FLOOR_PATH
#define NW_FLOOR_PATH "floor_window"  // a build without the window device: give NW_FLOOR
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstFrameSeconds = -1, medianFps = 0, peakRssMb = 0;
    // The first frame with the scene drawn; a program that prints no such line drew it first.
    double firstSceneFrameSeconds = -1;
    std::string videoDriver, renderer;
    bool finished = false;  // the closing figures were printed
};

// Xvfb on a display it picks itself, for the whole program.
class VirtualDisplay final {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buf[32] = {};
        const ssize_t n = read(fds[0], buf, sizeof buf - 1);
        close(fds[0]);
        if (n > 0) display_ = ":" + std::string(buf, static_cast<std::size_t>(n - 1));
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

std::string programPath(const char* variable, const char* built) {
    if (const char* p = std::getenv(variable)) return p;
    return built;
}

// Runs a program that prints the game's "stats:" lines, on the display, and reads its figures.
Run play(const std::string& display, const std::vector<std::string>& command) {
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);  // never SDL's quiet fall-back to an off-screen driver
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[512];
    while (in && std::fgets(line, sizeof line, in)) {
        std::string s = line;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        if (s.rfind("stats: video=", 0) == 0) {
            const auto space = s.find(' ', 13);
            run.videoDriver = s.substr(13, space == std::string::npos ? std::string::npos : space - 13);
            const auto r = s.find("renderer=");
            if (r != std::string::npos) run.renderer = s.substr(r + 9);
        }
        const double now = std::chrono::duration<double>(Clock::now() - started).count();
        if (s.rfind("stats: first-frame-ms=", 0) == 0 && run.firstFrameSeconds < 0)
            run.firstFrameSeconds = now;
        if (s.rfind("stats: first-scene-frame-ms=", 0) == 0 && run.firstSceneFrameSeconds < 0)
            run.firstSceneFrameSeconds = now;
        if (s.find("stats: frames=") != std::string::npos &&
            std::sscanf(s.c_str(), "stats: frames=%*d median-fps=%lf peak-rss-mb=%lf", &run.medianFps,
                        &run.peakRssMb) == 2)
            run.finished = true;
    }
    if (in) std::fclose(in);
    waitpid(pid, nullptr, 0);
    if (run.firstSceneFrameSeconds < 0) run.firstSceneFrameSeconds = run.firstFrameSeconds;
    return run;
}

Run playGame(const std::string& display, const std::string& scene, double seconds) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("nw-bench-" + std::to_string(getpid()))).string();
    const Run run = play(display, {programPath("NW_GAME", NW_GAME_PATH), "--data-dir", data, "--scene", scene,
                                   "--quit-after", std::to_string(seconds), "--no-vsync", "--stats"});
    std::filesystem::remove_all(data);
    return run;
}

Run playFloor(const std::string& display, double seconds) {
    return play(display, {programPath("NW_FLOOR", NW_FLOOR_PATH), "--quit-after", std::to_string(seconds)});
}

// Why a run's figures cannot stand, or empty when they can.
std::string refusal(const Run& run, const char* who) {
    if (run.firstFrameSeconds < 0) return std::string(who) + " showed no frame";
    if (run.videoDriver != "x11")
        return std::string(who) + " ran on the video driver '" + run.videoDriver + "', not x11: no figures";
    if (!run.finished) return std::string(who) + " did not print its closing figures";
    return {};
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ratio(double a, double b) {
    return b > 0 ? a / b : 0.0;
}

void BM_Window(benchmark::State& state, const char* scene) {
    static VirtualDisplay display;
    if (display.name().empty()) return state.SkipWithError("Xvfb did not start");
    constexpr double kSeconds = 6.0;
    std::vector<double> fps, start, sceneStart, floorFps, floorStart;
    double rss = 0, floorRss = 0;
    std::string renderer;
    for (auto _ : state) {
        const Run floor = playFloor(display.name(), kSeconds);
        if (const std::string why = refusal(floor, "the floor program"); !why.empty())
            return state.SkipWithError(why.c_str());
        const Run run = playGame(display.name(), scene, kSeconds);
        if (const std::string why = refusal(run, "the game"); !why.empty())
            return state.SkipWithError(why.c_str());
        state.SetIterationTime(run.firstSceneFrameSeconds);
        start.push_back(run.firstFrameSeconds * 1000.0);
        sceneStart.push_back(run.firstSceneFrameSeconds * 1000.0);
        fps.push_back(run.medianFps);
        rss = std::max(rss, run.peakRssMb);
        floorStart.push_back(floor.firstFrameSeconds * 1000.0);
        floorFps.push_back(floor.medianFps);
        floorRss = std::max(floorRss, floor.peakRssMb);
        renderer = run.renderer;
    }
    state.counters["first_frame_ms"] = median(start);
    state.counters["first_scene_frame_ms"] = median(sceneStart);
    state.counters["median_fps"] = median(fps);
    state.counters["peak_rss_mb"] = rss;
    state.counters["floor_first_frame_ms"] = median(floorStart);
    state.counters["floor_fps"] = median(floorFps);
    state.counters["floor_rss_mb"] = floorRss;
    state.counters["first_frame_x_floor"] = ratio(median(start), median(floorStart));
    state.counters["first_scene_frame_x_floor"] = ratio(median(sceneStart), median(floorStart));
    state.counters["fps_x_floor"] = ratio(median(fps), median(floorFps));
    state.counters["rss_x_floor"] = ratio(rss, floorRss);
    state.SetLabel("x11, " + renderer);
}
// The dark house by flashlight, and the house with every room light on.
BENCHMARK_CAPTURE(BM_Window, house_night, "HouseNight")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Window, house_lit, "House")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
