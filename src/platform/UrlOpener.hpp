#pragma once
// Opens a web address in the platform's browser or store application. Fire and forget: the game
// neither waits for nor checks the result.
#include <string>

namespace nw {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace nw
