// Substituting an old-style Bitmap command: the LoadBitmap line offered for a found bitmap
// name, and the texts that replace the found line.
#pragma once

#include "generators/bitmaps/loadbitmap.h"

#include <string>

namespace brelmont {

// The LoadBitmap parameters for a found name ("stone"): the used bitmap is the name alone,
// the variants are the name with their suffix and ".bmp".
LoadBitmapParams WithFoundName(LoadBitmapParams params, const std::string& foundName);

// The file the command loads for a found name: "stone.bmp".
std::string FoundBitmapFile(const std::string& foundName);

// The offered replacement: the LoadBitmap line followed by one line feed.
std::string SubstitutionLine(const LoadBitmapParams& params);

// A text that is to replace one found line (its line break included), ending in a line
// feed so that the next line is not joined on: a hand-edited text that lost its final
// line feed gets it back; anything else is taken unchanged.
std::string AsReplacementLine(std::string text);

} // namespace brelmont
