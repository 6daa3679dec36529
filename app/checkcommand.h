// "brelmont --check FILE…": checks SCASM sources without a window, for scripts that check a
// folder before assembling. Each problem is printed as a compiler prints its messages,
// "FILE:LINE:COL: error: message" (or "warning:"), on standard output.
#pragma once

#include <cstdio>

namespace brelmont {

// Whether the command line asks for the check (its first argument is "--check").
bool IsCheckCommand(int argc, char** argv);

// Checks the files named after "--check". Exit status: 0 when no file has an error, 1 when
// one has, 2 when a file cannot be read (the others are checked all the same). Needs no
// display and no application object.
int RunCheckCommand(int argc, char** argv, std::FILE* out, std::FILE* err);

} // namespace brelmont
