#include "generators/areas/area16.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

// The block around its first line and its border value, as the window writes it.
Lines Block(const std::string& first, const std::string& b)
{
    const std::string indent(25, ' ');
    return {first,
            " ",
            "RefPoint( 2  :  %4 %1 %2 v1=%10 E= 0 )",
            " ",
            "SenseBorder(  : -" + b + "   " + b,
            indent + b + "   " + b,
            indent + b + "  -" + b,
            std::string(24, ' ') + "-" + b + "  -" + b + " ) ",
            " ",
            "SetElevation( %11 )",
            " ",
            "End16 "};
}

TEST(Area16, WorkedExampleCharacterForCharacter)
{
    Area16Form f;
    f.nsPosition = 123;
    f.ewPosition = 456;
    f.borderPosition = 100;
    MoveArea16Slider(f, Area16Slider::EastWest);
    const Lines expected = {
        "Area16( a %1 %2 12.3 45.6 )   ; distance to RefPoint ",
        " ",
        "RefPoint( 2  :  %4 %1 %2 v1=%10 E= 0 )",
        " ",
        "SenseBorder(  : -100   100",
        "                         100   100",
        "                         100  -100",
        "                        -100  -100 ) ",
        " ",
        "SetElevation( %11 )",
        " ",
        "End16 ",
    };
    EXPECT_EQ(MoveArea16Slider(f, Area16Slider::Border), expected);
}

TEST(Area16, BorderOfZeroStillWritesAllFourCornersWithMinusZero)
{
    EXPECT_EQ(BuildArea16({"0.0", "0.0", "0"}), Block("Area16( a %1 %2 0.0 0.0 )   ; distance to RefPoint ", "0"));
    const Lines lines = BuildArea16({"0.0", "0.0", "0"});
    EXPECT_EQ(lines[4], "SenseBorder(  : -0   0");
    EXPECT_EQ(lines[7], "                        -0  -0 ) ");
}

TEST(Area16, LargestSliderValues)
{
    Area16Form f;
    f.nsPosition = 5000;
    f.ewPosition = 5000;
    f.borderPosition = 500;
    EXPECT_EQ(MoveArea16Slider(f, Area16Slider::EastWest),
              Block("Area16( a %1 %2 500.0 500.0 )   ; distance to RefPoint ", "500"));
}

TEST(Area16, FieldTextsGoIntoTheBlockAsTheyStand)
{
    EXPECT_EQ(BuildArea16({"", "abc ", ""})[0], "Area16( a %1 %2  abc  )   ; distance to RefPoint ");
    EXPECT_EQ(BuildArea16({"", "", ""})[4], "SenseBorder(  : -   ");
}

