// Line handling of texts held in memory: UTF-8 (or any 8-bit text) with LF line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brelmont {

// Every CR LF and every lone CR becomes LF.
std::string NormalizeLineEnds(std::string_view text);

// Lines of an LF text. A final line end closes the last line instead of starting an empty
// one, so "a\nb\n" and "a\nb" both give {"a", "b"}, and "" gives no line at all.
std::vector<std::string> SplitLines(std::string_view lfText);

// The lines again, each followed by LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The LFs of a text, sixteen bytes at a time where the processor can.
std::size_t CountLineFeeds(std::string_view text);

// Whether a CR of the text is not followed by LF (a line end of old Mac files).
bool HasLoneCarriageReturn(std::string_view text);

// Number (from 1) of the line that holds byte offset `offset` of an LF text.
std::size_t LineNumberAt(std::string_view lfText, std::size_t offset);

} // namespace brelmont
