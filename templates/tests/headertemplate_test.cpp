/*
 * Pins the two built-in header templates line by line against tables written out here. The normal
 * skeleton has a table of its own; the airport template is checked as a ten-line header followed
 * by that same skeleton, so one table serves both. The last test compares the shipped side files
 * byte for byte with the encoded built-in texts, so a change of text must reach the tables and
 * those files together.
 */
#include "base/textfile.h"
#include "templates/headertemplate.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

struct Line {
    std::size_t number; // from 1
    const char* text;
};

// Every line of the normal skeleton; the empty lines are listed too.
const Line kNormal[] = {
    {1, "Area( 5 &1 %2 22 )"},
    {2, ""},
    {3, "IfVarRange( :346 %12 4 )"},
    {4, ""},
    {5, "PerspectiveCall( :perspectivelabel )"},
    {6, ""},
    {7, "Jump( : )"},
    {8, ""},
    {9, ":perspectivelabel"},
    {10, ""},
    {11, "Perspective"},
    {12, ""},
    {13, "RefPoint( 7 :RefPointend    %4 %1 %2 v1= %10 ) ; Change type of RefPoint"},
    {14, ""},
    {15, "Call( :Start )"},
    {16, ""},
    {17, ":RefPointend"},
    {18, ""},
    {19, "Return"},
    {20, ""},
    {21, ":Start"},
    {22, ""},
    {23, "; place your objectcode here"},
    {24, ""},
    {25, ""},
    {26, ""},
    {27, "Return"},
    {28, ""},
    {29, "EndA"},
};

// Ten lines, which with the 29 of the skeleton make the 39 that the size check expects.
const Line kAirportHeader[] = {
    {1, ";macrodesk"}, {2, ";defaultscale"},
    {3, ";Author"},    {4, ";textures"},
    {5, ""},           {6, ";notes"},
    {7, ""},           {8, "; End of Airport 2.6 header"},
    {9, ""},           {10, ""},
};

class NormalTemplateLine : public testing::TestWithParam<Line> {};

TEST_P(NormalTemplateLine, IsExact)
{
    const auto lines = NormalTemplateLines();
    // Ends the test here if the count is off, since at() below could throw on a short list.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines.at(GetParam().number - 1), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(EveryLine, NormalTemplateLine, testing::ValuesIn(kNormal));

class AirportTemplateLine : public testing::TestWithParam<Line> {};

TEST_P(AirportTemplateLine, HeaderLineIsExact)
{
    const auto lines = AirportHeaderTemplateLines();
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines.at(GetParam().number - 1), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(HeaderLines, AirportTemplateLine, testing::ValuesIn(kAirportHeader));

TEST_P(AirportTemplateLine, SkeletonFollowsTheHeader)
{
    const auto lines = AirportHeaderTemplateLines();
    for (const Line& l : kNormal)
        EXPECT_EQ(lines.at(10 + l.number - 1), l.text) << "skeleton line " << l.number;
}

TEST(NormalTemplate, RefPointLineKeepsItsFourBlanks)
{
    // Index 12 is the RefPoint line, number 13 in the table.
    EXPECT_NE(NormalTemplateLines().at(12).find(":RefPointend    %4 "), std::string::npos);
}

// The shipped side files hold the built-in texts, Windows-1252 with CR LF after every line.
TEST(ShippedSideFiles, HoldTheBuiltInTemplates)
{
    const std::string dir = BRELMONT_DATA_DIR;
    EXPECT_EQ(ReadWholeFile(dir + "/templist1.ini"), EncodeTextFile(JoinLines(NormalTemplateLines())));
    EXPECT_EQ(ReadWholeFile(dir + "/templist2.ini"), EncodeTextFile(JoinLines(AirportHeaderTemplateLines())));
}

} // namespace
} // namespace brelmont
