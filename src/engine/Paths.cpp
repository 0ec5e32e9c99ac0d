/*
 * Works out the per-user folders from environment variables, the data folder from the running
 * executable, and the font from the data folder or the system. These functions only build strings:
 * none creates a folder, and the per-user ones are returned without a check that they exist.
 */
#include "engine/Paths.hpp"

#include <cstdlib>
#include <filesystem>

// Set by the build: where the installed data lies from the installed binary, and the system's font.
#ifndef NW_DATA_FROM_BINARY
#define NW_DATA_FROM_BINARY "../share/nightwake"
#endif
#ifndef NW_SYSTEM_FONT
#define NW_SYSTEM_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace nw {
namespace {

constexpr const char* kFontFile = "/DejaVuSans.ttf";

// $VARIABLE/nightwake, or ~/FALLBACK/nightwake when the variable is unset or empty.
std::string xdgFolder(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg) return std::string(xdg) + "/nightwake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/" + fallback + "/nightwake";
    // With neither variable usable the folder is relative to the current directory, so it depends
    // on where the game is started.
    return "./nightwake-data";
}

}  // namespace

std::string Paths::font() const {
    std::error_code ec;
    const std::string own = application(kFontFile);
    if (std::filesystem::is_regular_file(own, ec)) return own;
    return NW_SYSTEM_FONT;
}

std::string Paths::defaultPersistentData() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::string Paths::defaultCache() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

std::string Paths::defaultLogFile() {
    return xdgFolder("XDG_STATE_HOME", ".local/state") + "/nightwake.log";
}

std::string Paths::defaultApplicationData(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the /proc link cannot be read, argv0 is taken relative to the current directory, and a
    // null argv0 becomes ".".
    if (ec) exe = std::filesystem::absolute(argv0 ? argv0 : ".", ec);
    const std::filesystem::path beside = exe.parent_path() / "data";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    // The ".." is folded as text: an executable in /usr/bin gives /usr/share/nightwake with the
    // default setting.
    return (exe.parent_path() / NW_DATA_FROM_BINARY).lexically_normal().string();
}

}  // namespace nw
