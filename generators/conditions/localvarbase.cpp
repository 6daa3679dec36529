/*
 * Supplies a fixed block of SCASM source as strings without line ends, for a caller to append to a
 * preview. Nothing is computed or kept between calls; each call builds a new vector that the
 * caller owns.
 */
#include "generators/conditions/localvarbase.h"

namespace brelmont {

// The labels tie lines together: Jump32 names :past and VarBase names :TEMPVAR, so a renamed label
// must change in both places.
std::vector<std::string> LocalVarbaseLines()
{
    // The blanks inside and at the end of these lines are part of the text users rely on.
    return {
        ";--- START of Local Varbase coding ------------------------",
        " ",
        "Local Varbase: ",
        " ",
        "Jump32( :past )      ; passing instructions ",
        ":TEMPVAR             ; write value 0 to variable offsets 0 and 2 of local varbase",
        " ",
        "Dwx ( 0 0 ) ",
        " ",
        ":past                   ; passed by label ",
        " ",
        "VarBase( :TEMPVAR )  ; initialize local varbase with generated indices ",
        " ",
        ";  ---------------------------------- ",
        ";  !!! Insert user code below !!! ",
        ";  e.g. IfVarRange, SetVar, IfVarAnd, Low64k2var( 1 33B ) etc... ",
        " ",
        ";  !!! End of user code",
        ";  ---------------------------------- ",
        " ",
        "Varbase( :[-1] )     ; terminate local varbase ",
        " ",
        ";--- END of Local Varbase coding  ------------------------",
    };
}

} // namespace brelmont
