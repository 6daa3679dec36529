// The novelty page of the quick shapes: a box built from four humorously named fields, written
// into the source framed by a block of self-mocking comment lines.
#pragma once

#include "shapes/quickshapes.h"

#include <string>
#include <string_view>
#include <vector>

namespace brelmont {

// The four fields of the page.
struct GirlParams {
    int bosom = 0;
    int waist = 0;
    int upperTight = 0;
    int refPoint = 0;
};

// The box "3DGirl" with the texture "nakedwoman.bmp": half of the first two values as its
// half-width and half-depth, the last two as its bottom and top.
BoxParams GirlBox(const GirlParams& p);
std::vector<std::string> BuildGirl(const GirlParams& p);

// The 56 comment lines written before and after the object.
std::vector<std::string> NoveltyCommentBlock();

// What a change of the "Intellect" field does.
enum class QuotientCheck {
    Ignore,  // empty text: nothing happens
    NiceTry, // a lone "-": the "Nice try!" message, and nothing else
    TooHigh, // above 50: the stack overflow message, then the field becomes "33"
    Accept,  // anything else that is an integer
};
// Throws ConversionError for a text that is no integer.
QuotientCheck CheckQuotient(std::string_view text);

} // namespace brelmont
