// Search and replace on any text: found ranges lie in the text, a match found upward is the
// one found downward from its start, Replace All gives one edit that fits it, the bitmap
// name of any line is read without a crash, and columns count as character by character.
#include "editor/findreplace.h"
#include "editor/textcolumns.h"
#include "fuzzinput.h"

using brelmont::fuzz::IsUtf8;

BRELMONT_FUZZ_TARGET(SearchAndReplace)
{
    using namespace brelmont;
    SearchOptions options;
    options.matchCase = in.flag();
    options.wholeWord = in.flag();
    const bool wholeLines = in.flag();
    const std::string needle = in.text(8);
    const std::string replacement = in.text(16);
    const std::string text = in.text(2048);
    const std::size_t from = text.empty() ? 0 : in.u32() % (text.size() + 1);
    if (auto found = FindForward(text, from, needle, options))
        BRELMONT_FUZZ_CHECK(found->begin >= from && found->begin < found->end && found->end <= text.size(),
                            "a match outside the text");
    const TextRange line = WholeLineAt(text, from);
    BRELMONT_FUZZ_CHECK(line.begin <= from && line.end <= text.size() && line.begin <= line.end, "line range");
    if (auto edit = ReplaceAllFrom(text, from, needle, replacement, options, wholeLines)) {
        BRELMONT_FUZZ_CHECK(edit->range.begin <= edit->range.end && edit->range.end <= text.size(), "edit range");
        BRELMONT_FUZZ_CHECK(edit->count > 0, "an edit without a replacement");
        BRELMONT_FUZZ_CHECK(edit->caret <= text.size() - (edit->range.end - edit->range.begin) + edit->text.size(),
                            "caret beyond the new text");
        BRELMONT_FUZZ_CHECK(IsUtf8(edit->text), "the replacement cut a character");
    }
    if (auto name = BitmapNameFromLine(in.text(128)))
        BRELMONT_FUZZ_CHECK(IsUtf8(*name), "bitmap name cut a character");
    if (auto above = FindBackward(text, from, needle, options)) {
        BRELMONT_FUZZ_CHECK(above->begin < above->end && above->end <= from, "a match upward beyond the start");
        BRELMONT_FUZZ_CHECK(FindForward(text, above->begin, needle, options) == above,
                            "upward and downward disagree on a match");
    }
    for (int tabWidth : {1, 8}) {
        std::size_t expected = 0;
        for (unsigned char b : text)
            if (b == '\t')
                expected = (expected / tabWidth + 1) * tabWidth;
            else if ((b & 0xC0) != 0x80)
                ++expected;
        BRELMONT_FUZZ_CHECK(ColumnAfter(text, tabWidth) == expected, "column count");
    }
}
