// How a survival time reads, on the victory screen and on the records screen.
#include <gtest/gtest.h>

#include <limits>

#include "survival/RunTime.hpp"

namespace nw {
namespace {

TEST(RunTimeTest, MinutesAndSecondsTruncatedWithTheHoursDropped) {
    struct Case {
        float seconds;
        const char* victory;
        const char* records;
    };
    const Case cases[] = {
        {83.4f, "01:23", "01:23"},   {59.99f, "00:59", "00:59"},     {65.0f, "01:05", "01:05"},
        {3725.0f, "02:05", "02:05"}, {75.9f, "01:15", "01:15"},      {0.5f, "00:00", "00:00"},
        {0.0f, "00:00", "--:--"},  // only the records screen reads 0 as "no record"
        {3599.5f, "59:59", "59:59"}, {-65.0f, "-01:-05", "-01:-05"},  // a record edited by hand: shown, not a
                                                                      // crash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatRunTime(c.seconds), c.victory);
        EXPECT_EQ(formatRecord(c.seconds), c.records);
    }
    // Far beyond an int (a record edited by hand): still two numbers in range, and no overflow.
    const std::string huge = formatRunTime(std::numeric_limits<float>::max());
    ASSERT_EQ(huge.size(), 5u) << huge;
    EXPECT_EQ(huge[2], ':');
    EXPECT_LT(std::stoi(huge.substr(0, 2)), 60);
    EXPECT_LT(std::stoi(huge.substr(3)), 60);
}

}  // namespace
}  // namespace nw
