// The SCASM checker: problems SCASM itself would refuse, found before the file leaves the
// editor. It reports only what the language's documentation states and no real source
// contradicts: parameter counts and kinds of the commands whose lists are known, the pairing
// of blocks, jump targets within their Area block, the order of Header and LatRange, and a
// few more (the user guide's "Checking the source" page lists them with their reasons). A
// check that is not certain is left out: a checker that flags correct code is worse than none.
//
// Standard C++ only. The checker is fed statements one at a time (see scasmstatements.h) so
// that an editor can check a long file in slices and start again at an Area block.
#pragma once

#include "editor/scasmstatements.h"
#include "editor/scasmsyntax.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brelmont::scasm {

enum class Severity { Error, Warning };

struct Problem {
    Span span;
    Severity severity = Severity::Error;
    std::string_view rule; // the check's short name, e.g. "count", "mif", "label" (a literal)
    std::string message;   // names the rule: "TexPoly takes at least 3 points, 2 given"
};

// The checker's state between statements. Copyable: a copy taken before an Area statement
// lets a check start again there.
class Checker {
public:
    explicit Checker(const CommandSet& commands);

    // Checks one statement; problems found go to `out`, in the order found.
    void feed(const StatementView& st, std::vector<Problem>& out);
    // After the last statement: what is still open.
    void finish(std::vector<Problem>& out);

    // The same check in two halves: what a statement shows by itself, worked out by
    // Describe() on any thread (each with its own NameTable), then fed in order.
    struct NameInfo;
    class NameTable;
    struct LabelRef;
    struct Facts;
    static void Describe(const StatementView& st, NameTable& names, const CommandSet& commands, Facts& facts,
                         std::vector<LabelRef>& labels, std::vector<Problem>& problems);
    // Moves the statement's own problems (those at `problems`) into `out`, and the label names
    // it keeps out of its labels (those at `labels`). What the statement itself is was taken
    // into `facts`: the statement need not be kept, but the text it was read from must, as the
    // facts and labels hold views into it.
    void feed(const Facts& facts, LabelRef* labels, Problem* problems, std::vector<Problem>& out);

private:
    enum class Command : unsigned char {
        Other,
        Header,
        LatRange,
        ObjId,
        LibId,
        Synth,
        Block,
        Area15,
        Points,
        Vor,
        Ils,
        Airport,
        Mif,
        Melse,
        MifEnd
    };
    struct Open {
        int kind;
        Span at;
    };
    // A label referenced in the open Area block, in lower case: a short name is kept in the
    // entry itself (a block can hold thousands of references).
    struct LabelUse {
        static constexpr unsigned char kLong = 0xFF;
        Span at;
        char lower[14];
        unsigned char size = kLong; // of the short name, or kLong: the name is in longName
        std::string longName;
        std::string_view name() const
        {
            return size == kLong ? std::string_view(longName) : std::string_view(lower, size);
        }
    };

    static void describe(const StatementView& st, NameTable& names, const CommandSet& commands, Facts& facts,
                         std::vector<LabelRef>& labels, std::vector<Problem>& problems);
    // The count and kind checks of the table; for Points, the highest point number set plus one.
    static std::size_t checkTable(const StatementView& st, const NameInfo& lower, bool anyKind,
                                  std::vector<Problem>& out);
    static void checkKeywords(const StatementView& st, const NameInfo& lower, std::vector<Problem>& out);
    void checkBlocks(const Facts& facts, std::vector<Problem>& out);
    void checkOrder(const Facts& facts, std::vector<Problem>& out);
    void collectLabels(LabelRef* begin, LabelRef* end, std::vector<Problem>& out);
    void closeArea(std::vector<Problem>& out);
    Severity blockSeverity() const;

    const CommandSet* commands_;
    std::shared_ptr<NameTable> names_; // shared by the copies: it depends on the names only
    std::size_t statements_ = 0;
    bool headerFirst_ = false;   // the file starts with Header(
    bool classicHeader_ = false; // that Header has the 5 or 6 values of the classic form
    bool headerSeen_ = false;
    bool latRangeChecked_ = false;
    Span headerAt_;
    std::vector<Open> blocks_;     // open block pairs, innermost last
    std::vector<int> closedKinds_; // how many blocks of each kind were closed
    struct MifFrame {
        Span at;
        bool hasElse;
    };
    std::vector<MifFrame> mifs_;
    // The Area block opened in this file and not closed yet.
    bool inArea_ = false;
    std::vector<std::string> areaLabels_; // defined in it, lower case
    std::vector<LabelUse> areaUses_;      // referenced in it
    std::size_t areaPoints_ = 0;
    bool pointsWarned_ = false;
};

// Every problem of `text` (LF or CR LF line ends), sorted by position. A long text is read on
// a few threads (see CheckSourceInChunks).
std::vector<Problem> CheckSource(std::string_view text, const CommandSet& commands);
// The same, with the text read in chunks of about `chunkBytes` (cut at line starts) on
// `threads` threads while the checker takes their statements in order.
std::vector<Problem> CheckSourceInChunks(std::string_view text, const CommandSet& commands, std::size_t chunkBytes,
                                         unsigned threads);

// A check of a whole document that runs in slices and starts again at an Area block after an
// edit. The text it holds runs from a line start (the place it started from) to the end.
class CheckSession {
public:
    explicit CheckSession(const CommandSet& commands);

    // Starts over with the whole document.
    void start(std::string text);
    // Where a check after an edit from `line` on may start again: the 0-based line and the
    // byte offset of its start in the document. The text before it must be unchanged.
    struct Resume {
        std::size_t line = 0;
        std::size_t offset = 0;
        std::size_t index = 0; // which saved state
    };
    Resume resumePoint(std::size_t changedLine) const;
    // Starts again at `from`; `tail` is the document from `from.offset` to its end. Returns
    // how many of problems() it keeps: those found before `from`, unchanged.
    std::size_t resume(const Resume& from, std::string tail);
    // Lets go of the text, the saved states and the problems, their memory too.
    void clear();
    // Reads at most `maxStatements` statements; true when the check has reached the end.
    bool step(std::size_t maxStatements);
    bool done() const { return done_; }
    // The problems found so far, in the order found (not sorted).
    const std::vector<Problem>& problems() const { return problems_; }
    // Where in problems() those that the end of the text brought begin (an open Mif, a
    // missing LatRange: they may stand before the place the check started again at).
    std::size_t finishStart() const { return finishStart_; }

private:
    struct SavedState {
        std::size_t line;
        std::size_t offset;
        std::size_t problemCount;
        Checker checker;
    };

    const CommandSet* commands_;
    std::string text_;
    std::size_t base_ = 0; // document offset of text_'s first byte
    std::size_t baseLine_ = 0;
    StatementReader reader_{std::string_view()};
    StatementView statement_; // read into again and again
    Checker checker_;
    std::deque<SavedState> saved_; // grows without moving what it holds
    std::vector<Problem> problems_;
    std::size_t lastLine_ = 0; // the last line a statement touched
    std::size_t finishStart_ = 0;
    bool done_ = true;
};

// Sorts problems by line, then column.
void SortProblems(std::vector<Problem>& problems);

} // namespace brelmont::scasm
