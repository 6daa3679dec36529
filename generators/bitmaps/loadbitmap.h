// The SCASM LoadBitmap command as the program writes it: one line that loads a texture
// with its class, transparency, fallback colour and up to four seasonal/night variants.
// Used by the LoadBitmap dialog, the bitmap command substitution and the quick shapes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brelmont {

struct LoadBitmapParams {
    // Variants, in the order the command lists them: night (L), winter (W),
    // autumn (F), spring (S).
    bool night = false;
    bool winter = false;
    bool autumn = false;
    bool spring = false;
    std::string classNumber;         // "1" … "6", see LoadBitmapClassNumber
    std::string transparency = "EF"; // taken as typed
    // Fallback colour components, each as written after "0x" (normally two upper-case
    // hexadecimal digits; an empty text gives a bare "0x").
    std::string red;
    std::string green;
    std::string blue;
    std::string bitmap = "bitmap.bmp"; // the file the command loads
    std::string usedBitmap;            // the name in the comment "used bitmap: "
    // A variant's name is variantBase + its suffix ("_LM" …) + variantExtension.
    std::string variantBase;
    std::string variantExtension;
};

// The command alone, up to and including its closing bracket:
// "LoadBitmap( 0 LW3 E8 0xFF 0x80 0x00 stone.bmp )".
std::string LoadBitmapCommand(const LoadBitmapParams& params);

// The whole line: the command, then the comment naming the used bitmap and the
// variants' file names (an unchecked variant leaves its name empty, its blank stays).
// Always exactly one line.
std::vector<std::string> BuildLoadBitmap(const LoadBitmapParams& params);

// The class names the class list offers, in list order (the last one is empty).
const std::vector<std::string>& LoadBitmapClassNames();

// The class number of a class name, compared exactly and case-sensitively; nothing
// for a name the table lacks (the caller then keeps the number it had).
std::optional<std::string> LoadBitmapClassNumber(const std::string& className);

// The transparency list: "E0" to "EF" without "E9".
const std::vector<std::string>& LoadBitmapTransparencies();

// The flags texts of the checked variants joined without separator, for the
// "flags =" display: "_LM.bmp,  _SP.bmp, " for night and spring.
std::string LoadBitmapFlags(const LoadBitmapParams& params);

// A component 0…255 of a colour as two upper-case hexadecimal digits ("00" … "FF").
std::string LoadBitmapHexComponent(int component);

// The names a picture file gives the LoadBitmap dialog.
struct LoadedBitmapNames {
    std::string folder;    // the path before the file name, no trailing separator ("/" for the root)
    std::string fileName;  // without folder: "stone.bmp"
    std::string baseName;  // without folder and extension: "stone"
    std::string extension; // from the file name's last ".": ".bmp"; empty without "."
};

// Splits a path at its last "/" and the file name at its last ".". A backslash is an
// ordinary character of a file name here.
LoadedBitmapNames SplitBitmapPath(const std::string& path);

} // namespace brelmont
