/*
 * Works on indices rather than on the entries: each entry gets small integer ranks by comparison
 * with the first entry of every group met so far, and the indices are stable-sorted by band and
 * then by those ranks. Blended shapes skip the sort and keep the identity order. Both ways end in
 * splitRuns, which cuts order_ into draws, so each call replaces the order and runs of the one
 * before.
 */
#include "engine/sdl/DrawBatcher.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace nw {
namespace {

// The index of the first of `seen` that `same` matches, adding `e` when none does. A pass has a few
// dozen groups at most, so a linear look beats hashing the light lists.
template <typename Same>
std::size_t rankOf(std::vector<DrawBatcher::Entry>& seen, const DrawBatcher::Entry& e, Same same) {
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (same(seen[k], e)) return k;
    seen.push_back(e);
    return seen.size() - 1;
}

}  // namespace

int DrawBatcher::bandOf(float eyeDistance) {
    if (!(eyeDistance >= 2.0f * kBandMetres)) return 0;  // and a NaN
    // Truncating the logarithm makes the bands double in depth: 4 m gives log2(2) = 1, 7.9 m still
    // 1, 8 m gives 2. The cap also keeps an infinite distance away from the int cast.
    return static_cast<int>(std::min(31.0f, std::log2(eyeDistance / kBandMetres)));
}

void DrawBatcher::group(std::span<const Entry> entries) {
    ranks_.resize(entries.size());
    const auto rank = [&](std::size_t Rank::*field, auto same) {
        seen_.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) ranks_[i].*field = rankOf(seen_, entries[i], same);
    };
    rank(&Rank::program, [](const Entry& a, const Entry& b) { return a.state.sameProgram(b.state); });
    rank(&Rank::state, [](const Entry& a, const Entry& b) { return a.state == b.state; });
    rank(&Rank::shape,
         [](const Entry& a, const Entry& b) { return a.state == b.state && a.shape == b.shape; });
    order_.resize(entries.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Ranks count groups by first appearance in the whole list, not within a band. Stability keeps
    // shapes that tie in the order they came.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(entries[a].band, ranks_[a].program, ranks_[a].state, ranks_[a].shape) <
               std::tie(entries[b].band, ranks_[b].program, ranks_[b].state, ranks_[b].shape);
    });
    splitRuns(entries);
}

void DrawBatcher::keepOrder(std::span<const Entry> entries) {
    order_.resize(entries.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    splitRuns(entries);
}

void DrawBatcher::splitRuns(std::span<const Entry> entries) {
    runs_.clear();
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const Entry& e = entries[order_[k]];
        if (!runs_.empty()) {
            // A run already exists, so k is at least 1 here. The band is not compared, so a run
            // may cross from one band into the next. Shapes A A B A give runs {0,2}, {2,1}, {3,1}.
            const Entry& last = entries[order_[k - 1]];
            if (last.state == e.state && last.shape == e.shape) {
                ++runs_.back().count;
                continue;
            }
        }
        runs_.push_back({k, 1});
    }
}

}  // namespace nw
