#include "survival/RunTime.hpp"

#include <cmath>
#include <cstdio>

namespace nw {

namespace {
constexpr const char* kNoRecord = "--:--";

// At least two digits, the sign before them: -5 is "-05".
std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d", n < 0 ? "-" : "", n < 0 ? -n : n);
    return buf;
}
}  // namespace

std::string formatRunTime(float seconds) {
    if (!std::isfinite(seconds)) return kNoRecord;
    const double s = seconds;
    // Taken in double, not int: the remainder keeps the sign of s, as truncation would.
    const int secs = static_cast<int>(std::trunc(std::fmod(s, 60.0)));
    const int mins = static_cast<int>(std::fmod(std::trunc(s / 60.0), 60.0));
    return twoDigits(mins) + ":" + twoDigits(secs);
}

std::string formatRecord(float seconds) {
    return seconds == 0.0f ? kNoRecord : formatRunTime(seconds);
}

}  // namespace nw
