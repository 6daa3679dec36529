/*
 * Checks the binary scale items, the real-scale text that belongs to each, and the blocks
 * BuildSetScaleX returns for its three shapes, without a window. RealScaleText answers for an
 * exact item and gives an empty optional otherwise, while the builder takes both texts as they
 * come and never compares them. The three whole-block tests fix the frame of each shape, so the
 * table at the end needs to look at just the line with the scale.
 */
#include "generators/areas/setscalex.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

TEST(SetScaleX, ItemsAndTheirRealScales)
{
    const Lines items = {"16", "15", "14", "13", "12", "11", "10", " 9", " 8", " 7", " 6"};
    EXPECT_EQ(BinaryScaleItems(), items);
    // The real scale is 2 to the power of (item - 16): 13 gives 1/8 = 0.125000, and " 9" gives
    // 1/128 = 0.0078125, shown as 0.007813. The bracketed figure is not always plain rounding, as
    // 0.031250 is shown as ~0.032, so these texts have to be kept literally.
    const Lines texts = {
        "real scale: 1.0  ( 1.0 )",         "real scale: 0.5  ( 0.5 )",         "real scale: 0.25  ( 0.25 )",
        "real scale: 0.125000  ( 0.125 )",  "real scale: 0.062500  ( ~0.063 )", "real scale: 0.031250  ( ~0.032 )",
        "real scale: 0.015625  ( ~0.016 )", "real scale: 0.007813  ( ~0.008 )", "real scale: 0.003906  ( ~0.004 )",
        "real scale: 0.001953  ( ~0.002 )", "real scale: 0.000977  ( ~0.001 )"};
    // Items and texts are paired by index, so both lists must keep the same order and length.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(RealScaleText(items[i]), texts[i]) << items[i];
}

TEST(SetScaleX, OnlyAnExactItemHasARealScale)
{
    // "6" and "9" fail because their items begin with a blank, "16 " and " 16" because blanks are
    // not trimmed.
    for (const char* typed : {"9", "17", "abc", "", "16 ", " 16", "6"})
        EXPECT_FALSE(RealScaleText(typed).has_value()) << '"' << typed << '"';
}

TEST(SetScaleX, WithAreaWholeBlock)
{
    // Lines that look empty hold two blanks, and many others end in blanks. These are part of the
    // comparison, so an editor that strips blanks inside the strings would break the test.
    const Lines expected = {
        "Area( 5 %1 %2 %3 )",
        "    IfVarRange( : 346 %12 5 )",
        "    PerspectiveCall( :Persp )",
        "    Jump( : )",
        "  ",
        ":Persp",
        "    Perspective",
        "  ",
        "    RefPoint( abs :h3 %4 %1 %2 E= %11 v1= %10 %13 %14 )",
        "  ",
        "SetScaleX( :h2 0 0 12 )  ; set binary scale factor to 12 -> real scale: 0.062500  ( ~0.063 )",
        "  ",
        "RotatedCall( :h2 0 0 %5 ) ; rotates object to user preset ",
        ":h3  ",
        "Return  ",
        "  ",
        ":h2  ",
        "  ",
        "; !!! Insert your points and polys below !!!  ",
        "  ",
        "  ",
        "  ",
        "; !!! End of user code !!! ",
        "  ",
        "Return  ",
        "EndA ",
    };
    EXPECT_EQ(BuildSetScaleX({"12", "real scale: 0.062500  ( ~0.063 )", ScaleShape::WithArea}), expected);
}

