/*
 * Links the caret's place in a typed command to the parameter to highlight in its call tip.
 * ParameterAt counts the parameters up to the caret, and ParameterSpan turns such an index into a
 * byte range of the tip. Both split their text with Tokens, so typed text and form follow the same
 * rules. The -1 for a closed list gives the empty range {0, 0}.
 */
#include "editor/calltip.h"

#include <vector>

namespace brelmont::scasm {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The parameters of `text` as byte ranges; `closed` is set when a ")" outside any string or
// bracket ends the list, and the ranges stop there.
std::vector<std::pair<std::size_t, std::size_t>> Tokens(std::string_view text, bool* closed = nullptr)
{
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    std::size_t i = 0;
    if (closed)
        *closed = false;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == ')') {
            if (closed)
                *closed = true;
            break;
        }
        const std::size_t start = i;
        int depth = 0;
        bool inString = false;
        // Stops on the blank or ")" without consuming it, so the outer loop sees the ")" and ends
        // the list. An unclosed string or bracket runs to the end of the text as one parameter.
        while (i < text.size()) {
            const char c = text[i];
            if (inString) {
                inString = c != '"';
            } else if (c == '"') {
                inString = true;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                // A stray "]" must not take the depth below 0, or later blanks would no longer
                // separate.
                depth = depth > 0 ? depth - 1 : 0;
            } else if (depth == 0 && (IsBlank(c) || c == ')')) {
                break;
            }
            ++i;
        }
        tokens.emplace_back(start, i);
    }
    return tokens;
}

} // namespace

int ParameterAt(std::string_view typed)
{
    bool closed = false;
    const auto tokens = Tokens(typed, &closed);
    if (closed)
        return -1;
    if (tokens.empty())
        return 0;
    // Still inside the last parameter, or after a blank that begins the next.
    const bool inLast = tokens.back().second == typed.size();
    // "5 N51" ends inside its second token and gives 1; "5 " has one token and a blank after it,
    // which also gives 1.
    return static_cast<int>(tokens.size()) - (inLast ? 1 : 0);
}

std::pair<std::size_t, std::size_t> ParameterSpan(std::string_view tip, int index)
{
    const std::string_view form = tip.substr(0, tip.find('\n'));
    const std::size_t open = form.find('(');
    if (open == std::string_view::npos || index < 0)
        return {0, 0};
    const std::string_view list = form.substr(open + 1);
    const auto tokens = Tokens(list);
    if (tokens.empty())
        return {0, 0};
    std::size_t k = static_cast<std::size_t>(index);
    if (k >= tokens.size()) {
        const auto& last = tokens.back();
        if (list.substr(last.first, last.second - last.first) != "...")
            return {0, 0};
        k = tokens.size() - 1;
    }
    // Token offsets count from after the "(". In "LatRange( BottomLat TopLat )" it stands at 8, so
    // index 1, at 11 to 17 in the list, becomes {20, 26}.
    return {open + 1 + tokens[k].first, open + 1 + tokens[k].second};
}

} // namespace brelmont::scasm
