#include "base/codepage.h"

#include "base/errors.h"
#include "base/lines.h"
#include "base/utf8.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace brelmont {
namespace {

// Code points of the bytes 0x80 .. 0x9F; the unassigned five map to themselves.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int ToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Length of the leading run of plain ASCII without `stop`: the bytes that pass unchanged.
// Eight bytes at a time while neither a high bit nor `stop` is among them.
std::size_t PlainRun(const char* p, std::size_t n, char stop)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh8 = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(stop));
        if (((w | ((x - kOnes) & ~x)) & kHigh8) != 0)
            break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80 && p[i] != stop)
        ++i;
    return i;
}

} // namespace

bool EncodeCp1252(std::string_view s, std::string& out, std::size_t& badOffset)
{
    out.clear();
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const utf8::Decoded c = utf8::DecodeAt(s, i);
        int mapped = c.valid ? ToCp1252(c.value) : -1;
        if (mapped < 0) {
            badOffset = i;
            return false;
        }
        out += static_cast<char>(mapped);
        i += c.length;
    }
    return true;
}

std::string DecodeTextFile(std::string_view bytes)
{
    // One pass that decodes and turns CR LF and lone CR into LF, so a large file is held
    // only twice at the peak: as read and as decoded.
    const std::size_t n = bytes.size();
    const char* data = bytes.data();
    std::string out;
    out.reserve(n + n / 8);
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = PlainRun(data + i, n - i, '\r');
        out.append(data + i, run);
        i += run;
        if (i == n)
            break;
        unsigned char b = static_cast<unsigned char>(data[i++]);
        if (b == '\r') {
            out += '\n';
            if (i < n && data[i] == '\n')
                ++i;
        } else {
            utf8::Append(out, b < 0xA0 ? kHigh[b - 0x80] : b);
        }
    }
    return out;
}

namespace {

// "U+200E" for the character that the UTF-8 bytes `c` hold.
std::string CodeName(std::string_view c)
{
    const char32_t code = c.empty() ? 0 : utf8::DecodeAt(c, 0).value;
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(code));
    return buf;
}

} // namespace

std::string EncodeTextFile(std::string_view text, std::string_view fileName)
{
    // One pass that encodes and writes CR LF for every LF, plain ASCII runs copied whole. A
    // CR LF or a lone CR in the text ends a line too, as it does when a file is read, so that
    // what is written reads back as the same lines.
    const std::size_t n = text.size();
    const char* data = text.data();
    std::string out;
    out.reserve(n + n / 16 + 2);
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = PlainRun(data + i, n - i, '\n');
        if (const void* cr = std::memchr(data + i, '\r', run))
            run = static_cast<std::size_t>(static_cast<const char*>(cr) - (data + i));
        out.append(data + i, run);
        i += run;
        if (i == n)
            break;
        if (data[i] == '\n' || data[i] == '\r') {
            out += "\r\n";
            if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            ++i;
            continue;
        }
        // One character of two to four bytes.
        std::size_t len = 1;
        while (i + len < n && len < 4 && utf8::IsContinuation(static_cast<unsigned char>(data[i + len])))
            ++len;
        std::string one;
        std::size_t bad = 0;
        if (!EncodeCp1252(text.substr(i, len), one, bad) || one.size() != 1)
            throw UserError("Line " + std::to_string(LineNumberAt(text, i)) +
                            (fileName.empty() ? std::string() : " of " + std::string(fileName)) +
                            " holds the character \"" + std::string(text.substr(i, len)) + "\" (" +
                            CodeName(text.substr(i, len)) + "), which 8-bit text cannot hold. Nothing was saved.");
        out += one;
        i += len;
    }
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

} // namespace brelmont
