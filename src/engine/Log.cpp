#include "engine/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace nw {

namespace {
void appendEscaped(std::string& out, unsigned char c) {
    static const char* hex = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

// Control bytes but the newline become \xNN; everything else, UTF-8 included, stays as written.
std::string oneLine(const std::string& line) {
    std::string out;
    out.reserve(std::min(line.size(), Log::kMaxLineBytes) + 8);
    for (const char ch : line) {
        if (out.size() >= Log::kMaxLineBytes) {
            out += " [cut]";
            break;
        }
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\n') || c == 0x7f)
            appendEscaped(out, c);
        else
            out += ch;
    }
    return out;
}
}  // namespace

std::string quotedForLog(std::string_view text, std::size_t maxBytes) {
    std::string out = "\"";
    const std::size_t n = std::min(text.size(), maxBytes);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            appendEscaped(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (text.size() > n) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

Log::Log()
    : sink_([](const std::string& line) {
          // A line's own line breaks are indented on output: no text inside one starts a line.
          for (const char c : line) {
              std::fputc(c, stdout);
              if (c == '\n') std::fputs("    ", stdout);
          }
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

void Log::dropOldest() {
    const std::size_t drop = lines_.size() / 2 + 1;
    for (std::size_t i = 0; i < drop && i < lines_.size(); ++i) keptBytes_ -= lines_[i].size();
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(std::min(drop, lines_.size())));
}

void Log::write(const std::string& line) {
    std::string kept = oneLine(line);
    while (!lines_.empty() && (lines_.size() >= kMaxKeptLines || keptBytes_ + kept.size() > kMaxKeptBytes))
        dropOldest();
    keptBytes_ += kept.size();
    lines_.push_back(std::move(kept));
    if (sink_) sink_(lines_.back());
}

bool Log::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace nw
