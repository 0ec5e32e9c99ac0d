// The log: the level decides what is shown, never what `expect log` can find; the file keeps the last
// three runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.hpp"

namespace nw {
namespace {

// Drives a Log through its sinks, its kept lines and its file, then compares what each of them
// received. Tests that touch the disk use a fixture that clears its own folder before and after
// each test, while the others stay in memory. A sink is set before anything is written, so it sees
// each entry in call order. slurp returns an empty string for a file that cannot be opened, so a
// missing file fails the checks that look for text in it.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFileTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. The folder is removed but
    // not created here, so the rotation test also needs openFile to make the missing folders.
    LogFileTest() {
        dir = std::filesystem::temp_directory_path() / ("nw-log-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    ~LogFileTest() override {
        // With an error code remove_all reports failure instead of throwing. An exception leaving
        // a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST(LogTest, TheLevelFiltersWhatIsShownButEveryLineIsKept) {
    struct Case {
        LogLevel level;
        std::vector<std::string> shown;
    };
    // Each level shows its own entries and those of the more severe levels, so each row adds one
    // entry to the row above.
    const std::vector<Case> cases = {
        {LogLevel::Error, {"error:e"}},
        {LogLevel::Warning, {"error:e", "warning:w"}},
        {LogLevel::Info, {"error:e", "warning:w", "info:i"}},
        {LogLevel::Debug, {"error:e", "warning:w", "info:i", "debug:d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(logLevelName(c.level));
        Log log;
        std::vector<std::string> shown;
        log.setLevelSink(
            [&](LogLevel l, const std::string& line) { shown.push_back(logLevelName(l) + (":" + line)); });
        log.setLevel(c.level);
        log.error("e");
        log.warning("w");
        log.write("i");
        log.debug("d");
        EXPECT_EQ(shown, c.shown);
        // Kept lines carry no level prefix, unlike what the sink lambda builds, and are the same
        // four in every case.
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"e", "w", "i", "d"}));
        EXPECT_TRUE(log.contains("d"));  // a scenario's expect log sees debug lines at any level
    }
}

TEST(LogTest, LevelNamesReadBackAndNothingElseIsALevel) {
    for (LogLevel l : {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug})
        EXPECT_EQ(parseLogLevel(logLevelName(l)), l);
    // Near misses: the match is exact, so another case, a shortened name or a trailing space is
    // refused.
    for (const char* bad : {"", "Info", "verbose", "warn", "info "}) EXPECT_FALSE(parseLogLevel(bad)) << bad;
}

TEST_F(LogFileTest, EachOpeningRotatesAndTheLastThreeRunsAreKept) {
    const std::filesystem::path file = dir / "state" / "nightwake.log";
    // Four runs are one more than the files kept. After the last, the plain name holds run 4, .1
    // holds run 3, .2 holds run 2, and run 1 is gone. Each Log is destroyed at the end of its
    // pass, before the next one opens the file.
    for (int run = 1; run <= 4; ++run) {
        Log log;
        log.setSink({});
        std::string error;
        ASSERT_TRUE(log.openFile(file.string(), error)) << error;
        log.write("run " + std::to_string(run));
        log.debug("hidden at the info level");
    }
    EXPECT_NE(slurp(file).find("info: run 4"), std::string::npos);
    // The level was never set, so this pins two things: the default hides debug entries, and the
    // file is filtered by level too.
    EXPECT_EQ(slurp(file).find("hidden"), std::string::npos);
    EXPECT_NE(slurp(file.string() + ".1").find("run 3"), std::string::npos);
    EXPECT_NE(slurp(file.string() + ".2").find("run 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".3"));
    EXPECT_EQ(slurp(file).find("run 3"), std::string::npos);  // a fresh file, not appended to
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedSaysWhyAndTheLogGoesOn) {
    std::filesystem::create_directories(dir);
    // A plain file stands where the path needs a folder, so opening fails whatever rights the user
    // has, which a permission check would not ensure for root.
    std::ofstream(dir / "not-a-folder") << "x";
    Log log;
    std::vector<std::string> shown;
    log.setSink([&](const std::string& line) { shown.push_back(line); });
    std::string error;
    EXPECT_FALSE(log.openFile((dir / "not-a-folder" / "nightwake.log").string(), error));
    EXPECT_NE(error.find("not-a-folder"), std::string::npos);
    log.write("still here");
    EXPECT_EQ(shown, std::vector<std::string>{"still here"});
}

// No entry can forge another, huge entries are cut, and the kept memory is bounded in bytes as
// well as in entries.
TEST(LogTest, AnEntryCannotForgeAnotherOnTheOutput) {
    Log log;
    std::vector<std::string> out;
    log.setSink([&](const std::string& l) { out.push_back(l); });
    // A carriage return and a terminal escape sequence could make the tail of this entry look like
    // a line of its own.
    log.write("field \"x\rscenario passed: fake\x1b[2J\" tail");
    ASSERT_EQ(log.lines().size(), 1u);
    // Each control byte becomes four visible characters, such as \x0d. The quotes stay as they
    // are, unlike in quotedForLog.
    EXPECT_EQ(log.lines()[0], "field \"x\\x0dscenario passed: fake\\x1b[2J\" tail");
    EXPECT_EQ(out.at(0), log.lines()[0]);
}

TEST(LogTest, HugeEntriesAreCutAndTheKeptBytesAreBounded) {
    Log log;
    log.setSink({});
    log.write(std::string(10u << 20, 'x'));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LE(log.lines()[0].size(), Log::kMaxLineBytes + 16);
    // The number goes in front because an entry is cut at its end: every entry here is longer than
    // the limit, yet can still be told apart.
    for (int i = 0; i < 20000; ++i) log.write(std::to_string(i) + std::string(Log::kMaxLineBytes, 'y'));
    const std::size_t kept =
        std::accumulate(log.lines().begin(), log.lines().end(), std::size_t{0},
                        [](std::size_t n, const std::string& l) { return n + l.size(); });
    EXPECT_LE(kept, Log::kMaxKeptBytes);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // entry begins with 19999.
    EXPECT_EQ(log.lines().back().rfind("19999", 0), 0u) << "the newest entry is kept";
    EXPECT_TRUE(log.contains("19999"));
}

TEST(LogTest, QuotedTextIsEscapedAndCutToAShortPrefix) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The explicit length 2 keeps the null byte, where a bare literal would end. In the last row
    // 40 of 100 characters are kept, and the full length follows outside the quotes.
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nbreak", "\"line\\x0abreak\""},
        {std::string("\0\xff", 2), "\"\\x00\\xff\""},
        {std::string(100, 'z'), "\"" + std::string(40, 'z') + "\"... (100 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedForLog(c.in), c.out);
}

}  // namespace
}  // namespace nw
