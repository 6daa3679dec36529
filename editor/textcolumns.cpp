#include "editor/textcolumns.h"

#include "base/utf8.h"

#include <cstdint>
#include <cstring>

namespace brelmont {
namespace {

// The characters of UTF-8 text: its bytes less its continuation bytes (10xxxxxx), counted
// eight bytes at a time.
std::size_t CharactersIn(const char* text, std::size_t size)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kLowHalves = 0x00FF00FF00FF00FFULL;
    std::size_t continuations = 0;
    std::size_t i = 0;
    while (i + 8 <= size) {
        // Per byte: the continuation bytes seen at its place, at most 255 before it is added up.
        std::uint64_t perByte = 0;
        for (int words = 0; words < 255 && i + 8 <= size; ++words, i += 8) {
            std::uint64_t x;
            std::memcpy(&x, text + i, 8);
            perByte += (x & (~x << 1) & kHighBits) >> 7; // top bit set, the next one clear
        }
        // Summed in 16-bit lanes (each at most 510), then across them.
        const std::uint64_t lanes = (perByte & kLowHalves) + ((perByte >> 8) & kLowHalves);
        continuations += static_cast<std::size_t>((lanes * 0x0001000100010001ULL) >> 48);
    }
    for (; i < size; ++i)
        continuations += utf8::IsContinuation(static_cast<unsigned char>(text[i]));
    return size - continuations;
}

} // namespace

std::size_t ColumnAfter(std::string_view lineStart, int tabWidth)
{
    const auto width = static_cast<std::size_t>(tabWidth < 1 ? 1 : tabWidth);
    std::size_t column = 0;
    std::size_t i = 0;
    while (i < lineStart.size()) {
        const void* tab = std::memchr(lineStart.data() + i, '\t', lineStart.size() - i);
        const std::size_t end =
            tab ? static_cast<std::size_t>(static_cast<const char*>(tab) - lineStart.data()) : lineStart.size();
        column += CharactersIn(lineStart.data() + i, end - i);
        if (!tab)
            break;
        column = (column / width + 1) * width;
        i = end + 1;
    }
    return column;
}

} // namespace brelmont
