#include "generators/library/librarycall.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

TEST(LibraryCallTest, TwentyNineLinesOfTheTemplate)
{
    LibraryCallParams p;
    p.offset = "0";
    p.id = {"0165EC16", "0034BF15", "0184BF80", "03625C99"};
    const std::vector<std::string> expected = {
        "Area( 5 %1 %2 %3 ) ;   Start of library call",
        " ",
        " IfVarRange( : 346 %12 5 )",
        " PerspectiveCall( :Persp )",
        " Jump( : )",
        " ",
        ":Persp",
        " Perspective",
        " ",
        "     mif( %11 )",
        "         RefPoint 2 :EndC %4 %1 %2 v1= %10 E= %11 %13 %14 )",
        "     melse",
        "         RefPoint 7 :EndC %4 %1 %2 v1= %10 %13 %14 )",
        "     mifend",
        " ",
        " RotatedCall( :objcall 0 0 %5 ) ; rotate object to user preset",
        " ",
        ":EndC",
        "Return",
        " ",
        ":objcall ",
        "   CallLibObj( 0 0165EC16 0034BF15 0184BF80 03625C99 ) ; call library object ",
        " ",
        "Return ",
        " ",
        ":EndP ",
        " ",
        "EndA ",
        " ",
    };
    EXPECT_EQ(LibraryCallLines(p), expected);
}

struct CallLineCase {
    const char* offset;
    ObjectId id;
    const char* line;
};

// Shown in test names and failures.
void PrintTo(const CallLineCase& c, std::ostream* os)
{
    *os << c.line;
}

class CallLineTest : public ::testing::TestWithParam<CallLineCase> {};

TEST_P(CallLineTest, LineAloneAndInTheTemplate)
{
    LibraryCallParams p;
    p.offset = GetParam().offset;
    p.id = GetParam().id;
    EXPECT_EQ(LibraryCallLine(p), GetParam().line);
    EXPECT_EQ(LibraryCallLines(p).at(21), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallLineTest,
    ::testing::Values(CallLineCase{"0", {"0", "0", "0", "0"}, "   CallLibObj( 0 0 0 0 0 ) ; call library object "},
                      CallLineCase{"0",
                                   {"0165EC16", "0034BF15", "0184BF80", "03625C99"},
                                   "   CallLibObj( 0 0165EC16 0034BF15 0184BF80 03625C99 ) ; call library object "},
                      CallLineCase{"", {"A", "", "C", "D"}, "   CallLibObj(  A  C D ) ; call library object "},
                      CallLineCase{"%6", {"1", "2", "3", "4"}, "   CallLibObj( %6 1 2 3 4 ) ; call library object "}));

} // namespace
} // namespace brelmont
