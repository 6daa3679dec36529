/*
 * Builds the Area16 block as text lines and decides which field texts a slider move rewrites.
 * MoveArea16Slider() updates the form in place first, then hands its distance texts to
 * BuildArea16(), which joins them in without checking them.
 */
#include "generators/areas/area16.h"

#include "generators/common/numberforms.h"

namespace brelmont {

std::vector<std::string> BuildArea16(const Area16Params& p)
{
    const std::string& b = p.border;
    const std::string indent(25, ' ');
    // The percent marks are plain text here: the strings are only joined, so "%10" reaches the
    // block as written.
    return {
        "Area16( a %1 %2 " + p.nsDistance + " " + p.ewDistance + " )   ; distance to RefPoint ",
        " ",
        "RefPoint( 2  :  %4 %1 %2 v1=%10 E= 0 )",
        " ",
        // Corners (-B, B), (B, B), (B, -B), (-B, -B); a border of 0 still writes "-0".
        "SenseBorder(  : -" + b + "   " + b,
        indent + b + "   " + b,
        indent + b + "  -" + b,
        std::string(24, ' ') + "-" + b + "  -" + b + " ) ",
        " ",
        "SetElevation( %11 )",
        " ",
        "End16 ",
    };
}

std::string Area16DistanceText(int position, std::string_view sep)
{
    const float distance = static_cast<float>(position) * 0.1f;
    return FormatFixed1(distance, sep);
}

std::vector<std::string> MoveArea16Slider(Area16Form& f, Area16Slider moved, std::string_view sep)
{
    const std::string border = FormatInt(f.borderPosition);
    switch (moved) {
    case Area16Slider::NorthSouth:
        f.edit1 = Area16DistanceText(f.nsPosition, sep);
        break;
    case Area16Slider::EastWest:
        f.edit3 = border;
        f.edit2 = Area16DistanceText(f.ewPosition, sep);
        f.edit1 = Area16DistanceText(f.nsPosition, sep);
        break;
    case Area16Slider::Border:
        f.edit3 = border;
        break;
    }
    // The border comes from the slider, not from edit3: with the slider at 50 and "7" typed in
    // edit3, a NorthSouth move still writes 50.
    return BuildArea16({f.edit1, f.edit2, border});
}

} // namespace brelmont
