#pragma once
// The game's log: plain developer lines, no levels. Kept in memory for the scenario runner's
// `expect log`, and echoed to a sink (standard output by default).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

// Text from outside the program (a file's bytes, a script's word) ready for a log line: in double
// quotes, control and non-ASCII bytes as \xNN, quotes and backslashes escaped, cut after maxBytes
// of input with "..." so a huge field costs a short line.
std::string quotedForLog(std::string_view text, std::size_t maxBytes = 40);

class Log final {
public:
    using Sink = std::function<void(const std::string&)>;
    // Memory bounds: a run that logs every frame for hours must not grow without limit.
    static constexpr std::size_t kMaxKeptLines = 200000;
    static constexpr std::size_t kMaxKeptBytes = 16u << 20;
    static constexpr std::size_t kMaxLineBytes = 2000;

    Log();
    // One entry: control bytes inside are escaped (a line break is kept, and indented on output so
    // no entry can forge another), and an entry longer than kMaxLineBytes is cut.
    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    void dropOldest();

    std::vector<std::string> lines_;
    std::size_t keptBytes_ = 0;
    Sink sink_;
};

}  // namespace nw
