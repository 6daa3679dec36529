// The catalogue of used object identifiers: one line per identifier, as the library object
// creator appends it, and the identifier taken back out of a selected piece of a line.
#pragma once

#include "generators/library/libraryobject.h"

#include <string>
#include <string_view>

namespace brelmont {

// " " + the four parts, each after one blank, + " name: " + the object name.
std::string CatalogueLine(const ObjectId& id, const std::string& name);

struct CatalogueSelection {
    std::string extracted; // the selection without leading blanks, at most 36 characters
    ObjectId id;           // the eight characters from positions 1, 10, 19 and 28 of it
};

// What "Move selected ID to form" takes from the selected text (UTF-8; counted in
// characters). A short selection gives short or empty parts; nothing is checked.
CatalogueSelection ExtractCatalogueSelection(std::string_view selected);

inline constexpr const char* kObjectListFile = "objectlist1.ini";

} // namespace brelmont
