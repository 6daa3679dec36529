#include "editor/findreplace.h"

#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace brelmont {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// Decodes the code point at `i`; a byte that does not begin a valid sequence stands for
// itself (as a value no letter has), one byte long.
CodePoint DecodeAt(std::string_view t, std::size_t i)
{
    const utf8::Decoded d = utf8::DecodeAt(t, i);
    if (!d.valid)
        return {0x110000u + static_cast<unsigned char>(t[i]), 1};
    return {d.value, d.length};
}

// The code point that ends just before `i` (i > 0).
char32_t DecodeBefore(std::string_view t, std::size_t i)
{
    std::size_t start = i - 1;
    for (int back = 0; back < 3 && start > 0 && utf8::IsContinuation(static_cast<unsigned char>(t[start])); ++back)
        --start;
    const CodePoint cp = DecodeAt(t, start);
    if (start + cp.length == i)
        return cp.value;
    return 0x110000u + static_cast<unsigned char>(t[i - 1]);
}

// Case folding of the letters that Windows-1252 text can hold: upper case to lower case.
char32_t Fold(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if (c < 0x80)
        return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    switch (c) {
    case 0x152:
        return 0x153; // Œ
    case 0x160:
        return 0x161; // Š
    case 0x178:
        return 0xFF; // Ÿ
    case 0x17D:
        return 0x17E; // Ž
    default:
        return c;
    }
}

bool IsWordChar(char32_t c)
{
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
    if (c >= 0xC0 && c <= 0xFF)
        return c != 0xD7 && c != 0xF7;
    switch (c) {
    case 0xAA:
    case 0xB5:
    case 0xBA:
    case 0x152:
    case 0x153:
    case 0x160:
    case 0x161:
    case 0x178:
    case 0x17D:
    case 0x17E:
    case 0x192:
        return true;
    default:
        return false;
    }
}

// A prepared search: the needle's code points folded, and the bytes a match may begin with.
class Searcher {
public:
    Searcher(std::string_view needle, SearchOptions options) : needle_(needle), options_(options)
    {
        if (options_.matchCase || needle_.empty())
            return;
        for (std::size_t i = 0; i < needle_.size();) {
            CodePoint cp = DecodeAt(needle_, i);
            folded_.push_back(Fold(cp.value));
            i += cp.length;
        }
        // Every code point that folds like the needle's first one may begin a match.
        std::string encoded;
        auto allow = [&](std::array<bool, 256>& bytes, char32_t c) {
            if (c >= 0x110000u) {
                bytes[c - 0x110000u] = true;
                return;
            }
            encoded.clear();
            utf8::Append(encoded, c);
            bytes[static_cast<unsigned char>(encoded[0])] = true;
        };
        auto allowFolded = [&](std::array<bool, 256>& bytes, char32_t folded) {
            allow(bytes, folded);
            if (folded >= U'a' && folded <= U'z')
                allow(bytes, folded - 32);
            else if (folded >= 0xE0 && folded <= 0xFE && folded != 0xF7)
                allow(bytes, folded - 32);
            else if (folded == 0x153 || folded == 0x161 || folded == 0x17E)
                allow(bytes, folded - 1);
            else if (folded == 0xFF)
                allow(bytes, 0x178);
        };
        const char32_t first = folded_.front();
        allowFolded(firstBytes_, first);
        if (first >= U'a' && first <= U'z')
            letter_ = static_cast<unsigned char>(first);
        // A first code point of one byte in every case: the byte after it begins the second,
        // and candidates are sifted by that one too (common letters begin many candidates).
        if (folded_.size() >= 2 && first < 0x80) {
            allowFolded(secondBytes_, folded_[1]);
            sifted_ = true;
        }
    }

    // The end of a match that begins at `i`, if one does.
    std::optional<std::size_t> matchAt(std::string_view t, std::size_t i) const
    {
        if (options_.matchCase) {
            if (t.size() - i >= needle_.size() && std::memcmp(t.data() + i, needle_.data(), needle_.size()) == 0)
                return i + needle_.size();
            return std::nullopt;
        }
        std::size_t pos = i;
        for (char32_t want : folded_) {
            if (pos >= t.size())
                return std::nullopt;
            CodePoint cp = DecodeAt(t, pos);
            if (Fold(cp.value) != want)
                return std::nullopt;
            pos += cp.length;
        }
        return pos;
    }

    // The next position at or after `i` where a match may begin.
    std::size_t candidate(std::string_view t, std::size_t i) const
    {
        if (options_.matchCase)
            return t.find(needle_, i);
        for (; i < t.size(); ++i) {
            if (letter_) {
                i = nextLetter(t, i);
                if (i == std::string_view::npos)
                    break;
            }
            if (firstBytes_[static_cast<unsigned char>(t[i])] &&
                (!sifted_ || (i + 1 < t.size() && secondBytes_[static_cast<unsigned char>(t[i + 1])])))
                return i;
        }
        return std::string_view::npos;
    }

    // The first position at or after `i` that holds letter_ in either case, eight bytes at a
    // time: a byte with bit 5 set equals the lower case letter only if it is one of the two.
    std::size_t nextLetter(std::string_view t, std::size_t i) const
    {
        static_assert(std::endian::native == std::endian::little, "bytes are counted from the low end");
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        const std::uint64_t pattern = kOnes * letter_;
        const auto* p = reinterpret_cast<const unsigned char*>(t.data());
        const std::size_t n = t.size();
        for (; i + 8 <= n; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            const std::uint64_t x = (word | (kOnes * 0x20)) ^ pattern;
            // The lowest byte of x that is zero sets the lowest bit here.
            const std::uint64_t zero = (x - kOnes) & ~x & kHighs;
            if (zero)
                return i + static_cast<std::size_t>(std::countr_zero(zero) / 8);
        }
        for (; i < n; ++i)
            if ((p[i] | 0x20) == letter_)
                return i;
        return std::string_view::npos;
    }

