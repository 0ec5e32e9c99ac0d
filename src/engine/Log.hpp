#pragma once
// The game's log: developer lines with a level. Every line is kept in memory for the scenario
// runner's `expect log`, whatever the level shown; the sinks (standard output by default, and the log
// file once one is opened) receive the lines at or above the chosen level.
#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

enum class LogLevel { Error, Warning, Info, Debug };  // most to least severe

// Text from outside the program (a file's bytes, a script's word) ready for a log line: in double
// quotes, control and non-ASCII bytes as \xNN, quotes and backslashes escaped, cut after maxBytes
// of input with "..." so a huge field costs a short line.
std::string quotedForLog(std::string_view text, std::size_t maxBytes = 40);

const char* logLevelName(LogLevel level);
std::optional<LogLevel> parseLogLevel(std::string_view name);

class Log final {
public:
    using Sink = std::function<void(const std::string&)>;                 // the shown line alone
    using LevelSink = std::function<void(LogLevel, const std::string&)>;  // with its level
    // Memory bounds: a run that logs every frame for hours must not grow without limit.
    static constexpr std::size_t kMaxKeptLines = 200000;
    static constexpr std::size_t kMaxKeptBytes = 16u << 20;
    static constexpr std::size_t kMaxLineBytes = 2000;

    Log();
    void write(const std::string& line) { write(LogLevel::Info, line); }
    // One entry: control bytes inside are escaped (a line break is kept, and indented on output so
    // no entry can forge another), and an entry longer than kMaxLineBytes is cut.
    void write(LogLevel level, const std::string& line);
    void error(const std::string& line) { write(LogLevel::Error, line); }
    void warning(const std::string& line) { write(LogLevel::Warning, line); }
    void debug(const std::string& line) { write(LogLevel::Debug, line); }

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void setSink(Sink sink);
    void setLevelSink(LevelSink sink) { sink_ = std::move(sink); }
    void setLevel(LogLevel level) { level_ = level; }
    LogLevel level() const { return level_; }
    bool shows(LogLevel level) const { return level <= level_; }

    // Rotates PATH (PATH.1 and PATH.2 keep the two runs before) and appends every shown line to it,
    // with its time. False, with the reason, when the file cannot be opened; the log goes on without.
    bool openFile(const std::string& path, std::string& error);

private:
    void dropOldest();

    std::vector<std::string> lines_;
    std::size_t keptBytes_ = 0;
    LevelSink sink_;
    LogLevel level_ = LogLevel::Info;
    std::ofstream file_;
};

}  // namespace nw
