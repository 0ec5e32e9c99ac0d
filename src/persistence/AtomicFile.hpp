#pragma once
// Replace a file's content in one step: write a temporary file of its own in the same folder, then
// rename it over the target and sync the folder. Readers see the old content or the new, never a
// torn or empty file, even with several copies writing at once.
#include <functional>
#include <string>

namespace nw {

// Where a write to path lands: path itself, or the file a chain of symlinks ends at (so a linked
// save keeps the link and the link's target receives the progress).
std::string resolveLinks(const std::string& path);

// beforeRename runs after the temporary file is complete and before the rename; tests use it to
// simulate a crash at the worst moment. Refuses a target that exists and is not a regular file.
void writeFileAtomically(const std::string& path, const std::string& content,
                         const std::function<void()>& beforeRename = {});

// Runs after every completed replace, with the path asked for (one for the whole program; empty:
// none). Where files live in memory until copied to lasting storage (the browser), it copies them.
void setAfterReplace(std::function<void(const std::string&)> afterReplace);

}  // namespace nw
