#include "editor/scasmcheck.h"

#include "base/asciicase.h"
#include "base/lines.h"
#include "base/release.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace brelmont::scasm {

using ascii::Lower;
using ascii::LowerCopy;

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A word that can be a command name: a letter, then letters, digits and "_". Other words
// before a "(" are text (a macro header's line without ";") and not reported.
bool IsIdentifier(std::string_view w)
{
    if (w.empty() || !IsLetter(w[0]))
        return false;
    for (char c : w)
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

// Names SCASM knows that no list of names can hold: the raw opcode aliases I_xx and Inst_xx,
// the data commands D## (Dbx, Dwx, Dbd, …) and the If…/Move…/Accelerate… families of the
// dynamic scenery commands, whose members the documentation does not list.
bool IsFamilyName(std::string_view lower)
{
    auto hexPair = [](std::string_view s) { return s.size() == 2 && IsHexDigit(s[0]) && IsHexDigit(s[1]); };
    if (lower.size() == 4 && lower.substr(0, 2) == "i_" && hexPair(lower.substr(2)))
        return true;
    if (lower.size() == 7 && lower.substr(0, 5) == "inst_" && hexPair(lower.substr(5)))
        return true;
    if (lower.size() == 3 && lower[0] == 'd' && IsLetter(lower[1]) && IsLetter(lower[2]))
        return true;
    for (std::string_view prefix : {"if", "move", "accelerate"})
        if (lower.size() > prefix.size() && lower.substr(0, prefix.size()) == prefix)
            return true;
    return false;
}

std::string Plural(std::size_t n, const char* word)
{
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The commands whose parameter count is safe to check. `kinds` gives the kind by position
// (L label, H hex, S string, A anything; positions beyond it are A). A list form has
// `prefix` leading values and then groups of `group` values, at least `minGroups` of them.
struct Row {
    const char* names;
    std::size_t min;
    std::size_t max; // kNoMax: any number from min on
    const char* kinds;
    std::size_t prefix = 0;
    std::size_t group = 0;
    const char* groupWords = nullptr;
};
constexpr std::size_t kNoMax = static_cast<std::size_t>(-1);

const Row kRows[] = {
    {"latrange", 2, 2, ""},
    {"jump jump32", 1, 1, "L"},
    {"ifvarrange", 4, 4, "LHAA"},
    {"ifvarrange2", 7, 7, "LHAAHAA"},
    {"ifvarrange3", 10, 10, "LHAAHAAHAA"},
    {"ifvarand", 3, 3, "LHH"},
    {"ifhsize ifhres", 3, 3, "LAA"},
    {"perspectivecall shadowcall", 1, 1, "L"},
    {"rotatedcall", 4, 4, "LAAA"},
    {"crash", 5, 5, "LALLA"},
    {"crashindirect", 5, 5, "LLLAA"},
    {"crashstart i_96", 2, 2, "LA"},
    {"calllibobj", 5, 5, "AHHHH"},
    {"objid libid", 4, 4, ""},
    {"defpoint", 4, 4, ""},
    {"bitmap", 5, 5, ""},
    {"repeatbitmap", 3, 3, ""},
    {"surfacecolor", 2, 2, "HH"},
    {"rgbscolor rgblcolor", 4, 4, "HAAA"},
    {"loadbitmap", 7, 7, ""},
    {"bglversion", 1, 1, ""},
    {"setmaterial", 2, 2, ""},
    {"drawtrilist", 1, kNoMax, "", 1, 3, "a start value and then v0 v1 v2 triples"},
    {"transform_mat", 12, 12, ""},
    {"surfacetype", 4, 4, ""},
    {"rrstart", 5, 5, ""},
    {"roadstart riverstart taxiwaystart roadmoveto roadmoveto2 taximoveto", 4, 4, ""},
    {"roadcont rivercont taxiwaycont roadlineto roadlineto2 taxilineto", 3, kNoMax, "", 0, 3, "dx dz dy triples"},
    {"building", 8, 8, ""},
    {"set", 2, 2, ""},
    {"vor", 10, 10, ""},
    {"ils", 14, 14, ""},
    {"im mm om", 3, 4, ""},
    {"timezone", 7, 7, ""},
    {"genexcl", 10, 10, ""},
    {"exclude", 5, 5, ""},
    {"latref", 1, 1, ""},
    {"loadbitmapclass i_a5", 1, 1, ""},
    {"vtpfileheader", 1, 1, ""},
    {"vtparea", 4, 4, ""},
    {"name", 1, 1, "S"},
    {"names", 5, 5, "SSSSS"},
    {"airport", 6, kNoMax, "AAAASS"},
    {"runway", 2, kNoMax, ""},
};

const Row* FindRow(std::string_view lower)
{
    static const std::unordered_map<std::string_view, const Row*> byName = [] {
        std::unordered_map<std::string_view, const Row*> map;
        for (const Row& r : kRows) {
            std::string_view names = r.names;
            while (!names.empty()) {
                const std::size_t end = names.find(' ');
                map.emplace(names.substr(0, end), &r);
                names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
            }
        }
        return map;
    }();
    auto it = byName.find(lower);
    return it == byName.end() ? nullptr : it->second;
}

bool KindFits(const TokenView& t, char kind)
{
    if (MatchesAnyKind(t))
        return true;
    switch (kind) {
    case 'L':
        return t.kind == TokenKind::Label;
    case 'H':
        return HexValue(t).has_value();
    case 'S':
        return t.kind == TokenKind::String; // an open string is reported as such
    default:
        return true;
    }
}

const char* KindWords(char kind)
{
    switch (kind) {
    case 'L':
        return "a label (:name)";
    case 'H':
        return "a hex value";
    case 'S':
        return "a quoted string";
    default:
        return "a value";
    }
}

// Block pairs whose halves must alternate within a file.
struct Pair {
    std::string_view opener;
    std::string_view closer;
    std::string_view openerName;
    std::string_view closerName;
};
constexpr Pair kPairs[] = {
    {"area", "enda", "Area", "EndA"},
    {"area15", "end15", "Area15", "End15"},
    {"area16", "end16", "Area16", "End16"},
    {"container", "endc", "Container", "EndC"},
    {"airport", "aptend", "Airport", "AptEnd"},
    {"bglversion", "endversion", "BGLVersion", "EndVersion"},
    {"vtpfileheader", "vtpend", "VTPFileHeader", "VTPEnd"},
    {"namelist", "endnl", "NameList", "EndNL"},
};
constexpr int kAreaKind = 0;
constexpr int kPairCount = static_cast<int>(sizeof kPairs / sizeof *kPairs);

// Labels SCASM defines itself (terrain commands).
bool IsReservedLabel(std::string_view lower)
{
    return lower == "cell00" || lower == "index" || lower == "texturelist";
}

// A label name written with a macro parameter (":next%1") is made at expansion time.
bool IsPlainLabelName(std::string_view name)
{
    return !name.empty() && name.front() != '[' && name.find('%') == std::string_view::npos &&
           name.find('$') == std::string_view::npos;
}

// The ":name" references written inside a bracket expression or function form.
std::vector<std::pair<std::string_view, std::size_t>> LabelsInExpression(std::string_view text)
{
    std::vector<std::pair<std::string_view, std::size_t>> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ':')
            continue;
        // A ":" after a digit belongs to a latitude ("N51:28").
        if (i > 0 && !(text[i - 1] == ' ' || text[i - 1] == '\t' || text[i - 1] == '[' || text[i - 1] == '(' ||
                       std::strchr("+-*/<>=!|^&", text[i - 1]) != nullptr))
            continue;
        std::size_t e = i + 1;
        while (e < text.size() && !std::strchr(" \t\r\n[]()+-*/<>=!|^&;\"", text[e]))
            ++e;
        if (e > i + 1)
            out.emplace_back(text.substr(i + 1, e - i - 1), i);
        i = e - 1;
    }
    return out;
}

