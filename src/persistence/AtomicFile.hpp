#pragma once
// Replace a file's content in one step: write a temporary file in the same folder, then rename it
// over the target. Readers see the old content or the new, never a torn file.
#include <functional>
#include <string>

namespace nw {

// beforeRename runs after the temporary file is complete and before the rename; tests use it to
// simulate a crash at the worst moment.
void writeFileAtomically(const std::string& path, const std::string& content,
                         const std::function<void()>& beforeRename = {});

}  // namespace nw
