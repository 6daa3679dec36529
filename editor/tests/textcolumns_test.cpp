/*
 * Checks ColumnAfter in two ways. A table pairs short and very long lines with columns worked out
 * by hand, and a loop compares random lines with a plain count kept while each line is built. The
 * expected values never come from the code under test, so a fault in its eight-byte counting
 * cannot hide itself.
 */
#include "editor/textcolumns.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace brelmont {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct ColumnCase {
    const char* name;
    std::string text;
    int tabWidth;
    std::size_t column;
};

class ColumnAfterTest : public testing::TestWithParam<ColumnCase> {};
TEST_P(ColumnAfterTest, CountsAsThePaneDoes)
{
    const ColumnCase& c = GetParam();
    EXPECT_EQ(ColumnAfter(c.text, c.tabWidth), c.column);
}

std::string Repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// In LettersAndTabs, "a" ends at 1, the tab goes to 8, the two-byte letter counts once for 9, the
// next tab goes to 16 and "b" ends at 17.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnAfterTest,
                         testing::Values(ColumnCase{"Empty", "", 8, 0}, ColumnCase{"Plain", "Return", 8, 6},
                                         ColumnCase{"TabAtStart", "\t", 8, 8},
                                         ColumnCase{"TabAfterText", "abc\t", 8, 8},
                                         ColumnCase{"TabAtAStop", "abcdefgh\t", 8, 16},
                                         ColumnCase{"TwoTabs", "\t\t", 4, 8}, ColumnCase{"TabWidthFour", "ab\tc", 4, 5},
                                         ColumnCase{"TabWidthZeroCountsAsOne", "a\tb", 0, 3},
                                         ColumnCase{"TwoByteLetter", "gr\xC3\xBCn", 8, 4},
                                         ColumnCase{"ThreeByteSign", "\xE2\x82\xAC 5", 8, 3},
                                         ColumnCase{"FourByteCharacter", "\xF0\x9F\x98\x80", 8, 1},
                                         ColumnCase{"LettersAndTabs", "a\t\xC3\xA4\tb", 8, 17},
                                         // Longer than the 255 words one count holds, so the counts are added up.
                                         ColumnCase{"ManyTwoByteLetters", Repeated("\xC3\xA4", 5000), 8, 5000},
                                         ColumnCase{"ManyThreeByteSigns", Repeated("\xE2\x82\xAC", 4000), 8, 4000},
                                         ColumnCase{"LongPlainLine", std::string(100000, 'x'), 8, 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Random UTF-8 with tabs, of every length around the eight-byte steps: the same column as a
// count character by character.
TEST(ColumnAfterTest, AgreesWithACountCharacterByCharacter)
{
    const char* pieces[] = {"a", " ", "\t", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    // The fixed seed gives the same texts on each run, so the round number in a failure is enough
    // to find its text again.
    std::mt19937 random(21);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        std::size_t expected = 0;
        // Runs through the widths 1 to 8 in turn: round 7 gives 8, round 8 gives 1 again.
        const int tabWidth = 1 + round % 8;
        const int count = static_cast<int>(random() % 3000);
        for (int i = 0; i < count; ++i) {
            const std::string piece = pieces[random() % 6];
            text += piece;
            // A tab moves on even from a stop: with width 4, column 5 goes to 8 and column 8 to
            // 12.
            expected = piece == "\t" ? (expected / tabWidth + 1) * tabWidth : expected + 1;
        }
        ASSERT_EQ(ColumnAfter(text, tabWidth), expected) << "round " << round;
    }
}

} // namespace
} // namespace brelmont
