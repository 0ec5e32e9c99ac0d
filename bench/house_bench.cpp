// Costs of the shared house: building it into a scene (every scene load pays this), and one frame of
// the player walking in it (the character controller against every wall, step and door).
#include <benchmark/benchmark.h>

#include "content/Scenes.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"

namespace {

void BM_HouseSceneLoad(benchmark::State& state) {
    nw::Engine engine;
    engine.log().setSink({});
    engine.registerScene("House", nw::buildHouseScene);
    for (auto _ : state) engine.loadSceneNow("House");
    state.counters["objects"] = static_cast<double>(engine.scene()->objects().size());
}
BENCHMARK(BM_HouseSceneLoad)->Unit(benchmark::kMillisecond);

// The stick held forward: the player walks into the bedroom wall and slides along it every frame.
void BM_HouseFrameWalking(benchmark::State& state) {
    nw::Engine engine;
    engine.log().setSink({});
    engine.registerScene("House", nw::buildHouseScene);
    engine.loadSceneNow("House");
    engine.frame(1.0f / 60.0f);
    nw::InputEvent down;
    down.kind = nw::InputEvent::Kind::PointerDown;
    down.pointerId = 0;
    down.position = {200.0f, 200.0f};
    engine.input().push(down);
    nw::InputEvent move = down;
    move.kind = nw::InputEvent::Kind::PointerMove;
    move.position = {230.0f, 300.0f};
    engine.input().push(move);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
}
BENCHMARK(BM_HouseFrameWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
