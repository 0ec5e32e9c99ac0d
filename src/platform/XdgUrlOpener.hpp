#pragma once
// Opens web addresses with the desktop's opener (xdg-open). The address is handed over as one
// argument of the program, never through a shell, and the program runs detached: the game never
// waits for it and leaves no zombie behind.
#include <functional>
#include <string>

#include "platform/UrlOpener.hpp"

namespace nw {

class XdgUrlOpener final : public UrlOpener {
public:
    using LogSink = std::function<void(const std::string&)>;

    // `program` is looked up on PATH when it has no slash.
    explicit XdgUrlOpener(std::string program = "xdg-open", LogSink log = {});

    // Only http and https addresses are handed over; anything else is refused with a log line.
    void open(const std::string& url) override;

    static bool isWebAddress(const std::string& url);

private:
    void say(const std::string& line) const;
    std::string program_;
    LogSink log_;
};

}  // namespace nw