Span TokenStart(const TokenView& t, std::size_t offsetInToken)
{
    // Offsets within the token's first line only: expressions rarely span lines, and a
    // label in a later line is shown at the token's start.
    Span s = t.span;
    std::size_t firstLineLength = t.text.find('\n');
    if (firstLineLength == std::string::npos || offsetInToken < firstLineLength) {
        s.column = t.span.column + offsetInToken;
    }
    s.endLine = s.line;
    s.endColumn = s.column + 1;
    return s;
}

Problem Make(const Span& at, Severity severity, const char* rule, std::string message)
{
    return Problem{at, severity, rule, std::move(message)};
}

// The pieces of a message in one string, made at once: a file full of one fault has a
// message on every few lines.
std::string Words(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view p : pieces)
        size += p.size();
    std::string out(size, '\0');
    char* at = out.data();
    for (std::string_view p : pieces) {
        if (!p.empty())
            std::memcpy(at, p.data(), p.size());
        at += p.size();
    }
    return out;
}

bool EqualNoCase(std::string_view a, std::string_view lower)
{
    if (a.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != lower[i])
            return false;
    return true;
}

} // namespace

// What the checker needs to know of a command name, worked out once per spelling.
struct Checker::NameInfo {
    Command command = Command::Other;
    const Row* row = nullptr;
    int opens = -1;       // the block pair it opens (with a list), or -1
    int closes = -1;      // the block pair it closes, or -1
    bool unknown = false; // a name SCASM does not know (reported when a list follows)
};

// The names met so far, by their spelling: a source uses a few hundred names over and over.
class Checker::NameTable {
public:
    const NameInfo& find(std::string_view name, const CommandSet& commands)
    {
        const std::uint64_t h = Hash(name);
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.used)
                break;
            if (slot.hash == h && slot.name == name)
                return slot.info;
        }
        // A table that a strange text fills with names stays bounded: the rest are worked
        // out each time.
        if (used_ >= kMaxNames) {
            scratch_ = Describe(name, commands);
            return scratch_;
        }
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
            mask = slots_.size() - 1;
        }
        std::size_t i = h & mask;
        while (slots_[i].used)
            i = (i + 1) & mask;
        slots_[i] = Slot{true, h, std::string(name), Describe(name, commands)};
        ++used_;
        return slots_[i].info;
    }

