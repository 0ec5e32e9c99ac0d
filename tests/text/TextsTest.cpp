#include <gtest/gtest.h>

#include <set>

#include "text/Texts.hpp"

namespace nw {
namespace {

// A text missing from a table would show as an empty label in that language only.
void expectEveryIdOnce(std::span<const texts::Entry> table, const char* name) {
    std::set<TextId> seen;
    for (const auto& e : table) {
        EXPECT_TRUE(seen.insert(e.id).second) << name << ": text " << static_cast<int>(e.id) << " twice";
        EXPECT_FALSE(e.words.empty()) << name << ": text " << static_cast<int>(e.id) << " is empty";
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(TextId::Count)) << name << " misses texts";
}

TEST(TextsTest, EachLanguageHasEveryTextExactlyOnce) {
    expectEveryIdOnce(texts::english(), "English");
    expectEveryIdOnce(texts::spanish(), "Spanish");
}

// A backtick typed for an apostrophe shows as a stray mark on screen.
TEST(TextsTest, NoTextUsesABacktickForAnApostrophe) {
    for (const auto table : {texts::english(), texts::spanish()})
        for (const auto& e : table)
            EXPECT_EQ(e.words.find('`'), std::string_view::npos)
                << "text " << static_cast<int>(e.id) << ": " << e.words;
}

TEST(TextsTest, OnlyCodesZeroAndOneChooseAText) {
    EXPECT_EQ(localized(0, TextId::OpenDoor).value(), "Open door");
    EXPECT_EQ(localized(1, TextId::OpenDoor).value(), "Abrir puerta");
    for (int code : {-1, 2, 7}) EXPECT_FALSE(localized(code, TextId::OpenDoor).has_value()) << code;
}

}  // namespace
}  // namespace nw
