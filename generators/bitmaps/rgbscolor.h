// The colour command: RGBSColor (colour of the surfaces drawn after it) or RGBLColor
// (colour of the lines drawn after it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brelmont {

enum class ColorCommandKind { Surface, Line };

struct RgbsColorParams {
    ColorCommandKind kind = ColorCommandKind::Surface;
    std::string attribute = "EF"; // taken as typed
    // Decimal texts of the components.
    std::string red;
    std::string green;
    std::string blue;
};

// Two lines: the command, then a line of one blank.
std::vector<std::string> BuildRgbsColor(const RgbsColorParams& params);

// One component of a colour value in the layout 0x00BBGGRR: index 1 green (bits 8..15),
// index 2 blue (bits 16..23), any other index red (bits 0..7).
int GetColor(std::uint32_t colorValue, int index);

} // namespace brelmont
