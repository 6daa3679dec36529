// The local varbase skeleton: a jump past a two-word data block, the VarBase command that
// makes that block the current variable base, room for the user's code, and the command
// that ends the local base again.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

// The 23 lines of the skeleton.
std::vector<std::string> LocalVarbaseLines();

} // namespace brelmont
