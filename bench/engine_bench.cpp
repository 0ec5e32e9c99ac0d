// Per-frame costs of the engine: update dispatch and trigger detection.
#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"

namespace {

// The update is almost free, so the time of a frame full of these is nearly all the engine's own
// dispatch cost.
class Tick final : public nw::Component {
public:
    int n = 0;
    void update() override { ++n; }
};

// One frame of a scene holding 10,000 trivial thinking components. Reported per component.
void BM_UpdateDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    nw::Engine engine;
    engine.log().setSink({});
    engine.registerScene("Bench", [count](nw::Scene& s) {
        for (int i = 0; i < count; ++i) s.createObject("o").addComponent<Tick>();
    });
    engine.loadSceneNow("Bench");
    engine.frame(1.0f / 60.0f);  // start-ups
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    // An inverted rate, time divided by count times iterations: a 50 us frame of 10,000 components
    // reads as 5 ns each.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One physics step with 1,000 trigger volumes and one moving player.
void BM_PhysicsStepTriggers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    nw::Engine engine;
    engine.log().setSink({});
    nw::Ref<nw::GameObject> player;
    engine.registerScene("Bench", [&](nw::Scene& s) {
        for (int i = 0; i < count; ++i) {
            nw::GameObject& v = s.createObject("volume");
            // A grid 40 columns wide, 2 apart: volume 205 is column 5 of row 5, at x 10, z 10, on
            // the line the player walks.
            v.transform().setLocalPosition({static_cast<float>(i % 40) * 2.0f, 1.0f, static_cast<float>(i / 40) * 2.0f});
            auto& box = v.addComponent<nw::BoxCollider>();
            box.isTrigger = true;
            box.size = {1.5f, 2.0f, 1.5f};
        }
        nw::GameObject& p = s.createObject("player");
        p.setTag("Player");
        p.addComponent<nw::CharacterController>();
        // Kept for the timed loop, which moves the player; the scene has to be loaded before it is
        // dereferenced.
        player = nw::Ref<nw::GameObject>(p);
    });
    engine.loadSceneNow("Bench");
    nw::Scene& scene = *engine.scene();
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.05f;
        // Wraps just past the last column, at x 78, so the player goes on meeting volumes.
        if (x > 80.0f) x = 0.0f;
        player->transform().setPosition({x, 0.0f, 10.0f});
        // Called directly instead of through engine.frame, to keep the rest of a frame out of the
        // figure.
        scene.runPhysicsStep(nw::Engine::kFixedStep);
    }
}
BENCHMARK(BM_PhysicsStepTriggers)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
