#pragma once
// Orders one pass's shapes into as few draws as the GPU state allows. Under the software renderer each
// draw and each program switch costs the main thread more than the pixels of a small shape, so shapes
// that share a program, a surface picture and a light list are drawn together, one instanced draw per
// unit shape. Regrouping all of them at once would draw far shapes before near ones and light pixels
// that are then hidden (a third more fragment work in the lit house), so they are grouped inside bands of
// distance from the eye, the bands nearest first; inside a draw the shapes keep the order they came in.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/Render.hpp"

namespace nw {

class DrawBatcher final {
public:
    static constexpr int kMaxLights = 6;  // per shape

    struct State {  // what every shape of one draw shares
        int lightCount = 0;
        int shadowSlot = -1;  // which of `lights` has the shadow map; -1: none
        std::array<int, kMaxLights> lights{};
        unsigned texture = 0;
        bool operator==(const State&) const = default;
        bool sameProgram(const State& o) const {
            return lightCount == o.lightCount && (shadowSlot >= 0) == (o.shadowSlot >= 0);
        }
    };
    struct Entry {
        State state;
        MeshRenderer::Shape shape = MeshRenderer::Shape::Box;
        int band = 0;  // nearer bands draw first (see bandOf)
    };
    // The band of a distance from the eye: one for the first kBandMetres * 2, then each twice as deep.
    static constexpr float kBandMetres = 2.0f;
    static int bandOf(float eyeDistance);
    struct Run {  // one draw: order()[first .. first + count) of the entries
        std::size_t first = 0, count = 0;
    };

    // Opaque shapes: band by band; inside a band each program's shapes together, inside that each
    // state's, inside that each unit shape's; every group in the order of its first entry.
    void group(std::span<const Entry> entries);
    // Blended shapes: drawn exactly in the order given; only neighbours that share everything merge.
    void keepOrder(std::span<const Entry> entries);

    const std::vector<std::size_t>& order() const { return order_; }  // entry indices, in drawing order
    const std::vector<Run>& runs() const { return runs_; }

private:
    void splitRuns(std::span<const Entry> entries);

    std::vector<std::size_t> order_;
    std::vector<Run> runs_;
    struct Rank {
        std::size_t program, state, shape;
    };
    std::vector<Rank> ranks_;
    std::vector<Entry> seen_;  // scratch: the first entry of each group found so far
};

}  // namespace nw
