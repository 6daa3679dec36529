/*
 * Turns the dialog's field texts into the lines of a TexPoly command and decides what mouse clicks
 * do to the four texture points. Clicks first pass TexturePointAt, which refuses positions outside
 * the shown picture; the picker then reports which point changed, so that the caller can update
 * its fields. The picker's state is a click count, which may exceed four, and a separate flag for
 * the fourth point.
 */
#include "generators/bitmaps/texpoly.h"

#include <algorithm>

namespace brelmont {

std::vector<std::string> BuildTexPoly(const TexPolyParams& p)
{
    std::vector<std::string> lines = {" ", "TexPoly( " + p.type};
    // The point number is written twice, at the start and in the trailing remark. Point "12" with
    // u "10" and v "20" gives "12   10   20  ; point 12".
    for (std::size_t i = 0; i < 4; ++i)
        lines.push_back(p.points[i] + "   " + p.u[i] + "   " + p.v[i] + "  ; point " + p.points[i]);
    lines.push_back(" )  ; End of TexPoly ");
    return lines;
}

void SetWholeBitmap(TexPolyParams& p)
{
    p.u = {"0", "255", "255", "0"};
    p.v = {"0", "0", "255", "255"};
}

std::optional<TexturePoint> TexturePointAt(int x, int y, int pictureWidth, int pictureHeight)
{
    // A size of 0 stands for no picture and opens the full 256. Otherwise the smaller value wins:
    // 64 stays 64, 512 becomes 256.
    const int width = pictureWidth > 0 ? std::min(pictureWidth, kTextureSize) : kTextureSize;
    const int height = pictureHeight > 0 ? std::min(pictureHeight, kTextureSize) : kTextureSize;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return std::nullopt;
    return TexturePoint{x, y};
}

void TexturePointPicker::reset()
{
    // The positions in at_ may stay, because placedPoints reads them only as far as count_ and
    // fourth_ allow.
    count_ = 0;
    fourth_ = false;
}

std::optional<TexturePointPicker::Change> TexturePointPicker::leftClick(TexturePoint at)
{
    ++count_;
    if (count_ > 3)
        fourth_ = true;
    int index = -1;
    if (count_ >= 1 && count_ <= 3)
        index = count_ - 1;
    else if (count_ == 4 && fourth_)
        index = 3;
    if (index < 0)
        return std::nullopt; // beyond the fourth click: only counted
    at_[static_cast<std::size_t>(index)] = at;
    return Change{index, true, at};
}

std::optional<TexturePointPicker::Change> TexturePointPicker::rightClick()
{
    int index = -1;
    if (count_ == 1 || count_ == 2 || count_ == 3) {
        index = count_ - 1;
        --count_;
    } else if (count_ > 3 && !fourth_) {
        index = 3;
        --count_;
    } else if (count_ > 3) {
        index = 3;
        // The count is set, not lowered by one, so surplus clicks vanish together with the fourth
        // point: 6 becomes 3.
        count_ = 3;
        fourth_ = false;
    }
    if (index < 0)
        return std::nullopt; // nothing placed
    return Change{index, false, {}};
}

std::array<std::optional<TexturePoint>, 4> TexturePointPicker::placedPoints() const
{
    std::array<std::optional<TexturePoint>, 4> placed;
    // The count can be larger than the array, hence the cap at 3; the fourth point depends on its
    // flag alone.
    for (int i = 0; i < std::min(count_, 3); ++i)
        placed[static_cast<std::size_t>(i)] = at_[static_cast<std::size_t>(i)];
    if (fourth_)
        placed[3] = at_[3];
    return placed;
}

} // namespace brelmont