private:
    struct Slot {
        bool used = false;
        std::uint64_t hash = 0;
        std::string name;
        NameInfo info;
    };
    static constexpr std::size_t kMaxNames = 4096;

    static std::uint64_t Hash(std::string_view s)
    {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h ^ (h >> 29);
    }

    static NameInfo Describe(std::string_view name, const CommandSet& commands)
    {
        NameInfo info;
        const std::string lower = LowerCopy(name);
        static const std::pair<const char*, Command> kCommands[] = {
            {"header", Command::Header}, {"latrange", Command::LatRange}, {"objid", Command::ObjId},
            {"libid", Command::LibId},   {"synth", Command::Synth},       {"block", Command::Block},
            {"area15", Command::Area15}, {"points", Command::Points},     {"vor", Command::Vor},
            {"ils", Command::Ils},       {"airport", Command::Airport},   {"mif", Command::Mif},
            {"melse", Command::Melse},   {"mifend", Command::MifEnd},
        };
        for (const auto& [n, c] : kCommands)
            if (lower == n)
                info.command = c;
        info.row = FindRow(lower);
        for (int k = 0; k < kPairCount; ++k) {
            if (lower == kPairs[k].opener)
                info.opens = k;
            if (lower == kPairs[k].closer)
                info.closes = k;
        }
        info.unknown = IsIdentifier(name) && !commands.contains(name) && !IsFamilyName(lower);
        return info;
    }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (Slot& slot : old) {
            if (!slot.used)
                continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].used)
                i = (i + 1) & mask;
            slots_[i] = std::move(slot);
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(64);
    std::size_t used_ = 0;
    NameInfo scratch_;
};

Checker::Checker(const CommandSet& commands)
    : commands_(&commands),
      names_(std::make_shared<NameTable>()),
      closedKinds_(kPairCount, 0)
{
}

Severity Checker::blockSeverity() const
{
    return headerFirst_ ? Severity::Error : Severity::Warning;
}

// A label named in a parameter: a reference (":name") or one inside an expression. Kept to
// one cache line, for the reason the facts below are kept small.
struct Checker::LabelRef {
    static constexpr unsigned char kLong = LabelUse::kLong;
    Span at;
    std::string_view name; // as written: a view into the text read
    // The name in lower case when it is short, as most are; kLong when it is not kept here.
    char lower[sizeof(LabelUse::lower)];
    unsigned char lowerSize = kLong;
    bool expression = false;

    LabelRef(const Span& where, std::string_view written, bool inExpression)
        : at(where),
          name(written),
          expression(inExpression)
    {
        if (written.size() <= sizeof lower) {
            for (std::size_t i = 0; i < written.size(); ++i)
                lower[i] = Lower(written[i]);
            lowerSize = static_cast<unsigned char>(written.size());
        }
    }
    std::string key() const { return lowerSize == kLong ? LowerCopy(name) : std::string(lower, lowerSize); }
    // The same into a use of the label in the open Area block.
    void keyInto(LabelUse& use) const
    {
        if (lowerSize == kLong) {
            use.longName = LowerCopy(name);
            return;
        }
        std::memcpy(use.lower, lower, sizeof use.lower);
        use.size = lowerSize;
    }
};
static_assert(sizeof(Checker::LabelRef) <= 64);

// What a statement shows by itself; worked out where it is read, so that the checker, which
// takes the statements in order, seldom needs to look at their parameters. It holds only
// what the order needs, in few bytes: the facts are written on the reading threads and read
// by the one thread that takes them in order, and that thread bounds the check.
struct Checker::Facts {
    static constexpr std::size_t kNoPoints = static_cast<std::size_t>(-1);
    Span nameSpan;
    // The name as written (a view into the text read), for the commands whose messages in
    // order name them (Header, LatRange, Synth, Block); empty for the others.
    std::string_view messageName;
    // For Points of a right count: the highest point number it sets, plus one.
    std::size_t points = kNoPoints;
    // How many labels and problems of its own it put into the lists, one after the other.
    std::size_t labelCount = 0;
    std::size_t problemCount = 0;
    // The statement itself, as far as the checker needs it in order.
    Command command = Command::Other;
    signed char opens = -1;  // the block pair it opens (with a list), or -1
    signed char closes = -1; // the block pair it closes, or -1
    StatementKind kind = StatementKind::Command;
    bool hasList = false;
    bool closesNothing = false; // a stray ")"
    bool plainLabel = false;    // a label definition whose name is plain: it is its first label
    bool classicHeader = false; // five values or more: the classic form, if it is a Header
};

void Checker::Describe(const StatementView& st, NameTable& names, const CommandSet& commands, Facts& into,
                       std::vector<LabelRef>& labels, std::vector<Problem>& problems)
{
    // Worked out here and stored once: `into` may have been read by another thread last.
    Facts facts;
    describe(st, names, commands, facts, labels, problems);
    into = facts;
}

