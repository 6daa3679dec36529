// Searching and replacing in the source text: the plain-text rules behind the find and
// replace dialogs and the bitmap-line search. The text is the editor's UTF-8 buffer;
// positions are byte offsets into it, as the editor counts them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brelmont {

struct SearchOptions {
    // Off: letters match whatever their case (the letters of Windows-1252 text, accented
    // ones included).
    bool matchCase = false;
    // On: a match must not have a word character directly before or after it. Word
    // characters are letters, digits and "_".
    bool wholeWord = false;
};

struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const TextRange&) const = default;
};

// The first match of `needle` that begins at or after `from`, searching forward to the end
// of the text (no wrap-around). An empty needle matches nothing.
std::optional<TextRange> FindForward(std::string_view text, std::size_t from, std::string_view needle,
                                     SearchOptions options);

// The last match of `needle` that ends at or before `until`, searching backward to the start
// of the text (no wrap-around): what "Find previous" selects from the start of a selection.
std::optional<TextRange> FindBackward(std::string_view text, std::size_t until, std::string_view needle,
                                      SearchOptions options);

// The whole line that holds `position`: from its first character to the first character
// of the next line, so that it includes the line break; the last line ends at the end.
TextRange WholeLineAt(std::string_view text, std::size_t position);

// Replace All as one edit: [range.begin, range.end) of the text is to be replaced by
// `text`. `caret` is the offset in the new text just after the last replacement.
struct ReplaceAllEdit {
    TextRange range;
    std::string text;
    std::size_t count = 0;
    std::size_t caret = 0;
};

// Replaces every match from `from` to the end, each search going on after the text just
// put in (so a replacement is never searched again). With `wholeLines` every match's whole
// line is replaced, and a line holding several matches is replaced once. Nothing when
// there is no match.
std::optional<ReplaceAllEdit> ReplaceAllFrom(std::string_view text, std::size_t from, std::string_view needle,
                                             std::string_view replacement, SearchOptions options,
                                             bool wholeLines = false);

// The bitmap name of a found line with an old-style Bitmap command, or nothing when the
// line holds no ".". Leading blanks and control characters (codes up to 32) are skipped;
// the name is what lies between the first blank and the first "." after it: the whole
// text before the first "." when there is no blank, empty when the "." comes first.
// "   Bitmap( house.r8 0 0 0 0 )" gives "house".
std::optional<std::string> BitmapNameFromLine(std::string_view line);

} // namespace brelmont
