/*
 * Checks the text functions behind find and replace directly on strings, without an editor or a
 * window. All positions are byte offsets into UTF-8 text, and ranges are half-open. Most checks
 * are tables: a struct describes one case, a parameterized test runs it, and the lambda at the end
 * of the table turns the case's name into the test's name. A few tests written out by hand feed
 * one result into the next search, the way repeated searches are used. Replacements are checked by
 * applying the returned edit to the original text.
 */
#include "editor/findreplace.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

// The first value asks for the same case, the second for whole words.
constexpr SearchOptions kAnyCase{false, false};
constexpr SearchOptions kCase{true, false};
constexpr SearchOptions kWord{false, true};
constexpr SearchOptions kCaseWord{true, true};

// One row for a search in either direction. For a forward search `from` is the earliest offset at
// which a match may begin, for a backward search the latest at which it may end. An empty `found`
// means no match. The name becomes part of the test name, so it has to be unique in its table and
// made of letters and digits.
struct FindCase {
    const char* name;
    const char* text;
    std::size_t from;
    const char* needle;
    SearchOptions options;
    std::optional<TextRange> found;
};

// In any case, at every place in a long text: after near misses (the first letter in both
// cases, the first two letters, other letters one bit apart) and after non-ASCII text.
TEST(FindForwardAnyCase, FindsTheMatchWhereverItStands)
{
    // Moving the match through 40 consecutive offsets covers matches at the very start and at many
    // distances from it.
    for (std::size_t at = 0; at < 40; ++at) {
        for (const char* filler : {"xyz ", "e E eN En ", "\xc3\xa9\xc3\x89 ", "dDfF\x65\x45"}) {
            std::string text;
            // Whole fillers are added until the length is reached, and the cut below brings it to
            // exactly `at` bytes. With at = 5 and "xyz " the text grows to 8 bytes and is cut to
            // "xyz x".
            while (text.size() < at)
                text += filler;
            text.resize(at);
            // A cut character would end the filler badly: the text before the match is ASCII there.
            for (char& c : text)
                if (static_cast<unsigned char>(c) >= 0x80)
                    c = '-';
            const std::string before = text;
            // The case differs from the needle's in several letters. Its first three also match
            // "end", which the last check in the loop uses.
            text += "eNDofSource";
            text += " end";
            EXPECT_EQ(FindForward(text, 0, "EndOfSource", kAnyCase), (TextRange{at, at + 11})) << before;
            // Starting one byte into the match has to miss it, and the trailing " end" is no full
            // match either.
            EXPECT_EQ(FindForward(text, at + 1, "EndOfSource", kAnyCase), std::nullopt) << before;
            // A second "end" follows later in the text, so this also shows that the first one is
            // taken. No filler may contain "end" in any case, or the expected offset would be
            // wrong.
            EXPECT_EQ(FindForward(text, 0, "end", kAnyCase), (TextRange{at, at + 3})) << before;
        }
    }
}

