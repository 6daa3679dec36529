/*
 * Builds the Area16N block as text lines, with the elevation taken either straight from the
 * parameters or from a variable that the block declares itself.
 */
#include "generators/areas/area16n.h"

namespace brelmont {

bool IsArea16NUvarMode(const std::string& elevation)
{
    return elevation == "Uvar";
}

std::vector<std::string> BuildArea16N(const Area16NParams& p)
{
    const bool uvar = IsArea16NUvarMode(p.elevation);
    const std::string& e = uvar ? p.uvarName : p.elevation;
    // Without a variable a bare "; " fills this slot, so the line count stays the same. With one,
    // the declaration stands ahead of the Elevation command that uses its name.
    const std::string declaration =
        uvar ? "Uvar( " + p.uvarName + " " + p.uvarExpression + " ) ; Uservariable for elevation " : "; ";
    return {
        "Area16N   ; Start of Area16N",
        " ",
        declaration,
        " ",
        "GRP( %1 %2 ); get RefPoint ",
        " ",
        "Uvar( $dist1 int[ %4*" + p.x + " ] ) ; scal\u00edng for  X axis",
        " ",
        "Uvar( $dist2 int[ %4*" + p.y + " ] ) ; scal\u00edng for  Y axis",
        " ",
        "Elevation ( " + e +
            " d -$dist1 -$dist2 d -$dist1 $dist2 d $dist1 $dist2 d $dist1 -$dist2  ) ; elevation command",
        " ",
        "End16     ; End of Area16N",
    };
}

} // namespace brelmont
