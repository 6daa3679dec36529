/*
 * Checks the text of a mif section and the visibility of its controls directly on
 * MifSectionParams, without any window. The head line and visibility tables are built by a
 * function that starts from Defaults(), lets a small lambda change the parameters and stores them
 * with the expected result. Google Test then runs one parameterised test per table entry and names
 * it after the entry. The variant test instead fills the parameters in its body and takes just the
 * two branch flags and the expected lines from its table.
 */
#include "generators/conditions/mifsection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace brelmont {
namespace {

// Takes the arguments in the order they are read in the head line, so Cond("%1", "==", "%2")
// stands for "%1==%2", and puts them into the different order MifCondition expects, with
// parameterName second. The default names are those of the first condition; pass others where a
// second or nested condition uses "Uvar".
MifCondition Cond(std::string parameter, std::string op, std::string value, std::string parameterName = "$name1",
                  std::string valueName = "$name2")
{
    return {std::move(parameter), std::move(parameterName), std::move(op), std::move(value), std::move(valueName)};
}

// The dialog's state right after start.
MifSectionParams Defaults()
{
    // The names are filled although the conditions are empty, so a case that sets a part to "Uvar"
    // has a text to be replaced with.
    MifSectionParams p;
    p.first = Cond("", "", "", "$name1", "$name2");
    p.second = Cond("", "", "", "$name3", "$name4");
    p.nestedCondition = Cond("", "", "", "$name5", "$name6");
    p.label1 = "label1";
    p.label2 = "label2";
    p.label3 = "label3";
    return p;
}

struct HeadCase {
    const char* name;
    MifSectionParams params;
    std::string head;
};
// Google Test finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as HeadCase. Failure output then shows the case name.
void PrintTo(const HeadCase& c, std::ostream* os)
{
    *os << c.name;
}

class MifHeadLineTest : public testing::TestWithParam<HeadCase> {};

TEST_P(MifHeadLineTest, BuildsHeadLine)
{
    const HeadCase& c = GetParam();
    EXPECT_EQ(MifHeadLine(c.params), c.head);
    // The head line is compared twice, alone and as the first line of the whole section, so the
    // two functions cannot drift apart.
    EXPECT_EQ(MifSectionLines(c.params).front(), c.head);
}

std::vector<HeadCase> HeadCases()
{
    std::vector<HeadCase> cases;
    // change is a generic parameter because every lambda has its own type. p starts from new
    // defaults in each call, so one case cannot influence the next.
    auto add = [&](const char* name, auto change, std::string head) {
        MifSectionParams p = Defaults();
        change(p);
        cases.push_back({name, p, std::move(head)});
    };
    add(
        "AllEmpty", [](MifSectionParams&) {}, "mif(  )");
    add(
        "Simple", [](MifSectionParams& p) { p.first = Cond("%1", "==", "%2"); }, "mif( %1==%2 )");
    add(
        "UvarValue", [](MifSectionParams& p) { p.first = Cond("%1", "<", "Uvar"); }, "mif( %1<$name2 )");
    add(
        "UvarParameter", [](MifSectionParams& p) { p.first = Cond("Uvar", ">=", "%3"); }, "mif( $name1>=%3 )");
    add(
        "UvarBoth", [](MifSectionParams& p) { p.first = Cond("Uvar", "!=", "Uvar", "$a", "$b"); }, "mif( $a!=$b )");
    add(
        "LowerCaseUvarKept", [](MifSectionParams& p) { p.first = Cond("uvar", "==", "%2"); }, "mif( uvar==%2 )");
    // Only the exact text "Uvar" is replaced by a name. "Uvar " and " Uvar" each carry a blank and
    // are therefore kept as typed, blanks included.
    add(
        "UvarWithBlankKept", [](MifSectionParams& p) { p.first = Cond("Uvar ", "==", " Uvar"); },
        "mif( Uvar == Uvar )");
    add(
        "EmptyNameGivesEmptyPart", [](MifSectionParams& p) { p.first = Cond("Uvar", "==", "%2", ""); }, "mif( ==%2 )");
    // Traced: "mif( " + " %1" + "== " + "7 " + " )" gives "mif(  %1== 7  )".
    add(
        "TypedTextsUntrimmed", [](MifSectionParams& p) { p.first = Cond(" %1", "== ", "7 "); }, "mif(  %1== 7  )");
    add(
        "AndWithEmptySecond",
        [](MifSectionParams& p) {
            p.first = Cond("%1", "==", "%2");
            p.logicalOp = "&";
        },
        "mif( [%1==%2] & [] )");
    add(
        "OrWithUvarInSecond",
        [](MifSectionParams& p) {
            p.first = Cond("Uvar", ">=", "%3");
            p.logicalOp = "|";
            p.second = Cond("%4", "!=", "Uvar", "$name3", "$name4");
        },
        "mif( [$name1>=%3] | [%4!=$name4] )");
    add(
        "SecondIgnoredWithoutLogicalOperator",
        [](MifSectionParams& p) {
            p.first = Cond("%1", "==", "%2");
            p.second = Cond("%5", ">", "%6");
        },
        "mif( %1==%2 )");
    // "^" stands here as the comparison inside the first condition, while logicalOp is empty, so
    // no brackets appear. The nested condition belongs to a later line of the section.
    add(
        "NestedConditionNotInHead",
        [](MifSectionParams& p) {
            p.first = Cond("%1", "^", "%2");
            p.nested = true;
            p.nestedCondition = Cond("%3", "<=", "%4");
        },
        "mif( %1^%2 )");
    return cases;
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without blanks.
INSTANTIATE_TEST_SUITE_P(Cases, MifHeadLineTest, testing::ValuesIn(HeadCases()),
                         [](const testing::TestParamInfo<HeadCase>& i) { return std::string(i.param.name); });

struct VariantCase {
    const char* name;
    bool melse;
    bool nested;
    std::vector<std::string> lines;
};
void PrintTo(const VariantCase& c, std::ostream* os)
{
    *os << c.name;
}

class MifVariantTest : public testing::TestWithParam<VariantCase> {};

TEST_P(MifVariantTest, BuildsEveryLineOfTheVariant)
{
    const VariantCase& c = GetParam();
    MifSectionParams p = Defaults();
    p.first = Cond("%1", "==", "%2");
    p.melse = c.melse;
    p.nested = c.nested;
    p.nestedCondition = Cond("Uvar", ">", "%9", "$name5", "$name6");
    p.label1 = "Start";
    p.label2 = "Persp";
    p.label3 = "done";
    EXPECT_EQ(MifSectionLines(p), c.lines);
}

// Shared by two variants that differ in the melse flag alone, which pins down that the flag makes
// no difference once nested is set.
const std::vector<std::string> kNestedLines = {
    "mif( %1==%2 )",
    " ",
    "Jump ( :Start )",
    " ",
    "melse",
    " ",
    "     mif( $name5>%9 )",
    " ",
    "     Jump ( :Persp )",
    " ",
    "     melse",
    " ",
    "     Jump ( :done )",
    " ",
    "     mifend                  ; end of melse / mif",
    " ",
    "mifend                       ; end of mif",
    " ",
};

INSTANTIATE_TEST_SUITE_P(
    Variants, MifVariantTest,
    testing::Values(VariantCase{"Plain", false, false, {"mif( %1==%2 )", " ", "Jump ( :Start )", " ", "mifend", " "}},
                    VariantCase{"Melse",
                                true,
                                false,
                                {"mif( %1==%2 )", " ", "Jump ( :Start )", " ", "melse", " ", "Jump ( :Persp )", " ",
                                 "mifend", " "}},
                    VariantCase{"NestedWithMelseSet", true, true, kNestedLines},
                    // The nested flag alone gives the nested variant: it forces the melse branch.
                    VariantCase{"NestedWithMelseClear", false, true, kNestedLines}),
    [](const testing::TestParamInfo<VariantCase>& i) { return std::string(i.param.name); });

// Both trailing comments begin after 29 characters: 11 for the indented "     mifend" plus 18
// blanks, and 6 for "mifend" plus 23 blanks. The size is asserted first so that the fixed indices
// below stay within the vector.
TEST(MifSectionTest, NestedCommentsStandAtTheirColumns)
{
    MifSectionParams p = Defaults();
    p.nested = true;
    const std::vector<std::string> lines = MifSectionLines(p);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[14], "     mifend" + std::string(18, ' ') + "; end of melse / mif");
    EXPECT_EQ(lines[16], "mifend" + std::string(23, ' ') + "; end of mif");
    EXPECT_EQ(lines[6], "     mif(  )");
}

struct VisibilityCase {
    const char* name;
    MifSectionParams params;
    MifVisibility expected;
};
void PrintTo(const VisibilityCase& c, std::ostream* os)
{
    *os << c.name;
}

class MifVisibilityTest : public testing::TestWithParam<VisibilityCase> {};

TEST_P(MifVisibilityTest, ShowsWhatIsInUse)
{
    EXPECT_EQ(MifSectionVisibility(GetParam().params), GetParam().expected);
}

std::vector<VisibilityCase> VisibilityCases()
{
    std::vector<VisibilityCase> cases;
    // Takes two lambdas, one for the input and one for the expected flags. A case sets just the
    // flags it expects to be on; the others keep the defaults of MifVisibility and are compared as
    // well.
    auto add = [&](const char* name, auto change, auto expect) {
        MifSectionParams p = Defaults();
        change(p);
        MifVisibility v;
        expect(v);
        cases.push_back({name, p, v});
    };
    add(
        "Start", [](MifSectionParams&) {}, [](MifVisibility&) {});
    add(
        "FirstUvars", [](MifSectionParams& p) { p.first = Cond("Uvar", "==", "Uvar"); },
        [](MifVisibility& v) { v.firstParameterName = v.firstValueName = true; });
    add(
        "LowerCaseUvarShowsNoName", [](MifSectionParams& p) { p.first = Cond("uvar", "==", "UVAR"); },
        [](MifVisibility&) {});
    add(
        "SecondUvarsHiddenWithoutLogicalOperator", [](MifSectionParams& p) { p.second = Cond("Uvar", "==", "Uvar"); },
        [](MifVisibility&) {});
    add(
        "SecondRowWithLogicalOperator",
        [](MifSectionParams& p) {
            p.logicalOp = "&";
            p.second = Cond("Uvar", "==", "%2");
        },
        [](MifVisibility& v) { v.secondRow = v.secondParameterName = true; });
    add(
        "SecondValueName",
        [](MifSectionParams& p) {
            p.logicalOp = "|";
            p.second = Cond("%1", "==", "Uvar");
        },
        [](MifVisibility& v) { v.secondRow = v.secondValueName = true; });
    add(
        "Melse", [](MifSectionParams& p) { p.melse = true; }, [](MifVisibility& v) { v.secondLabel = true; });
    add(
        "NestedUvarsHiddenWithoutNested", [](MifSectionParams& p) { p.nestedCondition = Cond("Uvar", "==", "Uvar"); },
        [](MifVisibility&) {});
    // melse stays false in the input, yet the second label is expected and melseForced is set:
    // nested alone is enough to bring in the melse branch.
    add(
        "NestedForcesMelse",
        [](MifSectionParams& p) {
            p.nested = true;
            p.nestedCondition = Cond("Uvar", "==", "Uvar");
        },
        [](MifVisibility& v) {
            v.secondLabel = v.nestedRow = v.melseForced = true;
            v.nestedParameterName = v.nestedValueName = true;
        });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, MifVisibilityTest, testing::ValuesIn(VisibilityCases()),
                         [](const testing::TestParamInfo<VisibilityCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace brelmont
