#pragma once
// The two folders the game writes to. File names keep their leading slash and are appended.
#include <string>

namespace nw {

struct Paths {
    std::string persistentData;  // save files
    std::string applicationData;  // the game's own data folder (fonts, screenshot)

    std::string persistent(const std::string& fileName) const { return persistentData + fileName; }
    std::string application(const std::string& fileName) const { return applicationData + fileName; }

    // $XDG_DATA_HOME/nightwake, or ~/.local/share/nightwake.
    static std::string defaultPersistentData();
    // The data folder next to the executable.
    static std::string defaultApplicationData(const char* argv0);
};

}  // namespace nw
