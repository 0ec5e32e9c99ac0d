#include "engine/Log.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace nw {
namespace {

constexpr std::array<const char*, 4> kLevelNames{"error", "warning", "info", "debug"};
constexpr int kKeptOldFiles = 2;  // with the current one, the last three runs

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
    std::snprintf(withMs, sizeof withMs, "%s.%03d", text, static_cast<int>(ms));
    return withMs;
}

// PATH.1 -> PATH.2, PATH -> PATH.1; the oldest falls off.
void rotate(const std::filesystem::path& path) {
    std::error_code ec;
    for (int i = kKeptOldFiles; i >= 1; --i) {
        const std::filesystem::path older = path.string() + "." + std::to_string(i);
        const std::filesystem::path newer =
            i == 1 ? path.string() : path.string() + "." + std::to_string(i - 1);
        if (std::filesystem::exists(newer, ec)) std::filesystem::rename(newer, older, ec);
    }
}

}  // namespace

const char* logLevelName(LogLevel level) {
    return kLevelNames[static_cast<std::size_t>(level)];
}

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i)
        if (name == kLevelNames[i]) return static_cast<LogLevel>(i);
    return std::nullopt;
}

Log::Log()
    : sink_([](LogLevel level, const std::string& line) {
          // Information goes out as it is; the rest says how bad it is.
          if (level != LogLevel::Info) std::fprintf(stdout, "%s: ", logLevelName(level));
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

void Log::setSink(Sink sink) {
    if (!sink) {
        sink_ = {};
        return;
    }
    sink_ = [sink = std::move(sink)](LogLevel, const std::string& line) { sink(line); };
}

void Log::write(LogLevel level, const std::string& line) {
    // A bounded memory: a run that logs every frame for hours must not grow without limit.
    constexpr std::size_t kMaxKeptLines = 200000;
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back(line);
    if (!shows(level)) return;
    if (sink_) sink_(level, line);
    if (file_.is_open()) file_ << timestamp() << ' ' << logLevelName(level) << ": " << line << std::endl;
}

bool Log::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::openFile(const std::string& path, std::string& error) {
    const std::filesystem::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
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
