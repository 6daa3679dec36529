// Quick shapes: complete textured box objects in one step. Every shape is the same box
// template (a labelled subroutine with an 8-point list, a fixed LoadBitmap line and six
// TexPoly faces); the pages differ only in how they derive the box from their sizes.
#pragma once

#include <string>
#include <vector>

namespace brelmont {

// The box as texts: half-width W, half-depth D, bottom Y0, top Y1, texture T, label N.
struct BoxParams {
    std::string halfWidth;
    std::string halfDepth;
    std::string bottom;
    std::string top;
    std::string texture;
    std::string label;
};

// The box template.
std::vector<std::string> BuildBoxTemplate(const BoxParams& box);

// The fixed LoadBitmap line of a box: class 6, attribute EF, fallback colour FF FF 00, no
// variants, no comment.
std::string BoxLoadBitmapLine(const std::string& texture);

// The hardened-surface block that the platform adds after the box.
std::vector<std::string> BuildHardenedSurface(const BoxParams& box);

// The pages' boxes. Sizes are whole numbers; half values are whole-number halves (7 gives 3),
// a RefPoint Z other than 0 lowers the box by that much.
BoxParams CubeBox(int size, int refPointZ, const std::string& texture);
BoxParams PlateBox(int height, int width, int depth, const std::string& texture);
BoxParams BlockBox(int height, int width, int depth, int refPointZ, const std::string& texture);
BoxParams PlatformBox(int width, int depth, const std::string& texture);

// The full text of each page.
std::vector<std::string> BuildCube(int size, int refPointZ, const std::string& texture);
std::vector<std::string> BuildPlate(int height, int width, int depth, const std::string& texture);
std::vector<std::string> BuildBlock(int height, int width, int depth, int refPointZ, const std::string& texture);
std::vector<std::string> BuildPlatform(int width, int depth, const std::string& texture);

// The default textures of the pages.
inline const char* const kCubeTexture = "cube1.bmp";
inline const char* const kStandardTexture = "standard.bmp";

} // namespace brelmont
