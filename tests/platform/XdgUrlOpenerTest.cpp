// The desktop opener runs a program with the address as its single argument, with no shell in
// between, and does not keep the program as its child. A stand-in program records what it got.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/XdgUrlOpener.hpp"

namespace nw {
namespace {

namespace fs = std::filesystem;

class XdgUrlOpenerTest : public ::testing::Test {
protected:
    XdgUrlOpenerTest() {
        dir = fs::temp_directory_path() / ("nw-opener-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Writes its parent's pid, then each argument on its own line, then renames the record into
        // place so the test never reads half of it.
        program = dir / "record-args";
        std::ofstream(program)
            << "#!/bin/sh\n"
            << "out='" << (dir / "args").string() << "'\n"
            << "{ echo \"$PPID\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
            << "mv \"$out.tmp\" \"$out\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    ~XdgUrlOpenerTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The opener does not wait for its program, so the test does, within a bound.
    std::vector<std::string> recorded() const {
        const fs::path args = dir / "args";
        for (int i = 0; i < 500 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    fs::path dir, program;
    std::vector<std::string> log;
};

TEST_F(XdgUrlOpenerTest, ShellCharactersReachTheProgramAsOneUntouchedArgument) {
    const fs::path marker = dir / "PWNED";
    const std::string url = "https://example.org/a b;touch " + marker.string() + "&x=$(touch " +
                            marker.string() + ")|`touch " + marker.string() + "`'\"*?>" +
                            (dir / "redirected").string();
    XdgUrlOpener opener(program.string(), [this](const std::string& l) { log.push_back(l); });
    opener.open(url);
    const std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], url);
    EXPECT_NE(lines[0], std::to_string(::getpid()));  // detached: the game is not its parent
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(dir / "redirected"));
    EXPECT_TRUE(log.empty());
}

TEST_F(XdgUrlOpenerTest, RefusesWhatIsNotAWebAddress) {
    XdgUrlOpener opener(program.string(), [this](const std::string& l) { log.push_back(l); });
    for (const std::string bad :
         {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://a\nb", ""}) {
        opener.open(bad);
        EXPECT_FALSE(XdgUrlOpener::isWebAddress(bad)) << bad;
    }
    EXPECT_EQ(log.size(), 5u);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(dir / "args"));
    EXPECT_TRUE(XdgUrlOpener::isWebAddress("http://example.org"));
}

}  // namespace
}  // namespace nw
