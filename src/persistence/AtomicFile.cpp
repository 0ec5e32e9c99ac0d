#include "persistence/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "persistence/SaveFile.hpp"

namespace nw {

void writeFileAtomically(const std::string& path, const std::string& content,
                         const std::function<void()>& beforeRename) {
    // A fixed temporary name: a leftover from a crash is simply overwritten next time.
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw SaveFileError("cannot write " + path + ": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw SaveFileError("cannot write " + path + ": " + std::strerror(err));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw SaveFileError("cannot write " + path + ": " + std::strerror(err));
    }
    if (beforeRename) beforeRename();
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        throw SaveFileError("cannot replace " + path + ": " + std::strerror(err));
    }
}

}  // namespace nw
