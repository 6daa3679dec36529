/*
 * Pins the texts and rules behind the novelty page without opening a window. The comment block is
 * compared line by line, the box is built from four numbers and checked at its fixed places, and
 * the quotient check is run over texts on both sides of its limit. The box and quotient cases are
 * value-parameterized, so a new case is one more entry in their lists.
 */
#include "base/errors.h"
#include "shapes/novelty.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

using Lines = std::vector<std::string>;

// The whole block is spelled out, so a changed space or a moved blank line fails.
TEST(NoveltyCommentBlock, HoldsThe56Lines)
{
    const std::string n = "; I'm NOT a serious object designer! ";
    const std::string a = "; I'm abusing Tivvo's fine editor for rubbish! ";
    // Only the last five lines use this text; the line before them has two spaces after NO and is
    // written out.
    const std::string y = "; You are NO serious object designer! ";
    const Lines expected = {n,
                            "",
                            a,
                            n,
                            "",
                            "; I'm not working hard enough to become a SCASM WIZARD! ",
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n, // 7 to 18
                            "",
                            a,
                            "",
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n,
                            n, // 22 to 30
                            "; I'm not working hard enough to become a SCASM WIZARD like Tivvo! ",
                            "",
                            "",
                            "; SCASM IS FUN! ",
                            "; BUT: I'm NOT a serious object designer! ",
                            "",
                            "",
                            n,
                            n,
                            n,
                            n,
                            n,
                            n, // 38 to 43
                            "",
                            "",
                            "",
                            "; I hope you have enjoyed this! Regards Tivvo 08.06.2001 ",
                            "",
                            "",
                            "",
                            "; You are NO  serious object designer! ",
                            y,
                            y,
                            y,
                            y,
                            y};
    // Guards the list itself: a line lost while editing it shows here before the comparison.
    ASSERT_EQ(expected.size(), 56u);
    EXPECT_EQ(NoveltyCommentBlock(), expected);
    // Every line with text ends in a blank. The check stands apart from the comparison, so it
    // still fails if the blanks vanish from both the block and the list.
    for (const std::string& line : NoveltyCommentBlock())
        if (!line.empty())
            EXPECT_EQ(line.back(), ' ') << line;
}

// The numbers are in the order BuildGirl takes them: the first is halved into X, the second into
// Z, the third is the bottom Y and the fourth the top Y.
struct GirlCase {
    const char* name;
    int bosom, waist, upperTight, refPoint;
    Lines points;
};
class GirlTest : public testing::TestWithParam<GirlCase> {};
TEST_P(GirlTest, HalvesTheFirstTwoAndCopiesTheLastTwo)
{
    const GirlCase& c = GetParam();
    Lines lines = BuildGirl({c.bosom, c.waist, c.upperTight, c.refPoint});
    // An ASSERT, because the fixed indexes below would read past the end of a shorter text.
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[0], ":3DGirl");
    EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + 11), c.points);
    EXPECT_EQ(lines[13], "LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 nakedwoman.bmp ) ;");
    EXPECT_EQ(lines[59], "Return ; End of 3DGirl");
}
// The second case shows the whole-number half: 90 gives 45 and 61 gives 30, while -5 and 20 appear
// as typed. In the first, X and Z keep their sign in front of zero, as in "-0". The lambda names
// each case after its name field.
INSTANTIATE_TEST_SUITE_P(Boxes, GirlTest,
                         testing::Values(GirlCase{"AllZero",
                                                  0,
                                                  0,
                                                  0,
                                                  0,
                                                  {" 0 0 -0; 0 right bottom front", "-0 0 -0; 1 left  bottom front",
                                                   "-0 0 -0; 2 left  top    front", " 0 0 -0; 3 right top    front",
                                                   "-0 0  0; 4 left  bottom back", "-0 0  0; 5 left  top    back",
                                                   " 0 0  0; 6 right bottom back", " 0 0  0; 7 right top    back"}},
                                         // Bottom and top are neither halved nor negated.
                                         GirlCase{
                                             "BottomAndTopAsTyped",
                                             90,
                                             61,
                                             -5,
                                             20,
                                             {" 45 -5 -30; 0 right bottom front", "-45 -5 -30; 1 left  bottom front",
                                              "-45 20 -30; 2 left  top    front", " 45 20 -30; 3 right top    front",
                                              "-45 -5  30; 4 left  bottom back", "-45 20  30; 5 left  top    back",
                                              " 45 -5  30; 6 right bottom back", " 45 20  30; 7 right top    back"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuotientCase {
    const char* text;
    QuotientCheck check;
};
class QuotientTest : public testing::TestWithParam<QuotientCase> {};
TEST_P(QuotientTest, Checks)
{
    EXPECT_EQ(CheckQuotient(GetParam().text), GetParam().check);
}
// The limit lies between 50 and 51. Negative numbers pass, an empty text is ignored, and a lone
// minus has a result of its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuotientTest,
    testing::Values(QuotientCase{"", QuotientCheck::Ignore}, QuotientCase{"-", QuotientCheck::NiceTry},
                    QuotientCase{"0", QuotientCheck::Accept}, QuotientCase{"50", QuotientCheck::Accept},
                    QuotientCase{"51", QuotientCheck::TooHigh}, QuotientCase{"-7", QuotientCheck::Accept},
                    QuotientCase{"+60", QuotientCheck::TooHigh}));

// A lone plus throws here, although TypedValue takes it for an unfinished number; only the minus
// is a special case.
TEST(QuotientTest, ATextThatIsNoIntegerIsAConversionError)
{
    for (const char* text : {"+", "1.5", "abc", "--1"})
        EXPECT_THROW(CheckQuotient(text), ConversionError) << text;
}

} // namespace
} // namespace brelmont
