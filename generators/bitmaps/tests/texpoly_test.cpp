/*
 * Checks the text and click logic behind the TexPoly command without opening a window. Three
 * table-driven suites send their cases through BuildTexPoly, TexturePointAt and
 * TexturePointPicker, and a last plain test follows the stored positions through placing, removing
 * and resetting. Command lines are compared as whole strings, so the blanks in the tables matter
 * as much as the numbers. The case names become part of the test names, so within a suite they
 * must be unique and made of letters, digits or underscores.
 */
#include "generators/bitmaps/texpoly.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

// One set of field texts and the lines expected from it. With wholeBitmap set, the test overwrites
// u and v before building, so coordinates given in params would have no effect.
struct TexPolyCase {
    const char* name;
    TexPolyParams params;
    bool wholeBitmap;
    Lines lines;
};
class BuildTexPolyTest : public testing::TestWithParam<TexPolyCase> {};
TEST_P(BuildTexPolyTest, WritesTheSevenLines)
{
    // GetParam returns a const reference, so SetWholeBitmap needs a copy it can change.
    TexPolyParams p = GetParam().params;
    if (GetParam().wholeBitmap)
        SetWholeBitmap(p);
    EXPECT_EQ(BuildTexPoly(p), GetParam().lines);
}
// The first two cases differ only in wholeBitmap: corner 1 reads "1   255   0" with it and "1   0
// 0" without. An empty field still keeps its separators, so an empty point number gives a line
// that starts with three blanks and ends in "; point " with its trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Commands, BuildTexPolyTest,
    testing::Values(TexPolyCase{"FasthackWithTheDefaults",
                                {},
                                true,
                                {" ", "TexPoly( a", "0   0   0  ; point 0", "1   255   0  ; point 1",
                                 "2   255   255  ; point 2", "3   0   255  ; point 3", " )  ; End of TexPoly "}},
                    TexPolyCase{"SimulateRightAfterOpening",
                                {},
                                false,
                                {" ", "TexPoly( a", "0   0   0  ; point 0", "1   0   0  ; point 1",
                                 "2   0   0  ; point 2", "3   0   0  ; point 3", " )  ; End of TexPoly "}},
                    // Type, point numbers and coordinates are copied as typed, numbers or not.
                    TexPolyCase{"TextsAsTyped",
                                {"at", {"12", "x", "", "%3"}, {"10", "300", "0", " 7"}, {"20", "-1", "abc", "255"}},
                                false,
                                {" ", "TexPoly( at", "12   10   20  ; point 12", "x   300   -1  ; point x",
                                 "   0   abc  ; point ", "%3    7   255  ; point %3", " )  ; End of TexPoly "}},
                    TexPolyCase{"EmptyType",
                                {"", {"4", "5", "6", "7"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
                                false,
                                {" ", "TexPoly( ", "4   1   5  ; point 4", "5   2   6  ; point 5",
                                 "6   3   7  ; point 6", "7   4   8  ; point 7", " )  ; End of TexPoly "}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click position, the size of the picture and the texture point it should give; an empty
// optional means the click must be refused.
struct PointCase {
    const char* name;
    int x, y, width, height;
    std::optional<TexturePoint> point;
};
class TexturePointAtTest : public testing::TestWithParam<PointCase> {};
TEST_P(TexturePointAtTest, CountsOnlyInsideTheShownPicture)
{
    const PointCase& c = GetParam();
    // Comparing optionals covers both outcomes at once: two empty ones are equal, an empty and a
    // filled one differ, and two filled ones compare x and y.
    EXPECT_EQ(TexturePointAt(c.x, c.y, c.width, c.height), c.point);
}
// The cases sit close to the limits. In a 64 x 32 picture (63, 31) is the last pixel that counts,
// while x = 64 or y = 32 is already outside; in a 512 x 400 picture the limit is 256, not the
// picture's own edge.
INSTANTIATE_TEST_SUITE_P(Clicks, TexturePointAtTest,
                         testing::Values(PointCase{"NoPictureTopLeft", 0, 0, 0, 0, TexturePoint{0, 0}},
                                         PointCase{"NoPictureBottomRight", 255, 255, 0, 0, TexturePoint{255, 255}},
                                         PointCase{"NoPictureOutside", 256, 10, 0, 0, std::nullopt},
                                         PointCase{"Negative", -1, 10, 256, 256, std::nullopt},
                                         PointCase{"FullPicture", 200, 100, 256, 256, TexturePoint{200, 100}},
                                         // A larger picture shows only its first 256 x 256 pixels.
                                         PointCase{"LargePictureEdge", 255, 255, 512, 400, TexturePoint{255, 255}},
                                         PointCase{"LargePictureBeyond", 300, 10, 512, 400, std::nullopt},
                                         // A smaller picture: clicks beside it are not on the picture.
                                         PointCase{"SmallPictureInside", 63, 31, 64, 32, TexturePoint{63, 31}},
                                         PointCase{"SmallPictureRight", 64, 10, 64, 32, std::nullopt},
                                         PointCase{"SmallPictureBelow", 10, 32, 64, 32, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// One step of a click sequence and what it must do.
struct Step {
    char button;              // 'L' left, 'R' right
    std::optional<int> index; // the point placed or removed, none when nothing changes
    int countAfter;
    bool flagAfter;
};
// The steps run in order on one picker, so what a step expects depends on the steps before it.
struct PickerCase {
    const char* name;
    std::vector<Step> steps;
};
class TexturePointPickerTest : public testing::TestWithParam<PickerCase> {};
TEST_P(TexturePointPickerTest, FollowsTheClicks)
{
    TexturePointPicker picker;
    // The step number also makes the position, so each step clicks somewhere else: step 3 clicks
    // at (30, 60). A point stored from the wrong step would show up as a different position.
    int n = 0;
    for (const Step& s : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        TexturePoint at{n * 10, n * 20};
        auto change = s.button == 'L' ? picker.leftClick(at) : picker.rightClick();
        // This has to be an ASSERT: it leaves the test on a mismatch, so `*s.index` below is read
        // only when the step has an index.
        ASSERT_EQ(change.has_value(), s.index.has_value());
        if (change) {
            EXPECT_EQ(change->index, *s.index);
            EXPECT_EQ(change->placed, s.button == 'L');
            // A removal reports a default position, so the position is compared for placements
            // only.
            if (change->placed)
                EXPECT_EQ(change->at, at);
        }
        // Count and flag are checked even for steps that report no change, since a left click
        // beyond the fourth still raises the count.
        EXPECT_EQ(picker.count(), s.countAfter);
        EXPECT_EQ(picker.fourthPoint(), s.flagAfter);
    }
}
// In the third sequence the count reaches 6 while four points are placed. The first right click
// must bring it straight to 3, not to 5, and the next one to 2. The last sequence checks that a
// right click on an empty picker leaves the count at 0, so the following left click places index 0
// again.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TexturePointPickerTest,
    testing::Values(PickerCase{"FourLeftClicks",
                               {{'L', 0, 1, false}, {'L', 1, 2, false}, {'L', 2, 3, false}, {'L', 3, 4, true}}},
                    PickerCase{"RightClickRemovesOnlyTheFourthThenItComesBack",
                               {{'L', 0, 1, false},
                                {'L', 1, 2, false},
                                {'L', 2, 3, false},
                                {'L', 3, 4, true},
                                {'R', 3, 3, false},
                                {'L', 3, 4, true}}},
                    PickerCase{"ClicksBeyondTheFourthOnlyCount",
                               {{'L', 0, 1, false},
                                {'L', 1, 2, false},
                                {'L', 2, 3, false},
                                {'L', 3, 4, true},
                                {'L', std::nullopt, 5, true},
                                {'L', std::nullopt, 6, true},
                                {'R', 3, 3, false},
                                {'R', 2, 2, false}}},
                    PickerCase{"RemovingAllAndMore",
                               {{'L', 0, 1, false},
                                {'L', 1, 2, false},
                                {'R', 1, 1, false},
                                {'R', 0, 0, false},
                                {'R', std::nullopt, 0, false},
                                {'L', 0, 1, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks at the positions themselves, which the sequences above do not read back through
// placedPoints.
TEST(TexturePointPicker, PlacedPointsAreTheMarksToDraw)
{
    using Placed = std::array<std::optional<TexturePoint>, 4>;
    TexturePointPicker picker;
    picker.leftClick({1, 2});
    picker.leftClick({3, 4});
    EXPECT_EQ(picker.placedPoints(), (Placed{TexturePoint{1, 2}, TexturePoint{3, 4}, std::nullopt, std::nullopt}));
    picker.leftClick({5, 6});
    picker.leftClick({7, 8});
    picker.leftClick({9, 9}); // the fifth click moves nothing
    EXPECT_EQ(picker.placedPoints(),
              (Placed{TexturePoint{1, 2}, TexturePoint{3, 4}, TexturePoint{5, 6}, TexturePoint{7, 8}}));
    // The count is 5 here, yet one right click takes away the fourth point, because the surplus
    // click placed nothing.
    picker.rightClick();
    EXPECT_EQ(picker.placedPoints(),
              (Placed{TexturePoint{1, 2}, TexturePoint{3, 4}, TexturePoint{5, 6}, std::nullopt}));
    // Both the count and the flag must be cleared: a flag left set would still show the fourth
    // point.
    picker.reset();
    EXPECT_EQ(picker.placedPoints(), Placed{});
    EXPECT_EQ(picker.count(), 0);
    EXPECT_FALSE(picker.fourthPoint());
}

} // namespace
} // namespace brelmont
