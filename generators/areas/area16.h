// Area16 with a square sense border: an Area16 block whose visibility ends at a border of
// four corners around the reference point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brelmont {

// The texts that reach the block, each exactly as it stands in its field.
struct Area16Params {
    std::string nsDistance = "0"; // north-south distance to the reference point
    std::string ewDistance = "0"; // east-west distance to the reference point
    std::string border = "0";     // half-width of the sense border
};

// Twelve lines: Area16, RefPoint, the four-corner SenseBorder, SetElevation and End16.
std::vector<std::string> BuildArea16(const Area16Params& params);

// A distance slider stands for tenths: the position times 0.1 in single precision, written
// fixed with one decimal (123 -> "12.3", 5000 -> "500.0").
std::string Area16DistanceText(int position, std::string_view decimalSeparator = ".");

// The three slider positions and the texts of the three fields.
struct Area16Form {
    int nsPosition = 0;     // TrackBar1, tenths
    int ewPosition = 0;     // TrackBar2, tenths
    int borderPosition = 0; // TrackBar3
    std::string edit1 = "0";
    std::string edit2 = "0";
    std::string edit3 = "0";
};

enum class Area16Slider { NorthSouth, EastWest, Border };

// What a move of one slider rewrites: TrackBar1 refreshes Edit1; TrackBar2 refreshes Edit3,
// Edit2 and Edit1; TrackBar3 refreshes Edit3. Returns the block built from the distance
// fields as they then stand and the border slider's position.
std::vector<std::string> MoveArea16Slider(Area16Form& form, Area16Slider moved,
                                          std::string_view decimalSeparator = ".");

} // namespace brelmont
