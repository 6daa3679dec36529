// Search and replace on any text: found ranges lie in the text, Replace All gives one edit
// that fits it, and the bitmap name of any line is read without a crash.
#include "editor/findreplace.h"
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
}
