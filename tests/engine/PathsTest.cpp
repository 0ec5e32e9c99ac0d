// Where the game looks for its folders: the XDG variables, and the data of an installed game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Paths.hpp"

namespace nw {
namespace {

// Sets (or with nullopt unsets) an environment variable for one scope.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive this object, as a string
    // literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, since setenv may invalidate the pointer
        // getenv returned. An unset variable leaves old_ without a value, which is not the same as
        // an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PathsTest, TheXdgVariablesWinAndHomeIsTheFallback) {
    struct Case {
        std::optional<std::string> data, state;
        std::string persistent, logFile;
    };
    const Case cases[] = {
        {"/x/data", "/x/state", "/x/data/nightwake", "/x/state/nightwake/nightwake.log"},
        {std::nullopt, std::nullopt, "/home/p/.local/share/nightwake",
         "/home/p/.local/state/nightwake/nightwake.log"},
        {"", "", "/home/p/.local/share/nightwake",
         "/home/p/.local/state/nightwake/nightwake.log"},  // empty: unset
    };
    // HOME is fixed for all the cases, so the expected fallback paths do not depend on who runs
    // the test.
    ScopedEnv home("HOME", "/home/p");
    for (const Case& c : cases) {
        // Both variables are put back at the end of each pass, so no case inherits the values of
        // the one before.
        ScopedEnv data("XDG_DATA_HOME", c.data);
        ScopedEnv state("XDG_STATE_HOME", c.state);
        EXPECT_EQ(Paths::defaultPersistentData(), c.persistent);
        EXPECT_EQ(Paths::defaultLogFile(), c.logFile);
    }
}

TEST(PathsTest, InstalledDataIsFoundFromTheBinaryWhereverThePrefixIs) {
    // The test binary has no data/ beside it, as an installed game has none beside bin/.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    ASSERT_FALSE(std::filesystem::exists(exe.parent_path() / "data"));
    // For a binary at /opt/g/bin/game the expected folder is /opt/g/share/nightwake.
    EXPECT_EQ(Paths::defaultApplicationData(nullptr),
              (exe.parent_path().parent_path() / "share" / "nightwake").string());
}

TEST(PathsTest, TheGamesOwnFontComesFirstAndTheSystemsIsTheFallback) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nw-paths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Paths paths;
    paths.applicationData = dir.string();
    // The folder is still empty, so this call has to take the fallback.
    const std::string system = paths.font();
    EXPECT_NE(system, dir.string() + "/DejaVuSans.ttf");
    EXPECT_TRUE(system.ends_with("DejaVuSans.ttf"));
    // The content is no real font: being there under the right name is enough. The same Paths
    // object must notice it, so the earlier answer may not be cached.
    std::ofstream(dir / "DejaVuSans.ttf") << "font";
    EXPECT_EQ(paths.font(), dir.string() + "/DejaVuSans.ttf");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nw
