// Stands in for libFuzzer where clang is absent (and runs in every build): feeds each
// registered target a fixed set of inputs from a fixed seed, mixed from random bytes and
// from cut and changed copies of earlier inputs, so every run sees the same inputs.
#include "fuzzinput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace brelmont::fuzz {

struct BrokenPromise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Broken(const char* target, const std::string& what)
{
    throw BrokenPromise(std::string(target) + ": " + what);
}

void PrintTo(const Registered& r, std::ostream* os)
{
    *os << r.name;
}

namespace {

constexpr int kInputs = 3000;
constexpr std::uint64_t kSeed = 0x14F0220ULL;

std::uint64_t Next(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::string Hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes.substr(0, 256)) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        out += buf;
    }
    return out;
}

class FuzzTargetTest : public testing::TestWithParam<Registered> {};

TEST_P(FuzzTargetTest, KeepsItsPromisesOnSeededInputs)
{
    std::uint64_t state = kSeed;
    std::vector<std::string> pool;
    // Every byte value once, in order: decoders see the whole code page.
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    pool.push_back(every);
    for (int i = 0; i < kInputs; ++i) {
        std::string input;
        const std::uint64_t how = Next(state) % 4;
        if (how == 0 || pool.size() < 8) {
            const std::size_t n = Next(state) % 600;
            for (std::size_t k = 0; k < n; ++k)
                input += static_cast<char>(Next(state) & 0xFF);
        } else {
            // A copy of an earlier input, cut and with a few bytes changed.
            input = pool[Next(state) % pool.size()];
            input = input.substr(Next(state) % (input.size() + 1) / 2);
            for (int k = 0; k < 4 && !input.empty(); ++k)
                input[Next(state) % input.size()] = static_cast<char>(Next(state) & 0xFF);
        }
        if (pool.size() < 256)
            pool.push_back(input);
        try {
            FuzzInput in(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
            GetParam().target(in);
        } catch (const std::exception& e) {
            FAIL() << "input " << i << " (" << Hex(input) << "): " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTargetTest, testing::ValuesIn(Targets()),
                         [](const testing::TestParamInfo<Registered>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brelmont::fuzz
