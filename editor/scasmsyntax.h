// What the editor knows of SCASM source: which words are commands, how a line splits into
// tokens for highlighting, how blocks nest for folding, and where labels are defined and
// used. Standard C++ only, so it is tested and measured without a window.
//
// The lexer works line by line. What one line hands to the next is a LineState: the depth of
// open parameter lists (a list may span many lines up to its ")") and the stack of open
// blocks (Area( … ) … EndA, Mif( … ) … MifEnd, …). Styling a line needs nothing but its text
// and the state at its start, so an editor restyles only the lines that changed or came
// into view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace brelmont::scasm {

// Token classes, also the style numbers of the editor's lexer.
enum Style : unsigned char {
    kDefault = 0,
    kComment,         // ";" to the end of the line
    kCommand,         // a command name outside a parameter list, in any case
    kLabelDefinition, // ":name" outside a parameter list
    kLabelReference,  // ":name" inside a parameter list, and the special ":" and ":[0]"
    kNumber,          // decimal, 0x/0b/0d casts, latitudes "N53:30.5", bare hex inside a list
    kParameter,       // macro parameters "%1" … "%14"
    kVariable,        // user variables "$name"
    kString,          // "…"
    kOperator,        // ( ) [ ] = and expression operators
    kStyleCount
};

// Command names, matched without regard to case as SCASM does.
class CommandSet {
public:
    CommandSet() = default;
    explicit CommandSet(std::vector<std::string> names);

    bool contains(std::string_view word) const;
    // The names as spelled in the data file, sorted without regard to case, no duplicates.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::unordered_set<std::string> lower_;
};

// The names of a command list: one name a line; blank lines and lines starting with "#"
// are skipped.
std::vector<std::string> ParseCommandNames(std::string_view text);

// One form of a command from the signature list, e.g. name "LatRange",
// form "LatRange( BottomLat TopLat )", gloss "latitude band of the file; must follow Header".
struct Signature {
    std::string name;
    std::string form;
    std::string gloss;
};
// Lines "Name( params )  ; gloss  [pages]" or "Name  ; gloss  [pages]"; "#" lines are skipped.
std::vector<Signature> ParseSignatures(std::string_view text);

// What a line hands to the next (see the top of this file). 0 is the state of the first line.
using LineState = std::uint32_t;

// Set in a stored line state (not part of what is carried) on a line that begins an Area
// block: SCASM clears its label table at each Area(, so labels are looked up between two
// such lines.
inline constexpr LineState kOpensLabelScope = 1u << 31;
inline constexpr LineState CarriedState(LineState stored)
{
    return stored & ~kOpensLabelScope;
}

// Whether a line that starts in `carried` starts inside a parameter list (one opened on an
// earlier line and not closed yet).
bool InsideParameterList(LineState carried);

struct LineInfo {
    LineState endState = 0;
    // Nesting depth of the line for folding (0 at top level); a line that opens a block or a
    // parameter list it does not close is a fold header.
    int foldLevel = 0;
    bool foldHeader = false;
    bool opensLabelScope = false;
};

// Classifies the characters of one line (without its line break) starting in `state`.
// `styles`, when given, receives one Style per byte of `line`.
LineInfo LexLine(std::string_view line, LineState state, const CommandSet& commands, unsigned char* styles);

// A label written in the source.
struct LabelSite {
    std::string name;   // without the ":"
    std::size_t line;   // 0-based
    std::size_t column; // byte offset of the ":" in its line
    bool definition;
};

// Lexes `text` (LF line ends; CR is taken as a blank) from its start, which is line
// `firstLine` of a document and begins in `state`, and collects the labels it defines and
// uses. The special references ":" and ":[0]" are not collected. With `oneScope` set, it
// stops before the next line that begins an Area block (the first line itself may). It
// scans at most `maxLines` lines; `complete` tells whether it reached its end.
struct LabelScan {
    std::vector<LabelSite> sites;
    std::size_t endLine = 0; // the first line not scanned
    bool complete = true;
};
LabelScan ScanLabels(std::string_view text, std::size_t firstLine, LineState state, const CommandSet& commands,
                     bool oneScope, std::size_t maxLines = static_cast<std::size_t>(-1));

// The definition of `name` among `sites`: one spelled alike first, else one that differs
// only in case; nullptr when there is none.
const LabelSite* FindDefinition(const std::vector<LabelSite>& sites, std::string_view name);

} // namespace brelmont::scasm
