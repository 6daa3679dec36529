/*
 * Writes the source lines of simple textured boxes. The cube, plate, block and platform functions
 * each reduce their own parameters to a BoxParams, whose sizes are already text, and
 * BuildBoxTemplate turns that into the point list, the texture line and six faces. The platform
 * also gets the hardened surface lines, made from the same box so that both share one footprint.
 */
#include "shapes/quickshapes.h"

#include "generators/bitmaps/loadbitmap.h"
#include "generators/common/numberforms.h"

namespace brelmont {
namespace {

// One face: the head, four vertex lines with the texture corners (0, 0), (255, 0), (255, 255),
// (0, 255), the end and an empty line. `tail` lengthens the three lines after the first.
void AddFace(std::vector<std::string>& lines, const char* name, const char* p0, const char* p1, const char* p2,
             const char* p3, const std::string& tail = "")
{
    lines.push_back("TexPoly( a");
    lines.push_back(std::string(p0) + "   0     0  ;   " + name);
    lines.push_back(std::string(p1) + "   255   0   " + tail);
    lines.push_back(std::string(p2) + "   255   255 " + tail);
    lines.push_back(std::string(p3) + "   0     255 " + tail);
    lines.push_back(")");
    lines.push_back("");
}

// The box is centred, so half sizes are stored. The division drops a remainder: a width of 25
// gives 12, a box 24 wide.
BoxParams Box(int width, int depth, std::string bottom, std::string top, const std::string& texture, const char* label)
{
    return {FormatInt(width / 2), FormatInt(depth / 2), std::move(bottom), std::move(top), texture, label};
}

// Bottom and top of a box of the given height whose reference point lies Z above its bottom.
std::string Bottom(int refPointZ)
{
    // Zero is handled apart so that it isn't written as "-0". A height of 30 with the reference
    // point at 10 gives a bottom of -10 and, from Top, a top of 20.
    return refPointZ == 0 ? "0" : "-" + FormatInt(refPointZ);
}
std::string Top(int height, int refPointZ)
{
    // Widened before subtracting, so the difference can't overflow an int.
    return FormatInt(refPointZ == 0 ? height : static_cast<long long>(height) - refPointZ);
}

} // namespace

std::string BoxLoadBitmapLine(const std::string& texture)
{
    LoadBitmapParams p;
    p.classNumber = "6";
    p.transparency = "EF";
    p.red = "FF";
    p.green = "FF";
    p.blue = "00";
    p.bitmap = texture;
    return LoadBitmapCommand(p) + " ;";
}

// The faces below name the points by their place in this list, 0 to 7, so moving a point line
// means renumbering the faces. The minus signs are put in front of the half sizes as text, so
// these must not carry a sign of their own.
std::vector<std::string> BuildBoxTemplate(const BoxParams& b)
{
    const std::string& w = b.halfWidth;
    const std::string& d = b.halfDepth;
    std::vector<std::string> lines = {
        ":" + b.label,
        "",
        "Points( 0",
        " " + w + " " + b.bottom + " -" + d + "; 0 right bottom front",
        "-" + w + " " + b.bottom + " -" + d + "; 1 left  bottom front",
        "-" + w + " " + b.top + " -" + d + "; 2 left  top    front",
        " " + w + " " + b.top + " -" + d + "; 3 right top    front",
        "-" + w + " " + b.bottom + "  " + d + "; 4 left  bottom back",
        "-" + w + " " + b.top + "  " + d + "; 5 left  top    back",
        " " + w + " " + b.bottom + "  " + d + "; 6 right bottom back",
        " " + w + " " + b.top + "  " + d + "; 7 right top    back",
        ") ; End of pointlist",
        "",
        BoxLoadBitmapLine(b.texture),
        "",
        "",
    };
    // Every face is seen from outside with the same turning sense.
    AddFace(lines, "front", "0", "1", "2", "3");
    // Two faces that meet run along their common edge in opposite directions: front goes from 1 to
    // 2, left from 2 back to 1. Keep this when changing an order, or a face turns its back to the
    // outside.
    AddFace(lines, "left", "1", "4", "5", "2");
    AddFace(lines, "top", "3", "2", "5", "7");
    AddFace(lines, "back", "4", "6", "7", "5");
    AddFace(lines, "right", "6", "0", "3", "7");
    AddFace(lines, "bottom", "1", "0", "6", "4", " ");
    lines.push_back("");
    lines.push_back("Return ; End of " + b.label);
    return lines;
}

// Uses just the half sizes of the box; the corners run right front, left front, left back, right
// back. The %n are written out literally, as macro parameters of the generated source.
std::vector<std::string> BuildHardenedSurface(const BoxParams& b)
{
    const std::string& w = b.halfWidth;
    const std::string& d = b.halfDepth;
    const std::string indent(23, ' ');
    return {
        "",
        "; <--- move everything below this point! It has to be inserted below the EndA instruction!",
        "",
        ";   Hardened surface",
        "",
        "Area16( %6 %7 %8 %9 ); Take the values form the user params 0, 1, 2, 3 ",
        "",
        "; 0 = TopLat , 1 = BottomLat, 2 = RightLong, 3 = LeftLong ",
        "",
        "RefPoint( 2 : %4 %1 %2 v1 = %10 E= 0 )",
        "",
        "SenseBorder( :  " + w + "   -" + d,
        indent + "-" + w + "   -" + d,
        indent + "-" + w + "    " + d,
        indent + " " + w + "    " + d + "     )",
        "",
        "SetElevation( %11 )",
        "",
        "End16 ;   End of hardened surface",
    };
}

BoxParams CubeBox(const CubeParams& p)
{
    // One size serves as width, depth and height: size 10 with the reference point at 4 gives half
    // sizes of 5, a bottom of -4 and a top of 6.
    return Box(p.size, p.size, Bottom(p.refPointZ), Top(p.size, p.refPointZ), p.texture, "cube1");
}

BoxParams PlateBox(const PlateParams& p)
{
    return Box(p.width, p.depth, "0", FormatInt(p.height), p.texture, "plate1");
}

BoxParams BlockBox(const BlockParams& p)
{
    return Box(p.width, p.depth, Bottom(p.refPointZ), Top(p.height, p.refPointZ), p.texture, "block1");
}

BoxParams PlatformBox(const PlatformParams& p)
{
    // A platform has no height of its own: it reaches from 0 to 1.
    return Box(p.width, p.depth, "0", "1", p.texture, "platform1");
}

std::vector<std::string> BuildCube(const CubeParams& p)
{
    return BuildBoxTemplate(CubeBox(p));
}

std::vector<std::string> BuildPlate(const PlateParams& p)
{
    return BuildBoxTemplate(PlateBox(p));
}

std::vector<std::string> BuildBlock(const BlockParams& p)
{
    return BuildBoxTemplate(BlockBox(p));
}

std::vector<std::string> BuildPlatform(const PlatformParams& p)
{
    BoxParams box = PlatformBox(p);
    std::vector<std::string> lines = BuildBoxTemplate(box);
    std::vector<std::string> surface = BuildHardenedSurface(box);
    // The surface comes after the box's closing Return line; its own first lines tell the user to
    // move it below the EndA instruction.
    lines.insert(lines.end(), surface.begin(), surface.end());
    return lines;
}

} // namespace brelmont
