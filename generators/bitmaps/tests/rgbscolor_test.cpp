#include "generators/bitmaps/rgbscolor.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

struct ComponentCase {
    std::uint32_t value;
    int index;
    int component;
};
class GetColorTest : public testing::TestWithParam<ComponentCase> {};
TEST_P(GetColorTest, TakesTheBitsOfTheComponent)
{
    EXPECT_EQ(GetColor(GetParam().value, GetParam().index), GetParam().component);
}
INSTANTIATE_TEST_SUITE_P(BbGgRr, GetColorTest,
                         testing::Values(ComponentCase{0x000080FF, 0, 255}, ComponentCase{0x000080FF, 1, 128},
                                         ComponentCase{0x000080FF, 2, 0}, ComponentCase{0x00FF0000, 2, 255},
                                         ComponentCase{0x00FF0000, 0, 0},
                                         ComponentCase{0x00123456, 7, 0x56}, // any other index: red
                                         ComponentCase{0x00123456, -1, 0x56},
                                         ComponentCase{0xAB123456, 2, 0x12})); // the top byte is ignored

struct CommandCase {
    const char* name;
    RgbsColorParams params;
    const char* line;
};
class BuildRgbsColorTest : public testing::TestWithParam<CommandCase> {};
TEST_P(BuildRgbsColorTest, WritesTheCommandAndABlankLine)
{
    EXPECT_EQ(BuildRgbsColor(GetParam().params), (std::vector<std::string>{GetParam().line, " "}));
}
INSTANTIATE_TEST_SUITE_P(Commands, BuildRgbsColorTest,
                         testing::Values(CommandCase{"Surface",
                                                     {ColorCommandKind::Surface, "EF", "255", "128", "0"},
                                                     "RGBSColor( EF 255 128 0 ) ; set surface color "},
                                         CommandCase{"Line",
                                                     {ColorCommandKind::Line, "E8", "0", "0", "255"},
                                                     "RGBLColor( E8 0 0 255 ) ; set line color "},
                                         CommandCase{"TypedAttribute",
                                                     {ColorCommandKind::Surface, "E9", "1", "2", "3"},
                                                     "RGBSColor( E9 1 2 3 ) ; set surface color "},
                                         CommandCase{"EmptyAttribute",
                                                     {ColorCommandKind::Surface, "", "0", "0", "0"},
                                                     "RGBSColor(  0 0 0 ) ; set surface color "},
                                         CommandCase{"EmptyComponents",
                                                     {ColorCommandKind::Surface, "EF", "", "", ""},
                                                     "RGBSColor( EF    ) ; set surface color "}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont
