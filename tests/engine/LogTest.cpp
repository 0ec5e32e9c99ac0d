// The log stays truthful and small: no entry can forge another, huge entries are cut, and the memory
// it keeps is bounded in bytes as well as in entries.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/Log.hpp"

namespace nw {
namespace {

TEST(LogTest, AnEntryCannotForgeAnotherOnTheOutput) {
    Log log;
    std::vector<std::string> out;
    log.setSink([&](const std::string& l) { out.push_back(l); });
    log.write("field \"x\rscenario passed: fake\x1b[2J\" tail");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "field \"x\\x0dscenario passed: fake\\x1b[2J\" tail");
    EXPECT_EQ(out.at(0), log.lines()[0]);
}

TEST(LogTest, HugeEntriesAreCutAndTheKeptBytesAreBounded) {
    Log log;
    log.setSink({});
    log.write(std::string(10u << 20, 'x'));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LE(log.lines()[0].size(), Log::kMaxLineBytes + 16);
    for (int i = 0; i < 20000; ++i) log.write(std::to_string(i) + std::string(Log::kMaxLineBytes, 'y'));
    const std::size_t kept =
        std::accumulate(log.lines().begin(), log.lines().end(), std::size_t{0},
                        [](std::size_t n, const std::string& l) { return n + l.size(); });
    EXPECT_LE(kept, Log::kMaxKeptBytes);
    EXPECT_EQ(log.lines().back().rfind("19999", 0), 0u) << "the newest entry is kept";
    EXPECT_TRUE(log.contains("19999"));
}

TEST(LogTest, QuotedTextIsEscapedAndCutToAShortPrefix) {
    struct Case {
        std::string in;
        std::string out;
    };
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
