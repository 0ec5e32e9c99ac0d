// The save-file helper: field handling, the failure rules, and the atomic replace.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "persistence/AtomicFile.hpp"
#include "persistence/DataFolderLock.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {
namespace {

// Drives the save file, the atomic write beneath it and the data folder lock against real files,
// links and processes in a temporary folder. Most tests put raw text in place, make one call, then
// compare the raw text afterwards, so the reading code is not checked only against itself.
// Failures are expected as SaveFileError, with the reason in the message. The last tests fork
// writers, or kill them, to show that a reader finds one complete version at whatever moment it
// looks.
class SaveFileTest : public ::testing::Test {
protected:
    SaveFileTest() {
        // The process id keeps parallel runs apart and the counter keeps the tests of one run
        // apart: the names end in -1, then -2, and so on.
        static int n = 0;
        dir = std::filesystem::temp_directory_path() /
              ("nw-save-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(dir);
    }
    ~SaveFileTest() override {
        std::error_code ec;
        // Permissions come back first, since a test that stopped while the folder was read-only
        // would leave files that cannot be deleted. The error-code overloads keep this destructor
        // from throwing.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void put(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // A missing file reads as an empty string here, the same as an empty one.
    std::string get(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir;
};

TEST_F(SaveFileTest, ReplacingOneFieldKeepsEveryOtherFieldAsItWasRead) {
    put("save.txt", "0#SAVE-VALUE#2#SAVE-VALUE#7");
    SaveFile f(path("save.txt"));
    // Fields count from 0, so index 1 is the middle one: 2 becomes 3, while 0 and 7 stay.
    f.replaceField(1, 3);
    EXPECT_EQ(get("save.txt"), "0#SAVE-VALUE#3#SAVE-VALUE#7");
    f.replaceField(0, 1);
    EXPECT_EQ(get("save.txt"), "1#SAVE-VALUE#3#SAVE-VALUE#7");
    put("save.txt", "x#SAVE-VALUE#0#SAVE-VALUE# junk ");
    f.replaceField(1, 4);  // fields that are not numbers travel through untouched
    EXPECT_EQ(get("save.txt"), "x#SAVE-VALUE#4#SAVE-VALUE# junk ");
}

TEST_F(SaveFileTest, ReplacingAFieldTheFileDoesNotHoldFailsBeforeWriting) {
    put("save.txt", "1");
    SaveFile f(path("save.txt"));
    EXPECT_THROW(f.replaceField(1, 0), SaveFileError);
    EXPECT_EQ(get("save.txt"), "1");
}

TEST_F(SaveFileTest, ReadersFailOnAMissingFileAShortFileOrAFieldThatDoesNotParse) {
    struct Case {
        const char* content;  // nullptr: no file
        std::size_t index;
        const char* messagePart;
    };
    // A field has to be an integer as a whole: "1.5" is not cut to 1, and an empty first field is
    // an error, not 0. Index 1 of a file holding just "1" is missing, because that file has field
    // 0 alone.
    const Case cases[] = {
        {nullptr, 0, "no such file"},
        {"1", 1, "field 1 is missing"},
        {"abc#SAVE-VALUE#0", 0, "not an integer"},
        {"1.5#SAVE-VALUE#0", 0, "not an integer"},
        {"#SAVE-VALUE#0", 0, "not an integer"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path("save.txt"));
        if (c.content) put("save.txt", c.content);
        try {
            (void)SaveFile(path("save.txt")).readInt(c.index);
            ADD_FAILURE() << "no error for " << (c.content ? c.content : "(missing)");
        } catch (const SaveFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.messagePart), std::string::npos) << what;
            EXPECT_NE(what.find("save.txt"), std::string::npos) << "the message names the file: " << what;
        }
    }
}

TEST_F(SaveFileTest, IntegersAndDecimalsParseAsTheGameWritesThem) {
    EXPECT_EQ(SaveFile::parseInt(" 3\n"), 3);
    EXPECT_EQ(SaveFile::parseInt("-1"), -1);
    EXPECT_EQ(SaveFile::parseInt("+2"), 2);
    EXPECT_FLOAT_EQ(SaveFile::parseDecimal("83.41667"), 83.41667f);
    EXPECT_FLOAT_EQ(SaveFile::parseDecimal("83,41667"), 83.41667f);  // written under a comma locale
    EXPECT_FLOAT_EQ(SaveFile::parseDecimal("0"), 0.0f);
    // strtof would accept this word as a number; here it is an error.
    EXPECT_THROW(SaveFile::parseDecimal("nan"), SaveFileError);
    EXPECT_THROW(SaveFile::parseDecimal("1.2.3"), SaveFileError);
    // Seven significant digits are kept and trailing zeros dropped, so a time read back can differ
    // slightly from the one written.
    EXPECT_EQ(SaveFile::formatDecimal(83.416672f), "83.41667");
    EXPECT_EQ(SaveFile::formatDecimal(0.0f), "0");
    EXPECT_EQ(SaveFile::formatDecimal(120.5f), "120.5");
}

TEST_F(SaveFileTest, SplitKeepsEmptyPiecesAndJoinIsItsInverse) {
    const auto f = SaveFile::split("1#SAVE-VALUE##SAVE-VALUE#0");
    // Two separators side by side enclose an empty piece, giving "1", "" and "0". The assertion
    // stops the test here if the count is wrong, before f[1] is read.
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1], "");
    EXPECT_EQ(SaveFile::join(f), "1#SAVE-VALUE##SAVE-VALUE#0");
    // Empty text is one empty field, not a list of none.
    EXPECT_EQ(SaveFile::split("").size(), 1u);
}

