// The libFuzzer driver: runs the registered target named by the environment variable
// BRELMONT_FUZZ_TARGET ("list" prints the names). A broken promise aborts, so libFuzzer
// reports it and keeps the input.
#include "fuzzinput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

brelmont::fuzz::Target chosen = nullptr;

} // namespace

[[noreturn]] void brelmont::fuzz::Broken(const char* target, const std::string& what)
{
    std::fprintf(stderr, "broken promise in %s: %s\n", target, what.c_str());
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("BRELMONT_FUZZ_TARGET");
    if (!name || std::strcmp(name, "list") == 0) {
        for (const auto& t : brelmont::fuzz::Targets())
            std::printf("%s\n", t.name);
        std::exit(name ? 0 : 2);
    }
    for (const auto& t : brelmont::fuzz::Targets())
        if (std::strcmp(t.name, name) == 0)
            chosen = t.target;
    if (!chosen) {
        std::fprintf(stderr, "no fuzz target %s (BRELMONT_FUZZ_TARGET=list names them)\n", name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    brelmont::fuzz::FuzzInput in(data, size);
    chosen(in);
    return 0;
}
