#include "generators/matrices/transformmat.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

// The user selects the field's text and types `text` key by key (an empty text deletes it).
void Type(TransformMatModel& m, int field, const std::string& text)
{
    if (text.empty()) {
        m.editField(field, "");
        return;
    }
    for (std::size_t i = 1; i <= text.size(); ++i)
        m.editField(field, text.substr(0, i));
}

Lines Block(const std::string& move, const std::string& row1, const std::string& row2, const std::string& row3,
            const std::string& command = ";<----- Insert command here !")
{
    return {"; Start of Transform_Mat ",
            " ",
            "Transform_Mat( " + move + " ; move to x, z, y",
            "        " + row1,
            "        " + row2,
            "        " + row3,
            "           ) ",
            " ",
            command,
            " ",
            "TransformEnd ; End of Transform_Mat "};
}

std::vector<bool> Indicators(const TransformMatModel& m)
{
    std::vector<bool> v;
    for (int i = 0; i < TransformMatModel::kIndicators; ++i)
        v.push_back(m.indicator(i));
    return v;
}

// Whether every field of the rotation (angles and fill) is open.
bool Open(const TransformMatModel& m, Rotation r)
{
    for (int n : TransformMatModel::RotationFields(r))
        if (!m.enabled(n))
            return false;
    return true;
}
bool Closed(const TransformMatModel& m, Rotation r)
{
    for (int n : TransformMatModel::RotationFields(r))
        if (m.enabled(n))
            return false;
    return true;
}

TEST(TransformMat, AllFieldsZero)
{
    TransformMatModel m;
    m.refresh();
    EXPECT_EQ(m.lines(), Block("0 0 0", "0 0 0", "0 0 0", "0 0 0"));
    EXPECT_EQ(Indicators(m), std::vector<bool>(5, false));
    for (int n : TransformMatModel::OffDiagonalScaleFields())
        EXPECT_FALSE(m.enabled(n)) << n;
    EXPECT_TRUE(Open(m, Rotation::X) && Open(m, Rotation::Z) && Open(m, Rotation::Y));
}