class FindForwardTest : public testing::TestWithParam<FindCase> {};
TEST_P(FindForwardTest, FindsTheFirstMatchFromThePosition)
{
    // Ranges and misses go through the same comparison, since both sides are optional ranges.
    const FindCase& c = GetParam();
    EXPECT_EQ(FindForward(c.text, c.from, c.needle, c.options), c.found);
}
// Letters, digits and the underscore count as part of a word: in "Bitmaps Bitmap_ Bitmap9 Bitmap("
// only the last one, at 24, stands alone. An accented letter counts too, but the multiplication
// sign does not. The word check looks at the byte before the start position as well, so "bc" from
// 1 in "abc" is no whole word. The multiplication and division signs differ by the same bit as
// many letter pairs, yet are not two cases of one character. A start beyond the end and an empty
// needle give no match.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindForwardTest,
    testing::Values(FindCase{"AtStart", "Bitmap( a.bmp )", 0, "Bitmap", kAnyCase, TextRange{0, 6}},
                    FindCase{"AnyCaseFindsOtherCase", "x Bitmap y", 0, "bitmap", kAnyCase, TextRange{2, 8}},
                    FindCase{"MatchCaseSkipsOtherCase", "bitMAP Bitmap", 0, "Bitmap", kCase, TextRange{7, 13}},
                    FindCase{"MatchCaseNone", "BITMAP", 0, "bitmap", kCase, std::nullopt},
                    FindCase{"NothingAboveTheStart", "Return\nReturn\n", 1, "Return", kAnyCase, TextRange{7, 13}},
                    FindCase{"NoWrapAround", "Return\nx\n", 3, "Return", kAnyCase, std::nullopt},
                    FindCase{"StartAtMatchFindsIt", "ab ab", 3, "ab", kAnyCase, TextRange{3, 5}},
                    FindCase{"FromTheEnd", "ab", 2, "ab", kAnyCase, std::nullopt},
                    FindCase{"FromBeyondTheEnd", "ab", 9, "ab", kAnyCase, std::nullopt},
                    FindCase{"EmptyNeedle", "ab", 0, "", kAnyCase, std::nullopt},
                    FindCase{"WholeWordSkipsLoadBitmap", "LoadBitmap Bitmap", 0, "Bitmap", kWord, TextRange{11, 17}},
                    FindCase{"WholeWordSkipsLonger", "Bitmaps Bitmap_ Bitmap9 Bitmap(", 0, "bitmap", kWord,
                             TextRange{24, 30}},
                    FindCase{"WholeWordAtTextEdges", "Bitmap", 0, "Bitmap", kCaseWord, TextRange{0, 6}},
                    FindCase{"WholeWordAccentedLetterIsAWordChar", "\xC3\xA4x x", 0, "x", kWord, TextRange{4, 5}},
                    FindCase{"WholeWordSignIsNoWordChar", "\xC3\x97x", 0, "x", kWord, TextRange{2, 3}},
                    FindCase{"WholeWordFromInsideAWord", "abc", 1, "bc", kWord, std::nullopt},
                    FindCase{"AccentedAnyCase", "GR\xC3\x9CN", 0, "gr\xC3\xBCn", kAnyCase, TextRange{0, 5}},
                    FindCase{"AccentedMatchCase", "GR\xC3\x9CN gr\xC3\xBCn", 0, "gr\xC3\xBCn", kCase, TextRange{6, 11}},
                    FindCase{"YDiaeresisBothCases",
                             "\xC5\xB8"
                             "a",
                             0,
                             "\xC3\xBF"
                             "A",
                             kAnyCase, TextRange{0, 3}},
                    FindCase{"MultiplicationSignHasNoCase", "\xC3\xB7", 0, "\xC3\x97", kAnyCase, std::nullopt},
                    FindCase{"PartialAtTheEnd", "Bitm", 0, "Bitmap", kAnyCase, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindForwardTest, TwoSearchesInARowFindSuccessiveMatches)
{
    const std::string text = "Return\n  Return\nReturn";
    auto first = FindForward(text, 0, "Return", kAnyCase);
    // ASSERT stops the test here, because the next line reads through the optional.
    ASSERT_TRUE(first);
    // Going on from the end of the last match is what makes progress. Starting from its begin
    // would find the same match again.
    auto second = FindForward(text, first->end, "Return", kAnyCase);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->begin, 9u);
    auto third = FindForward(text, second->end, "Return", kAnyCase);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->begin, 16u);
    EXPECT_FALSE(FindForward(text, third->end, "Return", kAnyCase));
}

class FindBackwardTest : public testing::TestWithParam<FindCase> {};
// The whole match has to lie before the position: in "ab", position 2 finds [0, 2), while position
// 1 cuts the match and finds nothing.
TEST_P(FindBackwardTest, FindsTheLastMatchEndingBeforeThePosition)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(FindBackward(c.text, c.from, c.needle, c.options), c.found);
}
// A position beyond the end counts as the end, so 9 in "ab" still finds [0, 2), where the forward
// search finds nothing. A candidate that fails an option does not stop the search: from 17 in
// "Bitmap LoadBitmap" the word at 11 is refused and the one at 0 is returned. In the last row the
// first letter's two cases share their first byte and differ in the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindBackwardTest,
    testing::Values(FindCase{"NearestAbove", "ab x ab y", 9, "ab", kAnyCase, TextRange{5, 7}},
                    FindCase{"MatchEndingAtThePosition", "ab", 2, "ab", kAnyCase, TextRange{0, 2}},
                    FindCase{"MatchReachingPastThePosition", "ab", 1, "ab", kAnyCase, std::nullopt},
                    FindCase{"NothingBelowThePosition", "x ab", 1, "ab", kAnyCase, std::nullopt},
                    FindCase{"FromBeyondTheEnd", "ab", 9, "ab", kAnyCase, TextRange{0, 2}},
                    FindCase{"FromTheStart", "ab", 0, "ab", kAnyCase, std::nullopt},
                    FindCase{"EmptyNeedle", "ab", 2, "", kAnyCase, std::nullopt},
                    FindCase{"AnyCase", "BITMAP x", 8, "bitmap", kAnyCase, TextRange{0, 6}},
                    FindCase{"MatchCaseSkipsOtherCase", "Bitmap bitMAP", 13, "Bitmap", kCase, TextRange{0, 6}},
                    FindCase{"WholeWordSkipsLoadBitmap", "Bitmap LoadBitmap", 17, "Bitmap", kWord, TextRange{0, 6}},
                    FindCase{"AccentedAnyCase", "gr\xC3\xBCn GR\xC3\x9CN", 11, "GR\xC3\x9CN", kAnyCase,
                             TextRange{6, 11}},
                    FindCase{"AccentedFirstLetter",
                             "x \xC3\x84"
                             "b",
                             5,
                             "\xC3\xA4"
                             "b",
                             kAnyCase, TextRange{2, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindBackwardTest, TwoSearchesInARowFindPrecedingMatches)
{
    const std::string text = "Return\n  Return\nReturn";
    auto last = FindBackward(text, text.size(), "Return", kAnyCase);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->begin, 16u);
    // Backwards the search goes on from the begin of the last match, so the results step through
    // 16, 9 and 0, and from 0 nothing is left.
    auto middle = FindBackward(text, last->begin, "Return", kAnyCase);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->begin, 9u);
    auto first = FindBackward(text, middle->begin, "Return", kAnyCase);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->begin, 0u);
    EXPECT_FALSE(FindBackward(text, first->begin, "Return", kAnyCase));
}

