#pragma once
// One copy of the game per data folder. Two copies saving the same files would each undo the other's
// progress, so the second copy is told so before it starts. The lock is an advisory lock on a file in
// the folder: the system drops it when the holder exits or is killed, so a crash never leaves the
// folder locked.
#include <string>

namespace nw {

class DataFolderLock final {
public:
    static constexpr const char* kName = "/nightwake.lock";

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // False with a reason when another copy holds the folder or the lock file cannot be made. Once
    // held, the temporary files a killed copy left behind are removed.
    bool acquire(const std::string& folder, std::string& error);
    bool held() const { return fd_ >= 0; }

private:
    void removeLeftoverTemporaries(const std::string& folder) const;
    int fd_ = -1;
};

}  // namespace nw
