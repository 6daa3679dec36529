#include "generators/library/objectcatalogue.h"

#include "base/utf8.h"

#include <algorithm>
#include <vector>

namespace brelmont {

namespace {

// Byte offsets at which the characters of a UTF-8 text begin, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!utf8::IsContinuation(static_cast<unsigned char>(text[i])))
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// Characters [first, first + count) of a text whose character starts are `starts`.
std::string Characters(std::string_view text, const std::vector<std::size_t>& starts, std::size_t first,
                       std::size_t count)
{
    const std::size_t chars = starts.size() - 1;
    if (first >= chars)
        return {};
    const std::size_t last = std::min(chars, first + count);
    return std::string(text.substr(starts[first], starts[last] - starts[first]));
}

bool IsLeadingBlank(char c)
{
    // A selection dragged from the end of the line before starts with its line break.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string CatalogueLine(const ObjectId& id, const std::string& name)
{
    return " " + id[0] + " " + id[1] + " " + id[2] + " " + id[3] + " name: " + name;
}

CatalogueSelection ExtractCatalogueSelection(std::string_view selected)
{
    std::size_t begin = 0;
    while (begin < selected.size() && IsLeadingBlank(selected[begin]))
        ++begin;
    std::string_view rest = selected.substr(begin);
    const std::vector<std::size_t> starts = CharacterStarts(rest);

    CatalogueSelection out;
    out.extracted = Characters(rest, starts, 0, 36);
    const std::vector<std::size_t> cut = CharacterStarts(out.extracted);
    constexpr std::size_t kPartStarts[4] = {0, 9, 18, 27};
    for (std::size_t k = 0; k < 4; ++k)
        out.id[k] = Characters(out.extracted, cut, kPartStarts[k], 8);
    return out;
}

} // namespace brelmont