// A position somewhere in a line and the range of that whole line.
struct LineCase {
    const char* name;
    const char* text;
    std::size_t position;
    TextRange line;
};
class WholeLineAtTest : public testing::TestWithParam<LineCase> {};
TEST_P(WholeLineAtTest, IncludesTheLineBreak)
{
    EXPECT_EQ(WholeLineAt(GetParam().text, GetParam().position), GetParam().line);
}
// A line owns the break that ends it: position 1 in "ab\ncd\n" gives [0, 3), and position 3
// already belongs to the next line. A last line without a break ends with the text. An empty line
// is just its break, as [2, 3) in "a\n\nb".
INSTANTIATE_TEST_SUITE_P(Lines, WholeLineAtTest,
                         testing::Values(LineCase{"FirstLine", "ab\ncd\n", 1, {0, 3}},
                                         LineCase{"AtLineStart", "ab\ncd\n", 3, {3, 6}},
                                         LineCase{"LastLineWithoutBreak", "ab\ncd", 4, {3, 5}},
                                         LineCase{"OnlyLine", "Bitmap( a.bmp )", 0, {0, 15}},
                                         LineCase{"EmptyLineBetween", "a\n\nb", 2, {2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With `wholeLines` set, the replacement takes the place of the complete line around a match, its
// line break included.
struct ReplaceCase {
    const char* name;
    const char* text;
    std::size_t from;
    const char* needle;
    const char* replacement;
    SearchOptions options;
    bool wholeLines;
    const char* result; // the text after the edit, or nullptr when nothing was replaced
    std::size_t count;
};

class ReplaceAllFromTest : public testing::TestWithParam<ReplaceCase> {};
TEST_P(ReplaceAllFromTest, ReplacesEveryMatchAfterThePosition)
{
    const ReplaceCase& c = GetParam();
    std::string text = c.text;
    // The function leaves `text` as it is and returns a description of the edit, or nothing when
    // there was no match.
    auto edit = ReplaceAllFrom(text, c.from, c.needle, c.replacement, c.options, c.wholeLines);
    if (!c.result) {
        EXPECT_FALSE(edit);
        return;
    }
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->count, c.count);
    // The edit is one block that covers everything from the first to the last replacement, with
    // the unchanged text between them inside `edit->text`. The range counts in the original text.
    std::string after = text.substr(0, edit->range.begin) + edit->text + text.substr(edit->range.end);
    EXPECT_EQ(after, c.result);
    // One replacement per target, from the last to the first, gives the same text.
    ASSERT_EQ(edit->targets.size(), c.count);
    // The targets are also offsets in the original text. Going from the back keeps the earlier
    // ones valid, because each change moves only the text behind it.
    std::string each = text;
    for (auto t = edit->targets.rbegin(); t != edit->targets.rend(); ++t)
        each.replace(t->begin, t->end - t->begin, c.replacement);
    EXPECT_EQ(each, c.result);
    // The caret stands just after the last replacement.
    const std::string_view replacement = c.replacement;
    // The caret is an offset in the new text, not in the old one. For an empty replacement this
    // only shows that it lies within the text.
    EXPECT_EQ(after.substr(edit->caret - replacement.size(), replacement.size()), replacement);
}
// Matches do not overlap and put-in text is not searched again, so "aaaa" with "aa" gives "bb" and
// "a a" with "aa" gives "aa aa". Word limits are judged against the text as changed so far. In "
// --" each sign is deleted, since the second one then follows the blank. In whole-line mode two
// matches on one line count as one replacement. The line break goes with the line, so it has to
// come from the replacement: "x\nBitmap" even gains one from "L\n".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllFromTest,
    testing::Values(
        ReplaceCase{"Every", "Return\n Return x\nReturn", 0, "Return", "Ret", kAnyCase, false, "Ret\n Ret x\nRet", 3},
        ReplaceCase{"OnlyAfterThePosition", "ab ab ab", 2, "ab", "X", kAnyCase, false, "ab X X", 2},
        ReplaceCase{"AnyCase", "ab AB aB", 0, "ab", "cd", kAnyCase, false, "cd cd cd", 3},
        ReplaceCase{"MatchCase", "ab AB aB", 0, "ab", "cd", kCase, false, "cd AB aB", 1},
        ReplaceCase{"ReplacementHoldsTheNeedle", "a a", 0, "a", "aa", kAnyCase, false, "aa aa", 2},
        ReplaceCase{"EmptyReplacement", "xaxax", 0, "a", "", kAnyCase, false, "xxx", 2},
        ReplaceCase{"Adjacent", "aaaa", 0, "aa", "b", kAnyCase, false, "bb", 2},
        ReplaceCase{"None", "abc", 0, "x", "y", kAnyCase, false, nullptr, 0},
        ReplaceCase{"WholeWords", "cat cats cat", 0, "cat", "dog", kWord, false, "dog cats dog", 2},
        // After "-" became "x" the next "-" follows a word character in the new text.
        ReplaceCase{"WholeWordSeesTheReplacement", "--", 0, "-", "x", kWord, false, "x-", 1},
        ReplaceCase{"WholeWordAfterEmptyReplacement", " --", 0, "-", "", kWord, false, " ", 2},
        ReplaceCase{"WholeLines", "Bitmap( a.bmp )\nx\n  bitmap( b.r8 )\nend", 0, "Bitmap", "L\n", kAnyCase, true,
                    "L\nx\nL\nend", 2},
        ReplaceCase{"WholeLinesOnceForTwoMatches", "Bitmap Bitmap\nBitmap\n", 0, "Bitmap", "L\n", kAnyCase, true,
                    "L\nL\n", 2},
        ReplaceCase{"WholeLinesLastLine", "x\nBitmap", 0, "Bitmap", "L\n", kAnyCase, true, "x\nL\n", 1},
        ReplaceCase{"WholeLinesDeleted", "Bitmap\nx\nBitmap\n", 0, "Bitmap", "", kAnyCase, true, "x\n", 2},
        // A replacement without a line break joins the next line on; the next line's match
        // then cuts at the replacement, which stays.
        ReplaceCase{"WholeLinesKeepWhatWasPutIn", "Bitmap\nBitmap\n", 0, "Bitmap", "L", kAnyCase, true, "LL", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty name and no name are different results: "" means that a dot was there but nothing
// usable stood before it, nullopt that there was no dot.
struct NameCase {
    const char* name;
    const char* line;
    std::optional<std::string> bitmap;
};
class BitmapNameFromLineTest : public testing::TestWithParam<NameCase> {};
TEST_P(BitmapNameFromLineTest, TakesTheTextBetweenBlankAndDot)
{
    EXPECT_EQ(BitmapNameFromLine(GetParam().line), GetParam().bitmap);
}
// Leading blanks and control characters are skipped, then the name runs from behind the next blank
// to the dot. "   Bitmap( house.r8 0 0 0 0 )" thus gives "house". Only that one blank cuts, so
// later ones stay in the result, as in "0 6 EF 0x 0x 0x stone". Without a blank the name starts at
// the first character, which gives "Bitmap(tree". If the dot comes before the blank, the name is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, BitmapNameFromLineTest,
    testing::Values(NameCase{"Indented", "   Bitmap( house.r8 0 0 0 0 )\n", "house"},
                    NameCase{"Plain", "Bitmap( tree.bmp 0 0 )\n", "tree"},
                    NameCase{"TabsAndControlsSkipped", "\t\x01 Bitmap( tree.bmp )", "tree"},
                    NameCase{"NoDot", "Bitmap( 0 0 0 )\n", std::nullopt},
                    NameCase{"NoBlank", "Bitmap(tree.bmp)", "Bitmap(tree"},
                    NameCase{"DotBeforeBlank", "Bitmap(tree.bmp 0 0)", ""},
                    NameCase{"LoadBitmapLine", "LoadBitmap( 0 6 EF 0x 0x 0x stone.bmp )", "0 6 EF 0x 0x 0x stone"},
                    NameCase{"CommentWithDot", "; Bitmap files end in .bmp", "Bitmap files end in "},
                    NameCase{"BlankLineWithDot", "    .", ""}, NameCase{"OnlyBlanks", "   ", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont
