/*
 * Table-driven checks of the functions behind the variable transfer dialogs: the command line
 * builders, the built-in list, and adding to or deleting from a VariableList. The parameterised
 * suites share one pattern: a case struct holds inputs and expected results, the TEST_P body runs
 * one case, and the instantiation supplies the table. A VariableList is two parallel vectors, so
 * the list tests check both after a change. The cases build their own lists and can run in any
 * order.
 */
#include "generators/conditions/variabletransfer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace brelmont {
namespace {

struct LineCase {
    const char* name;
    // Takes the local offset first and the global offset second, whichever direction the command
    // copies.
    std::string (*make)(const std::string&, const std::string&);
    std::string local;
    std::string global;
    std::string line;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransferLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(TransferLineTest, BuildsCommandLine)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(c.make(c.local, c.global), c.line);
}

// The lambda turns the case name into part of the test name, so names must be unique within a
// suite and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransferLineTest,
    testing::Values(
        LineCase{"ImportStart", Low64k2varLine, "0", "0", "Low64k2var( 0 0 ) ;   imports global 0 into local 0"},
        LineCase{"Import", Low64k2varLine, "0", "33A", "Low64k2var( 0 33A ) ;   imports global 33A into local 0"},
        LineCase{"ImportEmpty", Low64k2varLine, "", "", "Low64k2var(   ) ;   imports global  into local "},
        LineCase{"ExportStart", Var2Low64kLine, "0", "0",
                 "Var2Low64k( 0 0 ) ;   exports local variable 0 into global variable 0"},
        LineCase{"Export", Var2Low64kLine, "33B", "0",
                 "Var2Low64k( 33B 0 ) ;   exports local variable 0 into global variable 33B"}),
    [](const testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

TEST(VariableListTest, BuiltInEntries)
{
    const VariableList list = BuiltInVariableList();
    const std::vector<std::string> entries = {"0", "33A", "33B", "33C"};
    EXPECT_EQ(list.offsets, entries);
    EXPECT_EQ(list.explanations, entries);
}

struct AddCase {
    const char* name;
    std::string offset;
    std::string explanation;
    // Differs from explanation only where that is an empty string, which is stored as "no
    // explanation".
    std::string storedExplanation;
};
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.name;
}

class AddVariableTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddVariableTest, AddsAtTheTopOfBothLists)
{
    const AddCase& c = GetParam();
    VariableList list = BuiltInVariableList();
    AddVariable(list, c.offset, c.explanation);
    // The new entry takes position 0 and pushes the built-in "0" to position 1, in both lists
    // alike.
    EXPECT_EQ(list.offsets, (std::vector<std::string>{c.offset, "0", "33A", "33B", "33C"}));
    EXPECT_EQ(list.explanations, (std::vector<std::string>{c.storedExplanation, "0", "33A", "33B", "33C"}));
}

// Only a truly empty explanation is replaced: a single blank stays a blank, and an empty offset is
// stored rather than refused.
INSTANTIATE_TEST_SUITE_P(Cases, AddVariableTest,
                         testing::Values(AddCase{"WithExplanation", "28C", "time of day", "time of day"},
                                         AddCase{"EmptyExplanation", "346", "", "no explanation"},
                                         AddCase{"BlankExplanationKept", "346", " ", " "},
                                         AddCase{"EmptyOffsetKept", "", "", "no explanation"}),
                         [](const testing::TestParamInfo<AddCase>& i) { return std::string(i.param.name); });

TEST(VariableListTest, AddToEmptyList)
{
    VariableList list;
    AddVariable(list, "282", "");
    EXPECT_EQ(list, (VariableList{{"282"}, {"no explanation"}}));
}

struct DeleteCase {
    const char* name;
    VariableList before;
    std::size_t index;
    bool removed;
    VariableList after;
};
void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeleteVariableTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteVariableTest, RemovesThePositionFromBothLists)
{
    const DeleteCase& c = GetParam();
    VariableList list = c.before;
    EXPECT_EQ(DeleteVariable(list, c.index), c.removed);
    EXPECT_EQ(list, c.after);
}

// In ShortExplanations, index 1 takes "b" from the offsets while the explanations, which end at
// position 0, stay {"A"}, and the result is still true. It is false only when neither list has the
// position, as in PastTheEnd.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteVariableTest,
    testing::Values(DeleteCase{"First", {{"a", "b", "c"}, {"A", "B", "C"}}, 0, true, {{"b", "c"}, {"B", "C"}}},
                    DeleteCase{"Last", {{"a", "b", "c"}, {"A", "B", "C"}}, 2, true, {{"a", "b"}, {"A", "B"}}},
                    DeleteCase{"OnlyEntry", {{"a"}, {"A"}}, 0, true, {}},
                    DeleteCase{"PastTheEnd", {{"a"}, {"A"}}, 1, false, {{"a"}, {"A"}}},
                    DeleteCase{"EmptyList", {}, 0, false, {}},
                    // Files of different lengths: the position goes from the list that has it.
                    DeleteCase{"ShortExplanations", {{"a", "b"}, {"A"}}, 1, true, {{"a"}, {"A"}}},
                    DeleteCase{"ShortOffsets", {{"a"}, {"A", "B"}}, 1, true, {{"a"}, {"A"}}}),
    [](const testing::TestParamInfo<DeleteCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace brelmont
