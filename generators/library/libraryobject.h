// The library object skeleton: a fixed header, the ObjId line with the object's four-part
// identifier, the LibObj line with power, size, scale, type and name, and the closing EndObj.
// Also the identifier drawn from random numbers and the defaults kept between runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brelmont {

// The four parts of an object identifier, each eight upper-case hexadecimal digits once drawn.
using ObjectId = std::array<std::string, 4>;

// Part k of an identifier is a drawn number modulo kObjectIdModuli[k].
inline constexpr std::array<std::uint32_t, 4> kObjectIdModuli = {99999999u, 10000000u, 97979797u, 66678908u};

// A drawn number below 2^31 modulo `modulus` (0 when the modulus is 0).
std::uint32_t ReduceDraw(std::uint32_t draw, std::uint32_t modulus);

// The identifier from four drawn numbers, one per part. With a personal identifier in force
// it stands in the fourth place instead of a drawn part.
ObjectId ObjectIdFromDraws(const std::array<std::uint32_t, 4>& draws,
                           const std::optional<std::string>& personalId = std::nullopt);

// A fresh number below 2^31 for an identifier part. All draws of a run come from one
// generator, seeded once from std::random_device, so two identifiers drawn in the same
// second, or by two runs started in the same second, differ.
std::uint32_t DrawIdentifierNumber();

struct LibraryObjectParams {
    int power = 0; // PWR, 0 to 255
    int size = 0;  // size in meters
    float scale = 1.0f;
    std::string type; // "0x401"
    std::string name; // "MyObject"
    ObjectId id;      // empty parts before the first identifier was drawn
    std::string decimalSeparator = ".";
};

// The eleven lines of the skeleton.
std::vector<std::string> LibraryObjectLines(const LibraryObjectParams& p);

// The five lines of the defaults file: power, size, the scale in general form with
// 15 significant digits of its single-precision value, type and name.
std::vector<std::string> LibraryDefaultLines(const LibraryObjectParams& p);

// A scale as typed: a decimal number with the given separator that a single-precision
// number can hold. Throws ConversionError otherwise.
float ParseScale(const std::string& text, const std::string& decimalSeparator = ".");

inline constexpr const char* kPersonalIdFile = "personalid1.ini";
inline constexpr const char* kLibraryDefaultsFile = "librarydefault.ini";

} // namespace brelmont
