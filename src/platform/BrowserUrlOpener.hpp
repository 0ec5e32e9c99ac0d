#pragma once
// The browser's opener: a web address opens in a new tab, so the game's own tab stays where it is.
// Only the browser build has a body for it.
#include <functional>
#include <string>

#include "platform/UrlOpener.hpp"

namespace nw {

class BrowserUrlOpener final : public UrlOpener {
public:
    using LogSink = std::function<void(const std::string&)>;
    explicit BrowserUrlOpener(LogSink log = {}) : log_(std::move(log)) {}

    // Only http and https addresses are handed to the browser; anything else is refused with a log line.
    void open(const std::string& url) override;

private:
    LogSink log_;
};

}  // namespace nw