TEST(TransformMat, WorkedExample)
{
    TransformMatModel m;
    Type(m, 6, "10");
    Type(m, 7, "1");
    Type(m, 8, "1");
    Type(m, 9, "1");
    Type(m, 25, "30");
    EXPECT_EQ(m.lines(),
              (Lines{"; Start of Transform_Mat ", " ", "Transform_Mat( 0 0 10 ; move to x, z, y", "        1 0 0",
                     "        0 1*cos[ 30 ] sin[ 30 ]", "        0 -sin[ 30 ] 1*cos[ 30 ]", "           ) ", " ",
                     ";<----- Insert command here !", " ", "TransformEnd ; End of Transform_Mat "}));
    EXPECT_EQ(Indicators(m), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(Open(m, Rotation::X));
    EXPECT_TRUE(Closed(m, Rotation::Z));
    EXPECT_TRUE(Closed(m, Rotation::Y));
    for (int n : {10, 11, 12, 13})
        EXPECT_EQ(m.field(n), "30") << n;
}

TEST(TransformMat, RotationWithoutScale)
{
    TransformMatModel m;
    Type(m, 25, "30");
    EXPECT_EQ(m.lines(), Block("0 0 0", "0 0 0", "0 cos[ 30 ] sin[ 30 ]", "0 -sin[ 30 ] cos[ 30 ]"));
    EXPECT_EQ(Indicators(m), (std::vector<bool>{false, false, true, false, false}));
    // Without the scale nothing closes.
    EXPECT_TRUE(Open(m, Rotation::Z) && Open(m, Rotation::Y));
}

// Each rotation with a scale, its cells with and without a factor.
struct RotationCase {
    const char* name;
    const char* scaleX; // Edit7, Edit8, Edit9
    const char* scaleZ;
    const char* scaleY;
    int fill; // fill field typed "30"
    const char* row1;
    const char* row2;
    const char* row3;
};
class TransformMatRotationTest : public testing::TestWithParam<RotationCase> {};
TEST_P(TransformMatRotationTest, Cells)
{
    const RotationCase& c = GetParam();
    TransformMatModel m;
    Type(m, 7, c.scaleX);
    Type(m, 8, c.scaleZ);
    Type(m, 9, c.scaleY);
    Type(m, c.fill, "30");
    EXPECT_EQ(m.lines(), Block("0 0 0", c.row1, c.row2, c.row3));
}
INSTANTIATE_TEST_SUITE_P(
    Rotations, TransformMatRotationTest,
    testing::Values(
        RotationCase{"XWithFactors", "2", "3", "4", 25, "2 0 0", "0 3*cos[ 30 ] sin[ 30 ]", "0 -sin[ 30 ] 4*cos[ 30 ]"},
        // A factor of "0" gives the cell without it; m11 keeps the plain scale text.
        RotationCase{"XZeroFactor", "2", "0", "4", 25, "2 0 0", "0 cos[ 30 ] sin[ 30 ]", "0 -sin[ 30 ] 4*cos[ 30 ]"},
        RotationCase{"Z", "1", "1", "1", 26, "1*cos[ 30 ] 0 -sin[ 30 ]", "0 1 0", "sin[ 30 ] 0 1*cos[ 30 ]"},
        RotationCase{"Y", "1", "1", "1", 27, "1*cos[ 30 ] sin[ 30 ] 0", "-sin[ 30 ] 1*cos[ 30 ] 0", "0 0 1"},
        RotationCase{"YWithoutScale", "0", "0", "0", 27, "cos[ 30 ] sin[ 30 ] 0", "-sin[ 30 ] cos[ 30 ] 0", "0 0 0"},
        RotationCase{"ZWithoutScale", "0", "0", "0", 26, "cos[ 30 ] 0 -sin[ 30 ]", "0 0 0", "sin[ 30 ] 0 cos[ 30 ]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformMat, ScaleAloneIsTheWholeScaleMatrix)
{
    TransformMatModel m;
    Type(m, 7, "1.5");
    Type(m, 8, "2");
    Type(m, 9, "abc"); // texts that are no numbers go in as they stand
    EXPECT_EQ(m.lines(), Block("0 0 0", "1.5 0 0", "0 2 0", "0 0 abc"));
    EXPECT_EQ(Indicators(m), (std::vector<bool>{false, true, false, false, false}));
}

TEST(TransformMat, ClearedFieldBecomesZero)
{
    TransformMatModel m;
    Type(m, 5, "7");
    EXPECT_EQ(m.lines()[2], "Transform_Mat( 0 7 0 ; move to x, z, y");
    Type(m, 5, "");
    EXPECT_EQ(m.field(5), "0");
    EXPECT_EQ(m.lines()[2], "Transform_Mat( 0 0 0 ; move to x, z, y");
    EXPECT_FALSE(m.indicator(0));
}

TEST(TransformMat, AngleTypedAfterTheFillStaysAndEndsTheFilling)
{
    TransformMatModel m;
    Type(m, 25, "30");
    EXPECT_FALSE(m.fillFlag(Rotation::X)); // the copies were edits of the angle fields
    EXPECT_TRUE(m.fillWasSet(Rotation::X));
    Type(m, 12, "10");
    Type(m, 8, "2"); // another refresh does not fill again
    EXPECT_EQ(m.field(12), "10");
    EXPECT_EQ(m.lines()[4], "        0 2*cos[ 30 ] sin[ 30 ]");
    EXPECT_EQ(m.lines()[5], "        0 -sin[ 10 ] cos[ 30 ]");
}

TEST(TransformMat, FillBackToZeroResetsTheAnglesOnlyOnceSet)
{
    TransformMatModel m;
    Type(m, 25, "30");
    Type(m, 11, "45");
    Type(m, 25, "0");
    for (int n : {10, 11, 12, 13})
        EXPECT_EQ(m.field(n), "0") << n;
    EXPECT_FALSE(m.fillWasSet(Rotation::X));
    EXPECT_EQ(m.lines(), Block("0 0 0", "0 0 0", "0 0 0", "0 0 0"));
    // Typed by hand while the fill field stays "0": a "0" typed again resets nothing.
    Type(m, 10, "45");
    Type(m, 25, "0");
    EXPECT_EQ(m.field(10), "45");
    EXPECT_EQ(m.lines()[4], "        0 cos[ 45 ] sin[ 0 ]");
}

TEST(TransformMat, DeletingTheFillFieldCountsAsAFillThenAsItsReset)
{
    // The empty text is "another value" (fill set), then the refresh writes "0" into the
    // field, which resets the angles: what the order of events gives.
    TransformMatModel m;
    Type(m, 10, "45");
    Type(m, 25, "");
    EXPECT_EQ(m.field(25), "0");
    EXPECT_EQ(m.field(10), "0");
    EXPECT_FALSE(m.fillFlag(Rotation::X));
    EXPECT_FALSE(m.fillWasSet(Rotation::X));
    EXPECT_EQ(m.lines(), Block("0 0 0", "0 0 0", "0 0 0", "0 0 0"));
}

TEST(TransformMat, FillCopiesNestRefreshesAndTheOuterOneWritesTheBlock)
{
    TransformMatModel m;
    Type(m, 7, "1");
    const long before = m.refreshCount();
    m.editField(25, "30"); // pasted at once
    // The fill field's refresh, and one inside it for each of the four copies.
    EXPECT_EQ(m.refreshCount() - before, 5);
    EXPECT_EQ(m.lines(), Block("0 0 0", "1 0 0", "0 cos[ 30 ] sin[ 30 ]", "0 -sin[ 30 ] cos[ 30 ]"));
    // A fill that changes no angle is no edit: the filling stays on until an angle is typed.
    m.editField(25, "30");
    EXPECT_TRUE(m.fillFlag(Rotation::X));
    Type(m, 13, "5");
    EXPECT_FALSE(m.fillFlag(Rotation::X));
}

TEST(TransformMat, TwoRotationsWithoutScaleLaterOneWinsTheSharedCell)
{
    TransformMatModel m;
    Type(m, 25, "30");
    Type(m, 26, "45");
    EXPECT_EQ(m.lines(),
              Block("0 0 0", "cos[ 45 ] 0 -sin[ 45 ]", "0 cos[ 30 ] sin[ 30 ]", "sin[ 45 ] -sin[ 30 ] cos[ 45 ]"));
    // With the scale both close the others: every rotation field ends up closed, and m33
    // is the one written for Z.
    Type(m, 9, "2");
    EXPECT_TRUE(Closed(m, Rotation::X) && Closed(m, Rotation::Z) && Closed(m, Rotation::Y));
    EXPECT_EQ(m.lines(),
              Block("0 0 0", "cos[ 45 ] 0 -sin[ 45 ]", "0 cos[ 30 ] sin[ 30 ]", "sin[ 45 ] -sin[ 30 ] 2*cos[ 45 ]"));
    // Taking the scale away again opens nothing.
    Type(m, 9, "0");
    EXPECT_TRUE(Closed(m, Rotation::X));
}

TEST(TransformMat, ExperimentModeOpensTheScaleMatrix)
{
    TransformMatModel m;
    Type(m, 25, "30");
    Type(m, 7, "2");
    m.openExperiments();
    EXPECT_TRUE(m.experimentMode());
    EXPECT_TRUE(Closed(m, Rotation::X) && Closed(m, Rotation::Z) && Closed(m, Rotation::Y));
    for (int r = 0; r < 3; ++r)
        for (int n : TransformMatModel::RotationFields(static_cast<Rotation>(r)))
            EXPECT_EQ(m.field(n), "0") << n;
    for (int n : TransformMatModel::OffDiagonalScaleFields())
        EXPECT_TRUE(m.enabled(n)) << n;
    EXPECT_EQ(m.lines(), Block("0 0 0", "2 0 0", "0 0 0", "0 0 0"));
    // The nine fields as typed, by cell: Edit22 m12, Edit3 m13, Edit23 m21, Edit2 m23,
    // Edit24 m31, Edit1 m32.
    Type(m, 22, "a");
    Type(m, 3, "b");
    Type(m, 23, "c");
    Type(m, 2, "d");
    Type(m, 24, "e");
    Type(m, 1, "f");
    EXPECT_EQ(m.lines(), Block("0 0 0", "2 a b", "c 0 d", "e f 0"));

    m.closeExperiments();
    EXPECT_FALSE(m.experimentMode());
    for (int n : TransformMatModel::OffDiagonalScaleFields()) {
        EXPECT_FALSE(m.enabled(n)) << n;
        EXPECT_EQ(m.field(n), "0") << n;
    }
    EXPECT_TRUE(Open(m, Rotation::X) && Open(m, Rotation::Z) && Open(m, Rotation::Y));
    EXPECT_EQ(m.lines(), Block("0 0 0", "2 0 0", "0 0 0", "0 0 0"));
}

TEST(TransformMat, ExperimentModeWithAllNineZeroGivesTheDefaultCells)
{
    TransformMatModel m;
    m.openExperiments();
    EXPECT_EQ(m.lines(), Block("0 0 0", "0 0 0", "0 0 0", "0 0 0"));
    EXPECT_EQ(Indicators(m), std::vector<bool>(5, false));
}

TEST(TransformMat, CommandLineAsItStands)
{
    TransformMatModel m;
    m.editCommand("Call( :object )");
    EXPECT_EQ(m.lines()[8], "Call( :object )");
    m.editCommand("");
    EXPECT_EQ(m.lines()[8], "");
}

struct LightCase {
    std::uint32_t value;
    const char* line;
};
class TransformLightTest : public testing::TestWithParam<LightCase> {};
TEST_P(TransformLightTest, SplitsTheColour)
{
    EXPECT_EQ(TransformLightCommand(GetParam().value), GetParam().line);
}
INSTANTIATE_TEST_SUITE_P(Colours, TransformLightTest,
                         testing::Values(LightCase{0x000000FF, "Light( p 5 0 0 0 60 0.1 0.001 F8 255 0 0    0 0 ) "},
                                         LightCase{0x00000000, "Light( p 5 0 0 0 60 0.1 0.001 F8 0 0 0    0 0 ) "},
                                         LightCase{0x00FF8000, "Light( p 5 0 0 0 60 0.1 0.001 F8 0 128 255    0 0 ) "},
                                         LightCase{0x00FFFFFF,
                                                   "Light( p 5 0 0 0 60 0.1 0.001 F8 255 255 255    0 0 ) "}));

} // namespace
} // namespace brelmont
