#pragma once
// The game's folders. File names keep their leading slash and are appended.
#include <string>

namespace nw {

struct Paths {
    std::string persistentData;   // the player's files: saves and screenshots
    std::string applicationData;  // the game's own data, read only (the font)

    std::string persistent(const std::string& fileName) const { return persistentData + fileName; }
    std::string application(const std::string& fileName) const { return applicationData + fileName; }

    // The font text is drawn with: the one in the game's data folder, else the system's copy.
    std::string font() const;

    // $XDG_DATA_HOME/nightwake, or ~/.local/share/nightwake.
    static std::string defaultPersistentData();
    // $XDG_CACHE_HOME/nightwake, or ~/.cache/nightwake: what the game can make again if it is lost.
    static std::string defaultCache();
    // $XDG_STATE_HOME/nightwake/nightwake.log, or ~/.local/state/nightwake/nightwake.log.
    static std::string defaultLogFile();
    // The game's data, found from where the executable is: data/ beside it in a build folder,
    // share/nightwake beside its bin/ once installed.
    static std::string defaultApplicationData(const char* argv0);
};

}  // namespace nw
