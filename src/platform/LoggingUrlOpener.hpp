#pragma once
// The headless runner's opener: it never starts a program, it writes the address to the game's log,
// so a scenario can check which page a button asked for.
#include <functional>
#include <string>

#include "platform/UrlOpener.hpp"

namespace nw {

class LoggingUrlOpener final : public UrlOpener {
public:
    using LogSink = std::function<void(const std::string&)>;
    explicit LoggingUrlOpener(LogSink log) : log_(std::move(log)) {}
    void open(const std::string& url) override {
        if (log_) log_("open URL: " + url);
    }

private:
    LogSink log_;
};

}  // namespace nw
