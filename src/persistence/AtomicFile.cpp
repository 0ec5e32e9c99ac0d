/*
 * Replaces a file by writing a complete temporary copy beside it and renaming that over the
 * target. writeFileAtomically first follows symlinks and takes over an existing file's mode, then
 * writes, syncs and closes the copy, renames it, syncs the folder and calls the hook. A failure
 * before or at the rename removes the temporary and leaves the old file as it was.
 */
#include "persistence/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "persistence/SaveFile.hpp"

namespace nw {

namespace {
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
    throw SaveFileError("cannot " + what + " " + path + ": " + std::strerror(err));
}

// The rename is durable only once the folder's entry is on disk too.
void syncFolder(const std::string& folder, const std::string& path) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("sync the folder of", path, errno);
    const int rc = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    // EINVAL means the file system cannot sync a folder, which is not counted as a failure.
    if (rc != 0 && err != EINVAL) fail("sync the folder of", path, err);
}

std::function<void(const std::string&)>& afterReplaceHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void writeAll(int fd, const std::string& content, const std::string& path) {
    std::size_t done = 0;
    while (done < content.size()) {
        // write may take fewer bytes than asked; done then moves on by n and the loop sends the
        // rest.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}
}  // namespace

std::string resolveLinks(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        // Some file systems report size 0 for a link, hence the 255; the extra byte lets a
        // completely filled buffer reveal a cut-off target.
        std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(at.c_str(), buf.data(), buf.size());
        if (n < 0 || static_cast<std::size_t>(n) >= buf.size())
            fail("follow the link", path, n < 0 ? errno : ENAMETOOLONG);
        const std::string target(buf.data(), static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: /s/a pointing to b gives /s/b.
        at = target.front() == '/' ? target : folderOf(at) + "/" + target;
    }
    fail("follow the link", path, ELOOP);
}

void writeFileAtomically(const std::string& path, const std::string& content,
                         const std::function<void()>& beforeRename) {
    const std::string target = resolveLinks(path);
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) throw SaveFileError("cannot write " + path + ": not a regular file");
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail("write", path, errno);
    }
    const std::string folder = folderOf(target);
    // A name of its own, created exclusively: two copies saving at once never share a temporary.
    std::string tmp = target + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) fail("write", path, errno);
    try {
        // mkstemp creates the file with mode 0600, so the wanted mode is set explicitly.
        if (::fchmod(fd, mode) != 0) fail("write", path, errno);
        writeAll(fd, content, path);
        // The content must be on disk before the rename, or a power cut could leave the target's
        // name on an incomplete file.
        if (::fsync(fd) != 0) fail("write", path, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        fail("write", path, err);
    }
    try {
        if (beforeRename) beforeRename();
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        fail("replace", path, err);
    }
    // The new content is already in place here, so an exception from this point on does not mean
    // the old file survived.
    syncFolder(folder, path);
    if (afterReplaceHook()) afterReplaceHook()(path);
}

void setAfterReplace(std::function<void(const std::string&)> afterReplace) {
    afterReplaceHook() = std::move(afterReplace);
}

}  // namespace nw
