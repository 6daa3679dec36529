// The number forms of every generated text. Only these functions turn numbers into text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brelmont {

// Decimal digits, "-" for negative values, no plus sign and no padding: 0, 15, -90.
std::string FormatInt(long long value);

// Exactly eight upper-case hexadecimal digits with leading zeros: 42 -> "0000002A".
std::string FormatHex8(std::uint32_t value);

// Fixed point with exactly one decimal digit ("2.5", "-12.0"), worked out to at most four
// significant digits; a value with more than four digits before the separator is written
// in scientific form ("1.235E+4").
std::string FormatFixed1(double value, std::string_view decimalSeparator = ".");

// The shortest text with at most `precision` significant digits, trailing zeros and an
// unneeded separator dropped ("1", "0.5", "1.25"). Values with more than `precision`
// digits before the separator, or below 0.00001, are written in scientific form with an
// exponent of at least `minExponentDigits` digits ("1.235E+0004", "1E-0006").
std::string FormatGeneral(double value, int precision, int minExponentDigits, std::string_view decimalSeparator = ".");

// The two general forms in use: 4 digits with a 4-digit exponent, 15 digits.
inline std::string FormatGeneral4(double value, std::string_view sep = ".")
{
    return FormatGeneral(value, 4, 4, sep);
}
inline std::string FormatGeneral15(double value, std::string_view sep = ".")
{
    return FormatGeneral(value, 15, 0, sep);
}

// Reads a decimal integer with an optional leading sign, as typed into a numeric field.
// Anything else (blanks, a decimal separator, two signs, letters, an empty text, a value
// beyond 32 bits) throws ConversionError "'<text>' is not a valid integer value".
int ParseInteger(std::string_view text);

// Reads a decimal number written with the given separator, as typed into a floating field.
// Throws ConversionError "'<text>' is not a valid floating point value".
double ParseFloat(std::string_view text, std::string_view decimalSeparator = ".");

} // namespace brelmont
