/*
 * Turns a found bitmap name into LoadBitmap parameters and a replacement line, and makes sure that
 * an edited replacement ends in a line feed.
 */
#include "generators/bitmaps/replacebitmap.h"

namespace brelmont {

LoadBitmapParams WithFoundName(LoadBitmapParams params, const std::string& foundName)
{
    params.usedBitmap = foundName;
    params.variantBase = foundName;
    params.variantExtension = ".bmp";
    return params;
}

std::string FoundBitmapFile(const std::string& foundName)
{
    return foundName + ".bmp";
}

std::string SubstitutionLine(const LoadBitmapParams& params)
{
    // Taking the front is valid because BuildLoadBitmap returns exactly one line.
    return BuildLoadBitmap(params).front() + "\n";
}

std::string AsReplacementLine(std::string text)
{
    if (text.empty() || text.back() != '\n')
        text += '\n';
    return text;
}

} // namespace brelmont
