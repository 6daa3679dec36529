// Columns as the user counts them in a text pane: from 0, each character one column, a tab
// reaching to the next multiple of the tab width. Pure C++, for the status line's caret
// column, which must not cost a key on a line of many megabytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace brelmont {

// The column just after `lineStart`: the UTF-8 text of a line from its first character up
// to a position in it. Counts as the editor pane does; a tab width below 1 counts as 1.
std::size_t ColumnAfter(std::string_view lineStart, int tabWidth);

} // namespace brelmont
