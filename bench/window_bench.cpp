// The real window under Mesa's software renderer in a virtual display: time from process start to the
// first presented frame, the median frame rate at 1280x720 in the dark house, and peak memory.
// Each iteration starts the game afresh; the iteration time is the start-up time.
//   window_bench [--benchmark_repetitions=N]      (needs Xvfb; NW_GAME overrides the game's path)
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

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstFrameSeconds = -1, medianFps = 0, peakRssMb = 0;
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
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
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

std::string gamePath() {
    if (const char* p = std::getenv("NW_GAME")) return p;
    return NW_GAME_PATH;
}

Run play(const std::string& display, const std::string& scene, double seconds) {
    Run run;
    const std::string data = (std::filesystem::temp_directory_path() / ("nw-bench-" + std::to_string(getpid()))).string();
    int out[2];
    if (pipe(out) != 0) return run;
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string game = gamePath(), quit = std::to_string(seconds);
        execl(game.c_str(), game.c_str(), "--data-dir", data.c_str(), "--scene", scene.c_str(), "--quit-after",
              quit.c_str(), "--no-vsync", "--stats", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[512];
    while (in && std::fgets(line, sizeof line, in)) {
        const std::string s = line;
        if (s.find("stats: first-frame") != std::string::npos && run.firstFrameSeconds < 0)
            run.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - started).count();
        if (s.find("stats: frames=") != std::string::npos)
            std::sscanf(s.c_str(), "stats: frames=%*d median-fps=%lf peak-rss-mb=%lf", &run.medianFps, &run.peakRssMb);
    }
    if (in) std::fclose(in);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(data);
    return run;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_WindowHouseNight(benchmark::State& state) {
    static VirtualDisplay display;
    if (display.name().empty()) return state.SkipWithError("Xvfb did not start");
    std::vector<double> fps, rss;
    for (auto _ : state) {
        const Run run = play(display.name(), "HouseNight", 6.0);
        if (run.firstFrameSeconds < 0) return state.SkipWithError("the game showed no frame");
        state.SetIterationTime(run.firstFrameSeconds);
        fps.push_back(run.medianFps);
        rss.push_back(run.peakRssMb);
    }
    state.counters["median_fps"] = median(fps);
    state.counters["peak_rss_mb"] = *std::max_element(rss.begin(), rss.end());
}
BENCHMARK(BM_WindowHouseNight)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
