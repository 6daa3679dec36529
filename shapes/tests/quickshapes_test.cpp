/*
 * Pins the exact text of the box builders, where even a changed space or sign fails. Two tests
 * compare the complete output of a cube and a platform; the parameterised cases run the four
 * builders with edge values and compare slices of the result. Both rely on FacesAndReturn for the
 * stretch that differs only in bitmap and label. The slices assume one layout: indexes 0 to 12
 * hold label and point list, 13 to 59 the common part, and a platform continues from 60.
 */
#include "shapes/quickshapes.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

// The lines from the LoadBitmap line to the end of the box, the same for every box.
Lines FacesAndReturn(const std::string& loadBitmap, const std::string& label)
{
    // Three lines, six faces of seven lines each, a blank and the Return make 47. The first number
    // in a face row is an index into the point list, so the order of the points and these rows
    // must change together. Neighbouring faces run along their shared edge in opposite directions:
    // front goes 1 to 2, left goes 2 back to 1. Swapping two rows breaks that. The bottom face has
    // one more trailing space in its last three rows, and the comparison is exact.
    return {loadBitmap,        "",  "", "TexPoly( a", "0   0     0  ;   front",  "1   255   0   ",  "2   255   255 ",
            "3   0     255 ",  ")", "", "TexPoly( a", "1   0     0  ;   left",   "4   255   0   ",  "5   255   255 ",
            "2   0     255 ",  ")", "", "TexPoly( a", "3   0     0  ;   top",    "2   255   0   ",  "5   255   255 ",
            "7   0     255 ",  ")", "", "TexPoly( a", "4   0     0  ;   back",   "6   255   0   ",  "7   255   255 ",
            "5   0     255 ",  ")", "", "TexPoly( a", "6   0     0  ;   right",  "0   255   0   ",  "3   255   255 ",
            "7   0     255 ",  ")", "", "TexPoly( a", "1   0     0  ;   bottom", "0   255   0    ", "6   255   255  ",
            "4   0     255  ", ")", "", "",           "Return ; End of " + label};
}

