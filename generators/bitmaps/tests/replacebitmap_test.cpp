#include "generators/bitmaps/replacebitmap.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

LoadBitmapParams Defaults()
{
    LoadBitmapParams p;
    p.classNumber = "6";
    return p;
}

TEST(SubstitutionLineTest, DefaultsForAFoundName)
{
    LoadBitmapParams p = WithFoundName(Defaults(), "stone");
    p.bitmap = FoundBitmapFile("stone");
    EXPECT_EQ(p.bitmap, "stone.bmp");
    EXPECT_EQ(SubstitutionLine(p),
              "LoadBitmap( 0 6 EF 0x 0x 0x stone.bmp ) ; used bitmap: stone additional bitmaps:    \n");
}

TEST(SubstitutionLineTest, PickedColourNightAndWater)
{
    LoadBitmapParams p = Defaults();
    p.night = true;
    p.classNumber = "3";
    p.red = "FF";
    p.green = "80";
    p.blue = "00";
    p.bitmap = "stone.bmp";
    EXPECT_EQ(SubstitutionLine(WithFoundName(p, "stone")),
              "LoadBitmap( 0 L3 EF 0xFF 0x80 0x00 stone.bmp ) ; used bitmap: stone additional bitmaps: "
              "stone_LM.bmp   \n");
}

TEST(SubstitutionLineTest, VariantsTakeTheNewNameAndKeepBmp)
{
    LoadBitmapParams p = Defaults();
    p.winter = p.spring = true;
    p.variantBase = "old";
    p.variantExtension = ".r8";
    p = WithFoundName(p, "tree");
    EXPECT_EQ(p.usedBitmap, "tree");
    EXPECT_EQ(SubstitutionLine(p),
              "LoadBitmap( 0 WS6 EF 0x 0x 0x bitmap.bmp ) ; used bitmap: tree additional bitmaps:  tree_WI.bmp  "
              "tree_SP.bmp\n");
}

struct ReplacementCase {
    const char* name;
    const char* given;
    const char* taken;
};
class AsReplacementLineTest : public testing::TestWithParam<ReplacementCase> {};
TEST_P(AsReplacementLineTest, EndsInALineFeed)
{
    EXPECT_EQ(AsReplacementLine(GetParam().given), GetParam().taken);
}
INSTANTIATE_TEST_SUITE_P(
    Texts, AsReplacementLineTest,
    testing::Values(ReplacementCase{"Kept", "LoadBitmap( x )\n", "LoadBitmap( x )\n"},
                    ReplacementCase{"LostItsLineFeed", "LoadBitmap( x )", "LoadBitmap( x )\n"},
                    ReplacementCase{"Empty", "", "\n"}, ReplacementCase{"LineFeedAlone", "\n", "\n"},
                    ReplacementCase{"TrailingBlanksKept", ";deleted command  ", ";deleted command  \n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont
