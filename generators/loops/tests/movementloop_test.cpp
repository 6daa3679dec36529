/*
 * Pins the exact script text that the movement loop and double command loop generators produce,
 * item by item, along with the two calculations whose results appear in it: the offset an axis has
 * at a step, and the slice of the variable's range that selects the step. The builders return a
 * list of strings: two start items, a block for each regular step, one more block for the final
 * step, and two end items. The worked examples fix that layout and the later tables index into it,
 * so a changed block size moves the indexes used further down. The tests share no state.
 */
#include "generators/loops/movementloop.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace brelmont {
namespace {

using Items = std::vector<std::string>;

// ---- Worked examples -------------------------------------------------------------------

TEST(BuildMovementLoop, RotatedCallExampleItemByItem)
{
    // Newlabel, Step, 30A, object and the command RotatedCall in the expected text are defaults of
    // MovementLoopParams, so changing a default breaks this example.
    MovementLoopParams p;
    p.steps = 4;
    // A LoopAxis is written as start, step and reversed flag. With N = 4 the reversed X axis
    // climbs for N / 2 = 2 steps and comes back from the value it reached: 0, 10, 10, 0.
    p.axes.rotationX = {0, 10, true};
    p.axes.rotationY = {90, 0, false};
    // Without the flag the offset is k times the step: 0, -5, -10, -15. The sign comes from the
    // step, which is why step 0 reads int[0-0].
    p.axes.rotationZ = {0, -5, false};
    // Displacements take no part in RotatedCall, whatever they hold.
    p.axes.displacementX = {7, 3, true};
    // N = 4 gives five blocks, because a final step follows the regular ones and repeats the
    // offsets of step 3. The slice width is w = 65534 / 5 = 13106 and the blocks start at
    // multiples of w + 1 = 13107, so the final one begins at 4 * 13107 = 52428. A test line names
    // the label of the next block, and the last one names :Endloop.
    const Items expected{
        "\n",
        ":Newlabel ; Start of loop",
        "\n:Step0",
        "IfVarRange( :Step1 30A 0 13106 )",
        "RotatedCall( :object int[0+0]  int[90+0]  int[0-0]  )",
        "Return\n",
        "\n:Step1",
        "IfVarRange( :Step2 30A 13107 26213 )",
        "RotatedCall( :object int[0+10]  int[90+0]  int[0-5]  )",
        "Return\n",
        "\n:Step2",
        "IfVarRange( :Step3 30A 26214 39320 )",
        "RotatedCall( :object int[0+10]  int[90+0]  int[0-10]  )",
        "Return\n",
        "\n:Step3",
        "IfVarRange( :Step4 30A 39321 52427 )",
        "RotatedCall( :object int[0+0]  int[90+0]  int[0-15]  )",
        "Return\n",
        "\n:Step4",
        "IfVarRange( :Endloop 30A 52428 65534 )",
        "RotatedCall( :object int[0+0]  int[90+0]  int[0-15]  )",
        "Return\n",
        "\n:Endloop",
        "Return  ; End of loop (RotatedCall) -> Newlabel\n",
    };
    const Items items = BuildMovementLoop(p);
    // A wrong size ends the test here, because the loop below uses one index for both lists.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(items[i], expected[i]) << "item " << i + 1;
}

TEST(BuildMovementLoop, TransformCallExample)
{
    MovementLoopParams p;
    p.command = "TransformCall";
    p.steps = 2;
    p.axes.displacementX = {0, 50, false};
    // Reversed with N = 2 means one step up and one back from there, so the -20 does not show:
    // both offsets are +0.
    p.axes.displacementY = {100, -20, true};
    p.axes.rotationY = {0, 15, false};
    const Items items = BuildMovementLoop(p);
    // The operands run displacement X, Z, Y, then rotation X, Y, Z with a constant 0 behind each
    // angle. An axis with step 0 and no reversal is written as its bare start, so X reads 0+50 in
    // step 1 while Z stays 0. The slices start at multiples of 65534 / 3 + 1 = 21845.
    const Items expected{
        "\n",
        ":Newlabel ; Start of loop",
        "\n:Step0",
        "IfVarRange( :Step1 30A 0 21844 )",
        "TransformCall( :object 0+0 0 100+0 0 0 0+0 0 0 0 )",
        "Return\n",
        "\n:Step1",
        "IfVarRange( :Step2 30A 21845 43689 )",
        "TransformCall( :object 0+50 0 100+0 0 0 0+15 0 0 0 )",
        "Return\n",
        "\n:Step2",
        "IfVarRange( :Endloop 30A 43690 65534 )",
        "TransformCall( :object 0+50 0 100+0 0 0 0+15 0 0 0 )",
        "Return\n",
        "\n:Endloop",
        "Return  ; End of loop (TransformCall) -> Newlabel\n",
    };
    EXPECT_EQ(items, expected);
}

TEST(BuildMovementLoop, NamesAndVariablePassUnchanged)
{
    MovementLoopParams p;
    p.loopName = "Door move";
    // An empty step name leaves the bare number as the label, both where the label stands and
    // where the test line before it names it.
    p.stepName = "";
    p.variable = "$pos";
    p.objectName = "";
    const Items items = BuildMovementLoop(p);
    // The default step count is 1: two start items, two blocks of four and two end items make 12.
    // The width is 65534 / 2 = 32767, so the final slice starts at 32768.
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[1], ":Door move ; Start of loop");
    EXPECT_EQ(items[2], "\n:0");
    EXPECT_EQ(items[3], "IfVarRange( :1 $pos 0 32767 )");
    // An empty object name leaves a lone colon and the blank behind it; no default is put in its
    // place.
    EXPECT_EQ(items[4], "RotatedCall( : int[0+0]  int[0+0]  int[0+0]  )");
    EXPECT_EQ(items[6], "\n:1");
    EXPECT_EQ(items[7], "IfVarRange( :Endloop $pos 32768 65534 )");
    EXPECT_EQ(items[11], "Return  ; End of loop (RotatedCall) -> Door move\n");
}

