#include "platform/XdgUrlOpener.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nw {

XdgUrlOpener::XdgUrlOpener(std::string program, LogSink log)
    : program_(std::move(program)), log_(std::move(log)) {}

bool XdgUrlOpener::isWebAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // Control characters have no place in an address and could confuse the opener's own parsing.
    for (unsigned char ch : url)
        if (ch < 0x20 || ch == 0x7f) return false;
    return scheme;
}

void XdgUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return say("not opening '" + url + "': not a web address");
    // Everything the children need is prepared before fork: after it only async-signal-safe calls.
    std::string program = program_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return say(std::string("couldn't open a page: ") + std::strerror(errno));
    if (child == 0) {
        // The child starts the opener in a grandchild and leaves at once, so init adopts the opener.
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 0);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
        }
        ::execvp(argv[0], argv);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

void XdgUrlOpener::say(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace nw
