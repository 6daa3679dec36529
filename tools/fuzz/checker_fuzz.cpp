// The SCASM checker on any text, and on texts built from pieces of real statements: no
// crash and no hang, every problem within the text's lines, and a check in slices that
// starts again after an edit finds what a check of the whole text finds.
#include "editor/scasmcheck.h"
#include "fuzzinput.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace brelmont::scasm;

const CommandSet& Commands()
{
    // Built once, on first use, and shared by every run, so the whole, sliced and resumed checks
    // all work with the same commands.
    static const CommandSet set({"Header", "LatRange", "Area", "EndA", "Jump", "IfVarAnd", "Points", "Name", "Mif",
                                 "Melse", "MifEnd", "RefPoint", "Airport", "AptEnd", "Synth", "Block", "Return"});
    return set;
}

// Many pieces are deliberately incomplete, such as an open bracket or a lone quote, so that a
// random sequence leaves constructs unclosed across later pieces and lines.
const char* const kPieces[] = {
    "Header( 1 N52 N51 E1 E0 )",
    "LatRange( N51 N52 )",
    "Area( 5 N51:28 E000:27 22 )",
    "EndA",
    ":a",
    ":b@",
    "Jump( :a )",
    "Jump( : )",
    "IfVarAnd( :b@ 28C FFFE )",
    "Points( 0 1 2 3",
    ")",
    "(",
    "[ :a - 1 ]",
    "int[ (1",
    "]",
    "\"text",
    "\"",
    "; comment",
    "mif( %1 )",
    "melse",
    "mifend",
    "RefPoint( 7 :a 1 N1 E1 v1= ",
    "Airport( 1 2 3 4 \"I\" \"r\" Name=x )",
    "AptEnd( )",
    "Synth 1 2",
    "block 1 0 0 1 2",
    "Return",
    "\n",
    "\n",
    " ",
    "\t",
    "\r\n",
};

// Joins up to 63 pieces, each a listed fragment or a short free text. Input that has run out reads
// as zeros, so the loop still ends and adds only blanks.
std::string Build(brelmont::fuzz::FuzzInput& in)
{
    std::string text;
    const unsigned pieces = in.u32() % 64;
    for (unsigned i = 0; i < pieces; ++i) {
        if (in.flag())
            text += kPieces[in.u32() % (sizeof kPieces / sizeof *kPieces)];
        else
            text += in.text(12);
        text += in.flag() ? "\n" : " ";
    }
    return text;
}

// Takes a copy to sort, so two lists compare equal whatever order their problems were found in.
// Only start position and message are compared, not the span's end or the rule.
std::string Describe(std::vector<Problem> problems)
{
    SortProblems(problems);
    std::string out;
    for (const Problem& p : problems)
        out += std::to_string(p.span.line) + ":" + std::to_string(p.span.column) + " " + p.message + "\n";
    return out;
}

} // namespace

BRELMONT_FUZZ_TARGET(SourceChecker)
{
    const std::string text = in.flag() ? in.text(1024) : Build(in);
    // Lengths are in bytes without the line feed; "ab\nc" gives {2, 1}, and an empty text still
    // has one line of length 0.
    std::vector<std::size_t> lineLengths{0};
    for (char c : text) {
        if (c == '\n')
            lineLengths.push_back(0);
        else
            ++lineLengths.back();
    }
    const std::vector<Problem> problems = CheckSource(text, Commands());
    for (const Problem& p : problems) {
        // Must come before the column check, which uses this line number as an index.
        BRELMONT_FUZZ_CHECK(p.span.line < lineLengths.size(), "a problem after the last line");
        BRELMONT_FUZZ_CHECK(p.span.column <= lineLengths[p.span.line], "a problem beyond the end of its line");
        BRELMONT_FUZZ_CHECK(p.span.endLine > p.span.line ||
                                (p.span.endLine == p.span.line && p.span.endColumn >= p.span.column),
                            "a span that ends before it starts");
        BRELMONT_FUZZ_CHECK(!p.message.empty() && !p.rule.empty(), "a problem without a message");
    }

    // The same text in slices, then an edit at some line and a check from its Area block.
    CheckSession session(Commands());
    session.start(text);
    // From 1 to 8, never 0, so each step is asked for some progress.
    const std::size_t slice = 1 + in.u32() % 8;
    while (!session.step(slice)) {
    }
    BRELMONT_FUZZ_CHECK(Describe(session.problems()) == Describe(problems), "slices found other problems");
    const std::size_t changedLine = in.u32() % lineLengths.size();
    std::size_t changedAt = 0;
    for (std::size_t l = 0; l < changedLine; ++l)
        changedAt = text.find('\n', changedAt) + 1;
    const std::string edited = text.substr(0, changedAt) + Build(in);
    const CheckSession::Resume from = session.resumePoint(changedLine);
    // Text before changedAt is the same in both versions, so only a start at or before it can
    // reuse earlier results; it also keeps the substr below in range.
    BRELMONT_FUZZ_CHECK(from.offset <= changedAt && from.line <= changedLine, "a start after the edit");
    session.resume(from, edited.substr(from.offset));
    while (!session.step(slice)) {
    }
    BRELMONT_FUZZ_CHECK(Describe(session.problems()) == Describe(CheckSource(edited, Commands())),
                        "the check after the edit found other problems");
}
