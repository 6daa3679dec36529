/*
 * Builds the text of one LoadBitmap command from a parameter struct and offers the class,
 * transparency, colour and path helpers that supply its values. One table of four variants drives
 * the letters in the command, the flags text and the variant file names, so the three keep the
 * same order. BuildLoadBitmap extends the result of LoadBitmapCommand with a comment part; nothing
 * here holds state beyond constant tables.
 */
#include "generators/bitmaps/loadbitmap.h"

#include <array>

namespace brelmont {
namespace {

// The pointer to member lets one loop test a different check flag of the parameters for each row.
struct VariantRow {
    bool LoadBitmapParams::*checked;
    const char* letter;
    const char* flags;
    const char* suffix;
};

// Night, winter, autumn, spring: the order of the letters and of the names.
// The spring flags text begins with a blank, as the program has always shown it.
constexpr std::array<VariantRow, 4> kVariants{{
    {&LoadBitmapParams::night, "L", "_LM.bmp, ", "_LM"},
    {&LoadBitmapParams::winter, "W", "_WI.bmp, ", "_WI"},
    {&LoadBitmapParams::autumn, "F", "_FA.bmp, ", "_FA"},
    {&LoadBitmapParams::spring, "S", " _SP.bmp, ", "_SP"},
}};

std::string VariantName(const LoadBitmapParams& p, const VariantRow& row)
{
    // With base "stone" and extension ".bmp" the winter row gives "stone_WI.bmp" when checked and
    // an empty text otherwise.
    if (!(p.*row.checked))
        return {};
    return p.variantBase + row.suffix + p.variantExtension;
}

} // namespace

std::string LoadBitmapCommand(const LoadBitmapParams& p)
{
    std::string line = "LoadBitmap( 0 ";
    // The letters run straight into the class number: autumn and spring with class 6 give "FS6",
    // no variant gives "6".
    for (const VariantRow& row : kVariants)
        if (p.*row.checked)
            line += row.letter;
    line += p.classNumber;
    line += " " + p.transparency;
    line += " 0x" + p.red + " 0x" + p.green + " 0x" + p.blue;
    line += " " + p.bitmap;
    line += " )";
    return line;
}

std::vector<std::string> BuildLoadBitmap(const LoadBitmapParams& p)
{
    std::string line = LoadBitmapCommand(p);
    line += " ; used bitmap: " + p.usedBitmap;
    line += " additional bitmaps: ";
    for (std::size_t i = 0; i < kVariants.size(); ++i) {
        // Blanks depend on the position, not on the name, so four unchecked variants still add
        // three blanks.
        if (i > 0)
            line += ' ';
        line += VariantName(p, kVariants[i]);
    }
    return {line};
}

const std::vector<std::string>& LoadBitmapClassNames()
{
    static const std::vector<std::string> names{"aircraft", "unknown", "water", "sky", "ground", "building", ""};
    return names;
}

std::optional<std::string> LoadBitmapClassNumber(const std::string& className)
{
    // Two names share the number 6, so a number cannot be turned back into one name.
    static const std::array<std::pair<const char*, const char*>, 6> table{{
        {"aircraft", "1"},
        {"unknown", "2"},
        {"water", "3"},
        {"sky", "4"},
        {"ground", "6"},
        {"building", "6"},
    }};
    for (const auto& [name, number] : table)
        if (className == name)
            return std::string(number);
    return std::nullopt;
}

const std::vector<std::string>& LoadBitmapTransparencies()
{
    static const std::vector<std::string> list{"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7",
                                               "E8", "EA", "EB", "EC", "ED", "EE", "EF"};
    return list;
}

std::string LoadBitmapFlags(const LoadBitmapParams& p)
{
    std::string flags;
    for (const VariantRow& row : kVariants)
        if (p.*row.checked)
            flags += row.flags;
    return flags;
}

std::string LoadBitmapHexComponent(int component)
{
    static const char digits[] = "0123456789ABCDEF";
    // Only the low eight bits count, which keeps both digit indexes within 0 to 15: 200 splits
    // into 12 and 8 and gives "C8", while 256 gives "00".
    const unsigned value = static_cast<unsigned>(component) & 0xFFu;
    return {digits[value >> 4], digits[value & 0xFu]};
}

LoadedBitmapNames SplitBitmapPath(const std::string& path)
{
    LoadedBitmapNames names;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        names.fileName = path;
    } else {
        // A file in the root keeps "/" as its folder, the only folder that ends in one.
        names.folder = slash == 0 ? std::string("/") : path.substr(0, slash);
        names.fileName = path.substr(slash + 1);
    }
    // Searching the file name alone keeps a dot in a folder out of it: "a.b/stone" has no
    // extension, and "stone.old.bmp" splits into "stone.old" and ".bmp".
    const std::size_t dot = names.fileName.rfind('.');
    if (dot == std::string::npos) {
        names.baseName = names.fileName;
    } else {
        names.baseName = names.fileName.substr(0, dot);
        names.extension = names.fileName.substr(dot);
    }
    return names;
}

} // namespace brelmont
