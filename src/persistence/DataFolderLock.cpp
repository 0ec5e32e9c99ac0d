/*
 * Takes an exclusive flock on a file in the data folder and keeps the descriptor open in fd_ until
 * destruction, since closing it releases the lock. acquire tries once without waiting, explains a
 * failure through error, and clears leftover temporaries only after it has the lock.
 */
#include "persistence/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace nw {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::acquire(const std::string& folder, std::string& error) {
    const std::string path = folder + kName;
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
    // lock after this one exits; O_NOFOLLOW refuses a symlink.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot lock the data folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        error = err == EWOULDBLOCK ? "another copy of Nightwake is using the data folder " + folder +
                                         "; close it first, or give this one another --data-dir"
                                   : "cannot lock the data folder " + folder + ": " + std::strerror(err);
        return false;
    }
    fd_ = fd;
    removeLeftoverTemporaries(folder);
    return true;
}

void DataFolderLock::removeLeftoverTemporaries(const std::string& folder) const {
    // "NAME.tmp-XXXXXX": a write's temporary file, left by a copy killed mid-save. Only the holder
    // of the lock writes here, so none of them belongs to a write in progress.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto at = name.rfind(".tmp-");
        // The suffix is 11 characters, ".tmp-" plus six: save.txt.tmp-a1B2c3 matches at 8 and is
        // 19 long.
        if (at != std::string::npos && name.size() == at + 11 && it->is_regular_file(ec))
            std::filesystem::remove(it->path(), ec);
    }
}

}  // namespace nw
