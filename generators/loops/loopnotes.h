// The note on the loop commands shown by the loop notes window while no "loopdoc.ini" exists.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

// The side file that keeps the user's version of the note.
inline constexpr const char* kLoopNotesFile = "loopdoc.ini";

// The built-in note: the SCASM definition of RotatedCall and how the loop generators use
// their start values and the "reversed" option (11 lines).
std::vector<std::string> LoopNotesBuiltInLines();

} // namespace brelmont