// The first list is taken by value and extended, so calls can be nested to chain head, faces and
// tail without touching the caller's lists.
Lines Concat(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Half of 100 gives 50 for x and z; the bottom lies at minus the reference height, -50, and the
// top at 100 - 50 = 50.
TEST(BoxTemplate, CubeOfSize100WithItsReferencePointAtHalfHeight)
{
    Lines expected =
        Concat({":cube1", "", "Points( 0", " 50 -50 -50; 0 right bottom front", "-50 -50 -50; 1 left  bottom front",
                "-50 50 -50; 2 left  top    front", " 50 50 -50; 3 right top    front",
                "-50 -50  50; 4 left  bottom back", "-50 50  50; 5 left  top    back",
                " 50 -50  50; 6 right bottom back", " 50 50  50; 7 right top    back", ") ; End of pointlist", ""},
               FacesAndReturn("LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 cube1.bmp ) ;", "cube1"));
    // The expected text spells out cube1.bmp, so this also pins the value of kCubeTexture.
    EXPECT_EQ(BuildCube({100, 50, kCubeTexture}), expected);
    // 13 lines up to the blank after the point list plus the 47 common ones; PageTest cuts its
    // slices by these counts.
    EXPECT_EQ(expected.size(), 60u);
}

TEST(BoxTemplate, PlatformAddsTheHardenedSurface)
{
    // The outer Concat appends the 19 lines that follow the box. SenseBorder repeats the footprint
    // as x and z pairs without a height, walking round the edge through points 0, 1, 4 and 6: 50
    // -30, -50 -30, -50 30, 50 30. The width of 100 and depth of 60 must therefore show up halved
    // in both places.
    Lines expected = Concat(
        Concat({":platform1", "", "Points( 0", " 50 0 -30; 0 right bottom front", "-50 0 -30; 1 left  bottom front",
                "-50 1 -30; 2 left  top    front", " 50 1 -30; 3 right top    front", "-50 0  30; 4 left  bottom back",
                "-50 1  30; 5 left  top    back", " 50 0  30; 6 right bottom back", " 50 1  30; 7 right top    back",
                ") ; End of pointlist", ""},
               FacesAndReturn("LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 standard.bmp ) ;", "platform1")),
        {"", "; <--- move everything below this point! It has to be inserted below the EndA instruction!", "",
         ";   Hardened surface", "", "Area16( %6 %7 %8 %9 ); Take the values form the user params 0, 1, 2, 3 ", "",
         "; 0 = TopLat , 1 = BottomLat, 2 = RightLong, 3 = LeftLong ", "", "RefPoint( 2 : %4 %1 %2 v1 = %10 E= 0 )", "",
         "SenseBorder( :  50   -30", "                       -50   -30", "                       -50    30",
         "                        50    30     )", "", "SetElevation( %11 )", "", "End16 ;   End of hardened surface"});
    EXPECT_EQ(BuildPlatform({100, 60, kStandardTexture}), expected);
}

TEST(BoxTemplate, WritesTheTextureIntoItsLoadBitmapLine)
{
    EXPECT_EQ(BoxLoadBitmapLine("standard.bmp"), "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 standard.bmp ) ;");
    // An empty name is accepted and leaves two spaces before the bracket.
    EXPECT_EQ(BoxLoadBitmapLine(""), "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00  ) ;");
}

// Lines of the point list (4 to 11, here 0 to 7) and what the box derived.
struct PageCase {
    // Becomes the last part of the test name, so it must be unique and made of letters and digits.
    const char* name;
    // Filled by calling the builder in the table itself, which happens while tests are registered,
    // before a test body runs.
    Lines lines;
    Lines points; // empty: not checked
    std::string label;
    std::string loadBitmap;
};
class PageTest : public testing::TestWithParam<PageCase> {};
TEST_P(PageTest, DerivesTheBox)
{
    const PageCase& c = GetParam();
    // Fatal on purpose: the indexes and iterators below would run past the end of a shorter
    // result. A platform, being longer, passes too.
    ASSERT_GE(c.lines.size(), 60u);
    EXPECT_EQ(c.lines[0], ":" + c.label);
    EXPECT_EQ(c.lines[13], c.loadBitmap);
    // Half-open range of 60 - 13 = 47 lines, which leaves out whatever a platform adds behind the
    // Return.
    EXPECT_EQ(Lines(c.lines.begin() + 13, c.lines.begin() + 60), FacesAndReturn(c.loadBitmap, c.label));
    if (!c.points.empty())
        EXPECT_EQ(Lines(c.lines.begin() + 3, c.lines.begin() + 11), c.points);
}
// Height comes first for plates and blocks, then width and depth; a block ends with its reference
// height. For the block {30, 21, 9, 10}, 21 / 2 = 10 gives x, 9 / 2 = 4 gives z, and y runs from
// -10 to 30 - 10 = 20. In the odd cube the height stays 7, from -3 to 4, while the width shrinks
// to 6. A zero half keeps its sign as -0, but a zero reference height is written as plain 0.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTest,
    testing::Values(
        // The reference point typed back to 0: the box stands on it.
        PageCase{"CubeRefPointZero",
                 BuildCube({100, 0, "cube1.bmp"}),
                 {" 50 0 -50; 0 right bottom front", "-50 0 -50; 1 left  bottom front",
                  "-50 100 -50; 2 left  top    front", " 50 100 -50; 3 right top    front",
                  "-50 0  50; 4 left  bottom back", "-50 100  50; 5 left  top    back",
                  " 50 0  50; 6 right bottom back", " 50 100  50; 7 right top    back"},
                 "cube1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 cube1.bmp ) ;"},
        PageCase{"CubeSizeZero",
                 BuildCube({0, 0, "cube1.bmp"}),
                 {" 0 0 -0; 0 right bottom front", "-0 0 -0; 1 left  bottom front", "-0 0 -0; 2 left  top    front",
                  " 0 0 -0; 3 right top    front", "-0 0  0; 4 left  bottom back", "-0 0  0; 5 left  top    back",
                  " 0 0  0; 6 right bottom back", " 0 0  0; 7 right top    back"},
                 "cube1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 cube1.bmp ) ;"},
        // An odd size loses a unit in the halves; the top is the exact difference.
        PageCase{"CubeOddSize",
                 BuildCube({7, 3, "my cube.bmp"}),
                 {" 3 -3 -3; 0 right bottom front", "-3 -3 -3; 1 left  bottom front", "-3 4 -3; 2 left  top    front",
                  " 3 4 -3; 3 right top    front", "-3 -3  3; 4 left  bottom back", "-3 4  3; 5 left  top    back",
                  " 3 -3  3; 6 right bottom back", " 3 4  3; 7 right top    back"},
                 "cube1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 my cube.bmp ) ;"},
        PageCase{"CubeRefPointAtTheTop",
                 BuildCube({40, 40, ""}),
                 {" 20 -40 -20; 0 right bottom front", "-20 -40 -20; 1 left  bottom front",
                  "-20 0 -20; 2 left  top    front", " 20 0 -20; 3 right top    front",
                  "-20 -40  20; 4 left  bottom back", "-20 0  20; 5 left  top    back",
                  " 20 -40  20; 6 right bottom back", " 20 0  20; 7 right top    back"},
                 "cube1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00  ) ;"},
        PageCase{"Plate",
                 BuildPlate({10, 200, 100, "standard.bmp"}),
                 {" 100 0 -50; 0 right bottom front", "-100 0 -50; 1 left  bottom front",
                  "-100 10 -50; 2 left  top    front", " 100 10 -50; 3 right top    front",
                  "-100 0  50; 4 left  bottom back", "-100 10  50; 5 left  top    back",
                  " 100 0  50; 6 right bottom back", " 100 10  50; 7 right top    back"},
                 "plate1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 standard.bmp ) ;"},
        PageCase{"Block",
                 BuildBlock({30, 21, 9, 10, "wall.bmp"}),
                 {" 10 -10 -4; 0 right bottom front", "-10 -10 -4; 1 left  bottom front",
                  "-10 20 -4; 2 left  top    front", " 10 20 -4; 3 right top    front",
                  "-10 -10  4; 4 left  bottom back", "-10 20  4; 5 left  top    back",
                  " 10 -10  4; 6 right bottom back", " 10 20  4; 7 right top    back"},
                 "block1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 wall.bmp ) ;"},
        PageCase{"BlockRefPointZero",
                 BuildBlock({30, 20, 10, 0, "standard.bmp"}),
                 {" 10 0 -5; 0 right bottom front", "-10 0 -5; 1 left  bottom front", "-10 30 -5; 2 left  top    front",
                  " 10 30 -5; 3 right top    front", "-10 0  5; 4 left  bottom back", "-10 30  5; 5 left  top    back",
                  " 10 0  5; 6 right bottom back", " 10 30  5; 7 right top    back"},
                 "block1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 standard.bmp ) ;"},
        // The platform is always one unit high.
        PageCase{"PlatformOddSizes",
                 BuildPlatform({251, 3, "standard.bmp"}),
                 {" 125 0 -1; 0 right bottom front", "-125 0 -1; 1 left  bottom front",
                  "-125 1 -1; 2 left  top    front", " 125 1 -1; 3 right top    front",
                  "-125 0  1; 4 left  bottom back", "-125 1  1; 5 left  top    back", " 125 0  1; 6 right bottom back",
                  " 125 1  1; 7 right top    back"},
                 "platform1",
                 "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 standard.bmp ) ;"}),
    [](const auto& info) { return std::string(info.param.name); });

// The count doesn't depend on the sizes: 13 + 47 = 60 for a plain box, and 60 + 19 = 79 with the
// surface block.
TEST(BoxTemplate, OnlyThePlatformHasAHardenedSurface)
{
    EXPECT_EQ(BuildCube({10, 5, "a"}).size(), 60u);
    EXPECT_EQ(BuildPlate({1, 2, 3, "a"}).size(), 60u);
    EXPECT_EQ(BuildBlock({1, 2, 3, 0, "a"}).size(), 60u);
    EXPECT_EQ(BuildPlatform({2, 3, "a"}).size(), 79u);
}

} // namespace
} // namespace brelmont
