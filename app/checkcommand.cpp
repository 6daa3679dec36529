#include "app/checkcommand.h"

#include "base/errors.h"
#include "base/textfile.h"
#include "editor/scasmcheck.h"
#include "editor/scasmlexer.h"

#include <cstring>
#include <string>

namespace brelmont {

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
        std::string bytes;
        try {
            bytes = ReadWholeFile(path);
        } catch (const std::exception& e) {
            std::fprintf(err, "brelmont: %s\n", e.what());
            unreadable = true;
            continue;
        }
        // The source's own bytes are checked (8-bit text; CR LF, LF or CR end a line), so a
        // column counts characters of the file as it stands.
        const std::string text = NormalizeLineEnds(bytes);
        for (const scasm::Problem& p : scasm::CheckSource(text, commands)) {
            const bool error = p.severity == scasm::Severity::Error;
            errors = errors || error;
            std::fprintf(out, "%s:%zu:%zu: %s: %s\n", path, p.span.line + 1, p.span.column + 1,
                         error ? "error" : "warning", p.message.c_str());
        }
    }
    std::fflush(out);
    return unreadable ? 2 : errors ? 1 : 0;
}

} // namespace brelmont
