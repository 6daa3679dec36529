// Area16N: a block that declares a rectangular elevated surface around the reference point.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

struct Area16NParams {
    // "%6" to "%9", "Uvar", or any text typed into the box.
    std::string elevation = "%6";
    // Used only when `elevation` is exactly "Uvar".
    std::string uvarName = "$uvarname";
    std::string uvarExpression = "int[     ]";
    // Decimal texts of the two half-distance factors.
    std::string x = "1";
    std::string y = "1";
};

// Only the exact text "Uvar" (case as written) makes the block declare its own variable.
bool IsArea16NUvarMode(const std::string& elevation);

// Thirteen lines, UTF-8 (the comments hold "í", which a saved file carries as byte 0xED).
std::vector<std::string> BuildArea16N(const Area16NParams& params);

} // namespace brelmont