    // The first match at or after `from`. `wordBeforeFrom`, when given, tells whether a word
    // character stands before `from` (the text before it may have been replaced).
    std::optional<TextRange> find(std::string_view t, std::size_t from, const bool* wordBeforeFrom) const
    {
        if (needle_.empty())
            return std::nullopt;
        for (std::size_t i = candidate(t, from); i != std::string_view::npos; i = candidate(t, i + 1)) {
            std::optional<std::size_t> end = matchAt(t, i);
            if (!end)
                continue;
            if (options_.wholeWord) {
                bool wordBefore =
                    (i == from && wordBeforeFrom) ? *wordBeforeFrom : (i > 0 && IsWordChar(DecodeBefore(t, i)));
                bool wordAfter = *end < t.size() && IsWordChar(DecodeAt(t, *end).value);
                if (wordBefore || wordAfter)
                    continue;
            }
            return TextRange{i, *end};
        }
        return std::nullopt;
    }

    // The last match that ends at or before `until`, searching backward to the start.
    std::optional<TextRange> findBackward(std::string_view t, std::size_t until) const
    {
        if (needle_.empty())
            return std::nullopt;
        for (std::size_t i = until; i-- > 0;) {
            const auto b = static_cast<unsigned char>(t[i]);
            if (utf8::IsContinuation(b))
                continue; // inside a character: a match begins at its first byte
            if (options_.matchCase ? b != static_cast<unsigned char>(needle_[0]) : !firstBytes_[b])
                continue;
            std::optional<std::size_t> end = matchAt(t, i);
            if (!end || *end > until)
                continue;
            if (options_.wholeWord) {
                const bool wordBefore = i > 0 && IsWordChar(DecodeBefore(t, i));
                const bool wordAfter = *end < t.size() && IsWordChar(DecodeAt(t, *end).value);
                if (wordBefore || wordAfter)
                    continue;
            }
            return TextRange{i, *end};
        }
        return std::nullopt;
    }

private:
    std::string_view needle_;
    SearchOptions options_;
    std::basic_string<char32_t> folded_;
    std::array<bool, 256> firstBytes_{};
    std::array<bool, 256> secondBytes_{}; // with sifted_: the bytes the second code point may begin with
    bool sifted_ = false;
    unsigned char letter_ = 0; // the first code point, when it is a letter a-z (either case begins a match)
};

} // namespace

std::optional<TextRange> FindForward(std::string_view text, std::size_t from, std::string_view needle,
                                     SearchOptions options)
{
    if (from > text.size())
        return std::nullopt;
    return Searcher(needle, options).find(text, from, nullptr);
}

std::optional<TextRange> FindBackward(std::string_view text, std::size_t until, std::string_view needle,
                                      SearchOptions options)
{
    return Searcher(needle, options).findBackward(text, std::min(until, text.size()));
}

TextRange WholeLineAt(std::string_view text, std::size_t position)
{
    if (position > text.size())
        position = text.size();
    std::size_t begin = 0;
    if (position > 0) {
        const std::size_t lineFeed = text.rfind('\n', position - 1);
        begin = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    }
    std::size_t end = text.find('\n', position);
    end = end == std::string_view::npos ? text.size() : end + 1;
    return {begin, end};
}

std::optional<ReplaceAllEdit> ReplaceAllFrom(std::string_view text, std::size_t from, std::string_view needle,
                                             std::string_view replacement, SearchOptions options, bool wholeLines)
{
    if (from > text.size())
        return std::nullopt;
    const Searcher searcher(needle, options);
    ReplaceAllEdit edit;
    std::size_t pos = from;
    bool wordBefore = false;
    for (;;) {
        std::optional<TextRange> match = searcher.find(text, pos, edit.count > 0 ? &wordBefore : nullptr);
        if (!match)
            break;
        TextRange target = *match;
        if (wholeLines) {
            target = WholeLineAt(text, match->begin);
            // Text put in before stays: a line is cut at the place the search went on from.
            if (target.begin < pos)
                target.begin = pos;
        }
        if (edit.count == 0) {
            edit.range.begin = target.begin;
            edit.text.reserve(text.size() - target.begin + replacement.size());
        } else {
            edit.text.append(text.substr(pos, target.begin - pos));
        }
        edit.text.append(replacement);
        edit.targets.push_back(target);
        pos = target.end;
        ++edit.count;
        // What now stands before `pos` in the new text.
        if (!edit.text.empty())
            wordBefore = IsWordChar(DecodeBefore(edit.text, edit.text.size()));
        else
            wordBefore = edit.range.begin > 0 && IsWordChar(DecodeBefore(text, edit.range.begin));
    }
    if (edit.count == 0)
        return std::nullopt;
    edit.range.end = pos;
    edit.caret = edit.range.begin + edit.text.size();
    return edit;
}

std::optional<std::string> BitmapNameFromLine(std::string_view line)
{
    if (line.find('.') == std::string_view::npos)
        return std::nullopt;
    std::size_t start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) <= 32)
        ++start;
    const std::string_view stripped = line.substr(start);
    const std::size_t blank = stripped.find(' ');
    const std::size_t dot = stripped.find('.');
    if (blank == std::string_view::npos)
        return std::string(stripped.substr(0, dot));
    if (dot < blank)
        return std::string();
    return std::string(stripped.substr(blank + 1, dot - blank - 1));
}

} // namespace brelmont
