/*
 * Works on whole texts in memory with no state between calls. The line functions build new
 * strings: normalizing comes first, since splitting and counting look at LF alone. The two
 * scanning functions take blocks where they can and finish byte by byte from the same index, so a
 * short text goes through the last loop only.
 */
#include "base/lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brelmont {

std::string NormalizeLineEnds(std::string_view text)
{
    std::string out;
    // The result is never longer than the text, so this one allocation is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // After a final LF start equals the size and the loop ends, which is why no empty line
    // follows; "a\n\nb" still gives the empty one in the middle.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A text without a final LF gains one on the way through SplitLines and back.
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    return out;
}

std::size_t CountLineFeeds(std::string_view text)
{
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t count = 0, i = 0;
#if defined(__SSE2__)
    // Each compare gives -1 in a byte that holds LF; subtracting them counts up to 255 in
    // each of the sixteen bytes before the counts are summed.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= n) {
        __m128i counts = zero;
        // A 256th block could wrap a byte's count from 255 to 0, so the counts are summed after at
        // most 255 blocks, or 4080 bytes.
        for (int k = 0; k < 255 && i + 16 <= n; ++k, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, lf));
        }
        // Adds the counts of each eight bytes into a 64-bit half, at most 8 * 255 = 2040; the two
        // halves are then added.
        const __m128i sums = _mm_sad_epu8(counts, zero);
        count += static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    }
#else
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Full;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        // In the next step 0x7F + 0x7F is 0xFE at most, so no carry reaches a neighbouring byte
        // and the marks are exact.
        const std::uint64_t x = word ^ (kOnes * '\n');
        // A byte of x is zero where the text has LF: its high bit is set in `zero`.
        const std::uint64_t zero = ~(((x & kLow) + kLow) | x | kLow);
        count += static_cast<std::size_t>(((zero & kHigh) >> 7) * kOnes >> 56); // the sum of its bytes
    }
#endif
    for (; i < n; ++i)
        count += p[i] == '\n';
    return count;
}

bool HasLoneCarriageReturn(std::string_view text)
{
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // The CRs of sixteen bytes against the LFs of the sixteen bytes one further on.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // Needs 17 bytes, because the second load reads up to p[i + 16].
    for (; i + 17 <= n; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int crs = _mm_movemask_epi8(_mm_cmpeq_epi8(here, cr));
        if (crs == 0)
            continue;
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        // Bit k stays set when byte i + k is CR and byte i + k + 1 is not LF.
        if ((crs & ~_mm_movemask_epi8(_mm_cmpeq_epi8(next, lf))) != 0)
            return true;
    }
#endif
    // A CR as the very last byte counts as lone.
    for (; i < n; ++i)
        if (p[i] == '\r' && (i + 1 == n || p[i + 1] != '\n'))
            return true;
    return false;
}

std::size_t LineNumberAt(std::string_view text, std::size_t offset)
{
    const std::string_view head = text.substr(0, std::min(offset, text.size()));
    return 1 + CountLineFeeds(head);
}

} // namespace brelmont
