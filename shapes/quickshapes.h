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

// The default textures of the pages.
inline const char* const kCubeTexture = "cube1.bmp";
inline const char* const kStandardTexture = "standard.bmp";

// What each page reads from its controls. Sizes are whole numbers; half values are
// whole-number halves (7 gives 3), a RefPoint Z other than 0 lowers the box by that much.
struct CubeParams {
    int size = 0;
    int refPointZ = 0;
    std::string texture = kCubeTexture;
};
struct PlateParams {
    int height = 0;
    int width = 0;
    int depth = 0;
    std::string texture = kStandardTexture;
};
struct BlockParams {
    int height = 0;
    int width = 0;
    int depth = 0;
    int refPointZ = 0;
    std::string texture = kStandardTexture;
};
struct PlatformParams {
    int width = 0;
    int depth = 0;
    std::string texture = kStandardTexture;
};

// The pages' boxes.
BoxParams CubeBox(const CubeParams& p);
BoxParams PlateBox(const PlateParams& p);
BoxParams BlockBox(const BlockParams& p);
BoxParams PlatformBox(const PlatformParams& p);

// The full text of each page.
std::vector<std::string> BuildCube(const CubeParams& p);
std::vector<std::string> BuildPlate(const PlateParams& p);
std::vector<std::string> BuildBlock(const BlockParams& p);
std::vector<std::string> BuildPlatform(const PlatformParams& p);

} // namespace brelmont
