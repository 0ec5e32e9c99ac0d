// The world pass's grouping of shapes into draws, without a GPU: every shape drawn exactly once, each
// draw's shapes sharing everything a draw binds once, and the order that the depth test (opaque) or the
// blending (glass) relies on kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/sdl/DrawBatcher.hpp"

namespace nw {
namespace {

using Shape = MeshRenderer::Shape;
using Entry = DrawBatcher::Entry;

DrawBatcher::State state(int lightCount, unsigned texture, int shadowSlot = -1, int firstLight = 0) {
    DrawBatcher::State s;
    s.lightCount = lightCount;
    s.shadowSlot = shadowSlot;
    s.texture = texture;
    for (int k = 0; k < lightCount; ++k) s.lights[static_cast<std::size_t>(k)] = firstLight + k;
    return s;
}

// Every entry once; each run's entries alike; returns the runs as lists of entry indices.
std::vector<std::vector<std::size_t>> checkedRuns(const DrawBatcher& b, const std::vector<Entry>& entries) {
    std::vector<std::size_t> sorted = b.order();
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> all(entries.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    EXPECT_EQ(sorted, all) << "a shape lost or drawn twice";
    std::vector<std::vector<std::size_t>> runs;
    std::size_t next = 0;
    for (const DrawBatcher::Run& run : b.runs()) {
        EXPECT_EQ(run.first, next) << "runs must tile the order";
        EXPECT_GT(run.count, 0u);
        next = run.first + run.count;
        std::vector<std::size_t> members(b.order().begin() + static_cast<std::ptrdiff_t>(run.first),
                                         b.order().begin() + static_cast<std::ptrdiff_t>(next));
        for (std::size_t m : members) {
            EXPECT_EQ(entries[m].state, entries[members[0]].state);
            EXPECT_EQ(entries[m].shape, entries[members[0]].shape);
        }
        runs.push_back(members);
    }
    EXPECT_EQ(next, entries.size());
    return runs;
}

TEST(DrawBatcherTest, OpaqueShapesGroupIntoOneDrawPerStateAndShapeKeepingTheirOrderInside) {
    // Shapes nearest first, as the world pass hands them over: interleaved states and shapes.
    const std::vector<Entry> entries = {
        {state(1, 7), Shape::Box},    {state(0, 7), Shape::Box},      {state(1, 7), Shape::Cylinder},
        {state(1, 7), Shape::Box},    {state(1, 9), Shape::Box},      {state(0, 7), Shape::Box},
        {state(1, 7, 0), Shape::Box}, {state(1, 7), Shape::Box},      {state(1, 7, -1, 3), Shape::Box},
        {state(1, 7, 0), Shape::Box}, {state(1, 7), Shape::Cylinder},
    };
    DrawBatcher b;
    b.group(entries);
    const auto runs = checkedRuns(b, entries);
    // Distinct (state, shape) pairs: (1,7)box, (0,7)box, (1,7)cyl, (1,9)box, (1,7,shadow)box, (1,7,light
    // 3)box.
    EXPECT_EQ(runs.size(), 6u);
    for (const auto& run : runs)
        EXPECT_TRUE(std::is_sorted(run.begin(), run.end())) << "nearest first inside";
    // The first program (one light, no shadow) draws all its states before another program starts, and the
    // group of the nearest shape comes first.
    EXPECT_EQ(runs.front().front(), 0u);
    int programChanges = 0;
    for (std::size_t r = 1; r < runs.size(); ++r)
        programChanges += !entries[runs[r].front()].state.sameProgram(entries[runs[r - 1].front()].state);
    EXPECT_EQ(programChanges, 2);  // three programs: one light, none, one light with the shadow
}

TEST(DrawBatcherTest, NearerBandsDrawFirstWhateverTheirState) {
    const std::vector<Entry> entries = {
        {state(2, 1), Shape::Box, 0}, {state(0, 1), Shape::Box, 0}, {state(2, 1), Shape::Box, 1},
        {state(0, 1), Shape::Box, 1}, {state(2, 1), Shape::Box, 3},
    };
    DrawBatcher b;
    b.group(entries);
    checkedRuns(b, entries);
    std::vector<int> bands;
    for (std::size_t i : b.order()) bands.push_back(entries[i].band);
    EXPECT_TRUE(std::is_sorted(bands.begin(), bands.end()));
    EXPECT_EQ(b.runs().size(), 5u);

    struct Case {
        float metres;
        int band;
    } cases[] = {{0.0f, 0},
                 {3.9f, 0},
                 {4.0f, 1},
                 {7.9f, 1},
                 {8.0f, 2},
                 {100.0f, 5},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 31}};
    for (const Case& c : cases) EXPECT_EQ(DrawBatcher::bandOf(c.metres), c.band) << c.metres;
}

TEST(DrawBatcherTest, BlendedShapesKeepTheirExactOrderAndMergeOnlyAlikeNeighbours) {
    const std::vector<Entry> entries = {
        {state(1, 7), Shape::Box}, {state(1, 7), Shape::Box},    {state(0, 7), Shape::Box},
        {state(1, 7), Shape::Box}, {state(1, 7), Shape::Sphere}, {state(1, 7), Shape::Sphere},
    };
    DrawBatcher b;
    b.keepOrder(entries);
    const auto runs = checkedRuns(b, entries);
    const std::vector<std::vector<std::size_t>> expected = {{0, 1}, {2}, {3}, {4, 5}};
    EXPECT_EQ(runs, expected);
}

TEST(DrawBatcherTest, ALargeRandomPassLosesNothingAndReusesTheBatcher) {
    std::mt19937 random(11);
    DrawBatcher b;
    for (int pass = 0; pass < 20; ++pass) {
        SCOPED_TRACE(pass);
        std::vector<Entry> entries(static_cast<std::size_t>(random() % 300));
        for (Entry& e : entries) {
            e.state = state(static_cast<int>(random() % 4), random() % 3, random() % 5 == 0 ? 0 : -1,
                            static_cast<int>(random() % 2));
            e.shape = static_cast<Shape>(random() % 4);
            e.band = static_cast<int>(random() % 3);
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& c) { return a.band < c.band; });
        b.group(entries);
        const auto runs = checkedRuns(b, entries);
        // No more runs than distinct (band, state, shape), no fewer than distinct (state, shape).
        const auto distinct = [&](bool byBand) {
            std::size_t n = 0;
            for (std::size_t i = 0; i < entries.size(); ++i)
                n += std::none_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                                  [&](const Entry& e) {
                                      return (!byBand || e.band == entries[i].band) &&
                                             e.state == entries[i].state && e.shape == entries[i].shape;
                                  });
            return n;
        };
        EXPECT_LE(runs.size(), distinct(true));
        EXPECT_GE(runs.size(), distinct(false));
        b.keepOrder(entries);
        checkedRuns(b, entries);
    }
}

}  // namespace
}  // namespace nw