TEST(BuildMovementLoop, UnknownCommandGivesNothing)
{
    // The command is matched as exact text. Another case or a blank at either end makes it
    // unknown, and the result is then an empty list, not an exception.
    for (const char* command : {"", "Rotated", "transformcall", "RotatedCall ", " TransformCall"}) {
        MovementLoopParams p;
        p.command = command;
        EXPECT_TRUE(BuildMovementLoop(p).empty()) << '"' << command << '"';
    }
}

// ---- Offset rules ----------------------------------------------------------------------

struct OffsetCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and made of letters, digits and underscores.
    const char* name;
    LoopAxis axis;
    // Makes a difference for a step of 0 without reversal: RotatedCall writes +0, TransformCall
    // writes an empty offset.
    LoopCommand form;
    int steps;
    // One text per regular step, so N entries. The final step has no entry; the call lines further
    // down show it repeating the last one.
    Items offsets;
};
class OffsetRules : public testing::TestWithParam<OffsetCase> {};
TEST_P(OffsetRules, GiveTheOffsetOfEveryStep)
{
    const OffsetCase& c = GetParam();
    EXPECT_EQ(LoopAxisOffsets(c.axis, c.form, c.steps), c.offsets);
}
constexpr LoopCommand kRot = LoopCommand::RotatedCall;
constexpr LoopCommand kTrans = LoopCommand::TransformCall;
// A reversed axis climbs for N / 2 steps and then falls from the peak, which therefore appears
// twice. N = 7 with step 10 gives +0, +10, +20, then +20, +10, +0, -10, so an odd N ends one step
// beyond the start. N = 1 has N / 2 = 0 and stays empty. The sign follows the value on a reversed
// axis, whose zero reads +0 even with step -20, but follows the step on a plain one, where zero
// reads -0 for a negative step.
INSTANTIATE_TEST_SUITE_P(
    Table, OffsetRules,
    testing::Values(OffsetCase{"ReversedN1StaysEmpty", {0, 10, true}, kRot, 1, {""}},
                    OffsetCase{"ReversedN2", {0, 10, true}, kRot, 2, {"+0", "+0"}},
                    OffsetCase{"ReversedN3", {0, 10, true}, kRot, 3, {"+0", "+0", "-10"}},
                    OffsetCase{"ReversedN6", {0, 10, true}, kRot, 6, {"+0", "+10", "+20", "+20", "+10", "+0"}},
                    OffsetCase{"ReversedN7", {0, 10, true}, kRot, 7, {"+0", "+10", "+20", "+20", "+10", "+0", "-10"}},
                    OffsetCase{
                        "ReversedNegativeStep", {5, -20, true}, kTrans, 6, {"+0", "-20", "-40", "-40", "-20", "+0"}},
                    OffsetCase{"ReversedZeroStepTransformCall", {30, 0, true}, kTrans, 3, {"+0", "+0", "+0"}},
                    OffsetCase{"RotatedNegativeStep", {45, -5, false}, kRot, 3, {"-0", "-5", "-10"}},
                    OffsetCase{"RotatedZeroStep", {0, 0, false}, kRot, 2, {"+0", "+0"}},
                    OffsetCase{"RotatedPositiveStep", {0, 360, false}, kRot, 3, {"+0", "+360", "+720"}},
                    OffsetCase{"TransformZeroStepIsEmpty", {100, 0, false}, kTrans, 3, {"", "", ""}},
                    OffsetCase{"TransformPositiveStep", {0, 50, false}, kTrans, 3, {"+0", "+50", "+100"}},
                    OffsetCase{"TransformNegativeStep", {0, -1000, false}, kTrans, 3, {"-0", "-1000", "-2000"}}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

// How the offsets read in the call lines, final step included.
struct CallCase {
    const char* name;
    MovementLoopParams params;
    std::size_t item; // index into the items
    const char* line;
};
class CallLines : public testing::TestWithParam<CallCase> {};
TEST_P(CallLines, Read)
{
    const Items items = BuildMovementLoop(GetParam().params);
    // Stops before the index below could run past the end, for instance when an unknown command
    // has given an empty list.
    ASSERT_LT(GetParam().item, items.size());
    EXPECT_EQ(items[GetParam().item], GetParam().line);
}
// Lets a table entry build its parameters in one expression. The set argument is a plain function
// pointer, so the lambdas handed in must not capture anything; they get the default axes and
// change what the case needs.
MovementLoopParams Loop(const char* command, int steps, void (*set)(LoopAxes&))
{
    MovementLoopParams p;
    p.command = command;
    p.steps = steps;
    set(p.axes);
    return p;
}
// Items of step k: label 2+4k, test 3+4k, call 4+4k.
constexpr std::size_t CallOf(std::size_t step)
{
    // Two start items, k blocks of four, then the label and the test come before the call: step 3
    // gives 4 + 12 = 16. With N regular steps, CallOf(N) is the call of the final step.
    return 4 + 4 * step;
}
// CallOf(1) with N = 1 and CallOf(3) with N = 3 look at the final step. It repeats the offset of
// step N-1, so an empty offset leaves the start alone as int[0], and -10 reads int[0-10].
INSTANTIATE_TEST_SUITE_P(Table, CallLines,
                         testing::Values(CallCase{"ReversedN1WritesStartAlone",
                                                  Loop("RotatedCall", 1,
                                                       [](LoopAxes& a) {
                                                           a.rotationX = {0, 10, true};
                                                       }),
                                                  CallOf(1), "RotatedCall( :object int[0]  int[0+0]  int[0+0]  )"},
                                         CallCase{"ReversedN3FinalStep",
                                                  Loop("RotatedCall", 3,
                                                       [](LoopAxes& a) {
                                                           a.rotationZ = {0, 10, true};
                                                       }),
                                                  CallOf(3), "RotatedCall( :object int[0+0]  int[0+0]  int[0-10]  )"},
                                         CallCase{"RotatedNegativeStepWritesMinusZero",
                                                  Loop("RotatedCall", 2,
                                                       [](LoopAxes& a) {
                                                           a.rotationY = {45, -5, false};
                                                       }),
                                                  CallOf(0), "RotatedCall( :object int[0+0]  int[45-0]  int[0+0]  )"},
                                         CallCase{"TransformAllZeroWritesStartsAlone",
                                                  Loop("TransformCall", 3, [](LoopAxes&) {}), CallOf(2),
                                                  "TransformCall( :object 0 0 0 0 0 0 0 0 0 )"},
                                         CallCase{"TransformReversedRotationWritesPlusZero",
                                                  Loop("TransformCall", 2,
                                                       [](LoopAxes& a) {
                                                           a.rotationX = {30, 0, true};
                                                       }),
                                                  CallOf(1), "TransformCall( :object 0 0 0 30+0 0 0 0 0 0 )"},
                                         CallCase{"TransformAxesInOperandOrder",
                                                  Loop("TransformCall", 1,
                                                       [](LoopAxes& a) {
                                                           a.displacementX = {1, 0, false};
                                                           a.displacementZ = {2, 0, false};
                                                           a.displacementY = {3, 0, false};
                                                           a.rotationX = {4, 0, false};
                                                           a.rotationY = {5, 0, false};
                                                           // The starts differ from axis to axis, so a swapped
                                                           // operand shows. Rotation Z alone has a step, and
                                                           // its negative sign gives -6-0, while the others are
                                                           // written without an offset.
                                                           a.rotationZ = {-6, -1, false};
                                                       }),
                                                  CallOf(0), "TransformCall( :object 1 2 3 4 0 5 0 -6-0 0 )"}),
                         [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

// ---- Variable range slices -------------------------------------------------------------

TEST(LoopRangeTop, OnlyTheExactText282HasTheShortRange)
{
    // The shorter range hangs on a comparison of text, not of numbers: a blank, a $ or one more
    // digit already leads to 65534.
    EXPECT_EQ(LoopRangeTop("282"), 32767);
    for (const char* v : {"282 ", " 282", "30A", "", "2820", "$282"})
        EXPECT_EQ(LoopRangeTop(v), 65534) << '"' << v << '"';
}

// Expected bounds at three places of the slice list. With N = 1 the first slice is also slice N-1,
// so two columns hold the same values.
struct SliceCase {
    const char* name;
    // The highest value of the range, itself included.
    int top;
    int steps;
    VariableSlice first;
    VariableSlice lastRegular; // step N-1
    VariableSlice final;       // step N
};
class Slices : public testing::TestWithParam<SliceCase> {};
TEST_P(Slices, Bounds)
{
    const SliceCase& c = GetParam();
    const std::vector<VariableSlice> s = LoopSlices(c.top, c.steps);
    // N regular slices plus the final one. For N of at least 1 this also guarantees the two
    // elements that s.size() - 2 relies on.
    ASSERT_EQ(s.size(), static_cast<std::size_t>(c.steps) + 1);
    EXPECT_EQ(s.front(), c.first);
    EXPECT_EQ(s[s.size() - 2], c.lastRegular);
    EXPECT_EQ(s.back(), c.final);
}
// Plain spacing takes w = top / (N + 1) and starts slice k at k * (w + 1). For top 32767 and N =
// 4, w is 6553 and the final slice runs from 4 * 6554 = 26216 to 32767, slightly shorter than the
// rest. At N = 257 the final start 257 * 255 = 65535 would lie past 65534, so the spacing drops to
// 65535 / 258 = 254 and the final slice takes the remainder, from 257 * 254 = 65278 to 65534.
INSTANTIATE_TEST_SUITE_P(
    Table, Slices,
    testing::Values(SliceCase{"N1", 65534, 1, {0, 32767}, {0, 32767}, {32768, 65534}},
                    SliceCase{"N1Var282", 32767, 1, {0, 16383}, {0, 16383}, {16384, 32767}},
                    SliceCase{"N4", 65534, 4, {0, 13106}, {39321, 52427}, {52428, 65534}},
                    SliceCase{"N4Var282", 32767, 4, {0, 6553}, {19662, 26215}, {26216, 32767}},
                    // Largest N whose slices still fit: kept as they are.
                    SliceCase{"N256StillFits", 65534, 256, {0, 254}, {65025, 65279}, {65280, 65534}},
                    // From here the spacing w+1 would overshoot: even spacing (top+1)/(N+1).
                    SliceCase{"N257Spread", 65534, 257, {0, 253}, {65024, 65277}, {65278, 65534}},
                    SliceCase{"N1000Spread", 65534, 1000, {0, 64}, {64935, 64999}, {65000, 65534}},
                    SliceCase{"N1000Var282Spread", 32767, 1000, {0, 31}, {31968, 31999}, {32000, 32767}}),
    [](const testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

// Every step count the dialog allows: N+1 adjoining slices from 0 to the top, each non-empty,
// and wherever the plain spacing w+1 fits, exactly that spacing.
TEST(LoopSlices, EveryStepCountCoversTheRangeInOrder)
{
    for (int top : {65534, 32767}) {
        // The table above holds samples. Integer division rounds differently from one N to the
        // next, so the whole range of counts is walked here.
        for (int n = 1; n <= 1000; ++n) {
            const std::vector<VariableSlice> s = LoopSlices(top, n);
            ASSERT_EQ(s.size(), static_cast<std::size_t>(n) + 1);
            ASSERT_EQ(s.front().lower, 0) << top << " N=" << n;
            ASSERT_EQ(s.back().upper, top) << top << " N=" << n;
            for (std::size_t k = 0; k < s.size(); ++k) {
                ASSERT_LE(s[k].lower, s[k].upper) << top << " N=" << n << " k=" << k;
                if (k > 0) {
                    // Together with the two end checks and the non-empty check, this shows that a
                    // value from 0 to top lies in exactly one slice, so exactly one step is
                    // selected.
                    ASSERT_EQ(s[k].lower, s[k - 1].upper + 1) << top << " N=" << n << " k=" << k;
                }
            }
            // n * (w + 1) is where the final slice would start. For top 65534, N = 256 gives 256 *
            // 255 = 65280 and must keep the plain spacing; N = 257 gives 65535 and is left to the
            // checks above.
            const int w = top / (n + 1);
            if (n * (w + 1) <= top) {
                for (int k = 0; k < n; ++k)
                    ASSERT_EQ(s[k], (VariableSlice{k * (w + 1), k * (w + 1) + w})) << top << " N=" << n;
            }
        }
    }
}

TEST(LoopSlices, RejectsStepCountsOutsideTheSliderRange)
{
    // The accepted counts are 1 to 1000. A count just outside throws, unlike an unknown command,
    // which quietly gives an empty list.
    EXPECT_THROW(LoopSlices(65534, 0), std::invalid_argument);
    EXPECT_THROW(LoopSlices(65534, 1001), std::invalid_argument);
}

TEST(BuildMovementLoop, SlicesReachTheTestLines)
{
    MovementLoopParams p;
    p.steps = 1000;
    p.variable = "282";
    Items items = BuildMovementLoop(p);
    // 1001 blocks of four plus the start and end items. The spacing is 32768 / 1001 = 32, so step
    // 999 starts at 999 * 32 = 31968 and the final step at 32000.
    ASSERT_EQ(items.size(), 4u + 4u * 1001u);
    EXPECT_EQ(items[3], "IfVarRange( :Step1 282 0 31 )");
    EXPECT_EQ(items[3 + 4 * 999], "IfVarRange( :Step1000 282 31968 31999 )");
    EXPECT_EQ(items[3 + 4 * 1000], "IfVarRange( :Endloop 282 32000 32767 )");

    p.steps = 4;
    // The trailing blank makes this a different variable text, so the long range applies. The
    // blank is written out as well, hence two blanks before 52428.
    p.variable = "282 ";
    items = BuildMovementLoop(p);
    EXPECT_EQ(items[3 + 4 * 4], "IfVarRange( :Endloop 282  52428 65534 )");
}

// ---- Double command loop ---------------------------------------------------------------

TEST(BuildDoubleLoop, RegularStepExample)
{
    DoubleLoopParams p;
    p.steps = 4;
    p.axes1.rotationX = {0, 10, false};
    p.axes2.rotationY = {0, -5, false};
    const Items items = BuildDoubleLoop(p);
    // Start (2), five steps of seven items, end (2).
    ASSERT_EQ(items.size(), 2u + 5u * 7u + 2u);
    // A block has seven items here: label, test, first call, second call, two additional lines and
    // Return. Step k starts at 2 + 7k, so step 1 covers items 9 to 15.
    const Items step1(items.begin() + 2 + 7, items.begin() + 2 + 14);
    const Items expected{
        "\n:Step1",
        "IfVarRange( :Step2 30A 13107 26213 )",
        "RotatedCall( :object1 int[0+10]  int[0+0]  int[0+0]  )",
        "RotatedCall( :object2 int[0+0]  int[0-5]  int[0+0]  )",
        "; Additional line 1",
        "; Additional line 2",
        "Return\n",
    };
    EXPECT_EQ(step1, expected);
    EXPECT_EQ(items[0], "\n");
    EXPECT_EQ(items[1], ":Newlabel ; Start of loop");
    // The final step starts at 2 + 4 * 7 = 30 and repeats the offsets of step 3: 3 * 10 = +30 for
    // the first call and 3 * -5 = -15 for the second.
    const Items finalStep(items.begin() + 2 + 28, items.begin() + 2 + 35);
    const Items expectedFinal{
        "\n:Step4",
        "IfVarRange( :Endloop 30A 52428 65534 )",
        "RotatedCall( :object1 int[0+30]  int[0+0]  int[0+0]  )",
        "RotatedCall( :object2 int[0+0]  int[0-15]  int[0+0]  )",
        "; Additional line 1",
        "; Additional line 2",
        "Return\n",
    };
    EXPECT_EQ(finalStep, expectedFinal);
    EXPECT_EQ(items[items.size() - 2], "\n:Endloop");
    EXPECT_EQ(items.back(), "Return  ; End of loop (RotatedCall) -> Newlabel\n");
}

TEST(BuildDoubleLoop, EachCommandUsesItsOwnAxes)
{
    DoubleLoopParams p;
    p.command1 = p.command2 = "TransformCall";
    p.steps = 3;
    p.axes1.displacementX = {10, 5, false};
    // Same start and step as for the first command, with the reversal as the one difference, so
    // mixing up the two sets of axes shows. For N = 3 this axis gives +0, +0, -5 where the first
    // gives +0, +5, +10.
    p.axes2.displacementX = {10, 5, true};
    // Empty additional lines still become empty items, which keeps seven items in a block and the
    // index arithmetic valid.
    p.additionalLine1 = "";
    p.additionalLine2 = "";
    const Items items = BuildDoubleLoop(p);
    ASSERT_EQ(items.size(), 2u + 4u * 7u + 2u);
    const char* first[] = {"10+0", "10+5", "10+10", "10+10"};
    const char* second[] = {"10+0", "10+0", "10-5", "10-5"};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t at = 2 + 7 * k;
        EXPECT_EQ(items[at + 2], std::string("TransformCall( :object1 ") + first[k] + " 0 0 0 0 0 0 0 0 )") << k;
        EXPECT_EQ(items[at + 3], std::string("TransformCall( :object2 ") + second[k] + " 0 0 0 0 0 0 0 0 )") << k;
        EXPECT_EQ(items[at + 4], "") << k;
        EXPECT_EQ(items[at + 5], "") << k;
    }
    EXPECT_EQ(items.back(), "Return  ; End of loop (TransformCall) -> Newlabel\n");
}

TEST(BuildDoubleLoop, Variable282InBothForms)
{
    for (const char* command : {"RotatedCall", "TransformCall"}) {
        DoubleLoopParams p;
        p.command1 = p.command2 = command;
        p.steps = 4;
        p.variable = "282";
        const Items items = BuildDoubleLoop(p);
        // The slices must not depend on the command form: 32767 / 5 = 6553 puts the starts at
        // multiples of 6554 for both. The test line of step k is item 3 + 7k.
        ASSERT_EQ(items.size(), 39u) << command;
        EXPECT_EQ(items[3], "IfVarRange( :Step1 282 0 6553 )") << command;
        EXPECT_EQ(items[3 + 7], "IfVarRange( :Step2 282 6554 13107 )") << command;
        EXPECT_EQ(items[3 + 28], "IfVarRange( :Endloop 282 26216 32767 )") << command;
    }
}

// With one call and no extra lines, the double loop is exactly the movement loop.
TEST(BuildDoubleLoop, SharesTheStepsOfTheMovementLoop)
{
    MovementLoopParams m;
    m.command = "TransformCall";
    m.steps = 5;
    // Matches the default first object name of the double loop; otherwise the compared call lines
    // would differ.
    m.objectName = "object1";
    m.axes.displacementY = {-3, 7, true};
    m.axes.rotationZ = {90, -15, false};
    DoubleLoopParams d;
    d.command1 = d.command2 = "TransformCall";
    d.steps = 5;
    d.axes1 = m.axes;
    const Items single = BuildMovementLoop(m);
    const Items twice = BuildDoubleLoop(d);
    // N = 5 gives six blocks in both lists. The double loop adds three items to a block: the
    // second call and the two additional lines.
    ASSERT_EQ(twice.size(), single.size() + 3 * 6);
    for (std::size_t k = 0; k < 6; ++k) {
        // Label, test and first call sit at the same places 0 to 2 of a block; Return moves from
        // place 3 to place 6.
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_EQ(twice[2 + 7 * k + j], single[2 + 4 * k + j]) << k << ' ' << j;
        EXPECT_EQ(twice[2 + 7 * k + 6], single[2 + 4 * k + 3]);
    }
}

// The second command decides first: if it is not a known command, the result is Unknown whatever
// the first one is. With a known second command, a differing first one gives Mismatch even if it
// is itself unknown or empty. So Rotated with RotatedCall is Mismatch, while RotatedCall with
// Rotated is Unknown.
struct CommandCase {
    const char* name;
    const char* command1;
    const char* command2;
    DoubleLoopCommands result;
};
class DoubleLoopCommandCheck : public testing::TestWithParam<CommandCase> {};
TEST_P(DoubleLoopCommandCheck, Classifies)
{
    const CommandCase& c = GetParam();
    EXPECT_EQ(CheckDoubleLoopCommands(c.command1, c.command2), c.result);
    DoubleLoopParams p;
    p.command1 = c.command1;
    p.command2 = c.command2;
    // Ties the two functions together: for the pairs in the table, the builder returns an empty
    // list exactly when the check says something other than Same.
    EXPECT_EQ(BuildDoubleLoop(p).empty(), c.result != DoubleLoopCommands::Same);
}
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleLoopCommandCheck,
    testing::Values(CommandCase{"BothRotated", "RotatedCall", "RotatedCall", DoubleLoopCommands::Same},
                    CommandCase{"BothTransform", "TransformCall", "TransformCall", DoubleLoopCommands::Same},
                    CommandCase{"TransformThenRotated", "TransformCall", "RotatedCall", DoubleLoopCommands::Mismatch},
                    CommandCase{"RotatedThenTransform", "RotatedCall", "TransformCall", DoubleLoopCommands::Mismatch},
                    CommandCase{"UnknownThenRotated", "Rotated", "RotatedCall", DoubleLoopCommands::Mismatch},
                    CommandCase{"EmptyThenTransform", "", "TransformCall", DoubleLoopCommands::Mismatch},
                    CommandCase{"RotatedThenUnknown", "RotatedCall", "Rotated", DoubleLoopCommands::Unknown},
                    CommandCase{"TransformThenEmpty", "TransformCall", "", DoubleLoopCommands::Unknown},
                    CommandCase{"BothUnknown", "Rotated", "Rotated", DoubleLoopCommands::Unknown}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont
