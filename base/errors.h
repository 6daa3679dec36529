// Failures that reach the user as the text of the error box.
#pragma once

#include "base/utf8.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brelmont {

// Base of every failure this program reports with a message of its own.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a number, e.g. "'1.5' is not a valid integer value".
class ConversionError : public UserError {
public:
    using UserError::UserError;
};

// A file that could not be opened, read, created or written.
class FileError : public UserError {
public:
    using UserError::UserError;
};

// A value as a message quotes it: in single quotes, and cut after 40 characters with "…" so
// that a box with a pasted page of text still fits the screen. Control characters (a NUL
// would end the message) show as "?".
inline std::string QuoteValue(std::string_view utf8)
{
    constexpr std::size_t kMaxChars = 40;
    std::string out = "'";
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        bool starts = !::brelmont::utf8::IsContinuation(b);
        if (starts && chars++ == kMaxChars) {
            out += "\xE2\x80\xA6"; // U+2026, the ellipsis
            break;
        }
        out += (b < 0x20 && b != '\t') || b == 0x7F ? '?' : static_cast<char>(b);
    }
    return out + "'";
}

} // namespace brelmont
