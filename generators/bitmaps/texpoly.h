// The TexPoly command: a four-cornered textured polygon, each corner a point number of the
// object's point list and a texture point (u, v) in a 256 x 256 bitmap. Also the rules by
// which texture points are placed on and removed from the picture with the mouse.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brelmont {

struct TexPolyParams {
    std::string type = "a";                                   // taken as typed
    std::array<std::string, 4> points = {"0", "1", "2", "3"}; // point numbers, taken as typed
    // Texture coordinates of the four corners, as the fields hold them.
    std::array<std::string, 4> u = {"0", "0", "0", "0"};
    std::array<std::string, 4> v = {"0", "0", "0", "0"};
};

// The command as seven lines: a line of one blank, the head, four corner lines, the end.
std::vector<std::string> BuildTexPoly(const TexPolyParams& params);

// The whole bitmap as texture: (0, 0), (255, 0), (255, 255), (0, 255).
void SetWholeBitmap(TexPolyParams& params);

// The side of the square texture space; texture coordinates run from 0 to 255.
constexpr int kTextureSize = 256;

// A click position in picture pixels, or nothing when it lies outside the shown part of a
// picture of the given size (only its top-left 256 x 256 pixels are shown; without a picture,
// width and height 0, the whole square counts). The result is always within 0..255.
struct TexturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TexturePoint&, const TexturePoint&) = default;
};
std::optional<TexturePoint> TexturePointAt(int x, int y, int pictureWidth, int pictureHeight);

// The count of clicked points and the fourth-point flag. A left click counts up and places
// texture point 1, 2, 3 or 4 (clicks beyond the fourth change nothing); a right click takes
// back the last placed point.
class TexturePointPicker {
public:
    struct Change {
        int index = 0;       // 0..3: texture point 1..4
        bool placed = false; // placed at `at`, or removed (its fields become "0")
        TexturePoint at;
    };

    // Showing the dialog again: no point is placed.
    void reset();
    std::optional<Change> leftClick(TexturePoint at);
    std::optional<Change> rightClick();

    int count() const { return count_; }
    bool fourthPoint() const { return fourth_; }
    // The points placed now, for drawing their marks; absent ones are empty.
    std::array<std::optional<TexturePoint>, 4> placedPoints() const;

private:
    int count_ = 0;
    bool fourth_ = false;
    std::array<TexturePoint, 4> at_{};
};

} // namespace brelmont