void Checker::describe(const StatementView& st, NameTable& names, const CommandSet& commands, Facts& facts,
                       std::vector<LabelRef>& labels, std::vector<Problem>& problems)
{
    static const NameInfo kNoCommand;
    const NameInfo& info = st.kind == StatementKind::Command ? names.find(st.name, commands) : kNoCommand;
    facts.command = info.command;
    facts.opens = static_cast<signed char>(info.opens);
    facts.closes = static_cast<signed char>(info.closes);
    facts.kind = st.kind;
    facts.hasList = st.hasList;
    facts.closesNothing = st.kind == StatementKind::Stray && st.name == ")";
    facts.nameSpan = st.nameSpan;
    facts.classicHeader = st.params.size() >= 5;
    switch (info.command) {
    case Command::Header:
    case Command::LatRange:
    case Command::Synth:
    case Command::Block:
        facts.messageName = st.name;
        break;
    default:
        facts.messageName = {};
    }
    facts.plainLabel = st.kind == StatementKind::LabelDefinition && IsPlainLabelName(st.name);
    bool unterminated = false; // a parameter is not closed
    bool keywords = false;     // a parameter is a keyword ("v1=") or keyword and value
    bool anyKind = false;      // a parameter may stand for a value of any kind
    const std::size_t labelsBegin = labels.size();
    if (facts.plainLabel)
        labels.emplace_back(st.nameSpan, st.name, false);
    for (const TokenView& t : st.params) {
        unterminated = unterminated || t.unterminated;
        keywords = keywords || t.kind == TokenKind::Keyword || t.kind == TokenKind::KeyValue;
        anyKind = anyKind || MatchesAnyKind(t);
        if (t.kind == TokenKind::Label && t.text.size() > 1 && t.text.front() == ':') {
            const std::string_view name = t.text.substr(1);
            if (IsPlainLabelName(name))
                labels.emplace_back(t.span, name, false);
        } else if ((t.kind == TokenKind::Expression || t.kind == TokenKind::Function) &&
                   t.text.find(':') != std::string::npos) {
            for (const auto& [name, at] : LabelsInExpression(t.text))
                if (IsPlainLabelName(name))
                    labels.emplace_back(TokenStart(t, at), name, true);
        }
    }
    facts.labelCount = labels.size() - labelsBegin;
    // The problems a command has by itself, in the order the check finds them.
    const std::size_t problemsBegin = problems.size();
    facts.points = Facts::kNoPoints;
    if (st.kind == StatementKind::Command) {
        if (st.hasList && !st.closed)
            problems.push_back(Make(st.open, Severity::Error, "list",
                                    Words({"The parameter list of ", st.name, " is not closed by \")\""})));
        for (const TokenView& t : st.params) {
            if (!unterminated)
                break;
            if (!t.unterminated)
                continue;
            if (t.kind == TokenKind::String ||
                (!t.text.empty() && t.text.back() != ']' && t.text.find('"') != std::string::npos))
                problems.push_back(Make(t.span, Severity::Error, "string", "The string is not closed on its line"));
            else
                problems.push_back(
                    Make(t.span, Severity::Error, "bracket", Words({"\"", t.text.substr(0, 1), "\" is not closed"})));
        }
        if (st.hasList && info.unknown)
            problems.push_back(Make(st.nameSpan, Severity::Error, "unknown", Words({"Unknown command ", st.name})));
        facts.points = checkTable(st, info, anyKind, problems);
        if (keywords)
            checkKeywords(st, info, problems);
    }
    facts.problemCount = problems.size() - problemsBegin;
}

void Checker::feed(const StatementView& st, std::vector<Problem>& out)
{
    thread_local std::vector<LabelRef> labels;
    thread_local std::vector<Problem> problems;
    labels.clear();
    problems.clear();
    Facts facts;
    Describe(st, *names_, *commands_, facts, labels, problems);
    feed(facts, labels.data(), problems.data(), out);
}

void Checker::feed(const Facts& facts, LabelRef* labels, Problem* problems, std::vector<Problem>& out)
{
    // Most statements matter to few of the checks below: those they do not matter to are not
    // called for them.
    if (statements_ < 2 || facts.command == Command::Header)
        checkOrder(facts, out);
    ++statements_;
    if (facts.kind == StatementKind::LabelDefinition) {
        if (inArea_ && facts.plainLabel)
            areaLabels_.push_back(labels[0].key());
        return;
    }
    if (facts.kind == StatementKind::Stray) {
        if (facts.closesNothing)
            out.push_back(Make(facts.nameSpan, Severity::Warning, "list", "\")\" closes no parameter list"));
        return;
    }
    out.insert(out.end(), std::make_move_iterator(problems), std::make_move_iterator(problems + facts.problemCount));
    // Points in an Area block: more than SCASM holds is told once.
    if (facts.points != Facts::kNoPoints && inArea_) {
        areaPoints_ = std::max(areaPoints_, facts.points);
        if (areaPoints_ > 800 && !pointsWarned_) {
            pointsWarned_ = true;
            out.push_back(Make(facts.nameSpan, Severity::Warning, "points",
                               "The Area block uses " + std::to_string(areaPoints_) +
                                   " points; SCASM holds at most 800 in one block"));
        }
    }
    if (facts.command != Command::Other || facts.opens >= 0 || facts.closes >= 0)
        checkBlocks(facts, out);
    if (inArea_ && facts.labelCount != 0)
        collectLabels(labels, labels + facts.labelCount, out);
}

void Checker::checkOrder(const Facts& facts, std::vector<Problem>& out)
{
    const bool isHeader = facts.command == Command::Header && facts.hasList;
    if (statements_ == 0 && isHeader) {
        headerFirst_ = true;
        classicHeader_ = facts.classicHeader;
        headerAt_ = facts.nameSpan;
    } else if (isHeader && !headerSeen_) {
        out.push_back(Make(facts.nameSpan, Severity::Error, "order", "Header must be the first command of the file"));
    }
    if (isHeader)
        headerSeen_ = true;
    if (statements_ == 1 && headerFirst_ && classicHeader_) {
        latRangeChecked_ = true;
        // A library object file follows its Header with the object's ID instead.
        if (facts.command != Command::LatRange && facts.command != Command::ObjId && facts.command != Command::LibId)
            out.push_back(Make(facts.nameSpan, Severity::Error, "order", "LatRange must follow Header"));
    }
}