TEST_F(SaveFileTest, ACrashBetweenWriteAndRenameLeavesTheOldFileIntact) {
    put("save.txt", "1#SAVE-VALUE#3");
    struct Crash {};
    // The callback runs once the new content is written but before it takes the file's place, so
    // throwing there stands in for the crash. The exception reaches the caller with its own type.
    EXPECT_THROW(writeFileAtomically(path("save.txt"), "0#SAVE-VALUE#0", [] { throw Crash{}; }), Crash);
    EXPECT_EQ(get("save.txt"), "1#SAVE-VALUE#3");
    // The next write goes through and replaces the leftover temporary file.
    SaveFile(path("save.txt")).writeWhole({"0", "4"});
    EXPECT_EQ(get("save.txt"), "0#SAVE-VALUE#4");
}

// The browser copies its in-memory folder to lasting storage from this hook: it must run once per
// completed replace, after the new content is in place, and never for a write that did not land.
TEST_F(SaveFileTest, TheAfterReplaceHookSeesEveryCompletedWriteAndNoFailedOne) {
    std::vector<std::pair<std::string, std::string>> seen;  // path, content at the time of the call
    // The hook reads the file itself during the call, so the recorded content proves that the
    // replace had already happened.
    setAfterReplace([&](const std::string& p) { seen.push_back({p, get("save.txt")}); });
    SaveFile(path("save.txt")).writeWhole({"1", "2"});
    struct Crash {};
    EXPECT_THROW(writeFileAtomically(path("save.txt"), "0#SAVE-VALUE#0", [] { throw Crash{}; }), Crash);
    SaveFile(path("save.txt")).replaceField(1, 5);
    // The hook is not tied to any one file object and refers to a local of this test, so it has to
    // be cleared before that local goes away.
    setAfterReplace({});
    SaveFile(path("save.txt")).writeWhole({"9", "9"});  // no hook: nothing is called
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(path("save.txt"), std::string("1#SAVE-VALUE#2")));
    EXPECT_EQ(seen[1], std::make_pair(path("save.txt"), std::string("1#SAVE-VALUE#5")));
}

TEST_F(SaveFileTest, AWriteToAReadOnlyFolderFailsAndKeepsTheOldContent) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through folder permissions";
    put("save.txt", "1#SAVE-VALUE#0");
    // Without write permission on the folder no new entry can be made in it, so the write fails
    // although save.txt itself is still writable.
    std::filesystem::permissions(dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(SaveFile(path("save.txt")).writeWhole({"0", "0"}), SaveFileError);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(get("save.txt"), "1#SAVE-VALUE#0");
}

