/*
 * Checks the text of the rotate-object generator without a window, and the built-in lines of the
 * loop notes. BuildRotation turns a parameter struct into six strings: blank lines, the label, the
 * call with its trailing note, blank lines, Return and blank lines. The table compares the call
 * string for parameter sets made by small helper functions, which start from the defaults and
 * change what their case is about.
 */
#include "generators/loops/loopnotes.h"
#include "generators/loops/rotation.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

TEST(BuildRotation, DefaultsGiveTheWholeText)
{
    const std::vector<std::string> expected{
        "\n\n", ":Label", "TransformCall( :objekt 0 0 0 0 0 0 0 0 0 )    ; Rotated object = :objekt",
        "\n",   "Return", "\n",
    };
    // The empty braces stand for default parameters, so this also pins Label, objekt and the zeros
    // as defaults.
    EXPECT_EQ(BuildRotation({}), expected);
}

struct CallCase {
    const char* name;
    RotationParams params;
    const char* callLine;
};
class RotationCallLine : public testing::TestWithParam<CallCase> {};
TEST_P(RotationCallLine, Writes)
{
    const std::vector<std::string> items = BuildRotation(GetParam().params);
    // The item count does not depend on the parameters; checking it also protects the index below.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[2], GetParam().callLine);
}

RotationParams Turned()
{
    RotationParams p;
    p.deltaX = 250;
    p.degreesY = -90;
    p.variableX = "30A";
    p.variableY = "30B";
    p.variableZ = "30C";
    return p;
}
RotationParams EmptyObject()
{
    RotationParams p;
    // The name is used twice, in the call and in the trailing note, so both are left with a lone
    // colon.
    p.objectName = "";
    return p;
}
RotationParams EmptiedVariable()
{
    RotationParams p;
    // Leaves two blanks in a row where the default would write 0.
    p.variableY = "";
    return p;
}
// Operands in the order X, Z, Y: each displacement and angle lands in its own place.
RotationParams Distinct()
{
    RotationParams p;
    // Written second although it is the Z value. The nine operands all differ, so an exchange of
    // two of them shows.
    p.deltaX = 1;
    p.deltaZ = -2;
    p.deltaY = 3;
    p.degreesX = 4;
    p.degreesY = 5;
    p.degreesZ = -360;
    p.variableX = "%1";
    p.variableY = "$v";
    p.variableZ = "Uvar";
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotationCallLine,
    testing::Values(CallCase{"Turned", Turned(),
                             "TransformCall( :objekt 250 0 0 0 30A -90 30B 0 30C )    ; Rotated object = :objekt"},
                    CallCase{"EmptyObject", EmptyObject(),
                             "TransformCall( : 0 0 0 0 0 0 0 0 0 )    ; Rotated object = :"},
                    CallCase{"EmptiedVariable", EmptiedVariable(),
                             "TransformCall( :objekt 0 0 0 0 0 0  0 0 )    ; Rotated object = :objekt"},
                    CallCase{"Distinct", Distinct(),
                             "TransformCall( :objekt 1 -2 3 4 %1 5 $v -360 Uvar )    ; Rotated object = :objekt"}),
    [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

TEST(BuildRotation, EmptyLabelGivesALoneColon)
{
    RotationParams p;
    p.labelName = "";
    EXPECT_EQ(BuildRotation(p)[1], ":");
}

TEST(LoopNotes, BuiltInTextHasElevenLines)
{
    const std::vector<std::string> lines = LoopNotesBuiltInLines();
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t i : {1u, 3u, 5u, 7u})
        EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[2], "RotatedCall( :Label xdeg ydeg zdeg )");
    EXPECT_EQ(lines[4],
              "The subroutine at :label is called with rotated coordinates. The pivot point is the active RefPoint().");
    EXPECT_EQ(lines[6], "Tivvo: ");
    // The blank at the end of the line belongs to the text and is compared too.
    EXPECT_EQ(lines[8], "The object is turned to the startvalues first. During the loop the rotation of the axes "
                        "are in- / -decreased. ");
    EXPECT_EQ(lines[9], "If \"reversed\" is checked the values of that axis go up until the middle of the loop is "
                        "reched and then back ");
    EXPECT_EQ(lines[10], "to the start value.");
}

} // namespace
} // namespace brelmont
