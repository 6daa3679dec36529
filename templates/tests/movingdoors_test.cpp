/*
 * Checks the generated moving-door template as plain text: its captions and messages, the pose
 * block under chosen step labels, the frame of the subroutine, and its match with the file in the
 * data directory. The line tests each build the template afresh and locate lines by their exact
 * text, so a changed blank inside a line is enough to fail them.
 */
#include "base/textfile.h"
#include "generators/loops/movementloop.h"
#include "templates/movingdoors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brelmont {
namespace {

TEST(MovingDoorsTexts, AreExact)
{
    EXPECT_STREQ(kMovingDoorsFile, "doormove1.ini");
    EXPECT_STREQ(kMovingDoorsCaption, "Basic template for moving doors");
    EXPECT_STREQ(kMovingDoorsLabel1, "This template contains a subroutine called by a label ");
    EXPECT_STREQ(kMovingDoorsLabel2, "You may use it to open two parts of a door");
    // The message names the file that is written.
    EXPECT_STREQ(kMovingDoorsSavedMessage, "Changes saved to doormove1.ini!");
}

// Gives the first exact match, or lines.size() when there is none. Callers compare the result with
// the size before they use it as an index.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? lines.size() : static_cast<std::size_t>(it - lines.begin());
}

struct PoseCase {
    const char* label;
    const char* range;
    const char* left;
    const char* right;
};

class MovingDoorsPose : public testing::TestWithParam<PoseCase> {};

// The parts turn about the heading in opposite directions, shut at 0 and open at 90.
TEST_P(MovingDoorsPose, TurnsBothParts)
{
    const auto lines = MovingDoorsTemplateLines();
    const std::size_t at = IndexOf(lines, GetParam().label);
    // The three lines after the label are read below, so at + 3 must be a valid index. A missing
    // label gives at = lines.size() and stops the test here too.
    ASSERT_LT(at + 3, lines.size()) << GetParam().label;
    EXPECT_EQ(lines[at + 1], GetParam().range);
    EXPECT_EQ(lines[at + 2], GetParam().left);
    EXPECT_EQ(lines[at + 3], GetParam().right);
}
// Each full range of 30A is 8192 wide: step 6 starts at 6 * 8192 = 49152 and step 7 at 57344. Step
// 7 ends at 65534 and names :Endloop in place of a next step; its angle stays at 90.
INSTANTIATE_TEST_SUITE_P(Poses, MovingDoorsPose,
                         testing::Values(PoseCase{":DoorStep0", "IfVarRange( :DoorStep1 30A 0 8191 )",
                                                  "RotatedCall( :leftdoor int[0+0]  int[0+0]  int[0+0]  )",
                                                  "RotatedCall( :rightdoor int[0+0]  int[0+0]  int[0-0]  )"},
                                         PoseCase{":DoorStep6", "IfVarRange( :DoorStep7 30A 49152 57343 )",
                                                  "RotatedCall( :leftdoor int[0+0]  int[0+0]  int[0+90]  )",
                                                  "RotatedCall( :rightdoor int[0+0]  int[0+0]  int[0-90]  )"},
                                         PoseCase{":DoorStep7", "IfVarRange( :Endloop 30A 57344 65534 )",
                                                  "RotatedCall( :leftdoor int[0+0]  int[0+0]  int[0+90]  )",
                                                  "RotatedCall( :rightdoor int[0+0]  int[0+0]  int[0-90]  )"}));

TEST(MovingDoorsTemplate, IsCalledByItsLabelAndEndsWithTheParts)
{
    const auto lines = MovingDoorsTemplateLines();
    EXPECT_LT(IndexOf(lines, ":DoorMove ; Start of loop"), lines.size());
    EXPECT_LT(IndexOf(lines, ";     Call( :DoorMove )"), lines.size());
    EXPECT_LT(IndexOf(lines, ":leftdoor"), IndexOf(lines, ":rightdoor"));
    EXPECT_EQ(lines.back(), "Return");
}

// The shipped "doormove1.ini" is this template, Windows-1252 with CR LF after every line.
TEST(MovingDoorsTemplate, IsTheShippedSideFile)
{
    const std::string dir = BRELMONT_DATA_DIR;
    // The comparison is byte for byte, so a change to the template lines needs the same change in
    // the data file.
    EXPECT_EQ(ReadWholeFile(dir + "/doormove1.ini"), EncodeTextFile(JoinLines(MovingDoorsTemplateLines())));
}

} // namespace
} // namespace brelmont
