/*
 * Pins the skeleton text character by character, so that a change to a blank or a dash in it fails
 * here.
 */
#include "generators/conditions/localvarbase.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

TEST(LocalVarbaseTest, SkeletonIsExact)
{
    // Long runs are written as counts, since miscounted blanks are hard to see. "Jump32( :past )"
    // has 15 characters and 6 blanks, ":TEMPVAR" has 8 and 13, so both comments start at offset
    // 21.
    const std::vector<std::string> expected = {
        ";--- START of Local Varbase coding " + std::string(24, '-'),
        " ",
        "Local Varbase: ",
        " ",
        "Jump32( :past )" + std::string(6, ' ') + "; passing instructions ",
        ":TEMPVAR" + std::string(13, ' ') + "; write value 0 to variable offsets 0 and 2 of local varbase",
        " ",
        "Dwx ( 0 0 ) ",
        " ",
        ":past" + std::string(19, ' ') + "; passed by label ",
        " ",
        "VarBase( :TEMPVAR )  ; initialize local varbase with generated indices ",
        " ",
        ";  " + std::string(34, '-') + " ",
        ";  !!! Insert user code below !!! ",
        ";  e.g. IfVarRange, SetVar, IfVarAnd, Low64k2var( 1 33B ) etc... ",
        " ",
        ";  !!! End of user code",
        ";  " + std::string(34, '-') + " ",
        " ",
        "Varbase( :[-1] )" + std::string(5, ' ') + "; terminate local varbase ",
        " ",
        ";--- END of Local Varbase coding  " + std::string(24, '-'),
    };
    // Comparing whole vectors checks the number and order of the lines too.
    EXPECT_EQ(LocalVarbaseLines(), expected);
}

} // namespace
} // namespace brelmont