std::size_t Checker::checkTable(const StatementView& st, const NameInfo& lower, bool anyKind, std::vector<Problem>& out)
{
    constexpr std::size_t kNoPoints = Facts::kNoPoints;
    const std::size_t n = st.params.size();
    auto count = [&](const std::string& what) {
        out.push_back(Make(st.nameSpan, Severity::Error, "count",
                           Words({st.name, " takes ", what, ", ", std::to_string(n), " given"})));
    };
    const bool noList = !st.hasList;
    if (lower.command == Command::Synth || lower.command == Command::Block) {
        if (!noList)
            return kNoPoints;
        const std::size_t want = lower.command == Command::Synth ? 2 : 5;
        if (n != want)
            count(Plural(want, "parameter"));
        else if (lower.command == Command::Block)
            for (std::size_t i : {1u, 2u, 3u})
                if (!KindFits(st.params[i], 'H'))
                    out.push_back(Make(st.params[i].span, Severity::Error, "kind",
                                       Words({st.name, " parameter ", std::to_string(i + 1), " must be a hex value"})));
        return kNoPoints;
    }
    if (noList || !st.closed)
        return kNoPoints; // an unclosed list is reported as such; its count says nothing
    if (lower.command == Command::Header) {
        if (n != 1 && n != 5 && n != 6)
            count("1 parameter (the FS2004 form) or 5 or 6 (the classic form)");
        return kNoPoints;
    }
    if (lower.command == Command::Area15) {
        if (n != 4 && n != 8 && !(n == 5 && st.params[4].text == "&") && !(n == 5 && MatchesAnyKind(st.params[4])))
            count("4 parameters, 5 with \"&\" last, or 8");
        return kNoPoints;
    }
    if (lower.command == Command::Points) {
        const bool geographic = n > 0 && (st.params[0].text == "g" || st.params[0].text == "G");
        const std::size_t prefix = geographic ? 2 : 1;
        if (n < prefix)
            count(geographic ? "\"g\" and a first number" : "a first number");
        else if ((n - prefix) % 3 != 0 && !anyKind)
            count(geographic ? std::string("\"g\", a first number and then lat lon alt triples")
                             : std::string("a first number and then x z y triples"));
        else if (!anyKind) {
            std::size_t first = 0;
            if (auto v = NumberValue(st.params[prefix - 1]); v && *v >= 0 && *v < 1e6)
                first = static_cast<std::size_t>(*v);
            return first + (n - prefix) / 3;
        }
        return kNoPoints;
    }
    const Row* row = lower.row;
    if (!row)
        return kNoPoints;
    if (row->group) {
        if (n < row->min)
            count("at least " + Plural(row->min, "parameter"));
        else if ((n - row->prefix) % row->group != 0 && !anyKind)
            count(row->groupWords);
    } else if (row->min == row->max && n != row->min) {
        count(Plural(row->min, "parameter"));
        return kNoPoints;
    } else if (n < row->min) {
        count(row->max == kNoMax ? "at least " + Plural(row->min, "parameter")
                                 : std::to_string(row->min) + " to " + Plural(row->max, "parameter"));
        return kNoPoints;
    } else if (row->max != kNoMax && n > row->max) {
        count(std::to_string(row->min) + " to " + Plural(row->max, "parameter"));
        return kNoPoints;
    }
    const std::size_t kinds = std::strlen(row->kinds);
    for (std::size_t i = 0; i < kinds && i < n; ++i)
        if (!KindFits(st.params[i], row->kinds[i]))
            out.push_back(Make(st.params[i].span, Severity::Error, "kind",
                               Words({st.name, " parameter ", std::to_string(i + 1), " must be ",
                                      KindWords(row->kinds[i]), ", \"", st.params[i].text, "\" given"})));
    if ((lower.command == Command::Vor || lower.command == Command::Ils) && n >= 6) {
        const TokenView& id = st.params[4];
        const TokenView& name = st.params[5];
        if (!MatchesAnyKind(id) && id.text.size() > 5)
            out.push_back(Make(id.span, Severity::Warning, "navaid",
                               Words({st.name, " ID \"", id.text, "\" is longer than 5 characters"})));
        if (!MatchesAnyKind(name) && name.text.size() > 24)
            out.push_back(Make(name.span, Severity::Warning, "navaid",
                               Words({st.name, " name \"", name.text, "\" is longer than 24 characters"})));
    }
    return kNoPoints;
}

void Checker::checkKeywords(const StatementView& st, const NameInfo& lower, std::vector<Problem>& out)
{
    for (std::size_t i = 0; i < st.params.size(); ++i) {
        const TokenView& t = st.params[i];
        if (t.kind == TokenKind::Keyword) {
            const std::string_view key(t.text.data(), t.text.size() - 1);
            if (!EqualNoCase(key, "v1") && !EqualNoCase(key, "v2") && !EqualNoCase(key, "e"))
                continue;
            if (i + 1 == st.params.size() || st.params[i + 1].kind == TokenKind::Keyword)
                out.push_back(
                    Make(t.span, Severity::Error, "keyword", Words({t.text, " must be followed by a value"})));
        } else if (t.kind == TokenKind::KeyValue && lower.command == Command::Airport && i >= 6) {
            const std::size_t eq = t.text.find('=');
            const char v = eq + 1 < t.text.size() ? t.text[eq + 1] : '\0';
            if (v != '"' && v != '%' && v != '$' && v != '[')
                out.push_back(Make(t.span, Severity::Error, "keyword",
                                   Words({"Airport named parameter ", t.text.substr(0, eq + 1),
                                          " takes its value in quotes (Name=\"value\")"})));
        }
    }
}

