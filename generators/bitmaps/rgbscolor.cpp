/*
 * Formats a surface or line colour command with its trailing comment and a separate line of one
 * blank, and extracts single components from a packed colour value.
 */
#include "generators/bitmaps/rgbscolor.h"

namespace brelmont {

std::vector<std::string> BuildRgbsColor(const RgbsColorParams& p)
{
    const bool surface = p.kind == ColorCommandKind::Surface;
    std::string command = surface ? "RGBSColor( " : "RGBLColor( ";
    std::string comment = surface ? " ) ; set surface color " : " ) ; set line color ";
    return {command + p.attribute + " " + p.red + " " + p.green + " " + p.blue + comment, " "};
}

// For 0x00332211, index 0 gives 0x11, index 1 gives 0x22 and index 2 gives 0x33.
int GetColor(std::uint32_t colorValue, int index)
{
    switch (index) {
    case 1:
        return static_cast<int>((colorValue >> 8) & 0xFF);
    case 2:
        return static_cast<int>((colorValue >> 16) & 0xFF);
    default:
        return static_cast<int>(colorValue & 0xFF);
    }
}

} // namespace brelmont
