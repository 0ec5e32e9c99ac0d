#pragma once
// The game's log: plain developer lines, no levels. Kept in memory for the scenario runner's
// `expect log`, and echoed to a sink (standard output by default).
#include <functional>
#include <string>
#include <vector>

namespace nw {

class Log final {
public:
    using Sink = std::function<void(const std::string&)>;
    Log();
    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    std::vector<std::string> lines_;
    Sink sink_;
};

}  // namespace nw
