// What the fuzz targets share: a reader that turns the fuzzer's bytes into parameters, and
// the one macro that makes a target.
//
// A target is `BRELMONT_FUZZ_TARGET(Name) { ... }` over `FuzzInput& in`; it registers itself.
// Two drivers feed the registered targets: clang's libFuzzer (libfuzzer_main.cpp, one target
// a run, chosen by BRELMONT_FUZZ_TARGET) and a seeded GoogleTest driver that runs in every
// build (fuzz_driver_test.cpp).
#pragma once

#include "base/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace brelmont::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool flag() { return (byte() & 1) != 0; }
    std::uint32_t u32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return v;
    }
    // Any int, often one of the edges where conversions break.
    int anyInt()
    {
        switch (byte() % 8) {
        case 0:
            return std::numeric_limits<int>::min();
        case 1:
            return std::numeric_limits<int>::max();
        case 2:
            return 0;
        case 3:
            return -1;
        default:
            return static_cast<int>(u32());
        }
    }
    int intIn(int lo, int hi) // both included
    {
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        return static_cast<int>(lo + static_cast<std::int64_t>(u32() % span));
    }
    // Any double, the special values included.
    double anyDouble()
    {
        std::uint64_t bits = (static_cast<std::uint64_t>(u32()) << 32) | u32();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // Raw bytes (not always valid UTF-8), at most `maxLength` of them.
    std::string bytes(std::size_t maxLength = 64)
    {
        std::size_t n = byte();
        if (n > maxLength)
            n = maxLength;
        std::string s;
        for (std::size_t i = 0; i < n && !empty(); ++i)
            s += static_cast<char>(byte());
        return s;
    }
    // Everything not read yet.
    std::string rest()
    {
        std::string s(reinterpret_cast<const char*>(data_) + (pos_ < size_ ? pos_ : size_),
                      pos_ < size_ ? size_ - pos_ : 0);
        pos_ = size_;
        return s;
    }
    // A text as a field holds it: valid UTF-8, often a number, a sign or a blank.
    std::string text(std::size_t maxLength = 32)
    {
        static const char* const kSeeds[] = {"",      "-",           "+",   "0",    "-0", "12", "99999999999999999999",
                                             "1e309", "1,5",         "1.5", "0x1F", " ",  "%1", "Uvar",
                                             "$x",    "\xE2\x82\xAC"};
        if (flag())
            return kSeeds[byte() % (sizeof kSeeds / sizeof *kSeeds)];
        std::string s;
        std::size_t n = byte() % (maxLength + 1);
        for (std::size_t i = 0; i < n && !empty(); ++i) {
            std::uint8_t b = byte();
            if (b < 0x80) {
                s += static_cast<char>(b);
            } else if (b < 0xC0) {
                // U+0080 .. U+07FF
                utf8::Append(s, 0x80 + ((static_cast<std::uint32_t>(b) << 8 | byte()) % 0x780));
            } else {
                // U+0800 .. U+FFFF without the surrogates
                utf8::Append(s, 0x800 + ((static_cast<std::uint32_t>(b) << 8 | byte()) % 0xD000));
            }
        }
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

using Target = void (*)(FuzzInput&);

struct Registered {
    const char* name;
    Target target;
};

inline std::vector<Registered>& Targets()
{
    static std::vector<Registered> targets;
    return targets;
}

struct Registration {
    Registration(const char* name, Target t) { Targets().push_back({name, t}); }
};

// Runs one of the cases, chosen by the next byte of the input. The count comes from the
// cases given, so that a case added is run without a number to keep in step.
template <class... Cases>
void RunOneOf(FuzzInput& in, Cases&&... cases)
{
    static_assert(sizeof...(Cases) > 0);
    const std::size_t chosen = in.byte() % sizeof...(Cases);
    std::size_t k = 0;
    ((k++ == chosen ? static_cast<void>(cases()) : static_cast<void>(0)), ...);
}

// Whether `s` is valid UTF-8 (what every core promises for its lines).
inline bool IsUtf8(const std::string& s)
{
    return utf8::IsValid(s);
}

// A broken promise of a core: ends the run loudly, in both drivers.
[[noreturn]] void Broken(const char* target, const std::string& what);
#define BRELMONT_FUZZ_CHECK(cond, what)                                                                                \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            ::brelmont::fuzz::Broken(__FILE__, std::string(#cond) + ": " + (what));                                    \
    } while (0)

// Every line valid UTF-8.
#define BRELMONT_FUZZ_CHECK_LINES(lines)                                                                               \
    do {                                                                                                               \
        for (const std::string& line_ : (lines))                                                                       \
            BRELMONT_FUZZ_CHECK(::brelmont::fuzz::IsUtf8(line_), line_);                                               \
    } while (0)

} // namespace brelmont::fuzz

#define BRELMONT_FUZZ_TARGET(Name)                                                                                     \
    static void Name##Fuzz(::brelmont::fuzz::FuzzInput& in);                                                           \
    static const ::brelmont::fuzz::Registration Name##Registered(#Name, Name##Fuzz);                                   \
    static void Name##Fuzz(::brelmont::fuzz::FuzzInput& in)
