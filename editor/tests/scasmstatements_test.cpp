// The statement reader: lists across lines, the token rules, kinds and spans, number values.
#include "editor/scasmstatements.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace brelmont::scasm;

namespace {

// The parameters of a statement as "kind:text" words, for compact comparison.
std::string KindName(TokenKind k)
{
    // There is no default, so compilers that check switches over enums can point out a kind that
    // was added without a word here.
    switch (k) {
    case TokenKind::Number:
        return "num";
    // Hex digits without a prefix, at least one of them a letter, such as 28C. Plain 346 is a
    // Number, though HexValue can read it as hex too.
    case TokenKind::BareHex:
        return "hex";
    // The colon makes the difference: -00:11 is a coordinate, +53.50833 a number.
    case TokenKind::Coordinate:
        return "coord";
    case TokenKind::String:
        return "str";
    case TokenKind::Name:
        return "name";
    case TokenKind::Label:
        return "label";
    case TokenKind::MacroParameter:
        return "par";
    case TokenKind::Variable:
        return "var";
    case TokenKind::Expression:
        return "expr";
    // A word directly before a bracket, such as int[2]; the bracket alone is an Expression.
    case TokenKind::Function:
        return "func";
    case TokenKind::Group:
        return "group";
    // Ends with "=" and leaves its value as the next token; with the value attached, as in
    // Name="v", the whole is one KeyValue.
    case TokenKind::Keyword:
        return "key";
    case TokenKind::KeyValue:
        return "keyval";
    }
    // No expected list contains "?", so a kind without a word makes the comparison fail visibly.
    return "?";
}

// Token texts keep their marks: a label keeps its colon, so :a gives "label::a" and a lone colon
// "label::", and a string keeps its quotes. Spans are left out; other tests check them.
std::vector<std::string> Params(const Statement& st)
{
    std::vector<std::string> out;
    for (const Token& t : st.params)
        out.push_back(KindName(t.kind) + ":" + t.text);
    return out;
}

struct ListCase {
    const char* name;
    std::string text;
    // As written in the source: the reader does not change the case, so "block" stays in lower
    // case.
    std::string command;
    std::vector<std::string> params;
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParameterLists : public testing::TestWithParam<ListCase> {};

// Only the first statement is compared, so a text may go on after it, as the EndA behind "block"
// does.
TEST_P(ParameterLists, TheFirstStatementHasItsTokens)
{
    const ListCase& c = GetParam();
    std::vector<Statement> sts = ReadStatements(c.text);
    ASSERT_FALSE(sts.empty());
    EXPECT_EQ(sts[0].kind, StatementKind::Command);
    EXPECT_EQ(sts[0].name, c.command);
    EXPECT_EQ(Params(sts[0]), c.params) << c.text;
}

// The borders between kinds are the delicate part. 12a is bare hex, but -7x and --5 are names, and
// a lone sign is a name too. L6 is a name because L is no hex digit. A parenthesis within brackets
// belongs to the bracket token and does not close the list. Without a list, "block" takes its
// parameters up to the end of the line: five numbers, neither the comment nor the EndA below.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ParameterLists,
    testing::Values(
        ListCase{"label_and_hex",
                 "IfVarRange( :next@ 346 %6 5 ) ;check complexity",
                 "IfVarRange",
                 {"label::next@", "num:346", "par:%6", "num:5"}},
        ListCase{"bare_hex_in_any_case",
                 "CallLibObj(0 5469BABC 267300F0 022E0DB1 c0f65f5c )",
                 "CallLibObj",
                 {"num:0", "hex:5469BABC", "hex:267300F0", "hex:022E0DB1", "hex:c0f65f5c"}},
        ListCase{"special_labels", "Jump( : :[0] )", "Jump", {"label::", "label::[0]"}},
        ListCase{
            "blank_before_paren", "IfVarAnd ( :next@ 28C FFFE )", "IfVarAnd", {"label::next@", "hex:28C", "hex:FFFE"}},
        ListCase{"paren_on_the_next_line",
                 "CallLibObj\n    ( 0 9797FC57 8A930060 )",
                 "CallLibObj",
                 {"num:0", "hex:9797FC57", "hex:8A930060"}},
        ListCase{"comment_line_inside_a_list",
                 "VertexList( 0\n; one face\n 1 2 ; end\n)",
                 "VertexList",
                 {"num:0", "num:1", "num:2"}},
        ListCase{"parens_inside_brackets_do_not_count",
                 "Points( 0 int[ (%11 / %10 / 2) + 0.5 ] 3 )",
                 "Points",
                 {"num:0", "func:int[ (%11 / %10 / 2) + 0.5 ]", "num:3"}},
        ListCase{"nested_brackets_are_one_token",
                 "Uvar( $HM [[90 - %3] / 45 ] )",
                 "Uvar",
                 {"var:$HM", "expr:[[90 - %3] / 45 ]"}},
        ListCase{"string_keeps_blanks_and_semicolons", "Name( \"a b;c\" )", "Name", {"str:\"a b;c\""}},
        ListCase{"named_parameter_with_string",
                 "Airport( 1 2 3 4 \"ID\" \"r\" Name=\"My field\" )",
                 "Airport",
                 {"num:1", "num:2", "num:3", "num:4", "str:\"ID\"", "str:\"r\"", "keyval:Name=\"My field\""}},
        ListCase{"keyword_then_value",
                 "RefPoint( ns :r E= %1 v2= 260 )",
                 "RefPoint",
                 {"name:ns", "label::r", "key:E=", "par:%1", "key:v2=", "num:260"}},
        ListCase{"numbers_and_coordinates",
                 "Area( 5 N51:28:12 -00:11 +53.50833 0x1F 0b101 -1e3 .5 )",
                 "Area",
                 {"num:5", "coord:N51:28:12", "coord:-00:11", "num:+53.50833", "num:0x1F", "num:0b101", "num:-1e3",
                  "num:.5"}},
        ListCase{"signs_and_digits",
                 "X( -14 +5 - + 12a -7x 007 -0 --5 5= 3[1] )",
                 "X",
                 {"num:-14", "num:+5", "name:-", "name:+", "hex:12a", "name:-7x", "num:007", "num:-0", "name:--5",
                  "key:5=", "func:3[1]"}},
        ListCase{"file_names_and_keywords",
                 "LoadBitmap( 0 L6 EF 0 200 0 bluel.bmp )",
                 "LoadBitmap",
                 {"num:0", "name:L6", "hex:EF", "num:0", "num:200", "num:0", "name:bluel.bmp"}},
        ListCase{"group_inside_a_list", "Foo( 1 (2 (3)) 4 )", "Foo", {"num:1", "group:(2 (3))", "num:4"}},
        ListCase{"synth_takes_the_rest_of_its_line",
                 "block 177 0 0 1111 5.3 ; x\nEndA",
                 "block",
                 {"num:177", "num:0", "num:0", "num:1111", "num:5.3"}},
        ListCase{"empty_list", "AptEnd( )", "AptEnd", {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(Statements, SequenceOfKindsAcrossAFile)
{
    const std::string text = "; header\n"
                             "Area( 5 1 2 3 )\n"
                             ":start@\n"
                             "  Points( 0\n"
                             "     1 2 3\n"
                             "  )\n"
                             "  Return\n"
                             "EndA\n"
                             "   Macro Parameters:\n"
                             ") \"x\"\n";
    std::vector<Statement> sts = ReadStatements(text);
    std::vector<std::string> seen;
    for (const Statement& st : sts)
        seen.push_back((st.kind == StatementKind::LabelDefinition ? "def:"
                        : st.kind == StatementKind::Stray         ? "stray:"
                                                                  : "cmd:") +
                       st.name + "@" + std::to_string(st.nameSpan.line));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"cmd:Area@1", "def:start@@2", "cmd:Points@3", "cmd:Return@6", "cmd:EndA@7",
                                        "cmd:Macro@8", "cmd:Parameters:@8", "stray:)@9", "stray:\"x\"@9"}));
    EXPECT_FALSE(sts[4].hasList);
    EXPECT_EQ(sts[2].lastLine, 5u);
}

// Every statement of `text` as one line of words: kind, name, list and spans, each parameter.
template <class St>
std::vector<std::string> Described(const std::string& text)
{
    std::vector<std::string> out;
    StatementReader reader(text, 3);
    St st; // read into again and again, as the checker does
    auto span = [](const Span& s) {
        return std::to_string(s.line) + "." + std::to_string(s.column) + "-" + std::to_string(s.endLine) + "." +
               std::to_string(s.endColumn);
    };
    // The same st is filled again on each turn, so whatever is kept must be copied out first; line
    // is a string of its own.
    while (reader.read(st)) {
        std::string line = std::to_string(static_cast<int>(st.kind)) + " " + std::string(st.name) + " " +
                           span(st.nameSpan) + (st.hasList ? " list " : " - ") + (st.closed ? "closed " : "open ") +
                           span(st.open) + " " + span(st.close) + " last " + std::to_string(st.lastLine);
        // "!" marks a token left open, so the two readings are compared in this as well.
        for (const auto& t : st.params)
            line +=
                " | " + KindName(t.kind) + ":" + std::string(t.text) + "@" + span(t.span) + (t.unterminated ? "!" : "");
        out.push_back(line);
    }
    return out;
}

// Both types go through the same template, so any difference in kind, text, span or flag shows as
// a different line.
TEST(Statements, ViewsIntoTheTextReadWhatCopiesRead)
{
    // Long lists after short ones and short after long, so that the tokens kept from the
    // statement before are written over; labels, strays, lists across lines, Synth's
    // parameters without a list, and a string left open at the end.
    const std::string text = "Header( 1 2 3 4 5 6 7 )\r\n"
                             ":Start@ ; a label\n"
                             "  RefPoint( 7 :Skip1 0.5 N51:28:07.4 E000:27:100.9 V1= 2000 )\n"
                             "  Jump( :a )\n"
                             "  Points( 0 ; first\n"
                             "     1 2 3 \"x y\" [ 1 + ( 2 ) ] int[ :b + 1 ]\n"
                             "  )\n"
                             "  Synth( 1 2 )\n"
                             "  Synth 1 2\n"
                             ") ] \"s\" [ 1\n"
                             "   2 ]\n"
                             "Call( :LongLabelNameIsLong Name=\"v\" E=12 )\n"
                             "Mif( \"open\n";
    const std::vector<std::string> copies = Described<Statement>(text);
    EXPECT_EQ(Described<StatementView>(text), copies);
    // Guards against both readings losing the same statement. The 13 are seven from Header to the
    // second Synth, four strays, of which the bracket runs over two lines, then Call and Mif.
    EXPECT_EQ(copies.size(), 13u);
}

TEST(Statements, SpansAreLinesAndByteColumns)
{
    std::vector<Statement> sts = ReadStatements("x\n  Jump( :a@\n [1 +\n 2] )", 10);
    ASSERT_EQ(sts.size(), 2u);
    const Statement& jump = sts[1];
    EXPECT_EQ(jump.nameSpan.line, 11u);
    EXPECT_EQ(jump.nameSpan.column, 2u);
    EXPECT_EQ(jump.nameSpan.endColumn, 6u);
    EXPECT_TRUE(jump.closed);
    EXPECT_EQ(jump.open.line, 11u);
    EXPECT_EQ(jump.open.column, 6u);
    EXPECT_EQ(jump.close.line, 13u);
    EXPECT_EQ(jump.close.column, 4u);
    ASSERT_EQ(jump.params.size(), 2u);
    EXPECT_EQ(jump.params[0].span.column, 8u);
    EXPECT_EQ(jump.params[0].span.endColumn, 11u);
    const Span& expr = jump.params[1].span;
    EXPECT_EQ(expr.line, 12u);
    EXPECT_EQ(expr.column, 1u);
    EXPECT_EQ(expr.endLine, 13u);
    EXPECT_EQ(expr.endColumn, 3u);
    EXPECT_EQ(jump.lastLine, 13u);
}

TEST(Statements, CarriageReturnsAreBlanks)
{
    std::vector<Statement> sts = ReadStatements("Jump( :a )\r\nEndA\r\n");
    ASSERT_EQ(sts.size(), 2u);
    EXPECT_EQ(Params(sts[0]), (std::vector<std::string>{"label::a"}));
    EXPECT_EQ(sts[1].name, "EndA");
    EXPECT_EQ(sts[1].nameSpan.line, 1u);
}

// The two flags are separate facts: a string may be left open while its list is closed on the next
// line.
struct UnclosedCase {
    const char* name;
    std::string text;
    bool listClosed;
    bool tokenUnterminated;
};

void PrintTo(const UnclosedCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnclosedPieces : public testing::TestWithParam<UnclosedCase> {};

// That ReadStatements returns at all is part of the test, since a reader that waits for a missing
// closer would never come back.
TEST_P(UnclosedPieces, AreMarkedAndTheReaderEnds)
{
    const UnclosedCase& c = GetParam();
    std::vector<Statement> sts = ReadStatements(c.text);
    ASSERT_FALSE(sts.empty());
    EXPECT_EQ(sts[0].closed, c.listClosed);
    bool unterminated = false;
    for (const Token& t : sts[0].params)
        unterminated = unterminated || t.unterminated;
    EXPECT_EQ(unterminated, c.tokenUnterminated);
}

// A string ends with its line, so the ")" below still closes the list of Name. A bracket may run
// over lines, so only the end of the text stops it, and then the list stays open as well.
INSTANTIATE_TEST_SUITE_P(Ends, UnclosedPieces,
                         testing::Values(UnclosedCase{"list_at_end_of_text", "Points( 0 1 2", false, false},
                                         UnclosedCase{"string_ends_with_its_line", "Name( \"abc\n)", true, true},
                                         UnclosedCase{"bracket_at_end_of_text", "Uvar( $a [ 1 + ", false, true},
                                         UnclosedCase{"closed_list", "Name( \"abc\" )", true, false}),
                         [](const testing::TestParamInfo<UnclosedCase>& info) { return std::string(info.param.name); });

// The reader keeps its place between calls, and a statement over two lines must not confuse it.
TEST(Statements, TheReaderResumesStatementByStatement)
{
    const std::string text = "A( 1 )\nB( 2\n3 )\nC";
    StatementReader reader(text);
    auto a = reader.next();
    // Asserted before each use, because the result is empty at the end of the text and must not be
    // dereferenced then.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "A");
    auto b = reader.next();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name, "B");
    EXPECT_EQ(reader.line(), 2u);
    auto c = reader.next();
    ASSERT_TRUE(c);
    // C has neither a list nor a line break behind it, so the end of the text must complete it.
    EXPECT_EQ(c->name, "C");
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.atEnd());
}

// Holds both readings of one token, as the reader cannot know which one a command wants: "12" is
// 12 as a number and 0x12, which is 18, as hex. An empty optional means the token has no such
// reading.
struct ValueCase {
    const char* text;
    std::optional<double> number;
    std::optional<unsigned long long> hex;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.text;
}

class TokenValues : public testing::TestWithParam<ValueCase> {};

// The text goes through the reader instead of a Token built by hand, so the kind is the one that
// real source gets. One parameter is asserted to show that the text was not split.
TEST_P(TokenValues, NumberAndHexReadings)
{
    const ValueCase& c = GetParam();
    std::vector<Statement> sts = ReadStatements(std::string("X( ") + c.text + " )");
    ASSERT_EQ(sts.at(0).params.size(), 1u);
    const Token& t = sts[0].params[0];
    EXPECT_EQ(NumberValue(t), c.number);
    EXPECT_EQ(HexValue(t), c.hex);
}

// A sign or a fraction rules out the hex reading. A leading zero does not mean octal: 0346 is 346
// or 0x346. A prefix fixes the base for both readings, although b and d are hex digits too: 0b101
// is 5 and not 0xB101, 0d12 is 12 and not 0xD12. These texts are no valid test names, so the cases
// are just numbered.
INSTANTIATE_TEST_SUITE_P(Values, TokenValues,
                         testing::Values(ValueCase{"12", 12.0, 0x12}, ValueCase{"-0.5", -0.5, std::nullopt},
                                         ValueCase{"+3", 3.0, std::nullopt}, ValueCase{"0x1F", 31.0, 0x1F},
                                         ValueCase{"0b101", 5.0, 5}, ValueCase{"0d12", 12.0, 12},
                                         ValueCase{"EF", std::nullopt, 0xEF}, ValueCase{"0346", 346.0, 0x346},
                                         ValueCase{"%1", std::nullopt, std::nullopt},
                                         ValueCase{"N53:30", std::nullopt, std::nullopt}));

// Tokens whose value is not plain from the source match any kind: macro parameters, variables,
// expressions, functions and groups. The number, label and string at the end have a kind of their
// own and must not match, or the kind checks would accept everything.
TEST(Statements, AnyKindTokens)
{
    std::vector<Statement> sts = ReadStatements("X( %1 $v [1] int[2] (3) 4 :a \"s\" )");
    std::vector<bool> any;
    for (const Token& t : sts.at(0).params)
        any.push_back(MatchesAnyKind(t));
    EXPECT_EQ(any, (std::vector<bool>{true, true, true, true, true, false, false, false}));
}

} // namespace
