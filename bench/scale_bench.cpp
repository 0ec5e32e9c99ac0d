// How the per-frame costs grow with the size of a scene: thinking components, solid boxes a character
// moves among, trigger volumes a step tests, and lights the window draws with. Each is run at several
// sizes, so a cost that grows with the scene (rather than with what is near the player) shows as a
// line rising with the argument.
//   scale_bench                          (the lights need an X display: DISPLAY=:N, Xvfb will do)
// Targets: a move among 10,000 solids <= 50 us, a trigger step among 10,000 volumes <= 50 us.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/Scenes.hpp"
#include "engine/Engine.hpp"

#ifdef NW_SCALE_LIGHTS
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/sdl/GlRenderer.hpp"
#include "engine/sdl/SdlSession.hpp"
#include "engine/sdl/SdlWindow.hpp"
#endif

namespace {

class Tick final : public nw::Component {
public:
    int n = 0;
    void update() override { ++n; }
};

void perItem(benchmark::State& state, const char* name) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One frame of a scene of N thinking components.
void BM_Components(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    nw::Engine engine;
    engine.log().setSink({});
    engine.registerScene("Bench", [count](nw::Scene& s) {
        for (int i = 0; i < count; ++i) s.createObject("o").addComponent<Tick>();
    });
    engine.loadSceneNow("Bench");
    engine.frame(1.0f / 60.0f);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    perItem(state, "per_component");
}
BENCHMARK(BM_Components)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A floor of N pillars, 1.5 m apart, so a larger count is a larger house, not a denser one.
void pillars(nw::Scene& s, int count, bool triggers) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    nw::GameObject& floor = s.createObject("floor");
    floor.addComponent<nw::BoxCollider>().size = {side * 1.5f + 10.0f, 1.0f, side * 1.5f + 10.0f};
    floor.transform().setLocalPosition({side * 0.75f, -0.5f, side * 0.75f});
    for (int i = 0; i < count; ++i) {
        nw::GameObject& o = s.createObject(triggers ? "volume" : "pillar");
        o.transform().setLocalPosition(
            {static_cast<float>(i % side) * 1.5f, 1.0f, static_cast<float>(i / side) * 1.5f});
        auto& box = o.addComponent<nw::BoxCollider>();
        box.isTrigger = triggers;
        box.size = {0.4f, 2.0f, 0.4f};
    }
}

// One walking move (a frame's worth at 1.5 m/s, falling onto the floor) of a character among N solids.
void BM_MoveAmongSolids(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    nw::Engine engine;
    engine.log().setSink({});
    nw::Ref<nw::CharacterController> cc;
    engine.registerScene("Bench", [&](nw::Scene& s) {
        pillars(s, count, false);
        nw::GameObject& p = s.createObject("player");
        p.transform().setLocalPosition({0.75f, 0.0f, 0.75f});  // between the first pillars
        cc = nw::Ref<nw::CharacterController>(p.addComponent<nw::CharacterController>());
    });
    engine.loadSceneNow("Bench");
    engine.frame(1.0f / 60.0f);
    nw::Transform& t = cc->transform();
    long blocked = 0;
    for (auto _ : state) {
        const glm::vec3 before = t.position();
        cc->move({0.025f, -0.01f, 0.0f});
        // Walk the row between two lines of pillars, and start again at its end.
        if (t.position().x == before.x) ++blocked;
        if (t.position().x > 20.0f) t.setPosition({0.75f, 0.0f, 0.75f});
    }
    state.counters["blocked_moves"] = static_cast<double>(blocked);
}
BENCHMARK(BM_MoveAmongSolids)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One physics step with N trigger volumes and one player walking through them (it enters and
// leaves volumes as it goes, so the step also delivers events).
void BM_TriggerStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    nw::Engine engine;
    engine.log().setSink({});
    nw::Ref<nw::GameObject> player;
    engine.registerScene("Bench", [&](nw::Scene& s) {
        pillars(s, count, true);
        nw::GameObject& p = s.createObject("player");
        p.setTag("Player");
        p.addComponent<nw::CharacterController>();
        player = nw::Ref<nw::GameObject>(p);
    });
    engine.loadSceneNow("Bench");
    nw::Scene& scene = *engine.scene();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.05f;
        if (x > 20.0f) x = 0.0f;
        player->transform().setPosition({x, 0.0f, 1.5f});
        scene.runPhysicsStep(nw::Engine::kFixedStep);
    }
}
BENCHMARK(BM_TriggerStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

#ifdef NW_SCALE_LIGHTS
// One drawn frame of the lit house at 1280x720 with N more point lights spread over it, waited for
// to the last pixel (glFinish), in a real X11 window.
// One window for every size: SDL started once per process, as the game does.
struct LightsWindow {
    nw::SdlSession session;
    nw::SdlWindow window;
    std::string error;
    LightsWindow() {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (!session.start(error) || !window.open("scale_bench", {1280, 720}, false, false, error)) return;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string(driver) != "x11") error = "not on the x11 video driver: no figures";
    }
};

void BM_Lights(benchmark::State& state) {
    static LightsWindow lights;
    if (!lights.error.empty()) return state.SkipWithError(("no window: " + lights.error).c_str());
    std::string error;
    nw::Engine engine;
    engine.log().setSink({});
    const int extra = static_cast<int>(state.range(0));
    engine.registerScene("House", [extra](nw::Scene& s) {
        nw::buildHouseScene(s);
        for (int i = 0; i < extra; ++i) {
            nw::GameObject& o = s.createObject("extra light");
            o.transform().setLocalPosition(
                {static_cast<float>(i % 8) * 1.5f - 6.0f, 2.2f, static_cast<float>(i / 8 % 8) * 1.5f - 6.0f});
            auto& l = o.addComponent<nw::Light>();
            l.range = 4.0f;
            l.intensity = 0.5f;
        }
    });
    engine.loadSceneNow("House");
    nw::GlRenderer renderer(engine);
    if (!renderer.create("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error))
        return state.SkipWithError(error.c_str());
    engine.screen() = {1280, 720};
    for (int i = 0; i < 10; ++i) renderer.render(*engine.scene());  // shaders, uploads
    glFinish();
    for (auto _ : state) {
        renderer.render(*engine.scene());
        glFinish();
    }
    state.SetLabel(std::string("x11, ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_Lights)->UseRealTime()->Arg(0)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
