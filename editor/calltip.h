// The call tip's parameter: which parameter of a command the caret stands in, and where
// that parameter is written in the command's form ("LatRange( BottomLat TopLat )"), so the
// tip can show it highlighted. Pure C++, bytes in, no Qt.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace brelmont::scasm {

// The parameter (0 for the first) that the caret is in, given `typed`, the text from just
// after the "(" to the caret. Parameters are separated by blanks (tabs and line breaks
// too); a "…" string, a bracketed expression "[ … ]" (nested, also as "name[ … ]") and any
// other run of non-blanks is one parameter. After a blank the caret begins the next one.
// -1 when the list was closed by ")" before the caret.
int ParameterAt(std::string_view typed);

// Where parameter `index` stands in the first form of `tip` (its text up to the first line
// break): the byte range [first, second) of that parameter, "[E= alt]" counting as one. A
// list ending in "..." repeats: an index past its end marks the "...". {0, 0} when the form
// has no such parameter.
std::pair<std::size_t, std::size_t> ParameterSpan(std::string_view tip, int index);

} // namespace brelmont::scasm
