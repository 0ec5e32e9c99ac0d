#include "engine/FrameBudget.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nw {

void DurationSpread::add(double seconds) {
    const double ratio = std::max(seconds, kLowestSeconds) / kLowestSeconds;
    // NaN and anything beyond the last bin land in the last bin.
    const double bin = std::log(ratio) / std::log(kBinRatio);
    const std::size_t i =
        bin >= 0.0 && bin < static_cast<double>(kBins - 1) ? static_cast<std::size_t>(bin) : kBins - 1;
    ++bins_[i];
    ++count_;
    if (std::isfinite(seconds)) sum_ += seconds;
}

double DurationSpread::quantile(double q) const {
    if (count_ == 0) return 0.0;
    // The rank of the sample wanted, counted from 1: the median of 3 is the 2nd.
    const auto rank =
        static_cast<std::size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(count_)));
    std::size_t seen = 0;
    for (std::size_t i = 0; i < kBins; ++i) {
        seen += bins_[i];
        // The middle of the bin, on the log scale.
        if (seen >= std::max<std::size_t>(rank, 1))
            return kLowestSeconds * std::pow(kBinRatio, static_cast<double>(i) + 0.5);
    }
    return kLowestSeconds * std::pow(kBinRatio, static_cast<double>(kBins));
}

void FrameBudget::noteLogic(double seconds) {
    if (warm()) logic_.add(seconds);
}

void FrameBudget::noteRender(double seconds) {
    if (warm()) render_.add(seconds);
}

void FrameBudget::noteFrame(double seconds) {
    if (warm()) frame_.add(seconds);
    ++framesSeen_;
}

std::string FrameBudget::summary() const {
    char line[320];
    auto ms = [](const DurationSpread& d, double q) { return d.quantile(q) * 1000.0; };
    std::snprintf(line, sizeof line,
                  "budget frames=%zu logic-ms median=%.4f p99=%.4f render-ms median=%.4f p99=%.4f "
                  "frame-ms median=%.4f p99=%.4f mean=%.4f",
                  frame_.count(), ms(logic_, 0.5), ms(logic_, 0.99), ms(render_, 0.5), ms(render_, 0.99),
                  ms(frame_, 0.5), ms(frame_, 0.99), frame_.mean() * 1000.0);
    return line;
}

}  // namespace nw
