#pragma once
// How a survival time is shown: minutes and seconds, "MM:SS", whole hours dropped (3725 s is 02:05).
#include <string>

namespace nw {

// Both numbers truncated toward zero, each at least two digits. Safe for any float: a time too large
// for an int still shows its minutes and seconds.
std::string formatRunTime(float seconds);

// The records screen's form: "--:--" for a stored 0 (no record yet), else formatRunTime.
std::string formatRecord(float seconds);

}  // namespace nw
