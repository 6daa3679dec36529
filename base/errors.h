// Failures that reach the user as the text of the error box.
#pragma once

#include <stdexcept>
#include <string>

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

} // namespace brelmont
