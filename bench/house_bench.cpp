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

// The stick held forward and aside: the player walks into the bedroom wall, slides along it, and from
// about 4 s on presses into a corner (metres_per_frame shows how little it then moves).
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
    const nw::GameObject* player = engine.scene()->findWithTag("Player");
    if (!player) return state.SkipWithError("the house has no player");
    double walked = 0.0;
    for (auto _ : state) {
        const glm::vec3 before = player->transform().position();
        engine.frame(1.0f / 60.0f);
        walked += glm::length(player->transform().position() - before);
    }
    state.counters["metres_per_frame"] = walked / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HouseFrameWalking)->Unit(benchmark::kMicrosecond);

// The player walks to and fro across the bedroom, the stick turned about every 1.5 s: most frames
// walk, some meet a wall. Target: <= 15 us a frame.
void BM_HouseFrameWalkingAcross(benchmark::State& state) {
    nw::Engine engine;
    engine.log().setSink({});
    engine.registerScene("House", nw::buildHouseScene);
    engine.loadSceneNow("House");
    engine.frame(1.0f / 60.0f);
    nw::InputEvent stick;
    stick.kind = nw::InputEvent::Kind::PointerDown;
    stick.pointerId = 0;
    stick.position = {200.0f, 200.0f};
    engine.input().push(stick);
    stick.kind = nw::InputEvent::Kind::PointerMove;
    const nw::GameObject* player = engine.scene()->findWithTag("Player");
    if (!player) return state.SkipWithError("the house has no player");
    double walked = 0.0;
    long frame = 0;
    for (auto _ : state) {
        if (frame++ % 90 == 0) {
            stick.position.y = stick.position.y > 200.0f ? 100.0f : 300.0f;
            engine.input().push(stick);
        }
        const glm::vec3 before = player->transform().position();
        engine.frame(1.0f / 60.0f);
        walked += glm::length(player->transform().position() - before);
    }
    state.counters["metres_per_frame"] = walked / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HouseFrameWalkingAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
