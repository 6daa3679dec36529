// The SCASM lexer core: token classes, fold levels, labels, and the data-file parsers.
#include "editor/scasmsyntax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace brelmont::scasm;

namespace {

// Feeds single lines and short sources to the lexer, the label scan and the data-file parsers, and
// compares what comes back with expected values written out by hand. The lexer keeps nothing
// between calls: the end state of one line is passed in as the start state of the next, so the
// helpers that take several lines carry that value along in order, from 0 at the top of a text.
// Style bytes are turned into one letter each, so a case reads as two strings of equal length. A
// null style pointer asks for state and folds alone, and two tests hold both ways of calling to
// the same result.
const CommandSet& Commands()
{
    // Built on the first call and then shared by the tests, const so that none can change it for
    // another. Words that cases use as unknown, such as Macro and Foo, must stay out of this list.
    static const CommandSet set({"Area", "EndA", "Mif", "Melse", "MifEnd", "Area16", "End16", "Container", "EndC",
                                 "Airport", "AptEnd", "Points", "Jump", "Return", "RefPoint", "LoadBitmap", "IfVarAnd",
                                 "Uvar", "TextureList"});
    return set;
}

// The styles of one line as a string of letters, one per byte:
// . default  ; comment  C command  D label definition  R label reference  N number
// P parameter  V variable  S string  O operator
std::string Styles(const std::string& line, LineState state = 0)
{
    // Filled with 0xFF so that a byte the lexer skips shows up as '?' in the result and fails the
    // comparison, where a zero would pass as default style.
    std::vector<unsigned char> styles(line.size(), 0xFF);
    LexLine(line, state, Commands(), styles.data());
    // The index of a letter is the style's number, so the order here must follow the style
    // constants. A new style needs its letter added at the matching place, because the loop below
    // checks only against kStyleCount.
    const char* letters = ".;CDRNPVSO";
    std::string out;
    for (unsigned char s : styles)
        out += s < kStyleCount ? letters[s] : '?';
    return out;
}

// One line and its expected letters, byte for byte: "Return ; done" has 13 bytes and so needs 13
// letters, six C, one dot for the blank and six semicolons.
struct StyleCase {
    const char* name;
    std::string line;
    std::string styles;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const StyleCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineStyles : public testing::TestWithParam<StyleCase> {};

// Comparing whole strings also checks the length, and the source line is printed on failure so
// that the letters can be lined up with it.
TEST_P(LineStyles, EveryByteGetsItsClass)
{
    EXPECT_EQ(Styles(GetParam().line), GetParam().styles) << GetParam().line;
}

// Numbers are hex without a prefix, so position decides what a word is. In "Points( Return EF )"
// the list makes Return plain and EF a number, giving six dots and NN. In "E= %1" the E is plain
// although it is a hex digit, because a '=' follows. I_A8 is styled as a command without being in
// the command set. The lambda turns each name into a part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LineStyles,
    testing::Values(StyleCase{"command_and_comment", "Return ; done", "CCCCCC.;;;;;;"},
                    StyleCase{"command_in_other_case", "enda MIFEND", "CCCC.CCCCCC"},
                    StyleCase{"unknown_word_is_plain", "Macro Parameters:", "................."},
                    StyleCase{"label_definition", ":start@ ;x", "DDDDDDD.;;"},
                    StyleCase{"label_reference_and_hex", "Jump( :next@ 28C FFFE )", "CCCCO.RRRRRR.NNN.NNNN.O"},
                    StyleCase{"special_labels", "Jump( : :[0] )", "CCCCO.R.RRRR.O"},
                    StyleCase{"latitude_is_a_number_not_a_label", "Area( 5 N51:28:12 E000:27:3 22 )",
                              "CCCCO.N.NNNNNNNNN.NNNNNNNNN.NN.O"},
                    StyleCase{"parameters_variables_expressions", "Uvar( $H [ %10 * -0.5 ] )",
                              "CCCCO.VV.O.PPP.O.NNNN.O.O"},
                    StyleCase{"keyword_parameter_is_not_hex", "RefPoint( ns :r E= %1 )", "CCCCCCCCO....RR..O.PP.O"},
                    StyleCase{"string_holds_semicolon", "TextureList( 0 \"a;b\" ) ;c", "CCCCCCCCCCCO.N.SSSSS.O.;;"},
                    StyleCase{"unclosed_string_ends_with_line", "X \"abc", "..SSSS"},
                    StyleCase{"words_inside_a_list_are_not_commands", "Points( Return EF )", "CCCCCCO........NN.O"},
                    StyleCase{"raw_opcode_alias", "I_A8( 1 )", "CCCCO.N.O"}),
    [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST(LineStylesAcrossLines, AMultiLineListKeepsItsWordsAsParameters)
{
    // The bracket is left open, so the end state has to carry "inside a list" to the next line.
    LineInfo first = LexLine("Points( 0", 0, Commands(), nullptr);
    // With that state EF is a number and ":lab" a reference; from state 0 a label at the start of
    // a line would be a definition.
    EXPECT_EQ(Styles("EF :lab ; one face", first.endState), "NN.RRRR.;;;;;;;;;;");
    // A line without brackets must hand the open list on unchanged; only the ")" of the line after
    // it ends the list.
    LineInfo inside = LexLine(" 1 2 3", first.endState, Commands(), nullptr);
    LineInfo closing = LexLine(")", inside.endState, Commands(), nullptr);
    EXPECT_EQ(Styles(":after", closing.endState), "DDDDDD");
    // Where a reader may start: only outside the list, whatever blocks are open.
    EXPECT_FALSE(InsideParameterList(0));
    EXPECT_TRUE(InsideParameterList(first.endState));
    EXPECT_TRUE(InsideParameterList(inside.endState));
    EXPECT_FALSE(InsideParameterList(closing.endState));
    // The list closes on this line but the Area block stays open, so a state other than 0 must
    // still count as outside a list.
    LineInfo area = LexLine("Area( 5 N1 E1 22 )", 0, Commands(), nullptr);
    // The extra flag is or-ed in to show that it does not disturb the bits the list test reads.
    EXPECT_FALSE(InsideParameterList(area.endState | kOpensLabelScope));
    // The reverse case: a list opened while a block is open is still seen as a list.
    EXPECT_TRUE(InsideParameterList(LexLine("Points( 0", area.endState, Commands(), nullptr).endState));
}

// The styles of the last of `lines`, each line lexed in the state the one before it left.
std::string StylesOfLastLine(const std::vector<std::string>& lines)
{
    LineState state = 0;
    // Writing i + 1 < size() keeps the unsigned count from wrapping at zero. The line after the
    // loop reads the last element, so callers must pass at least one line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        state = LexLine(lines[i], state, Commands(), nullptr).endState;
    return Styles(lines.back(), state);
}

// Only the last line's letters are compared; the lines before it are there to build up the state.
struct RecoveryCase {
    const char* name;
    std::vector<std::string> lines;
    std::string lastStyles;
};

void PrintTo(const RecoveryCase& c, std::ostream* out)
{
    *out << c.name;
}

class ListRecovery : public testing::TestWithParam<RecoveryCase> {};

TEST_P(ListRecovery, AnUnclosedListEndsAtTheNextStatement)
{
    EXPECT_EQ(StylesOfLastLine(GetParam().lines), GetParam().lastStyles);
}

// An open list ends when a line begins, after blanks, with a known command followed by "(", with
// or without a blank between. So " Jump( :b )" closes the list left by "Jump( :a", and ":b" below
// it is a definition, DD. " Return 1 )" has no bracket after the word, so it remains part of the
// list: eight dots, then N for the 1. A number, label or quote in front of the command also keeps
// the list open, and ":x" below is then a reference, RR.
INSTANTIATE_TEST_SUITE_P(
    Statements, ListRecovery,
    testing::Values(
        RecoveryCase{"label_below_a_new_statement_is_a_definition", {"Jump( :a", " Jump( :b )", ":b"}, "DD"},
        RecoveryCase{"the_new_statement_is_a_command", {"Points( 0 1", "  Return( 2 )"}, "..CCCCCCO.N.O"},
        RecoveryCase{"blank_before_the_bracket", {"Points( 0 1", "Jump ( :c )"}, "CCCC.O.RR.O"},
        RecoveryCase{"command_in_any_case", {"Points( 0 1", "JUMP( :c )", ":c"}, "DD"},
        RecoveryCase{"a_list_going_on_keeps_its_words", {"Points( 0", " Return 1 )"}, "........N.O"},
        RecoveryCase{"unknown_word_with_bracket_stays_inside", {"Points( 0", " Foo( :x", ":x"}, "RR"},
        RecoveryCase{"command_word_later_in_the_line_stays_inside", {"Points( 0", " 1 Jump( :x", ":x"}, "RR"},
        RecoveryCase{"label_first_is_not_a_statement", {"Points( 0", ":Jump( 1", ":y"}, "RR"},
        RecoveryCase{"string_first_is_not_a_statement", {"Points( 0", "\"Jump( :x", ":y"}, "RR"}),
    [](const testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

TEST(ListRecoveryLabels, LabelsBelowTheNextStatementAreCheckedAsBefore)
{
    std::string text = "Area( 5 1 2 3 )\n"
                       " Jump( :Here@\n"
                       " Jump( :There@ )\n"
                       ":There@\n"
                       "EndA\n";
    // Line numbers count from the second argument, and false as the last one lets the scan run
    // through the whole text instead of stopping at the next Area.
    LabelScan scan = ScanLabels(text, 0, 0, Commands(), false);
    // ASSERT rather than EXPECT, since the lines below index into the sites and would read past
    // the end if fewer were found.
    ASSERT_EQ(scan.sites.size(), 3u);
    EXPECT_FALSE(scan.sites[0].definition);
    EXPECT_FALSE(scan.sites[1].definition);
    EXPECT_TRUE(scan.sites[2].definition);
    EXPECT_EQ(scan.sites[2].line, 3u);
    EXPECT_EQ(FindDefinition(scan.sites, "There@")->line, 3u);
    // "Here@" occurs only as a reference, and references never satisfy the search for a
    // definition.
    EXPECT_EQ(FindDefinition(scan.sites, "Here@"), nullptr);
}

// Lexing without styles gives the same states and fold levels as lexing with them.
TEST(StateOnlyPass, SameStatesAndFoldsAsStyling)
{
    // The traps are brackets and block words where they must not count: in a comment, in a string,
    // and in the ":[(]" argument. The lines also mix letter cases and leave lists open at line
    // ends.
    const std::vector<std::string> lines = {
        "Area( 5 1 2 3 ) ; Area( in a comment",
        " mif( %1 ) Points( 0",
        " 1 \"EndA(\" :[(] 2",
        " Jump( :a )",
        " MELSE",
        "  Container( 1 ) Return",
        "  I_A8( 1 ) EndC ; EndA",
        " MifEnd Area16( 1",
        " )",
        "  Uvar( $x [ %1 ]",
        "  End16 EndA",
        "Return",
    };
    // Each pass carries its own state, so a difference in one is not hidden by feeding both from
    // the same value.
    LineState plain = 0, styled = 0;
    for (const std::string& line : lines) {
        std::vector<unsigned char> styles(line.size());
        LineInfo a = LexLine(line, plain, Commands(), nullptr);
        LineInfo b = LexLine(line, styled, Commands(), styles.data());
        EXPECT_EQ(a.endState, b.endState) << line;
        EXPECT_EQ(a.foldLevel, b.foldLevel) << line;
        EXPECT_EQ(a.foldHeader, b.foldHeader) << line;
        EXPECT_EQ(a.opensLabelScope, b.opensLabelScope) << line;
        plain = a.endState;
        styled = b.endState;
    }
}

// The same over many random lines made of the characters and words that matter to the
// lexer: brackets, strings, comments, labels and ":[…]" arguments, parameters, block words.
TEST(StateOnlyPass, SameStatesAsStylingOverRandomLines)
{
    const std::vector<std::string> pieces = {
        " ",      "  ",     "(",    ")",         "[",    "]",      "\"",    ";",      ":",    ":[",   ":a",   "%1",
        "%",      "$v",     "=",    ",",         "x",    "12",     "EF",    "Area",   "EndA", "Mif",  "mif(", "Melse",
        "MifEnd", "Points", "Jump", "Container", "EndC", "Area16", "End16", "Return", "\t",   ":[0]", "a:[",  "%1:["};
    // A fixed seed makes every run produce the same lines, so a failure can be repeated by its
    // line number.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few steps, and the callers take
        // remainders, so the lowest eight are dropped.
        return seed >> 8;
    };
    LineState plain = 0, styled = 0;
    for (int lineNo = 0; lineNo < 20000; ++lineNo) {
        std::string line;
        // From 0 to 11 pieces, so empty lines occur too.
        const unsigned parts = next() % 12;
        for (unsigned k = 0; k < parts; ++k)
            line += pieces[next() % pieces.size()];
        std::vector<unsigned char> styles(line.size());
        LineInfo a = LexLine(line, plain, Commands(), nullptr);
        LineInfo b = LexLine(line, styled, Commands(), styles.data());
        // Stops at the first difference, because the lines after it would start from unequal
        // states and fail for that reason alone.
        ASSERT_EQ(a.endState, b.endState) << lineNo << ": " << line;
        ASSERT_EQ(a.foldLevel, b.foldLevel) << lineNo << ": " << line;
        ASSERT_EQ(a.foldHeader, b.foldHeader) << lineNo << ": " << line;
        ASSERT_EQ(a.opensLabelScope, b.opensLabelScope) << lineNo << ": " << line;
        plain = a.endState;
        styled = b.endState;
    }
}

// Fold level and header flag of every line of a source, as "level" or "level+" for a header.
std::vector<std::string> Folds(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    LineState state = 0;
    for (const std::string& line : lines) {
        LineInfo info = LexLine(line, state, Commands(), nullptr);
        out.push_back(std::to_string(info.foldLevel) + (info.foldHeader ? "+" : ""));
        state = info.endState;
    }
    return out;
}

struct FoldCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> folds;
};

void PrintTo(const FoldCase& c, std::ostream* out)
{
    *out << c.name;
}

class FoldLevels : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldLevels, BlocksNest)
{
    EXPECT_EQ(Folds(GetParam().lines), GetParam().folds);
}

// A line that opens a block has the level outside it and a "+"; the closing line still has the
// level inside. So "Area(" is 0+, "mif(" 1+, "MELSE" 1+ again, "mifEnd" 2 and "EndA" 1. An open
// list adds a level of its own, so the second line of a split Area header is at 2. EndA also
// closes a mif left open within it, taking the next line from 2 to 0, while an end word with no
// matching open block changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Blocks, FoldLevels,
    testing::Values(
        FoldCase{"area_with_mif_else",
                 {"Area( 5 %1 %2 %3 )", "mif( %9 )", " Jump( :a )", "MELSE", " Return", "mifEnd", "EndA", "Return"},
                 {"0+", "1+", "2", "1+", "2", "2", "1", "0"}},
        FoldCase{"multi_line_list", {"Points( 0", " 1 2 3", " )", "Return"}, {"0+", "1", "1", "0"}},
        FoldCase{"multi_line_area_header", {"Area( 5", " %1 )", "Return", "EndA", ""}, {"0+", "2", "1", "1", "0"}},
        FoldCase{"left_open_stays_open_to_the_end",
                 {"Area( 5 1 2 3 )", "mif( %1 )", "Return", "EndA", "Return"},
                 {"0+", "1+", "2", "2", "0"}},
        FoldCase{
            "unclosed_list_stays_open", {"Area( 5 1 2 3 )", "Points( 0", "EndA", "Return"}, {"0+", "1+", "2", "2"}},
        FoldCase{
            "stray_end_is_ignored", {"EndC", "Area16( 1 )", "EndA", "End16", "Return"}, {"0", "0+", "1", "1", "0"}},
        FoldCase{"end_inside_a_comment_or_list_does_not_count",
                 {"Container( 1 )", "; EndC", "Jump( EndC )", "EndC"},
                 {"0+", "1", "1", "1"}},
        FoldCase{"airport", {"Airport( 1 )", "Return", "AptEnd"}, {"0+", "1", "1"}},
        FoldCase{"unclosed_list_ends_at_the_next_statement",
                 {"Area( 5 1 2 3 )", "Points( 0 1", " Jump( :a )", ":a", "EndA", "Return"},
                 {"0+", "1+", "1", "1", "1", "0"}},
        FoldCase{"unclosed_area_header_ends_at_the_next_statement",
                 {"Area( 5 1 2", "Jump( :a )", "EndA", "Return"},
                 {"0+", "1", "1", "0"}}),
    [](const testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

// Eight blocks open and eight close, so the eighth opener stands at level 7 and the line after the
// last closer must be back at 0. The depth has to be counted even where the state no longer knows
// what kind of block is open.
TEST(FoldLevelsDeep, NestingDeeperThanTheKindsKeptStillCloses)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 8; ++i)
        lines.push_back("mif( %1 )");
    for (int i = 0; i < 8; ++i)
        lines.push_back("mifend");
    lines.push_back("Return");
    std::vector<std::string> folds = Folds(lines);
    EXPECT_EQ(folds[7], "7+");
    EXPECT_EQ(folds.back(), "0");
}

TEST(Labels, DefinitionsAndReferencesWithTheirLines)
{
    std::string text = "Area( 5 1 2 3 )\n"
                       " Jump( :Next@ )\n"
                       ":Next@ ; here\n"
                       " Jump( : )\n"
                       "EndA\n";
    LabelScan scan = ScanLabels(text, 0, 0, Commands(), false);
    ASSERT_EQ(scan.sites.size(), 2u);
    EXPECT_EQ(scan.sites[0].name, "Next@");
    EXPECT_FALSE(scan.sites[0].definition);
    EXPECT_EQ(scan.sites[0].line, 1u);
    // Columns count from zero and point at the colon: one blank, the five characters of "Jump("
    // and another blank come before it.
    EXPECT_EQ(scan.sites[0].column, 7u);
    EXPECT_TRUE(scan.sites[1].definition);
    EXPECT_EQ(scan.sites[1].line, 2u);
    EXPECT_EQ(scan.endLine, 5u);
}

TEST(Labels, OneScopeEndsAtTheNextArea)
{
    std::string text = "Area( 5 1 2 3 )\n"
                       ":a\n"
                       "EndA\n"
                       "Area( 5 1 2 3 )\n"
                       ":a\n";
    LabelScan first = ScanLabels(text, 10, 0, Commands(), true);
    ASSERT_EQ(first.sites.size(), 1u);
    EXPECT_EQ(first.sites[0].line, 11u);
    EXPECT_EQ(first.endLine, 13u);
}

TEST(Labels, AScanCanBeCutShort)
{
    std::string text = ":a\n:b\n:c\n";
    // A limit of 2 stops before ":c", and endLine names the line not yet read. A limit of 3 just
    // fits the text and counts as complete.
    LabelScan cut = ScanLabels(text, 0, 0, Commands(), true, 2);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.sites.size(), 2u);
    EXPECT_EQ(cut.endLine, 2u);
    EXPECT_TRUE(ScanLabels(text, 0, 0, Commands(), true, 3).complete);
}

TEST(Labels, FindDefinitionPrefersTheSameSpelling)
{
    std::vector<LabelSite> sites = {{"Start", 1, 0, false}, {"START", 2, 0, true}, {"Start", 3, 0, true}};
    ASSERT_NE(FindDefinition(sites, "Start"), nullptr);
    EXPECT_EQ(FindDefinition(sites, "Start")->line, 3u);
    EXPECT_EQ(FindDefinition(sites, "start")->line, 2u);
    EXPECT_EQ(FindDefinition(sites, "other"), nullptr);
}

TEST(DataFiles, CommandNamesSkipCommentsAndBlanks)
{
    // Mixes both kinds of line end, blanks around a name and a last line without a line end; none
    // of these may leak into the names.
    std::vector<std::string> names = ParseCommandNames("# head\r\n\r\nHeader\r\n  LatRange \n# (x)\nEndA");
    EXPECT_EQ(names, (std::vector<std::string>{"Header", "LatRange", "EndA"}));
    CommandSet set(names);
    EXPECT_TRUE(set.contains("latrange"));
    EXPECT_TRUE(set.contains("ENDA"));
    EXPECT_FALSE(set.contains("End"));
    // The set gives its names back sorted, not in file order.
    EXPECT_EQ(set.names(), (std::vector<std::string>{"EndA", "Header", "LatRange"}));
}

TEST(DataFiles, SignaturesSplitFormAndGloss)
{
    // The first semicolon divides form from gloss. Later ones belong to the gloss, and the tag in
    // square brackets at the end is cut off, as the first entry shows. Question marks and dots in
    // a form are kept as written.
    std::vector<Signature> sigs =
        ParseSignatures("# c\n"
                        "LatRange( BottomLat TopLat )  ; latitude band; must follow Header  [cmd1]\n"
                        "EndA  ; (inferred) ends an Area block  [cmd1]\n"
                        "GObj( UNKNOWN 0x?? ... 0x?? )  ; raw generic object  [gobj]\n");
    ASSERT_EQ(sigs.size(), 3u);
    EXPECT_EQ(sigs[0].name, "LatRange");
    EXPECT_EQ(sigs[0].form, "LatRange( BottomLat TopLat )");
    EXPECT_EQ(sigs[0].gloss, "latitude band; must follow Header");
    EXPECT_EQ(sigs[1].form, "EndA");
    EXPECT_EQ(sigs[2].name, "GObj");
    EXPECT_EQ(sigs[2].form, "GObj( UNKNOWN 0x?? ... 0x?? )");
}

} // namespace