// What a reader is told about a save that is not a small regular file: the real reason, at once,
// whatever the thing in the file's place (a FIFO must not hang, /dev/zero must not fill the memory).
TEST_F(SaveFileTest, SpecialFilesAreRefusedAtOnceWithTheRealReason) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    // The huge file is one byte over the limit, the smallest size that has to be refused.
    const Case cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        {"link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "it is a folder"},
        {"huge file",
         [](const std::string& p) { std::ofstream(p) << std::string(SaveFile::kMaxBytes + 1, '1'); },
         "too large"},
        {"dangling link", [](const std::string& p) { std::filesystem::create_symlink("nowhere", p); },
         "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a link itself and not its target, and also copes with the folder
        // case.
        std::filesystem::remove_all(path("save.txt"));
        c.make(path("save.txt"));
        const SaveFile f(path("save.txt"));
        // This holds for the dangling link too, where std::filesystem::exists would follow the
        // link and answer false.
        EXPECT_TRUE(f.exists()) << "boot must see that something is there";
        // A plain open of a FIFO for reading waits until some process opens it for writing, and
        // reading /dev/zero never reaches an end, so the time is checked as well as the reason.
        const auto started = std::chrono::steady_clock::now();
        try {
            (void)f.readInt(0);
            ADD_FAILURE() << "read succeeded";
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    }
    std::filesystem::remove_all(path("save.txt"));
    EXPECT_FALSE(SaveFile(path("save.txt")).exists());
}

TEST_F(SaveFileTest, AnUnreadableFileIsReportedAsSuchNotAsMissing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads through file permissions";
    put("save.txt", "0#SAVE-VALUE#0");
    // The file is still there but cannot be opened; the message must carry the system's reason.
    std::filesystem::permissions(path("save.txt"), std::filesystem::perms::none);
    try {
        (void)SaveFile(path("save.txt")).readInt(0);
        ADD_FAILURE() << "read succeeded";
    } catch (const SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
}

TEST_F(SaveFileTest, AByteOrderMarkIsSkippedAndFieldTextIsQuotedEscapedAndShort) {
    // The literal is in two parts because a hex escape takes every hex digit that follows: joined,
    // the "1" would become part of the last escape.
    put("save.txt",
        "\xEF\xBB\xBF"
        "1#SAVE-VALUE#2");
    EXPECT_EQ(SaveFile(path("save.txt")).readInt(0), 1);
    // There is no separator in this text, so all of its nearly 100,000 characters are field 0.
    put("save.txt", "x\nscenario passed: fake" + std::string(100000 - 30, 'y'));
    try {
        (void)SaveFile(path("save.txt")).readInt(0);
        ADD_FAILURE() << "read succeeded";
    } catch (const SaveFileError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find('\n'), std::string::npos) << "a newline in a field must not reach the log";
        EXPECT_LT(what.size(), 300u) << "a huge field costs a short message";
    }
    put("save.txt", "x\nfake#SAVE-VALUE#0");
    try {
        (void)SaveFile(path("save.txt")).readInt(0);
        ADD_FAILURE() << "read succeeded";
    } catch (const SaveFileError& e) {
        // The newline, byte 0x0a, appears as the four visible characters \x0a, so the message
        // stays on one line.
        EXPECT_NE(std::string(e.what()).find("\"x\\x0afake\" is not an integer"), std::string::npos)
            << e.what();
    }
}

TEST_F(SaveFileTest, ASymlinkedSaveIsWrittenAtItsTargetAndStaysALink) {
    std::filesystem::create_directory(dir / "elsewhere");
    put("elsewhere/real.txt", "0#SAVE-VALUE#1");
    // A relative target is resolved from the folder the link is in, not from the working
    // directory.
    std::filesystem::create_symlink("elsewhere/real.txt", path("save.txt"));
    SaveFile(path("save.txt")).replaceField(1, 3);
    EXPECT_TRUE(std::filesystem::is_symlink(path("save.txt")));
    EXPECT_EQ(get("elsewhere/real.txt"), "0#SAVE-VALUE#3");
    // A link to something that is not a regular file is refused, not replaced.
    std::filesystem::remove(path("save.txt"));
    std::filesystem::create_symlink("/dev/null", path("save.txt"));
    EXPECT_THROW(SaveFile(path("save.txt")).writeWhole({"0", "0"}), SaveFileError);
    // Renaming a new file over the path would have turned the link into a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(path("save.txt")));
}

// Several processes replacing one file as fast as they can while another reads it: every read sees
// one complete version, never an empty or torn file, and no temporary is left behind.
TEST_F(SaveFileTest, ConcurrentWritersNeverLeaveAnEmptyOrTornFile) {
    const std::string file = path("save.txt");
    SaveFile(file).writeWhole({"0", "0"});
    std::vector<pid_t> writers;
    for (int w = 0; w < 4; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child has to leave through _exit: returning would run the fixture's destructor and
        // delete the folder that the parent and the other writers still use. Exceptions are caught
        // for the same reason and reported through the exit code.
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < 300; ++i) {
                try {
                    // Each writer fills the third field with 200 copies of its own letter, so a
                    // version cut short shows by its length.
                    SaveFile(file).writeWhole(
                        {std::to_string(w), std::to_string(i), std::string(200, 'a' + w)});
                } catch (...) {
                    ++failures;
                }
            }
            ::_exit(failures ? 3 : 0);
        }
        writers.push_back(pid);
    }
    int reads = 0, bad = 0;
    for (bool running = true; running;) {
        // Any child still running sets this back to true. After the last one ends, the rest of the
        // pass still runs, so the final state is read as well.
        running = false;
        for (pid_t& pid : writers) {
            int status = 0;
            if (pid < 0) continue;
            // With WNOHANG, a result of 0 means that the child has not finished yet.
            if (::waitpid(pid, &status, WNOHANG) == 0) {
                running = true;
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
            // Marks the child as collected, so that later passes skip it.
            pid = -1;
        }
        const std::string text = get("save.txt");
        ++reads;
        const auto fields = SaveFile::split(text);
        // Either the two-field starting content or a writer's three fields with a full third one.
        // An empty file splits into one field and counts as bad.
        const bool whole = (fields.size() == 2 && text == "0#SAVE-VALUE#0") ||
                           (fields.size() == 3 && fields[2].size() == 200);
        if (!whole) ++bad;
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    int left = 0;
    // The comparison adds 1 for each entry other than the save itself.
    for (const auto& e : std::filesystem::directory_iterator(dir)) left += e.path().filename() != "save.txt";
    EXPECT_EQ(left, 0) << "temporary files left behind";
}

// A writer killed at random moments: the file is always the old version or a new one, complete.
TEST_F(SaveFileTest, AKillDuringASaveNeverLeavesAnEmptyOrTornFile) {
    const std::string file = path("save.txt");
    SaveFile(file).writeWhole({"1", "2"});
    int bad = 0;
    std::set<std::string> seen;
    for (int round = 0; round < 60; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // This loop has no end; only the kill stops the child, so it cannot fall through into
            // the parent's code.
            for (int i = 0;; ++i) SaveFile(file).writeWhole({"1", std::to_string(i % 5)});
        }
        // The delay grows from 200 microseconds in round 0 to 5923 in round 59, so the kills land
        // at different points of the writes.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 97 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string text = get("save.txt");
        seen.insert(text);
        const auto fields = SaveFile::split(text);
        // The starting content and every version the child writes have "1" and then a single
        // digit, so anything else is a torn file.
        if (fields.size() != 2 || fields[0] != "1" || fields[1].size() != 1) ++bad;
    }
    EXPECT_EQ(bad, 0);
    // The killed writers' temporaries go once the next copy takes the folder.
    DataFolderLock lock;
    std::string error;
    ASSERT_TRUE(lock.acquire(dir.string(), error)) << error;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "save.txt" || name == "nightwake.lock") << name << " left behind";
    }
}

TEST_F(SaveFileTest, OneCopyHoldsADataFolderAndTheSecondIsToldWhy) {
    // Both locks live in this one process, so the refusal has to work between two holders in the
    // same process too.
    DataFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.acquire(dir.string(), error)) << error;
    EXPECT_FALSE(second.acquire(dir.string(), error));
    EXPECT_NE(error.find("another copy"), std::string::npos) << error;
    {
        // This lock ends with the block, which frees the folder for the third one below.
        DataFolderLock gone;
        std::filesystem::create_directory(dir / "other");
        EXPECT_TRUE(gone.acquire((dir / "other").string(), error)) << "another folder is free";
    }
    DataFolderLock third;
    EXPECT_TRUE(third.acquire((dir / "other").string(), error)) << "a closed copy frees its folder";
}

}  // namespace
}  // namespace nw
