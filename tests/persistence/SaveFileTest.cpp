// The save-file helper: field handling, the failure rules, and the atomic replace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/AtomicFile.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {
namespace {

class SaveFileTest : public ::testing::Test {
protected:
    SaveFileTest() {
        static int n = 0;
        dir = std::filesystem::temp_directory_path() /
              ("nw-save-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(dir);
    }
    ~SaveFileTest() override {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    void put(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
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
    EXPECT_THROW(SaveFile::parseDecimal("nan"), SaveFileError);
    EXPECT_THROW(SaveFile::parseDecimal("1.2.3"), SaveFileError);
    EXPECT_EQ(SaveFile::formatDecimal(83.416672f), "83.41667");
    EXPECT_EQ(SaveFile::formatDecimal(0.0f), "0");
    EXPECT_EQ(SaveFile::formatDecimal(120.5f), "120.5");
}

TEST_F(SaveFileTest, SplitKeepsEmptyPiecesAndJoinIsItsInverse) {
    const auto f = SaveFile::split("1#SAVE-VALUE##SAVE-VALUE#0");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1], "");
    EXPECT_EQ(SaveFile::join(f), "1#SAVE-VALUE##SAVE-VALUE#0");
    EXPECT_EQ(SaveFile::split("").size(), 1u);
}

TEST_F(SaveFileTest, ACrashBetweenWriteAndRenameLeavesTheOldFileIntact) {
    put("save.txt", "1#SAVE-VALUE#3");
    struct Crash {};
    EXPECT_THROW(writeFileAtomically(path("save.txt"), "0#SAVE-VALUE#0", [] { throw Crash{}; }), Crash);
    EXPECT_EQ(get("save.txt"), "1#SAVE-VALUE#3");
    // The next write goes through and replaces the leftover temporary file.
    SaveFile(path("save.txt")).writeWhole({"0", "4"});
    EXPECT_EQ(get("save.txt"), "0#SAVE-VALUE#4");
}

TEST_F(SaveFileTest, AWriteToAReadOnlyFolderFailsAndKeepsTheOldContent) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through folder permissions";
    put("save.txt", "1#SAVE-VALUE#0");
    std::filesystem::permissions(dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(SaveFile(path("save.txt")).writeWhole({"0", "0"}), SaveFileError);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(get("save.txt"), "1#SAVE-VALUE#0");
}

}  // namespace
}  // namespace nw
