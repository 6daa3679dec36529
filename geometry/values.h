// The value of a parameter as the assembler would compute it: decimal numbers and reals, the
// 0x / 0b / 0d casts, bare hex ("C74", "ef"), user variables ($name, set by Uvar), macro
// parameters (%n, from the table the user fills in), and expressions in brackets, worked out
// strictly from left to right as SCASM does ("[ 2 + 3 * 4 ]" is 20), with the functions
// int, sin, cos (degrees), tan, abs and sqrt. Standard C++ only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brelmont::geometry {

struct ValueContext {
    // User variables by their name in lower case, "$" included.
    std::map<std::string, double> variables;
    // Macro parameters: the text the user gave for %n.
    std::map<int, std::string> parameters;
};

struct Value {
    std::optional<double> number;
    std::string problem; // why there is no number: "%3 has no value", "'x' is not a number", …
    explicit operator bool() const { return number.has_value(); }
    double operator*() const { return *number; }
};

Value Evaluate(std::string_view token, const ValueContext& context);

// A plain number without variables or parameters, for the angle and offset fields of calls.
std::optional<double> ParseNumber(std::string_view token);

} // namespace brelmont::geometry