// Which fields a slider move rewrites, from a fresh window whose fields may hold typed text.
struct MoveCase {
    const char* name;
    Area16Slider moved;
    const char* typed1; // texts in Edit1, Edit2, Edit3 before the move
    const char* typed2;
    const char* typed3;
    const char* first; // first line after the move
    const char* edit1; // fields after the move
    const char* edit2;
    const char* edit3;
    const char* border; // border value in the block
};
class Area16MoveTest : public testing::TestWithParam<MoveCase> {};
TEST_P(Area16MoveTest, RefreshesItsFieldsOnly)
{
    const MoveCase& c = GetParam();
    Area16Form f;
    f.nsPosition = 12;
    f.ewPosition = 34;
    f.borderPosition = 7;
    f.edit1 = c.typed1;
    f.edit2 = c.typed2;
    f.edit3 = c.typed3;
    const Lines lines = MoveArea16Slider(f, c.moved);
    EXPECT_EQ(lines, Block(c.first, c.border));
    EXPECT_EQ(f.edit1, c.edit1);
    EXPECT_EQ(f.edit2, c.edit2);
    EXPECT_EQ(f.edit3, c.edit3);
}
INSTANTIATE_TEST_SUITE_P(
    Moves, Area16MoveTest,
    testing::Values(MoveCase{"NorthSouthFromStart", Area16Slider::NorthSouth, "0", "0", "0",
                             "Area16( a %1 %2 1.2 0 )   ; distance to RefPoint ", "1.2", "0", "0", "7"},
                    MoveCase{"EastWestFromStart", Area16Slider::EastWest, "0", "0", "0",
                             "Area16( a %1 %2 1.2 3.4 )   ; distance to RefPoint ", "1.2", "3.4", "7", "7"},
                    MoveCase{"BorderFromStart", Area16Slider::Border, "0", "0", "0",
                             "Area16( a %1 %2 0 0 )   ; distance to RefPoint ", "0", "0", "7", "7"},
                    // A typed border never reaches the block: the slider's position does.
                    MoveCase{"TypedBorderIsOverwritten", Area16Slider::Border, "0", "0", "99",
                             "Area16( a %1 %2 0 0 )   ; distance to RefPoint ", "0", "0", "7", "7"},
                    MoveCase{"TypedBorderIgnoredByNorthSouth", Area16Slider::NorthSouth, "0", "0", "99",
                             "Area16( a %1 %2 1.2 0 )   ; distance to RefPoint ", "1.2", "0", "99", "7"},
                    // A typed east-west distance survives moves of TrackBar1 and TrackBar3.
                    MoveCase{"TypedEastWestSurvivesNorthSouth", Area16Slider::NorthSouth, "0", "7,5", "0",
                             "Area16( a %1 %2 1.2 7,5 )   ; distance to RefPoint ", "1.2", "7,5", "0", "7"},
                    MoveCase{"TypedEastWestSurvivesBorder", Area16Slider::Border, "0", "7,5", "0",
                             "Area16( a %1 %2 0 7,5 )   ; distance to RefPoint ", "0", "7,5", "7", "7"},
                    MoveCase{"TypedEastWestOverwrittenByEastWest", Area16Slider::EastWest, "0", "7,5", "0",
                             "Area16( a %1 %2 1.2 3.4 )   ; distance to RefPoint ", "1.2", "3.4", "7", "7"},
                    // A typed north-south distance survives moves of TrackBar3 only.
                    MoveCase{"TypedNorthSouthSurvivesBorder", Area16Slider::Border, "x", "0", "0",
                             "Area16( a %1 %2 x 0 )   ; distance to RefPoint ", "x", "0", "7", "7"},
                    MoveCase{"TypedNorthSouthOverwrittenByEastWest", Area16Slider::EastWest, "x", "0", "0",
                             "Area16( a %1 %2 1.2 3.4 )   ; distance to RefPoint ", "1.2", "3.4", "7", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase {
    int position;
    const char* sep;
    const char* text;
};
class Area16DistanceTest : public testing::TestWithParam<DistanceCase> {};
TEST_P(Area16DistanceTest, IsTenthsInFixedForm)
{
    EXPECT_EQ(Area16DistanceText(GetParam().position, GetParam().sep), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Tenths, Area16DistanceTest,
                         testing::Values(DistanceCase{0, ".", "0.0"}, DistanceCase{1, ".", "0.1"},
                                         DistanceCase{3, ".", "0.3"}, DistanceCase{123, ".", "12.3"},
                                         DistanceCase{456, ".", "45.6"}, DistanceCase{4999, ".", "499.9"},
                                         DistanceCase{5000, ".", "500.0"},
                                         // The regional separator.
                                         DistanceCase{123, ",", "12,3"}, DistanceCase{0, ",", "0,0"},
                                         DistanceCase{5000, ",", "500,0"},
                                         // Beyond the slider: four significant digits, then the scientific form.
                                         DistanceCase{12345, ".", "1235.0"}, DistanceCase{99994, ".", "9999.0"},
                                         DistanceCase{99999, ".", "1E+4"}, DistanceCase{123456, ",", "1,235E+4"},
                                         // Below zero (no slider goes there), -0.0 written without a sign.
                                         DistanceCase{-5, ".", "-0.5"}, DistanceCase{-0, ".", "0.0"}));

} // namespace
} // namespace brelmont
