#include "generators/matrices/transformmat.h"

#include "generators/common/numberforms.h"

#include <stdexcept>

namespace brelmont {

namespace {

constexpr Rotation kRotations[3] = {Rotation::X, Rotation::Z, Rotation::Y};

// Cells are numbered by row and column: m11 m12 m13 m21 m22 m23 m31 m32 m33 are 0 to 8.
// The nine fields of the scale matrix by cell.
constexpr int kScaleMatrix[9] = {7, 22, 3, 23, 8, 2, 24, 1, 9};
// The cells before any matrix is applied: the scale diagonal, the rotations' sine fields.
constexpr int kDefaultCells[9] = {7, 19, 15, 20, 8, 11, 16, 12, 9};

// What a rotation writes: two cosine cells on the diagonal (scaled by the scale field of
// that cell), a sine cell and a minus-sine cell, each with its angle field.
struct RotationCells {
    int cosCell[2];
    int cosAngle[2];
    int sinCell, sinAngle;
    int minusSinCell, minusSinAngle;
};
constexpr RotationCells kRotationCells[3] = {
    {{4, 8}, {10, 13}, 5, 11, 7, 12}, // X: m22, m33, m23, m32
    {{0, 8}, {14, 17}, 6, 16, 2, 15}, // Z: m11, m33, m31, m13
    {{0, 4}, {18, 21}, 1, 19, 3, 20}, // Y: m11, m22, m12, m21
};

std::size_t Index(Rotation r)
{
    return static_cast<std::size_t>(r);
}

// The rotation whose angle (or, with `fill`, fill) field n is, or -1.
int RotationOf(int n, bool fill)
{
    if (fill)
        return n >= 25 && n <= 27 ? n - 25 : -1;
    return n >= 10 && n <= 21 ? (n - 10) / 4 : -1;
}

} // namespace

TransformMatModel::TransformMatModel()
{
    fields_.fill("0");
    fields_[0].clear();
    enabled_.fill(true);
    for (int n : OffDiagonalScaleFields())
        enabled_[static_cast<std::size_t>(n)] = false;
}

std::array<int, 5> TransformMatModel::RotationFields(Rotation r)
{
    const int first = 10 + 4 * static_cast<int>(r);
    return {first, first + 1, first + 2, first + 3, 25 + static_cast<int>(r)};
}

const std::array<int, 6>& TransformMatModel::OffDiagonalScaleFields()
{
    static const std::array<int, 6> fields = {22, 3, 23, 2, 24, 1};
    return fields;
}

const std::string& TransformMatModel::field(int n) const
{
    if (n < 1 || n > kFields)
        throw std::out_of_range("no field Edit" + std::to_string(n));
    return fields_[static_cast<std::size_t>(n)];
}

bool TransformMatModel::enabled(int n) const
{
    field(n); // range check
    return enabled_[static_cast<std::size_t>(n)];
}

void TransformMatModel::editField(int n, const std::string& text)
{
    field(n);
    fields_[static_cast<std::size_t>(n)] = text;
    fieldChanged(n);
}

void TransformMatModel::editCommand(const std::string& text)
{
    command_ = text;
    refresh();
}

void TransformMatModel::setField(int n, const std::string& text)
{
    // As with a field of the window: writing the text it already holds is no change.
    if (field(n) == text)
        return;
    editField(n, text);
}

void TransformMatModel::fieldChanged(int n)
{
    if (int r = RotationOf(n, false); r >= 0) {
        // An angle typed (or copied) by hand ends the filling of its rotation.
        fill_[static_cast<std::size_t>(r)] = false;
    } else if (int f = RotationOf(n, true); f >= 0) {
        const auto i = static_cast<std::size_t>(f);
        if (!zero(n)) {
            fill_[i] = true;
            fillWasSet_[i] = true;
        } else if (fillWasSet_[i]) {
            fill_[i] = false;
            fillWasSet_[i] = false;
            const auto group = RotationFields(kRotations[f]);
            for (int k = 0; k < 4; ++k)
                setField(group[static_cast<std::size_t>(k)], "0");
        }
    }
    refresh();
}

bool TransformMatModel::rotationInUse(Rotation r) const
{
    for (int n : RotationFields(r))
        if (!zero(n))
            return true;
    return false;
}

std::string TransformMatModel::factor(int n) const
{
    return zero(n) ? std::string() : field(n) + "*";
}

void TransformMatModel::applyFill(Rotation r)
{
    if (!fill_[Index(r)])
        return;
    // All four are copied; each copy that changes a field is an edit of it and ends the
    // filling (the refreshes it starts see the flag already cleared).
    const auto group = RotationFields(r);
    const std::string text = field(group[4]);
    for (int k = 0; k < 4; ++k)
        setField(group[static_cast<std::size_t>(k)], text);
}

void TransformMatModel::refresh()
{
    ++refreshes_;
    // 1. An empty field stands for "0".
    for (int n = 1; n <= kFields; ++n)
        if (field(n).empty())
            setField(n, "0");

    // 2. Which matrices are in use.
    const bool translate = !zero(4) || !zero(5) || !zero(6);
    bool scale = false;
    for (int n : kScaleMatrix)
        scale = scale || !zero(n);
    const bool rotX = rotationInUse(Rotation::X);
    const bool rotZ = rotationInUse(Rotation::Z);
    const bool rotY = rotationInUse(Rotation::Y);
    indicators_ = {translate, scale, rotX, rotZ, rotY};

    // 3. Default cells.
    const std::string x = field(4), z = field(5), y = field(6);
    std::array<std::string, 9> m;
    for (std::size_t c = 0; c < 9; ++c)
        m[c] = field(kDefaultCells[c]);

    auto scaleMatrix = [&] {
        for (std::size_t c = 0; c < 9; ++c)
            m[c] = field(kScaleMatrix[c]);
    };
    // Every field of the rotations other than `keep` closes.
    auto closeOthers = [&](Rotation keep) {
        for (Rotation r : kRotations)
            if (r != keep)
                for (int n : RotationFields(r))
                    enabled_[static_cast<std::size_t>(n)] = false;
    };
    // The cells of one rotation, with the scale factors of its diagonal or without.
    auto rotate = [&](Rotation r, bool withScale) {
        applyFill(r);
        const RotationCells& rc = kRotationCells[Index(r)];
        for (int k = 0; k < 2; ++k) {
            const auto cell = static_cast<std::size_t>(rc.cosCell[k]);
            m[cell] = (withScale ? factor(kScaleMatrix[cell]) : std::string()) + "cos[ " + field(rc.cosAngle[k]) + " ]";
        }
        m[static_cast<std::size_t>(rc.sinCell)] = "sin[ " + field(rc.sinAngle) + " ]";
        m[static_cast<std::size_t>(rc.minusSinCell)] = "-sin[ " + field(rc.minusSinAngle) + " ]";
    };

    // 4. The scale alone.
    if (scale && !rotX && !rotZ && !rotY)
        scaleMatrix();
    // 5. to 7. The scale with a rotation (X, then Z, then Y): the other two rotations close.
    // 8. Rotations without the scale. One after another, so where two are in use the later
    // one overwrites the diagonal cell they share.
    const bool inUse[3] = {rotX, rotZ, rotY};
    for (Rotation r : kRotations) {
        if (!inUse[Index(r)])
            continue;
        if (!scale) {
            rotate(r, false);
            continue;
        }
        closeOthers(r);
        if (experiment_)
            scaleMatrix();
        else
            rotate(r, true);
    }

    // 9. The block.
    const std::string indent(8, ' ');
    lines_ = {
        "; Start of Transform_Mat ",
        " ",
        "Transform_Mat( " + x + " " + z + " " + y + " ; move to x, z, y",
        indent + m[0] + " " + m[1] + " " + m[2],
        indent + m[3] + " " + m[4] + " " + m[5],
        indent + m[6] + " " + m[7] + " " + m[8],
        "           ) ",
        " ",
        command_,
        " ",
        "TransformEnd ; End of Transform_Mat ",
    };
}

void TransformMatModel::openExperiments()
{
    for (int n : OffDiagonalScaleFields())
        enabled_[static_cast<std::size_t>(n)] = true;
    experiment_ = true;
    for (Rotation r : kRotations)
        for (int n : RotationFields(r)) {
            enabled_[static_cast<std::size_t>(n)] = false;
            setField(n, "0");
        }
    refresh();
}

void TransformMatModel::closeExperiments()
{
    for (int n : OffDiagonalScaleFields())
        enabled_[static_cast<std::size_t>(n)] = false;
    experiment_ = false;
    for (int n : OffDiagonalScaleFields())
        setField(n, "0");
    for (Rotation r : kRotations)
        for (int n : RotationFields(r))
            enabled_[static_cast<std::size_t>(n)] = true;
    refresh();
}

std::string TransformLightCommand(std::uint32_t colorValue)
{
    // Red is the low byte, green the middle one, blue the high one.
    const auto byte = [colorValue](int shift) { return FormatInt((colorValue >> shift) & 0xFF); };
    return "Light( p 5 0 0 0 60 0.1 0.001 F8 " + byte(0) + " " + byte(8) + " " + byte(16) + "    0 0 ) ";
}

} // namespace brelmont