TEST(SetScaleX, WithRefPointWholeBlock)
{
    // Reads from left to right, two strings to a row. Compared with the area shape, the lines
    // before the RefPoint and the closing EndA are gone, the RefPoint is not indented, and Return
    // follows the end of the user code directly.
    const Lines expected = {
        "  ",       "RefPoint( abs :h3 %4 %1 %2 E= %11 v1= %10 %13 %14 )",
        "  ",       "SetScaleX( :h2 0 0 16 )  ; set binary scale factor to 16 -> real scale: 1.0  ( 1.0 )",
        "  ",       "RotatedCall( :h2 0 0 %5 ) ; rotates object to user preset ",
        ":h3  ",    "Return  ",
        "  ",       ":h2  ",
        "  ",       "; !!! Insert your points and polys below !!!  ",
        "  ",       "  ",
        "  ",       "; !!! End of user code !!! ",
        "Return  ",
    };
    EXPECT_EQ(BuildSetScaleX({"16", "real scale: 1.0  ( 1.0 )", ScaleShape::WithRefPoint}), expected);
}

TEST(SetScaleX, AloneWholeBlock)
{
    // This shape has neither a RefPoint nor a RotatedCall, and so no :h3 label. Its scale line has
    // two blanks after ":h2" where the other shapes have one.
    const Lines expected = {
        "  ",
        "SetScaleX( :h2  0 0 16 )  ; set binary scale factor to 16 -> real scale: 1.0  ( 1.0 )",
        "  ",
        ":h2  ",
        "  ",
        "; !!! Insert your points and polys below !!!  ",
        "  ",
        "  ",
        "; !!! End of user code !!! ",
        "Return  ",
    };
    EXPECT_EQ(BuildSetScaleX({"16", "real scale: 1.0  ( 1.0 )", ScaleShape::Alone}), expected);
}

// The scale line of each shape, for chosen and typed binary scales.
struct ScaleLineCase {
    const char* name;
    SetScaleXParams params;
    // Position of the scale line counted from 0, which depends on the shape: 10 with the area, 3
    // with the RefPoint, 1 alone.
    std::size_t index;
    const char* line;
};
class SetScaleXLineTest : public testing::TestWithParam<ScaleLineCase> {};
TEST_P(SetScaleXLineTest, ScaleLine)
{
    // at() throws on an index past the end, so a block that is too short fails the case instead of
    // reading outside the vector.
    EXPECT_EQ(BuildSetScaleX(GetParam().params).at(GetParam().index), GetParam().line);
}
// The blank of " 9" is kept in both places, which gives "0  9 )" and "to  9 ->". With both texts
// empty the fixed parts remain and their blanks meet, as in "0 0  )".
INSTANTIATE_TEST_SUITE_P(
    Lines, SetScaleXLineTest,
    testing::Values(
        ScaleLineCase{"NineWithItsBlank",
                      {" 9", "real scale: 0.007813  ( ~0.008 )", ScaleShape::WithArea},
                      10,
                      "SetScaleX( :h2 0 0  9 )  ; set binary scale factor to  9 -> real scale: 0.007813  ( ~0.008 )"},
        ScaleLineCase{"NineRefPoint",
                      {" 9", "real scale: 0.007813  ( ~0.008 )", ScaleShape::WithRefPoint},
                      3,
                      "SetScaleX( :h2 0 0  9 )  ; set binary scale factor to  9 -> real scale: 0.007813  ( ~0.008 )"},
        ScaleLineCase{"NineAlone",
                      {" 9", "real scale: 0.007813  ( ~0.008 )", ScaleShape::Alone},
                      1,
                      "SetScaleX( :h2  0 0  9 )  ; set binary scale factor to  9 -> real scale: 0.007813  ( ~0.008 )"},
        // A typed scale is emitted as typed, beside the real-scale text left from before.
        ScaleLineCase{"Typed17",
                      {"17", "real scale: 1.0  ( 1.0 )", ScaleShape::WithArea},
                      10,
                      "SetScaleX( :h2 0 0 17 )  ; set binary scale factor to 17 -> real scale: 1.0  ( 1.0 )"},
        ScaleLineCase{
            "EmptyTexts", {"", "", ScaleShape::Alone}, 1, "SetScaleX( :h2  0 0  )  ; set binary scale factor to  -> "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont
