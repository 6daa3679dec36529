// The call of a library object: an Area block with a range check, a perspective section with
// a conditional reference point, a RotatedCall of a sub-section that issues CallLibObj with
// an offset and the object's identifier, and the closing labels.
#pragma once

#include "generators/library/libraryobject.h"

#include <string>
#include <vector>

namespace brelmont {

struct LibraryCallParams {
    std::string offset = "0";
    ObjectId id = {"0", "0", "0", "0"};
};

// The CallLibObj line alone.
std::string LibraryCallLine(const LibraryCallParams& p);

// The full template of 29 lines.
std::vector<std::string> LibraryCallLines(const LibraryCallParams& p);

} // namespace brelmont