void Checker::checkBlocks(const Facts& facts, std::vector<Problem>& out)
{
    // Mif … Melse … MifEnd
    if (facts.command == Command::Mif && facts.hasList) {
        mifs_.push_back({facts.nameSpan, false});
    } else if (facts.command == Command::Melse) {
        if (mifs_.empty())
            out.push_back(Make(facts.nameSpan, Severity::Error, "mif", "Melse without Mif"));
        else if (mifs_.back().hasElse)
            out.push_back(Make(facts.nameSpan, Severity::Error, "mif", "A second Melse in one Mif block"));
        else
            mifs_.back().hasElse = true;
    } else if (facts.command == Command::MifEnd) {
        if (mifs_.empty())
            out.push_back(Make(facts.nameSpan, Severity::Error, "mif", "MifEnd without Mif"));
        else
            mifs_.pop_back();
    }

    // Commands SCASM does not take inside an Area block.
    if (inArea_ && (((facts.command == Command::Header || facts.command == Command::LatRange) && facts.hasList) ||
                    ((facts.command == Command::Synth || facts.command == Command::Block) && !facts.hasList)))
        out.push_back(Make(facts.nameSpan, Severity::Error, "inside",
                           Words({facts.messageName, " is not allowed inside an Area block"})));

    if (facts.opens >= 0 && facts.hasList) {
        const int k = facts.opens;
        auto open = std::find_if(blocks_.begin(), blocks_.end(), [k](const Open& o) { return o.kind == k; });
        if (open != blocks_.end()) {
            // A file of many blocks left open has this message for each: its fixed words are
            // made once.
            static const auto kAround = [] {
                std::array<std::pair<std::string, std::string>, kPairCount> around;
                for (int i = 0; i < kPairCount; ++i)
                    around[static_cast<std::size_t>(i)] = {Words({kPairs[i].openerName, " inside an open ",
                                                                  kPairs[i].openerName, " block (opened on line "}),
                                                           Words({"): ", kPairs[i].closerName, " is missing"})};
                return around;
            }();
            const auto& [before, after] = kAround[static_cast<std::size_t>(k)];
            char digits[24];
            const char* end = std::to_chars(digits, digits + sizeof digits, open->at.line + 1).ptr;
            out.push_back(
                Make(facts.nameSpan, blockSeverity(), "pair",
                     Words({before, std::string_view(digits, static_cast<std::size_t>(end - digits)), after})));
            blocks_.erase(open);
        }
        blocks_.push_back({k, facts.nameSpan});
        if (k == kAreaKind) {
            inArea_ = true;
            areaLabels_.clear();
            areaUses_.clear();
            areaPoints_ = 0;
            pointsWarned_ = false;
        }
    } else if (facts.closes >= 0) {
        const int k = facts.closes;
        auto open = std::find_if(blocks_.rbegin(), blocks_.rend(), [k](const Open& o) { return o.kind == k; });
        if (open != blocks_.rend()) {
            blocks_.erase(std::next(open).base());
            ++closedKinds_[static_cast<std::size_t>(k)];
            if (k == kAreaKind)
                closeArea(out);
        } else if (closedKinds_[static_cast<std::size_t>(k)] > 0) {
            out.push_back(Make(facts.nameSpan, blockSeverity(), "pair",
                               Words({kPairs[k].closerName, " closes no block: the last ", kPairs[k].openerName,
                                      " block is already closed"})));
        }
    }
}

void Checker::collectLabels(LabelRef* begin, LabelRef* end, std::vector<Problem>& out)
{
    if (!inArea_)
        return;
    for (LabelRef* ref = begin; ref != end; ++ref) {
        if (!ref->expression) {
            LabelUse& use = areaUses_.emplace_back();
            use.at = ref->at;
            ref->keyInto(use);
            continue;
        }
        const std::string key = ref->key();
        if (IsReservedLabel(key) || std::find(areaLabels_.begin(), areaLabels_.end(), key) != areaLabels_.end())
            continue;
        out.push_back(Make(ref->at, Severity::Error, "expression",
                           Words({"Label :", ref->name, " is used in an expression before it is defined"})));
    }
}

void Checker::closeArea(std::vector<Problem>& out)
{
    inArea_ = false;
    std::sort(areaLabels_.begin(), areaLabels_.end());
    for (const LabelUse& use : areaUses_) {
        const std::string_view name = use.name();
        if (IsReservedLabel(name) || std::binary_search(areaLabels_.begin(), areaLabels_.end(), name))
            continue;
        out.push_back(
            Make(use.at, Severity::Error, "label", Words({"Label :", name, " is not defined in its Area block"})));
    }
    areaLabels_.clear();
    areaUses_.clear();
}

void Checker::finish(std::vector<Problem>& out)
{
    for (const MifFrame& m : mifs_)
        out.push_back(Make(m.at, Severity::Error, "mif", "Mif is not closed by MifEnd"));
    mifs_.clear();
    if (headerFirst_ && classicHeader_ && !latRangeChecked_)
        out.push_back(Make(headerAt_, Severity::Error, "order", "LatRange must follow Header"));
}

void SortProblems(std::vector<Problem>& problems)
{
    std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
        return a.span.line != b.span.line ? a.span.line < b.span.line : a.span.column < b.span.column;
    });
}

namespace {

// A text this long is read on several threads.
constexpr std::size_t kChunkedFrom = 1u << 20;
constexpr std::size_t kChunkBytes = 128u * 1024;

// How many statements' facts ahead the checker asks for.
constexpr std::size_t kFetchAhead = 16;

template <class T>
void FetchAhead(const T* p)
{
#if defined(__GNUC__)
    const char* bytes = reinterpret_cast<const char*>(p);
    for (std::size_t at = 0; at < sizeof(T); at += 64)
        __builtin_prefetch(bytes + at);
#else
    (void)p;
#endif
}

// Problems in order of place; the order found where places are equal. Most come in order.
void SortIfNeeded(std::vector<Problem>& problems)
{
    auto before = [](const Problem& a, const Problem& b) {
        return a.span.line != b.span.line ? a.span.line < b.span.line : a.span.column < b.span.column;
    };
    if (!std::is_sorted(problems.begin(), problems.end(), before))
        SortProblems(problems);
}

} // namespace

