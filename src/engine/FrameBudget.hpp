#pragma once
// Where the frames' time went, for --stats and a player's bug report: logic (everything but
// drawing), render, and the whole frame as its device saw it. Measured on the wall clock by the
// device and the engine, never by the game, so game time stays the sum of frame times.
#include <array>
#include <cstddef>
#include <string>

namespace nw {

// Durations in log-spaced bins (2 % wide, 0.1 µs to 100 s): constant memory however long the game
// runs, and any percentile within 2 %.
class DurationSpread final {
public:
    void add(double seconds);
    std::size_t count() const { return count_; }
    // The duration below which the fraction q of the samples fall (0 without samples).
    double quantile(double q) const;
    double mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0.0; }

private:
    static constexpr double kLowestSeconds = 1e-7;
    static constexpr double kBinRatio = 1.02;
    static constexpr std::size_t kBins = 1048;  // 1.02^1047 > 1e9: up to 100 s
    std::array<unsigned, kBins> bins_{};
    std::size_t count_ = 0;
    double sum_ = 0.0;
};

class FrameBudget final {
public:
    // Leaves out the first frames (shader builds, first uploads): the figures describe play.
    static constexpr unsigned kWarmUpFrames = 10;

    void noteLogic(double seconds);
    void noteRender(double seconds);
    void noteFrame(double seconds);  // also ends the frame
    const DurationSpread& logic() const { return logic_; }
    const DurationSpread& render() const { return render_; }
    const DurationSpread& frame() const { return frame_; }
    // "budget frames=N logic-ms median=… p99=… render-ms … frame-ms median=… p99=… mean=…"
    std::string summary() const;

private:
    bool warm() const { return framesSeen_ >= kWarmUpFrames; }
    unsigned framesSeen_ = 0;
    DurationSpread logic_, render_, frame_;
};

}  // namespace nw
