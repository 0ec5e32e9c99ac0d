#pragma once
// Command-line checks stricter than the library's own: a seed is a plain decimal that fits in 64 bits
// (no sign, no wrap-around of -1 or of a long one), and a number must be finite (a range alone lets
// "nan" through, since every comparison with it is false).
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace nw {

inline const CLI::Validator kSeedNumber(
    [](std::string& s) -> std::string {
        std::uint64_t v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size())
            return "a seed is a whole number from 0 to 18446744073709551615";
        return {};
    },
    "SEED");

inline const CLI::Validator kFiniteNumber(
    [](std::string& s) -> std::string {
        double v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            return "expected a finite number, got " + s;
        return {};
    },
    "NUMBER");

}  // namespace nw
