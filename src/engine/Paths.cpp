#include "engine/Paths.hpp"

#include <cstdlib>
#include <filesystem>

namespace nw {

std::string Paths::defaultPersistentData() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nightwake";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nightwake";
    return "./nightwake-data";
}

std::string Paths::defaultApplicationData(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    return (exe.parent_path() / "data").string();
}

}  // namespace nw
