#include "app/checkcommand.h"

#include "base/atomicfile.h"
#include "base/errors.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "editor/scasmcheck.h"
#include "editor/scasmlexer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <future>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace brelmont {

namespace {

// A file this large is looked through for lone CRs on a thread of its own.
constexpr std::size_t kLookAsideFrom = 1u << 20;
// The problem lines are written in pieces of about this size.
constexpr std::size_t kWriteBytes = 64u * 1024;

// Threads that read a large file in pieces: more than a few gain nothing.
unsigned ReadingThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

} // namespace

bool IsCheckCommand(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], "--check") == 0;
}

int RunCheckCommand(int argc, char** argv, std::FILE* out, std::FILE* err)
{
    if (argc < 3) {
        std::fputs("brelmont: --check needs at least one FILE.\n", err);
        return 2;
    }
    const scasm::CommandSet& commands = ScasmLexer::Commands();
    bool unreadable = false;
    bool errors = false;
    for (int i = 2; i < argc; ++i) {
        const char* path = argv[i];
        FileBytes file;
        try {
            file = ReadWholeFileOnThreads(path, ReadingThreads());
        } catch (const std::exception& e) {
            std::fprintf(err, "brelmont: %s\n", e.what());
            unreadable = true;
            continue;
        }
        // The source's own bytes are checked (8-bit text; CR LF, LF or CR end a line), so a
        // column counts characters of the file as it stands. The checker takes a CR before
        // LF as a blank; only a file with lone CRs needs its line ends made LF, and is checked
        // again then (it seldom has them). A large file is looked through for them on a thread
        // of its own while it is checked.
        std::vector<scasm::Problem> problems;
        try {
            const std::string_view bytes = file.view();
            std::future<bool> lone;
            if (bytes.size() >= kLookAsideFrom) {
                try {
                    lone = std::async(std::launch::async, [bytes] { return HasLoneCarriageReturn(bytes); });
                } catch (const std::system_error&) {
                    // No thread to be had: the file is looked through afterwards.
                }
            }
            problems = scasm::CheckSource(bytes, commands);
            if (lone.valid() ? lone.get() : HasLoneCarriageReturn(bytes)) {
                const std::string lineFeeds = NormalizeLineEnds(bytes);
                problems = scasm::CheckSource(lineFeeds, commands);
            }
        } catch (const std::exception& e) {
            // Out of memory for a file too large: said, and the next file is checked.
            std::fprintf(err, "brelmont: cannot check %s: %s\n", path, e.what());
            unreadable = true;
            continue;
        }
        // The lines go out in writes of about 64 KB from one buffer used again: a file full of
        // one fault has tens of thousands of them. Room for a whole line is made at once, and
        // its pieces are copied in after one another.
        std::vector<char> lines(kWriteBytes);
        std::size_t used = 0;
        const std::string_view name(path);
        for (const scasm::Problem& p : problems) {
            const bool error = p.severity == scasm::Severity::Error;
            errors = errors || error;
            const std::string_view kind = error ? ": error: " : ": warning: ";
            // the name, two numbers of at most 20 digits with their colons, the kind, the message
            const std::size_t most = name.size() + 2 * 21 + kind.size() + p.message.size() + 1;
            if (used + most > lines.size()) {
                std::fwrite(lines.data(), 1, used, out);
                used = 0;
                if (most > lines.size())
                    lines.resize(most);
            }
            char* at = lines.data() + used;
            auto copy = [&at](std::string_view piece) {
                std::memcpy(at, piece.data(), piece.size());
                at += piece.size();
            };
            copy(name);
            *at++ = ':';
            at = std::to_chars(at, at + 20, p.span.line + 1).ptr;
            *at++ = ':';
            at = std::to_chars(at, at + 20, p.span.column + 1).ptr;
            copy(kind);
            copy(p.message);
            *at++ = '\n';
            used = static_cast<std::size_t>(at - lines.data());
        }
        std::fwrite(lines.data(), 1, used, out);
    }
    std::fflush(out);
    return unreadable ? 2 : errors ? 1 : 0;
}

} // namespace brelmont
