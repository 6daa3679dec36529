// SetScaleX with RefPoint: a binary scale factor and a marked place for the user's points
// and polygons, inside an Area block, after an absolute reference point, or alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brelmont {

enum class ScaleShape {
    WithArea,     // a complete Area block with range check and perspective call
    WithRefPoint, // after an absolute reference point, with a rotated call
    Alone,        // the scale line and the marked place only
};

struct SetScaleXParams {
    std::string binaryScale = "16"; // as typed or chosen
    std::string realScale;          // the real-scale text, as it stands in its field
    ScaleShape shape = ScaleShape::WithArea;
};

// The binary scales offered, "16" down to " 6" (the one-digit ones with a leading blank).
const std::vector<std::string>& BinaryScaleItems();

// The real-scale text an offered binary scale stands for (2 to the power B - 16), or
// nothing for a text that is not exactly one of the items ("9" is not " 9").
std::optional<std::string> RealScaleText(const std::string& binaryScale);

// 26, 17 or 10 lines, by shape.
std::vector<std::string> BuildSetScaleX(const SetScaleXParams& params);

} // namespace brelmont
