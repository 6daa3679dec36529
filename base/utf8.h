// UTF-8, the encoding of every text between the cores and the Qt layers: appending a code
// point, decoding one, checking a text. Pure C++, no Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brelmont::utf8 {

// Whether `b` continues a sequence (10xxxxxx) rather than beginning a character.
constexpr bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the sequence that the lead byte `b` begins (1 to 4), or 0 when `b` begins
// none (a continuation byte, or 0xF8 and above).
constexpr std::size_t SequenceLength(unsigned char b)
{
    return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
}

// Appends the bytes of the code point `c` (below 0x110000).
inline void Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct Decoded {
    char32_t value = 0;
    std::size_t length = 1; // bytes taken; 1 for a byte that begins no valid sequence
    bool valid = false;
};

// The character whose sequence begins at `i` (< s.size()). A byte that begins no complete
// sequence decodes as invalid, one byte long, its value the byte itself.
inline Decoded DecodeAt(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > s.size())
        return {lead, 1, false};
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(b))
            return {lead, 1, false};
        value = (value << 6) | (b & 0x3F);
    }
    return {value, length, true};
}

// Whether every byte of `s` belongs to a complete sequence.
inline bool IsValid(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        if (!d.valid)
            return false;
        i += d.length;
    }
    return true;
}

} // namespace brelmont::utf8
