// The SCASM checker: one planted fault per check, each caught on its line; correct code that
// real sources write, never flagged; the check in slices and after an edit agrees with a
// check of the whole text.
#include "editor/scasmcheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace brelmont::scasm;

namespace {

// Built on the first call and shared from then on, so the reference stays valid for the sessions
// made from it. Dbx, Dwx, I_9A, Inst_7D and IfVarRange9 are left out on purpose of the table's
// coverage: the family_names and lower-case hex cases use them and still expect no problem. Adding
// those names here would leave these cases passing without testing anything. Names are in mixed
// case, while several cases write mif, melse or block in lower case and must be accepted too.
const CommandSet& Commands()
{
    static const CommandSet set({"Header",
                                 "LatRange",
                                 "Area",
                                 "EndA",
                                 "Area15",
                                 "End15",
                                 "Jump",
                                 "IfVarAnd",
                                 "IfVarRange",
                                 "Points",
                                 "Name",
                                 "Mif",
                                 "Melse",
                                 "MifEnd",
                                 "RefPoint",
                                 "Airport",
                                 "AptEnd",
                                 "VOR",
                                 "Synth",
                                 "Block",
                                 "Set",
                                 "Uvar",
                                 "CallLibObj",
                                 "RGBSColor",
                                 "Return",
                                 "Macro",
                                 "DrawTriList",
                                 "TexPoly",
                                 "PerspectiveCall",
                                 "ObjId"});
    return set;
}

std::string Describe(const std::vector<Problem>& problems)
{
    std::string out;
    for (const Problem& p : problems)
        out += std::to_string(p.span.line + 1) + ":" + std::to_string(p.span.column + 1) + " " +
               (p.severity == Severity::Error ? "error " : "warning ") + std::string(p.rule) + ": " + p.message + "\n";
    return out;
}

// Each round adds three numbers with a leading blank, so the result can follow the first number of
// Points directly. Triples(801) adds 2403 numbers, which keeps the parameter count valid and
// leaves the block limit as the only thing broken.
std::string Triples(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += " 1 2 3";
    return out;
}

// The text must hold exactly one problem, because the test fails on a second one that merely
// follows from the first. That is why a case for something else still closes its Area with EndA.
struct FaultCase {
    // Becomes part of the test's name in GoogleTest, so it may hold only letters, digits and
    // underscores and must be unique within the table.
    const char* name;
    std::string text;
    std::size_t line; // 1-based
    Severity severity;
    std::string rule;
    std::string message;
};

// GoogleTest finds this overload through the namespace of the type, so both must stay in the same
// one. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlantedFaults : public testing::TestWithParam<FaultCase> {};

// The count is asserted first, since reading problems[0] from an empty vector would be undefined;
// on a mismatch the whole list is printed.
TEST_P(PlantedFaults, AreCaughtOnTheirLine)
{
    const FaultCase& c = GetParam();
    std::vector<Problem> problems = CheckSource(c.text, Commands());
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    // Spans count lines from 0, the table from 1.
    EXPECT_EQ(problems[0].span.line + 1, c.line);
    EXPECT_EQ(problems[0].severity, c.severity);
    EXPECT_EQ(problems[0].rule, c.rule);
    EXPECT_EQ(problems[0].message, c.message);
}

const std::string kArea = "Area( 5 N51:28 E000:27 22 )\n";

INSTANTIATE_TEST_SUITE_P(
    Checks, PlantedFaults,
    testing::Values(
        FaultCase{"unknown_command", "Return\nJumpp( :a )\n", 2, Severity::Error, "unknown", "Unknown command Jumpp"},
        FaultCase{"fixed_count", "Jump( :a :b )\n", 1, Severity::Error, "count", "Jump takes 1 parameter, 2 given"},
        FaultCase{"point_triples", "Points( 0\n 1 2 3\n 4 5 )\n", 1, Severity::Error, "count",
                  "Points takes a first number and then x z y triples, 6 given"},
        FaultCase{"geographic_points", "Points( g 0 N1:1 E1:1 )\n", 1, Severity::Error, "count",
                  "Points takes \"g\", a first number and then lat lon alt triples, 4 given"},
        FaultCase{"triangle_triples", "DrawTriList( 0 1 2 )\n", 1, Severity::Error, "count",
                  "DrawTriList takes a start value and then v0 v1 v2 triples, 3 given"},
        FaultCase{"at_least", "Airport( 1 2 3 \"ID\" \"r\" )\n", 1, Severity::Error, "count",
                  "Airport takes at least 6 parameters, 5 given"},
        FaultCase{"header_forms", "Header( 1 2 3 )\n", 1, Severity::Error, "count",
                  "Header takes 1 parameter (the FS2004 form) or 5 or 6 (the classic form), 3 given"},
        FaultCase{"area15_forms", "Area15( 1 2 3 4 5 )\nEnd15\n", 1, Severity::Error, "count",
                  "Area15 takes 4 parameters, 5 with \"&\" last, or 8, 5 given"},
        FaultCase{"block_without_parentheses", "Block 177 0 0 1111\n", 1, Severity::Error, "count",
                  "Block takes 5 parameters, 4 given"},
        FaultCase{"label_kind", "Jump( next )\n", 1, Severity::Error, "kind",
                  "Jump parameter 1 must be a label (:name), \"next\" given"},
        FaultCase{"hex_kind", "IfVarAnd( :a 28C 1.5 )\n", 1, Severity::Error, "kind",
                  "IfVarAnd parameter 3 must be a hex value, \"1.5\" given"},
        FaultCase{"string_kind", "Name( Field )\n", 1, Severity::Error, "kind",
                  "Name parameter 1 must be a quoted string, \"Field\" given"},
        FaultCase{"melse_without_mif", "Return\nMelse\n", 2, Severity::Error, "mif", "Melse without Mif"},
        FaultCase{"mifend_without_mif", "MifEnd\n", 1, Severity::Error, "mif", "MifEnd without Mif"},
        FaultCase{"second_melse", "mif( %1 )\nmelse\nmelse\nmifend\n", 3, Severity::Error, "mif",
                  "A second Melse in one Mif block"},
        FaultCase{"mif_not_closed", "Return\nmif( %1 )\n Return\n", 2, Severity::Error, "mif",
                  "Mif is not closed by MifEnd"},
        FaultCase{"area_inside_area", kArea + kArea + "EndA\n", 2, Severity::Warning, "pair",
                  "Area inside an open Area block (opened on line 1): EndA is missing"},
        FaultCase{"second_closer", kArea + "EndA\nEndA\n", 3, Severity::Warning, "pair",
                  "EndA closes no block: the last Area block is already closed"},
        FaultCase{"pair_is_an_error_after_header",
                  "Header( 1 N52 N51 E1 E0 )\nLatRange( N51 N52 )\n" + kArea + "EndA\nEndA\n", 5, Severity::Error,
                  "pair", "EndA closes no block: the last Area block is already closed"},
        FaultCase{"jump_target_outside_the_block", kArea + ":far\nEndA\n" + kArea + " Jump( :far )\nEndA\n", 5,
                  Severity::Error, "label", "Label :far is not defined in its Area block"},
        FaultCase{"long_jump_target_outside_the_block",
                  kArea + ":FarAwayTargetLabel\nEndA\n" + kArea + " Jump( :FarAwayTargetLabel )\nEndA\n", 5,
                  Severity::Error, "label", "Label :farawaytargetlabel is not defined in its Area block"},
        FaultCase{"label_in_expression_before_definition", kArea + " Points( 0 [ :later - 1 ] 0 0 )\n:later\nEndA\n", 2,
                  Severity::Error, "expression", "Label :later is used in an expression before it is defined"},
        FaultCase{"header_not_first", "Return\nHeader( 1 N52 N51 E1 E0 )\n", 2, Severity::Error, "order",
                  "Header must be the first command of the file"},
        FaultCase{"latrange_not_second", "; scenery\nHeader( 1 N52 N51 E1 E0 )\nReturn\nLatRange( 1 2 )\n", 3,
                  Severity::Error, "order", "LatRange must follow Header"},
        FaultCase{"synth_inside_area", kArea + " Synth 1 2\nEndA\n", 2, Severity::Error, "inside",
                  "Synth is not allowed inside an Area block"},
        FaultCase{"keyword_without_value", "RefPoint( 7 :a 1 N1 E1 v1= v2= 5 )\n", 1, Severity::Error, "keyword",
                  "v1= must be followed by a value"},
        FaultCase{"named_parameter_without_quotes", "Airport( 1 2 3 4 \"ID\" \"r\" Name=Field )\n", 1, Severity::Error,
                  "keyword", "Airport named parameter Name= takes its value in quotes (Name=\"value\")"},
        FaultCase{"too_many_points", kArea + " Points( 0" + Triples(801) + " )\nEndA\n", 2, Severity::Warning, "points",
                  "The Area block uses 801 points; SCASM holds at most 800 in one block"},
        FaultCase{"navaid_id", "VOR( 1 2 3 4 ABCDEF NAME 5 6 7 8 )\n", 1, Severity::Warning, "navaid",
                  "VOR ID \"ABCDEF\" is longer than 5 characters"},
        FaultCase{"list_not_closed", "Return\nPoints( 0\n 1 2 3\n", 2, Severity::Error, "list",
                  "The parameter list of Points is not closed by \")\""},
        FaultCase{"string_not_closed", "Name( \"Field\n)\n", 1, Severity::Error, "string",
                  "The string is not closed on its line"},
        FaultCase{"stray_close", "Return\n )\n", 2, Severity::Warning, "list", "\")\" closes no parameter list"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// There is no expected result to fill in: the answer for this table is an empty list.
struct CleanCase {
    const char* name;
    std::string text;
};

void PrintTo(const CleanCase& c, std::ostream* out)
{
    *out << c.name;
}

class CorrectCode : public testing::TestWithParam<CleanCase> {};

// Comparing the description with "" instead of testing for an empty vector makes a failure print
// the false alarms themselves.
TEST_P(CorrectCode, IsNotFlagged)
{
    EXPECT_EQ(Describe(CheckSource(GetParam().text, Commands())), "");
}

// Several cases mark the border of a check in the table above. With only Area or only EndA in the
// text, neither the missing partner nor the unknown label is reported. A jump may name a label
// further down in its block, while an expression needs it defined above. LatRange is not demanded
// after a Header with one parameter, nor when ObjId follows the Header. Parameters written as %1,
// $v or in brackets pass whatever kind is expected, and a short or long label matches in any case.
INSTANTIATE_TEST_SUITE_P(
    Accepted, CorrectCode,
    testing::Values(
        CleanCase{"leading_zeros_and_lower_case_hex",
                  kArea + ":Exit\n IfVarRange( :Exit 0346 %12 5 )\n RGBSColor( ef 121 121 121 )\n Dbx( ef )\nEndA\n"},
        CleanCase{"repeated_label_definition", kArea + ":start@\n:start@\n Jump( :start@ )\nEndA\n"},
        CleanCase{"mif_zero_and_nesting", "mif( 0 )\n mif( %1 )\n Return\n melse\n mifend\nmifend\n"},
        CleanCase{"set_values_unchecked", "Set( areamx 1024 )\nSet( BUF 1024 )\n"},
        CleanCase{"empty_list_on_closer", "Airport( 1 2 3 4 \"ID\" \"r\" Name=\"Field\" )\nAptEnd( )\n"},
        CleanCase{"text_before_a_parenthesis", ";Name=X\n   Macro Parameters:\n   (see below)\n"},
        CleanCase{"text_line_in_a_macro_header", ";Name=X, \\\n   Macro Parameters:\n;   1 = latitude\n"},
        CleanCase{"area_opened_only", kArea + " Jump( :elsewhere )\n"},
        CleanCase{"area_closed_only", " Jump( :elsewhere )\nEndA\n"},
        CleanCase{"special_labels",
                  kArea + " Jump( : )\n IfVarRange( : 346 2 32767 )\n RefPoint( 7 :[0] 1 N1 E1 )\nEndA\n"},
        CleanCase{"forward_jump", kArea + " Jump( :later )\n:later\nEndA\n"},
        CleanCase{"labels_written_in_other_cases", kArea + ":LongTargetNameHere\n Jump( :longtargetnamehere )\n"
                                                           " Points( 0 [ :LONGTARGETNAMEHERE - 1 ] 0 0 )\n"
                                                           " Jump( :Short )\n:SHORT\nEndA\n"},
        CleanCase{"paren_on_the_next_line", "CallLibObj\n    ( 0 9797FC57 8A930060 11D14AC5 A028DC53 )\n"},
        CleanCase{"blank_before_paren", kArea + ":next@\n IfVarAnd ( :next@ 28C FFFE )\nEndA\n"},
        CleanCase{"any_kind_tokens", "Jump( %1 )\nIfVarAnd( :a $v [1 + 2] )\nPoints( 0 %1 %2 )\nName( %3 )\n"},
        CleanCase{"expression_after_definition", kArea + ":a\n Points( 0 [ :a - 1 ] 0 0 )\nEndA\n"},
        CleanCase{"variables_with_parentheses",
                  "Uvar( $T [$T + (5 / 256)] )\nUvar( $H int[ (%11 / %10 / 2) + 0.5 ] )\n"},
        CleanCase{"fs9_header_without_latrange", "Header( 0x201 )\n" + kArea + "EndA\n"},
        CleanCase{"library_object_header",
                  "Header( 1 90 -89 -180 -179 )\nObjId( 04E427EC 006FA2D9 034070C3 031D0392 )\n"},
        CleanCase{"classic_header", "; c\nHeader( 1 N52 N51 E1 E0 )\nLatRange( N51 N52 )\n" + kArea + "EndA\n"},
        CleanCase{"comment_lines_in_a_list", "Points( 0 ; first\n; one face\n 1 2 3 )\n"},
        CleanCase{"area15_ampersand", "Area15( 1 2 3 4 & )\nEnd15\nArea15( 1 2 3 4 5 6 7 8 )\nEnd15\n"},
        CleanCase{"synth_outside_area", "Synth 1 2\nblock 177 0 0 1111 5.3\n"},
        CleanCase{"keywords_with_values", "RefPoint( 7 :a 1 N1 E1 V1= 2000 E= %1 v2= [ 2 * 3 ] )\n"},
        CleanCase{"family_names", "I_9A( 1 2 )\nInst_7D( 1 )\nDwx( 2d )\nIfVarRange9( :a 1 )\n"},
        CleanCase{"crlf_line_ends", "Jump( :a )\r\nReturn\r\n"}),
    [](const testing::TestParamInfo<CleanCase>& info) { return std::string(info.param.name); });

// Columns count from 0 and endColumn is one past the last character. In the first line two blanks,
// "Jump", "(" and a blank put x at column 8, so its span is 8 to 9. A wrong kind marks the
// parameter, an unknown command marks the name: Foo spans 0 to 3.
TEST(CheckProblems, AreSortedAndCarryColumns)
{
    std::vector<Problem> problems = CheckSource("  Jump( x )\nFoo( 1 )\n", Commands());
    ASSERT_EQ(problems.size(), 2u) << Describe(problems);
    EXPECT_EQ(problems[0].span.line, 0u);
    EXPECT_EQ(problems[0].span.column, 8u);
    EXPECT_EQ(problems[0].span.endColumn, 9u);
    EXPECT_EQ(problems[1].span.line, 1u);
    EXPECT_EQ(problems[1].span.column, 0u);
    EXPECT_EQ(problems[1].span.endColumn, 3u);
}

// A source with problems in several Area blocks and one Mif left open at its start.
std::string Blocks()
{
    // Stays open to the end of the text, so a check must carry it across all the blocks before it
    // can report it.
    std::string text = "mif( %1 )\n";
    for (int i = 0; i < 6; ++i)
        text += kArea + ":l" + std::to_string(i) + "\n Jump( :l" + std::to_string(i) + " )\n Jump( x )\nEndA\n";
    return text;
}

// Cutting the work into steps must not change the result, even where a block or the open Mif spans
// several steps.
TEST(CheckSessions, InSlicesTheProblemsAreThoseOfOneCheck)
{
    const std::string text = Blocks();
    CheckSession session(Commands());
    session.start(text);
    int slices = 0;
    // step returns true once the check is finished, so slices counts the calls that left work
    // over.
    while (!session.step(3))
        ++slices;
    // Shows that the limit really divided the work; a step that did it all at once would pass the
    // comparison below as well.
    EXPECT_GT(slices, 3);
    // A copy, because sorting works in place. The open Mif on the first line can be known only
    // when the text ends, so the order of finding need not be the order in the text.
    std::vector<Problem> sliced = session.problems();
    SortProblems(sliced);
    EXPECT_EQ(Describe(sliced), Describe(CheckSource(text, Commands())));
}

// Only the text from the enclosing Area on is read again; the problems before it and the open Mif
// of the first line must survive from the first check. The result has to equal a full check of the
// edited text.
TEST(CheckSessions, AfterAnEditTheCheckStartsAgainAtTheAreaBlock)
{
    const std::string before = Blocks();
    CheckSession session(Commands());
    session.start(before);
    while (!session.step(1000)) {
    }
    // Line 24 (0-based) is the "Jump( x )" of the fifth block: make it correct.
    std::string after = before;
    // The search starts at the label of the fifth block, since the four blocks before it hold the
    // same "Jump( x )".
    const std::size_t at = after.find("Jump( x )", after.find(":l4"));
    // 9 is the length of "Jump( x )". The new text is longer, so offsets behind the edit no longer
    // fit, while those before it do.
    after.replace(at, 9, "Jump( :l4 )");
    // Takes the 0-based line of the edit. The fifth block starts at 1 + 5 * 4 = 21, and the edit
    // is three lines below.
    CheckSession::Resume from = session.resumePoint(24);
    EXPECT_EQ(from.line, 21u);
    // The offset was measured in the old text but is used to cut the new one, which is right only
    // while both are equal up to it.
    EXPECT_EQ(before.substr(0, from.offset), after.substr(0, from.offset));
    EXPECT_EQ(after.substr(from.offset, 4), "Area");
    // Takes the text from the resume offset on, not the whole text.
    session.resume(from, after.substr(from.offset));
    while (!session.step(1000)) {
    }
    std::vector<Problem> resumed = session.problems();
    SortProblems(resumed);
    EXPECT_EQ(Describe(resumed), Describe(CheckSource(after, Commands())));
}

TEST(CheckSessions, AnEditBeforeEveryAreaStartsFromTheTop)
{
    CheckSession session(Commands());
    session.start(Blocks());
    while (!session.step(1000)) {
    }
    CheckSession::Resume from = session.resumePoint(0);
    EXPECT_EQ(from.index, 0u);
    EXPECT_EQ(from.offset, 0u);
    // A quite different text: if the old Mif or an old problem were still held, more than one line
    // would be described below.
    session.resume(from, "Jump( x )\n");
    while (!session.step(10)) {
    }
    EXPECT_EQ(Describe(session.problems()), "1:7 error kind: Jump parameter 1 must be a label (:name), \"x\" given\n");
}

// Statements that run over lines, lists and brackets left open, a string not closed: read in
// chunks, wherever the chunks are cut, the problems are those of one reading from the top.
std::string Tricky()
{
    // Some pieces change how the next ones are read. The open string takes the ")" of its line
    // with it, so the list of Name is still open there, and the last piece leaves two lists open.
    // A chunk that starts after such a place cannot be judged by its own text alone.
    const std::vector<std::string> pieces = {
        Blocks(),
        "Points( 0 ; first\n; one face\n 1 2 3\n 4 5 )\n",
        "CallLibObj\n\n    ( 0 9797FC57 8A930060 11D14AC5 A028DC53 )\n",
        "Uvar( $T [$T + (5 / 256)\n ] )\n",
        "Name( \"open string )\nReturn\n",
        "Header( 1 N52 N51 E1 E0 )\n",
        "mif( %1 )\n melse\n melse\nmifend\n",
        kArea + " Points( 0 [ :later - 1 ] 0 0 )\n:later\n Jump( :nowhere )\nEndA\nEndA\n",
        "Synth 1 2\nBlock 177 0 zz 1111\n",
        "RefPoint( 7 :a 1 N1 E1 V1= )\n",
        ")\n",
        "IfVarAnd( :a 28C\n Jump( :b\n\n; c\n Return\n",
    };
    std::string text;
    // The 12 pieces are written four times, starting at pieces 0, 5, 10 and 3. The same piece so
    // appears at other offsets, and at the seams of the rounds after another neighbour, such as
    // Header after the lists left open.
    for (std::size_t round = 0; round < 4; ++round)
        for (std::size_t i = 0; i < pieces.size(); ++i)
            text += pieces[(i + round * 5) % pieces.size()];
    // Ends inside both a bracket and a list, so the end of the text is a hard case too.
    return text + "Jump( [ 1\n 2\n";
}

struct ChunkCase {
    std::size_t chunkBytes;
    unsigned threads;
};

// The instantiation below gives no name function, so its tests are only numbered; this text tells
// which cut and thread count failed.
void PrintTo(const ChunkCase& c, std::ostream* out)
{
    *out << c.chunkBytes << " bytes, " << c.threads << " threads";
}

class ChunkedReading : public testing::TestWithParam<ChunkCase> {};

TEST_P(ChunkedReading, FindsWhatOneReadingFinds)
{
    const std::string text = Tricky();
    const std::string whole = Describe(CheckSource(text, Commands()));
    // Two empty descriptions would be equal and prove nothing.
    ASSERT_NE(whole, "");
    // Compared without sorting, so the chunked check must also deliver the same order, with line
    // numbers counted from the top of the text and not of the chunk.
    EXPECT_EQ(Describe(CheckSourceInChunks(text, Commands(), GetParam().chunkBytes, GetParam().threads)), whole);
}

// One byte asks for the finest cuts, and 100000 exceeds the text, so that case covers a text
// smaller than its chunk. The size 1 runs with one thread and with three: if only the second
// fails, look at how the threads work together.
INSTANTIATE_TEST_SUITE_P(Cuts, ChunkedReading,
                         testing::Values(ChunkCase{1, 1}, ChunkCase{1, 3}, ChunkCase{3, 2}, ChunkCase{16, 3},
                                         ChunkCase{50, 2}, ChunkCase{200, 4}, ChunkCase{1000, 3},
                                         ChunkCase{100000, 2}));

} // namespace
