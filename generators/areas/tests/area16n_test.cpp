/*
 * Checks the thirteen-line text block that BuildArea16N makes from its parameters, with no window
 * involved. Block() holds the fixed frame once and takes the four parts that vary, and the first
 * test compares it with literal lines so that the table of cases can rely on it. The table then
 * runs through user-variable and plain elevation references, and the last test checks the exact
 * match that chooses between the two.
 */
#include "generators/areas/area16n.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

Lines Block(const std::string& declaration, const std::string& x, const std::string& y, const std::string& e)
{
    return {"Area16N   ; Start of Area16N",
            " ",
            declaration,
            " ",
            "GRP( %1 %2 ); get RefPoint ",
            " ",
            "Uvar( $dist1 int[ %4*" + x + " ] ) ; scal\xC3\xADng for  X axis",
            " ",
            "Uvar( $dist2 int[ %4*" + y + " ] ) ; scal\xC3\xADng for  Y axis",
            " ",
            "Elevation ( " + e +
                " d -$dist1 -$dist2 d -$dist1 $dist2 d $dist1 $dist2 d $dist1 -$dist2  ) ; elevation command",
            " ",
            "End16     ; End of Area16N"};
}

TEST(Area16N, StateRightAfterStart)
{
    const Lines lines = BuildArea16N({});
    // ASSERT ends the test here on a wrong size; the indexes below would otherwise read past the
    // end of a shorter block.
    ASSERT_EQ(lines.size(), 13u);
    // Without a user variable the declaration line stays as an empty comment, so the block has
    // thirteen lines in both modes.
    EXPECT_EQ(lines[2], "; ");
    // "í" is held as UTF-8 here; the document writes it as the one byte 0xED.
    EXPECT_EQ(lines[6], "Uvar( $dist1 int[ %4*1 ] ) ; scal\xC3\xADng for  X axis");
    EXPECT_EQ(lines[8], "Uvar( $dist2 int[ %4*1 ] ) ; scal\xC3\xADng for  Y axis");
    EXPECT_EQ(lines[10], "Elevation ( %6 d -$dist1 -$dist2 d -$dist1 $dist2 d $dist1 $dist2 d $dist1 -$dist2  ) ; "
                         "elevation command");
    EXPECT_EQ(lines, Block("; ", "1", "1", "%6"));
}

struct Area16NCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Filled by position: elevation, uvarName, uvarExpression, x, y. Reordering the fields of
    // Area16NParams would silently change the cases, since they are all texts.
    Area16NParams params;
    Lines lines;
};
class Area16NTest : public testing::TestWithParam<Area16NCase> {};
TEST_P(Area16NTest, Builds)
{
    EXPECT_EQ(BuildArea16N(GetParam().params), GetParam().lines);
}
// The declaration is "Uvar( ", the name, a blank, the expression and " )". An empty name before
// "int[ 5 ]" therefore leaves two blanks after the bracket, and with both empty three remain. The
// elevation line then carries the empty name as well.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Area16NTest,
    testing::Values(Area16NCase{"Uvar",
                                {"Uvar", "$h", "int[ 5 ]", "1", "1"},
                                Block("Uvar( $h int[ 5 ] ) ; Uservariable for elevation ", "1", "1", "$h")},
                    Area16NCase{
                        "UvarDefaults",
                        {"Uvar", "$uvarname", "int[     ]", "3", "4"},
                        Block("Uvar( $uvarname int[     ] ) ; Uservariable for elevation ", "3", "4", "$uvarname")},
                    Area16NCase{"UvarEmptyNameAndExpression",
                                {"Uvar", "", "", "1", "1"},
                                Block("Uvar(   ) ; Uservariable for elevation ", "1", "1", "")},
                    Area16NCase{"UvarEmptyName",
                                {"Uvar", "", "int[ 5 ]", "1", "1"},
                                Block("Uvar(  int[ 5 ] ) ; Uservariable for elevation ", "1", "1", "")},
                    // Any other text, even one near "Uvar", is the elevation reference as it stands.
                    Area16NCase{"OtherParameter", {"%9", "$h", "int[ 5 ]", "1", "1"}, Block("; ", "1", "1", "%9")},
                    Area16NCase{"TypedReference", {"%12", "$h", "", "1", "1"}, Block("; ", "1", "1", "%12")},
                    Area16NCase{"TypedZero", {"0", "$h", "", "1", "1"}, Block("; ", "1", "1", "0")},
                    Area16NCase{"LowerCaseUvar", {"uvar", "$h", "int[ 5 ]", "1", "1"}, Block("; ", "1", "1", "uvar")},
                    Area16NCase{"UvarWithBlank", {"Uvar ", "$h", "int[ 5 ]", "1", "1"}, Block("; ", "1", "1", "Uvar ")},
                    Area16NCase{"EmptyReference", {"", "$h", "", "1", "1"}, Block("; ", "1", "1", "")},
                    Area16NCase{"SliderExtremes", {"%6", "", "", "10000", "1"}, Block("; ", "10000", "1", "%6")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Area16N, OnlyTheExactTextUvarSwitchesMode)
{
    // The comparison neither trims nor folds case. A near miss is no error; it goes into the
    // elevation line as typed, as the LowerCaseUvar and UvarWithBlank cases show.
    EXPECT_TRUE(IsArea16NUvarMode("Uvar"));
    for (const char* other : {"uvar", "UVAR", " Uvar", "Uvar ", "", "%6"})
        EXPECT_FALSE(IsArea16NUvarMode(other)) << other;
}

} // namespace
} // namespace brelmont
