/*
 * Supplies the default text of the loop notes window, one string per line, which the window shows
 * unless it loads a saved note.
 */
#include "generators/loops/loopnotes.h"

namespace brelmont {

std::vector<std::string> LoopNotesBuiltInLines()
{
    // Neighbouring literals without a comma between them join into one line.
    return {
        "From the SCASM documentation by Manfred Moldenhauer:",
        "",
        "RotatedCall( :Label xdeg ydeg zdeg )",
        "",
        "The subroutine at :label is called with rotated coordinates. The pivot point is the active RefPoint().",
        "",
        "Tivvo: ",
        "",
        "The object is turned to the startvalues first. During the loop the rotation of the axes are in- / "
        "-decreased. ",
        "If \"reversed\" is checked the values of that axis go up until the middle of the loop is reched and then "
        "back ",
        "to the start value.",
    };
}

} // namespace brelmont
