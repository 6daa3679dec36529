/*
 * Checks the lines BuildPointList returns and the length test PointListTooLong, both without a
 * window. The table of cases compares whole lists, from the normal run of points to lists with
 * none, and the separate tests cover the limit of 800 and the ends of the int range.
 */
#include "generators/areas/pointlist.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

struct PointListCase {
    const char* name;
    // Filled by position: the first number as typed, its value, and the number the points stay
    // below. The builder does not check that text and value agree.
    PointListParams params;
    Lines lines;
};
class PointListTest : public testing::TestWithParam<PointListCase> {};
TEST_P(PointListTest, Builds)
{
    EXPECT_EQ(BuildPointList(GetParam().params), GetParam().lines);
}
// For {"3", 3, 5} the opening line shows the text 3, the points are 3 and 4, and the closing line
// follows. When the value is not below the bound, the two frame lines remain.
INSTANTIATE_TEST_SUITE_P(
    Lists, PointListTest,
    testing::Values(
        PointListCase{"WorkedExample",
                      {"0", 0, 3},
                      {"Points( 0    ; Start of pointlist ", "    0   0   0  ;  point 0", "    0   0   0  ;  point 1",
                       "    0   0   0  ;  point 2", " ) ; End of pointlist"}},
        PointListCase{"Default",
                      {"0", 0, 1},
                      {"Points( 0    ; Start of pointlist ", "    0   0   0  ;  point 0", " ) ; End of pointlist"}},
        // The points run from F up to n - 1.
        PointListCase{"FromThreeToFive",
                      {"3", 3, 5},
                      {"Points( 3    ; Start of pointlist ", "    0   0   0  ;  point 3", "    0   0   0  ;  point 4",
                       " ) ; End of pointlist"}},
        PointListCase{"FirstEqualsCount", {"5", 5, 5}, {"Points( 5    ; Start of pointlist ", " ) ; End of pointlist"}},
        PointListCase{"FirstAboveCount", {"9", 9, 5}, {"Points( 9    ; Start of pointlist ", " ) ; End of pointlist"}},
        // The opening line carries F as typed.
        PointListCase{"FirstAsTyped",
                      {"+02", 2, 3},
                      {"Points( +02    ; Start of pointlist ", "    0   0   0  ;  point 2", " ) ; End of pointlist"}},
        PointListCase{"NegativeFirst",
                      {"-1", -1, 1},
                      {"Points( -1    ; Start of pointlist ", "    0   0   0  ;  point -1", "    0   0   0  ;  point 0",
                       " ) ; End of pointlist"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointList, EightHundredPoints)
{
    const Lines lines = BuildPointList({"0", 0, 800});
    // 800 points plus the opening and the closing line.
    ASSERT_EQ(lines.size(), 802u);
    // The opening line has index 0, so point 0 is at index 1 and point 799 at index 800.
    EXPECT_EQ(lines[800], "    0   0   0  ;  point 799");
    EXPECT_EQ(lines.back(), " ) ; End of pointlist");
}

TEST(PointList, MoreThanEightHundredPointLinesIsTooLong)
{
    EXPECT_FALSE(PointListTooLong({"0", 0, 800}));
    // 795 - (-5) is 800 lines, which is still allowed, while -1 and 800 below make 801.
    EXPECT_FALSE(PointListTooLong({"-5", -5, 795}));
    EXPECT_TRUE(PointListTooLong({"-1", -1, 800}));
    EXPECT_TRUE(PointListTooLong({"x", -2147483647 - 1, 800})); // no overflow at the far end
    // Here the difference is negative: there are no point lines, so the list cannot be too long.
    EXPECT_FALSE(PointListTooLong({"x", 2147483647, 1}));
}

} // namespace
} // namespace brelmont
