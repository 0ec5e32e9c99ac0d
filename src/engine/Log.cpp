#include "engine/Log.hpp"

#include <cstdio>

namespace nw {

Log::Log()
    : sink_([](const std::string& line) {
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

void Log::write(const std::string& line) {
    // A bounded memory: a run that logs every frame for hours must not grow without limit.
    constexpr std::size_t kMaxKeptLines = 200000;
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back(line);
    if (sink_) sink_(line);
}

bool Log::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace nw
