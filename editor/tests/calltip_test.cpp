// Which parameter the caret is in, and where the call tip shows it.
#include "editor/calltip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brelmont::scasm::ParameterAt;
using brelmont::scasm::ParameterSpan;

// One row of the caret cases. The typed text starts right after the call's opening parenthesis and
// ends at the caret, and the expected parameter counts from zero. It is -1 once a closing
// parenthesis has ended the call.
struct AtCase {
    const char* typed;
    int parameter;
};

class ParameterAtTest : public testing::TestWithParam<AtCase> {};

TEST_P(ParameterAtTest, CountsTheParametersBeforeTheCaret)
{
    EXPECT_EQ(ParameterAt(GetParam().typed), GetParam().parameter) << GetParam().typed;
}

// A parameter counts as passed only when white space follows it: " 5" still gives 0, " 5 " gives
// 1. A run of blanks, tabs or line ends separates once. Quotes and brackets hold their blanks and
// parentheses together, so " [ ) ] " is one finished parameter and an unclosed quote stays in
// parameter 0.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterAtTest,
                         testing::Values(AtCase{"", 0}, AtCase{" ", 0}, AtCase{" 5", 0}, AtCase{" 5 ", 1},
                                         AtCase{" 5 %1", 1}, AtCase{" 5   %1  ", 2}, AtCase{"\t5\t", 1},
                                         AtCase{" 5\n  6 ", 2}, AtCase{" \"a b c\"", 0}, AtCase{" \"a b c\" ", 1},
                                         AtCase{" \"a b", 0}, AtCase{" [ 1 + 2 ]", 0}, AtCase{" [ 1 + 2 ] ", 1},
                                         AtCase{" int[ (%1 / 2) ] x", 1}, AtCase{" [ 1 + [ 2 ] ]", 0},
                                         AtCase{" 1 2 )", -1}, AtCase{" 1 2 ) ", -1}, AtCase{" 1 2)", -1},
                                         AtCase{" \")\" ", 1}, AtCase{" [ ) ] ", 1}));

struct SpanCase {
    const char* tip;
    int index;
    const char* marked; // the text the span covers; "" for none
};

class ParameterSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(ParameterSpanTest, MarksTheParameterInTheFirstForm)
{
    const std::string tip = GetParam().tip;
    const auto [first, second] = ParameterSpan(tip, GetParam().index);
    // These two checks stop the case before substr, which throws when its start lies past the end
    // of the string.
    ASSERT_LE(first, second);
    ASSERT_LE(second, tip.size());
    EXPECT_EQ(tip.substr(first, second - first), GetParam().marked) << tip << " #" << GetParam().index;
}

// A bracketed optional such as "[E= alt]" is one parameter despite its blank. The "..." takes its
// own index and those after it, hence 3 and 9 alike. Index 4 of Area marks nothing: counting does
// not run on into the second form.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterSpanTest,
    testing::Values(SpanCase{"LatRange( BottomLat TopLat )", 0, "BottomLat"},
                    SpanCase{"LatRange( BottomLat TopLat )", 1, "TopLat"},
                    SpanCase{"LatRange( BottomLat TopLat )", 2, ""}, SpanCase{"LatRange( BottomLat TopLat )", -1, ""},
                    SpanCase{"RefPoint( type :label scale lat lon [E= alt] [v1= v1] )", 5, "[E= alt]"},
                    SpanCase{"RefPoint( type :label scale lat lon [E= alt] [v1= v1] )", 6, "[v1= v1]"},
                    SpanCase{"Points( n x y ... )", 3, "..."}, SpanCase{"Points( n x y ... )", 9, "..."},
                    SpanCase{"Area( type lat lon range )\nArea( R )", 3, "range"},
                    SpanCase{"Area( type lat lon range )\nArea( R )", 4, ""}, SpanCase{"Nop", 0, ""},
                    SpanCase{"Empty( )", 0, ""}));

} // namespace
