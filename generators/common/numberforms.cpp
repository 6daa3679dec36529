#include "generators/common/numberforms.h"

#include "base/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace brelmont {
namespace {

// A finite non-zero value as decimal digits d1 d2 ... dn with value = 0.d1d2...dn * 10^(exp+1),
// i.e. `exp` is the power of ten of the first digit.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty means zero
    int exp = 0;
};

// Fifteen significant digits are all a double carries reliably; reading the value through
// them keeps binary noise (0.15 stored as 0.1499999...) out of the rounding below.
Decimal ToDecimal(double value)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    char buf[64];
    // to_chars ignores the C locale, which Qt sets from the user's environment.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    // buf: "d.dddddddddddddde[+-]xx"
    std::string s(buf, res.ptr);
    std::size_t e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exp = std::atoi(s.c_str() + e + 1);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds to `count` significant digits, half away from zero.
void RoundSignificant(Decimal& d, int count)
{
    if (d.digits.empty() || static_cast<int>(d.digits.size()) <= count)
        return;
    if (count <= 0) {
        // Everything is rounded away except a possible carry into a new leading digit.
        bool up = count == 0 && d.digits[0] >= '5';
        d.digits = up ? "1" : "";
        if (up)
            ++d.exp;
        return;
    }
    bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exp;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Mantissa "d.ddd" (trailing zeros already dropped), then "E", sign and padded exponent.
std::string Scientific(const Decimal& d, int minExponentDigits, std::string_view sep)
{
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += sep;
        out += d.digits.substr(1);
    }
    out += 'E';
    out += d.exp < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(d.exp));
    if (static_cast<int>(e.size()) < minExponentDigits)
        e.insert(0, static_cast<std::size_t>(minExponentDigits) - e.size(), '0');
    return out + e;
}

// Digit at power of ten `p` of the decimal, '0' where none is stored.
char DigitAt(const Decimal& d, int p)
{
    int index = d.exp - p;
    if (index < 0 || index >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[index];
}

// Plain positional text of the decimal with exactly `decimals` digits after the separator
// (the digits must already be rounded to that place), or with the trailing zeros dropped
// when `decimals` is negative.
std::string Positional(const Decimal& d, int decimals, std::string_view sep)
{
    if (d.digits.empty())
        return decimals > 0 ? "0" + std::string(sep) + std::string(decimals, '0') : "0";
    int lowest = d.exp - static_cast<int>(d.digits.size()) + 1; // power of the last digit
    int last = decimals >= 0 ? -decimals : std::min(lowest, 0);
    std::string out = d.negative ? "-" : "";
    for (int p = std::max(d.exp, 0); p >= 0; --p)
        out += DigitAt(d, p);
    if (last < 0) {
        out += sep;
        for (int p = -1; p >= last; --p)
            out += DigitAt(d, p);
    }
    return out;
}

} // namespace

std::string FormatInt(long long value)
{
    return std::to_string(value);
}

std::string FormatHex8(std::uint32_t value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", value);
    return buf;
}

std::string FormatFixed1(double value, std::string_view sep)
{
    // One rounding, half away from zero, to four significant digits or to the first place
    // after the separator, whichever keeps fewer digits.
    Decimal d = ToDecimal(value);
    RoundSignificant(d, std::min(4, d.exp + 2));
    if (d.digits.empty())
        return "0" + std::string(sep) + "0";
    if (d.exp >= 4)
        return Scientific(d, 1, sep);
    return Positional(d, 1, sep);
}

std::string FormatGeneral(double value, int precision, int minExponentDigits, std::string_view sep)
{
    Decimal d = ToDecimal(value);
    RoundSignificant(d, precision);
    if (d.digits.empty())
        return "0";
    // Decided on the rounded value: 0.0000099999 rounds to 0.00001, which is written plainly.
    if (d.exp >= precision || d.exp < -5)
        return Scientific(d, minExponentDigits, sep);
    return Positional(d, -1, sep);
}

int ParseInteger(std::string_view text)
{
    auto fail = [&]() -> int { throw ConversionError("'" + std::string(text) + "' is not a valid integer value"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            return fail();
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return fail();
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return fail();
    return static_cast<int>(value);
}

double ParseFloat(std::string_view text, std::string_view sep)
{
    auto fail = [&]() -> double {
        throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
    };
    // Accept exactly: [sign] digits [sep digits] [E [sign] digits], with at least one digit.
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        plain += text[i++];
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        plain += text[i++];
        digits = true;
    }
    if (!sep.empty() && text.substr(i, sep.size()) == sep) {
        i += sep.size();
        plain += '.';
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            digits = true;
        }
    }
    if (!digits)
        return fail();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            plain += text[i++];
        bool expDigits = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            plain += text[i++];
            expDigits = true;
        }
        if (!expDigits)
            return fail();
    }
    if (i != text.size())
        return fail();
    double value = 0;
    const char* first = plain.c_str();
    if (*first == '+')
        ++first;
    auto res = std::from_chars(first, plain.c_str() + plain.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value))
        return fail();
    return value;
}

} // namespace brelmont
