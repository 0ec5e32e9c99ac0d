// The frame budget --stats prints: percentiles of frame costs in constant memory.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/FrameBudget.hpp"

namespace nw {
namespace {

// Bins are 2 % wide: a quantile must land within 2 % of the exact one.
void expectNear(double got, double want) {
    // The tolerance scales with the expected value: 0.001 may be off by 0.00002, 0.5 by 0.01. An
    // expected zero would allow no error at all, so the empty case compares directly instead.
    EXPECT_NEAR(got, want, want * 0.02) << "got " << got << ", want " << want;
}

TEST(DurationSpreadTest, MedianAndTailOfKnownSamples) {
    struct Case {
        const char* what;
        std::vector<double> samples;
        double median, p99;
    };
    // Of 100 sorted samples the 99th is still 0.001; only the 100th is the spike.
    std::vector<double> oneSpike(99, 0.001);
    oneSpike.push_back(0.5);
    // Here 98 samples are short, so the 99th in order is already 0.03.
    std::vector<double> twoSpikes(98, 0.00002);
    twoSpikes.push_back(0.03);
    twoSpikes.push_back(0.03);
    std::vector<double> ramp;
    // The ramp runs from 0.00001 to 0.01 in 1000 even steps, so the 500th sample is 0.005 and the
    // 990th is 0.0099.
    for (int i = 1; i <= 1000; ++i) ramp.push_back(i * 1e-5);
    const std::vector<Case> cases = {
        {"one sample", {0.016}, 0.016, 0.016},
        {"one stall in a hundred frames is above the 99th percentile", oneSpike, 0.001, 0.001},
        {"two stalls in a hundred frames are the 99th percentile", twoSpikes, 0.00002, 0.03},
        {"an even ramp", ramp, 0.005, 0.0099},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DurationSpread d;
        for (double s : c.samples) d.add(s);
        EXPECT_EQ(d.count(), c.samples.size());
        expectNear(d.quantile(0.5), c.median);
        expectNear(d.quantile(0.99), c.p99);
    }
}

TEST(DurationSpreadTest, EmptyIsZeroAndBadSamplesStayInRange) {
    DurationSpread d;
    EXPECT_EQ(d.quantile(0.5), 0.0);
    // With no samples the mean must be zero, not the NaN that 0.0 / 0 would give.
    EXPECT_EQ(d.mean(), 0.0);
    // Not-a-number, negative and huge samples are all counted, yet none may turn a quantile or the
    // mean into a non-finite value.
    d.add(std::numeric_limits<double>::quiet_NaN());
    d.add(-1.0);
    d.add(1e30);
    d.add(0.002);
    EXPECT_EQ(d.count(), 4u);
    EXPECT_TRUE(std::isfinite(d.quantile(1.0)));
    EXPECT_TRUE(std::isfinite(d.mean()));
    EXPECT_LE(d.quantile(0.0), 1e-6);  // the negative one reads as the shortest
}

TEST(FrameBudgetTest, WarmUpFramesAreLeftOutAndEachSeriesKeepsItsOwnFigures) {
    FrameBudget b;
    for (unsigned i = 0; i < FrameBudget::kWarmUpFrames; ++i) {
        b.noteLogic(1.0);  // a slow first frame: shaders, uploads
        b.noteRender(1.0);
        b.noteFrame(2.0);
    }
    for (int i = 0; i < 50; ++i) {
        b.noteLogic(0.001);
        b.noteRender(0.004);
        b.noteFrame(0.005);
    }
    // Only the 50 later frames count. A single warm-up frame of 2.0 among them would lift the mean
    // from 0.005 to about 0.044.
    EXPECT_EQ(b.frame().count(), 50u);
    expectNear(b.logic().quantile(0.99), 0.001);
    expectNear(b.render().quantile(0.5), 0.004);
    expectNear(b.frame().mean(), 0.005);
    // The space after 50 keeps a longer number such as 500 from matching.
    EXPECT_NE(b.summary().find("budget frames=50 "), std::string::npos) << b.summary();
}

}  // namespace
}  // namespace nw
