/*
 * Keeps recent log lines in bounded memory and sends those of a shown level to a sink and, if one
 * is open, a file. Each line is first stripped of control bytes and cut to length, then stored,
 * and only then filtered by level. Opening a file shifts the files of earlier runs aside first.
 */
#include "engine/Log.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace nw {
namespace {

// Indexed by the numeric value of LogLevel, for both naming and parsing, so the order must match
// the enum.
constexpr std::array<const char*, 4> kLevelNames{"error", "warning", "info", "debug"};
constexpr int kKeptOldFiles = 2;  // with the current one, the last three runs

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
        // Checked before each byte, so a line of exactly the limit is not marked as cut, and a
        // final escape may run three bytes past it.
        if (out.size() >= Log::kMaxLineBytes) {
            out += " [cut]";
            break;
        }
        // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\n') || c == 0x7f)
            appendEscaped(out, c);
        else
            out += ch;
    }
    return out;
}

// An entry's own line breaks are indented on output: no text inside one starts a line.
void putIndented(std::FILE* to, const std::string& line) {
    for (const char c : line) {
        std::fputc(c, to);
        if (c == '\n') std::fputs("    ", to);
    }
}

std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char withMs[40];
    // strftime has no milliseconds, so they are appended padded to three digits: 7 becomes ".007".
    std::snprintf(withMs, sizeof withMs, "%s.%03d", text, static_cast<int>(ms));
    return withMs;
}

// PATH.1 -> PATH.2, PATH -> PATH.1; the oldest falls off.
void rotate(const std::filesystem::path& path) {
    std::error_code ec;
    // Runs from the oldest down, so each name has been moved on before a newer file takes it.
    // Errors go to ec and are ignored: a failed rename does not stop the log.
    for (int i = kKeptOldFiles; i >= 1; --i) {
        const std::filesystem::path older = path.string() + "." + std::to_string(i);
        const std::filesystem::path newer =
            i == 1 ? path.string() : path.string() + "." + std::to_string(i - 1);
        if (std::filesystem::exists(newer, ec)) std::filesystem::rename(newer, older, ec);
    }
}

}  // namespace

// The result is plain ASCII on one line, with quotes and backslashes escaped. The limit counts
// input bytes, not output: "abcdef" with maxBytes 4 gives "abcd"... (6 bytes).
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

const char* logLevelName(LogLevel level) {
    return kLevelNames[static_cast<std::size_t>(level)];
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<LogLevel> parseLogLevel(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i)
        if (name == kLevelNames[i]) return static_cast<LogLevel>(i);
    return std::nullopt;
}

Log::Log()
    : sink_([](LogLevel level, const std::string& line) {
          // Information goes out as it is; the rest says how bad it is.
          if (level != LogLevel::Info) std::fprintf(stdout, "%s: ", logLevelName(level));
          putIndented(stdout, line);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

void Log::dropOldest() {
    // Drops just over half at once, so the costly erase at the front is rare: 5 lines lose 3. The
    // min covers an empty list, where the formula alone would give 1.
    const std::size_t drop = std::min(lines_.size(), lines_.size() / 2 + 1);
    for (std::size_t i = 0; i < drop; ++i) keptBytes_ -= lines_[i].size();
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
}

// An empty sink silences this output, but lines are still kept and written to the file. A custom
// sink gets the text without its level and without indentation.
void Log::setSink(Sink sink) {
    if (!sink) {
        sink_ = {};
        return;
    }
    sink_ = [sink = std::move(sink)](LogLevel, const std::string& line) { sink(line); };
}

void Log::write(LogLevel level, const std::string& line) {
    std::string kept = oneLine(line);
    // Repeats until the new line fits both limits or nothing is left to drop.
    while (!lines_.empty() && (lines_.size() >= kMaxKeptLines || keptBytes_ + kept.size() > kMaxKeptBytes))
        dropOldest();
    keptBytes_ += kept.size();
    lines_.push_back(std::move(kept));
    const std::string& entry = lines_.back();
    // Lines of a hidden level are already stored by now, so contains() finds them too.
    if (!shows(level)) return;
    if (sink_) sink_(level, entry);
    if (file_.is_open()) {
        std::string indented;
        // The same indentation as putIndented, so a line break inside an entry cannot pass for a
        // new entry.
        for (const char c : entry) indented += c == '\n' ? std::string("\n    ") : std::string(1, c);
        file_ << timestamp() << ' ' << logLevelName(level) << ": " << indented << std::endl;
    }
}

bool Log::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::openFile(const std::string& path, std::string& error) {
    const std::filesystem::path file(path);
    std::error_code ec;
    // A failure here is not reported by itself; opening the file below then fails and gives the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Must come before the open, which truncates the file and would erase the previous run's log.
    rotate(file);
    file_.close();
    file_.open(file, std::ios::out | std::ios::trunc);
    if (!file_) {
        error = "cannot write the log file " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace nw