std::vector<Problem> CheckSource(std::string_view text, const CommandSet& commands)
{
    if (text.size() >= kChunkedFrom) {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned threads = std::min(14u, cores > 1 ? cores - 1 : 1u);
        if (threads > 1) {
            try {
                return CheckSourceInChunks(text, commands, kChunkBytes, threads);
            } catch (const std::system_error&) {
                // No threads to be had: the text is checked on this one.
            }
        }
    }
    std::vector<Problem> out;
    Checker checker(commands);
    StatementReader reader(text);
    StatementView st;
    while (reader.read(st))
        checker.feed(st, out);
    checker.finish(out);
    SortIfNeeded(out);
    return out;
}

std::vector<Problem> CheckSourceInChunks(std::string_view text, const CommandSet& commands, std::size_t chunkBytes,
                                         unsigned threads)
{
    // The chunks start at line starts; each knows the number of its first line.
    struct Bounds {
        std::size_t start;
        std::size_t line;
    };
    std::vector<Bounds> bounds{{0, 0}};
    for (;;) {
        const std::size_t from = bounds.back().start;
        const std::size_t target = from + std::max<std::size_t>(chunkBytes, 1);
        if (target >= text.size())
            break;
        const std::size_t nl = text.find('\n', target);
        if (nl == std::string_view::npos || nl + 1 >= text.size())
            break;
        bounds.push_back({nl + 1, 0});
    }
    const std::size_t n = bounds.size();
    auto endOf = [&](std::size_t c) { return c + 1 < n ? bounds[c + 1].start : text.size(); };
    auto endLineOf = [&](std::size_t c) { return c + 1 < n ? bounds[c + 1].line : static_cast<std::size_t>(-1); };

    // Reads the statements that start in chunk c (the last may run on past its end); the
    // reader is left where the next statement would be read.
    // Chunks are read ahead on the threads, at most `window` of them, into slots used again.
    struct Slot {
        std::vector<Checker::Facts> facts;
        std::vector<Checker::LabelRef> labels;
        std::vector<Problem> problems;
        std::size_t count = 0;
        StatementReader reader{std::string_view()};
        std::size_t chunk = static_cast<std::size_t>(-1); // the chunk it holds when done
    };
    // Each statement is read into the one `st` of the thread, which stays in its cache; only
    // what the checker needs in order (facts, labels, problems) goes into the slot.
    auto readChunk = [&](StatementReader& reader, std::size_t endLine, Slot& into, Checker::NameTable& names,
                         StatementView& st) {
        into.count = 0;
        into.labels.clear();
        into.problems.clear();
        while (true) {
            if (into.count == into.facts.size())
                into.facts.emplace_back();
            const StatementReader before = reader;
            if (!reader.read(st))
                break;
            if (st.nameSpan.line >= endLine) {
                reader = before;
                break;
            }
            Checker::Describe(st, names, commands, into.facts[into.count], into.labels, into.problems);
            ++into.count;
        }
    };
    const std::size_t window = std::size_t(threads) * 2;
    std::vector<Slot> slots(window);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t nextChunk = 0; // the next chunk a thread takes
    std::size_t consumed = 0;  // chunks the checker is done with
    bool stop = false;
    std::exception_ptr failure;

    // First the threads count the line ends of each chunk, a few chunks at a time, into the
    // line of the chunk after it, so that each chunk knows the number of its first line once
    // they are summed; then they read.
    constexpr std::size_t kCountedAtOnce = 8;
    std::atomic<std::size_t> nextCount{0};
    std::size_t counted = 0; // chunks whose line ends are counted
    bool numbered = false;   // every chunk knows its first line
    auto countLines = [&] {
        for (;;) {
            const std::size_t from = nextCount.fetch_add(kCountedAtOnce);
            if (from >= n)
                return;
            const std::size_t to = std::min(n, from + kCountedAtOnce);
            for (std::size_t c = from; c < to && c + 1 < n; ++c)
                bounds[c + 1].line = CountLineFeeds(text.substr(bounds[c].start, endOf(c) - bounds[c].start));
            std::lock_guard<std::mutex> lock(mutex);
            counted += to - from;
            if (counted == n) {
                for (std::size_t c = 1; c < n; ++c)
                    bounds[c].line += bounds[c - 1].line;
                numbered = true;
                changed.notify_all();
            }
        }
    };

    auto work = [&] {
        try {
            countLines();
            Checker::NameTable names;
            StatementView st;
            while (true) {
                std::size_t c;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    changed.wait(
                        lock, [&] { return stop || (numbered && (nextChunk >= n || nextChunk < consumed + window)); });
                    if (stop || nextChunk >= n)
                        return;
                    c = nextChunk++;
                }
                Slot& slot = slots[c % window];
                StatementReader reader(text.substr(bounds[c].start), bounds[c].line);
                readChunk(reader, endLineOf(c), slot, names, st);
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    slot.reader = reader;
                    slot.chunk = c;
                }
                changed.notify_all();
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex);
            failure = std::current_exception();
            stop = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    auto finishPool = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        changed.notify_all();
        for (std::thread& t : pool)
            t.join();
        pool.clear();
    };
    struct Joiner {
        const std::function<void()>& f;
        ~Joiner() { f(); }
    };
    const std::function<void()> joinAll = finishPool;
    Joiner joiner{joinAll};
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(work);
    countLines();

    // The checker takes the chunks in order. Where a statement runs on past the end of its
    // chunk, the next chunk was read from a wrong place: it is read again here, on from where
    // that statement ends, until a chunk ends between statements.
    std::vector<Problem> out;
    // Room for a problem every 128 bytes: memory that is reserved but not used is not touched,
    // and a list that grows step by step would move all it holds each time.
    out.reserve(text.size() / 128);
    Checker checker(commands);
    std::optional<StatementReader> onward;
    std::size_t onwardBase = 0; // where the text of `onward` starts
    Slot again;
    Checker::NameTable names;
    StatementView st;
    for (std::size_t c = 0; c < n; ++c) {
        Slot& slot = slots[c % window];
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return stop || slot.chunk == c; });
            if (stop)
                break;
        }
        Slot* from = &slot;
        StatementReader* reader = &slot.reader;
        std::size_t base = bounds[c].start;
        if (onward) {
            readChunk(*onward, endLineOf(c), again, names, st);
            from = &again;
            reader = &*onward;
            base = onwardBase;
        }
        Checker::LabelRef* labels = from->labels.data();
        Problem* problems = from->problems.data();
        for (std::size_t i = 0; i < from->count; ++i) {
            // The facts were written on another core: asking for those a few statements on
            // before they are needed spares the checker much of the wait for them.
            if (i + kFetchAhead < from->count)
                FetchAhead(&from->facts[i + kFetchAhead]);
            const Checker::Facts& facts = from->facts[i];
            checker.feed(facts, labels, problems, out);
            labels += facts.labelCount;
            problems += facts.problemCount;
        }
        if (base + reader->offset() > endOf(c)) {
            if (!onward) {
                onward = slot.reader;
                onwardBase = bounds[c].start;
            }
        } else {
            onward.reset();
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            consumed = c + 1;
        }
        changed.notify_all();
    }
    finishPool();
    if (failure)
        std::rethrow_exception(failure);
    checker.finish(out);
    SortIfNeeded(out);
    return out;
}

