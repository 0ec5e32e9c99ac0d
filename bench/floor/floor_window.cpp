// The floor the game is measured against: a bare SDL2 window with an OpenGL ES 3.0 context, the same
// attributes the game asks for, clearing and presenting each frame. It prints the game's --stats
// lines, so window_bench reads both the same way.
//   floor_window [--quit-after S]
#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUpFrames = 10;  // as the game: left out of the frame-rate figure

// How long this process has existed, counted the way the game counts it.
double processAgeSeconds() {
    // Field 22 of the stat line is the start time in clock ticks since boot. The command name in
    // field 2 may itself hold spaces or parentheses, so counting starts at field 3, after the last
    // ')'.
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    const auto close = stat.rfind(')');
    // With no readable stat line the age is -1, which main prints as -1000 ms.
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    // Boot time also counts suspended time, as the start tick does. At 100 ticks a second, a start
    // of 512345 is 5123.45 s; read at 5123.70 s, the age is 0.25 s.
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

}  // namespace

int main(int argc, char** argv) {
    double quitAfter = 6.0;
    // The bound leaves room for a value, so a trailing --quit-after is ignored and the default
    // stays.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--quit-after") == 0) quitAfter = std::atof(argv[i + 1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no window or OpenGL ES 3.0: %s\n", SDL_GetError());
        return 1;
    }
    // No waiting for the display, or the median would show its refresh rate. This acts on the
    // current context, so it follows the context's creation.
    SDL_GL_SetSwapInterval(0);
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::printf("stats: video=%s renderer=%s\n", driver ? driver : "none", renderer ? renderer : "unknown");
    std::fflush(stdout);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 started = SDL_GetPerformanceCounter();
    Uint64 last = started;
    std::vector<double> frames;
    bool quit = false;
    while (!quit && static_cast<double>(SDL_GetPerformanceCounter() - started) / frequency < quitAfter) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        int w = 0, h = 0;
        // Asked anew each frame: the window can be resized, and on a high-DPI display its pixels
        // outnumber its window units.
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (frames.empty()) {
            std::printf("stats: first-frame-ms=%ld\n", static_cast<long>(processAgeSeconds() * 1000.0));
            // Flushed at once because window_bench times this line by its arrival, and output to a
            // pipe would otherwise sit in the buffer.
            std::fflush(stdout);
        }
        frames.push_back(static_cast<double>(now - last) / frequency);
        last = now;
    }
    // A run of only 4 frames skips all 4, leaving steady empty and the median at 0.
    std::vector<double> steady(frames.begin() + std::min<std::size_t>(kWarmUpFrames, frames.size()),
                               frames.end());
    double medianFps = 0.0;
    if (!steady.empty()) {
        // Only the middle element needs its place. Of 2, 4, 8 and 10 ms it picks 8 ms, giving 125
        // fps.
        std::nth_element(steady.begin(), steady.begin() + steady.size() / 2, steady.end());
        medianFps = 1.0 / std::max(1e-9, steady[steady.size() / 2]);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 51200 prints as 50. window_bench scans this exact
    // wording.
    std::printf("stats: frames=%zu median-fps=%g peak-rss-mb=%g\n", frames.size(), medianFps,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