// --- checking in slices ---

CheckSession::CheckSession(const CommandSet& commands) : commands_(&commands), checker_(commands)
{
}

void CheckSession::start(std::string text)
{
    text_ = std::move(text);
    base_ = 0;
    baseLine_ = 0;
    reader_ = StatementReader(text_, 0);
    checker_ = Checker(*commands_);
    saved_.clear();
    problems_.clear();
    problems_.reserve(text_.size() / 128);
    lastLine_ = 0;
    done_ = false;
}

CheckSession::Resume CheckSession::resumePoint(std::size_t changedLine) const
{
    Resume r;
    for (std::size_t i = saved_.size(); i-- > 0;) {
        if (saved_[i].line <= changedLine) {
            r.line = saved_[i].line;
            r.offset = saved_[i].offset;
            r.index = i + 1;
            return r;
        }
    }
    return r; // index 0: from the start
}

void CheckSession::clear()
{
    ReleaseStorage(text_);
    base_ = 0;
    baseLine_ = 0;
    reader_ = StatementReader(std::string_view());
    checker_ = Checker(*commands_);
    ReleaseStorage(saved_);
    ReleaseStorage(problems_);
    lastLine_ = 0;
    finishStart_ = 0;
    done_ = true;
}

std::size_t CheckSession::resume(const Resume& from, std::string tail)
{
    if (from.index == 0 || from.index > saved_.size()) {
        start(std::move(tail));
        return 0;
    }
    const SavedState& s = saved_[from.index - 1];
    text_ = std::move(tail);
    base_ = s.offset;
    baseLine_ = s.line;
    reader_ = StatementReader(text_, s.line);
    checker_ = s.checker;
    problems_.resize(s.problemCount);
    lastLine_ = s.line;
    saved_.erase(saved_.begin() + static_cast<std::ptrdiff_t>(from.index), saved_.end());
    done_ = false;
    return s.problemCount;
}

bool CheckSession::step(std::size_t maxStatements)
{
    for (std::size_t k = 0; k < maxStatements && !done_; ++k) {
        const std::size_t offsetBefore = reader_.offset();
        const std::size_t lineBefore = reader_.line();
        if (!reader_.read(statement_)) {
            finishStart_ = problems_.size();
            checker_.finish(problems_);
            done_ = true;
            break;
        }
        // An Area that starts a line after the statement before it is a place to start again:
        // the state there depends only on the lines before it.
        const StatementView* st = &statement_;
        const std::size_t line = st->nameSpan.line;
        if (st->kind == StatementKind::Command && st->hasList && (line > lastLine_ || offsetBefore == 0) &&
            EqualNoCase(st->name, "area") && (saved_.empty() || saved_.back().line < line)) {
            // Between the reader's place and the name lie only blanks, line ends and comments.
            std::size_t lineStart = offsetBefore;
            for (std::size_t l = lineBefore; l < line; ++l)
                lineStart = text_.find('\n', lineStart) + 1;
            if (line > lineBefore || offsetBefore == 0)
                saved_.push_back({line, base_ + lineStart, problems_.size(), checker_});
        }
        checker_.feed(*st, problems_);
        lastLine_ = st->lastLine;
    }
    return done_;
}

} // namespace brelmont::scasm
