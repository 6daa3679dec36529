#include "editor/scasmsyntax.h"

#include "base/asciicase.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace brelmont::scasm {

using ascii::EqualNoCase;
using ascii::Lower;
using ascii::LowerCopy;

namespace {

// Character classes by table: the lexer asks for every byte.
enum CharClass : unsigned char { kBlankClass = 1, kEndsWordClass = 2 };
constexpr std::array<unsigned char, 256> MakeClasses()
{
    std::array<unsigned char, 256> t{};
    for (unsigned char c : {' ', '\t', '\r', '\f', '\v'})
        t[c] = kBlankClass | kEndsWordClass;
    for (unsigned char c : {'(', ')', '[', ']', ';', '"', '=', ','})
        t[c] = kEndsWordClass;
    return t;
}
constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

inline bool IsBlank(char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & kBlankClass) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsUpperHex(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F');
}

bool IsHex(char c)
{
    return IsUpperHex(c) || (c >= 'a' && c <= 'f');
}

// Ends a word: blanks, brackets, comment and string starts, "=" of a keyword parameter.
inline bool EndsWord(char c)
{
    return (kClasses[static_cast<unsigned char>(c)] & kEndsWordClass) != 0;
}

bool IsOperatorChar(char c)
{
    return std::strchr("+-*/<>=!|^&", c) != nullptr && c != '\0';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Blocks that fold, and the words that open and close them.
enum Block : unsigned { kUnknownBlock = 0, kArea, kArea15, kArea16, kMif, kContainer, kAirport, kBglVersion, kVtp };

struct BlockWord {
    std::string_view word;
    Block block;
};
const BlockWord kOpeners[] = {
    {"area", kArea},           {"area15", kArea15},   {"area16", kArea16},         {"mif", kMif},
    {"container", kContainer}, {"airport", kAirport}, {"bglversion", kBglVersion}, {"vtpfileheader", kVtp},
};
const BlockWord kClosers[] = {
    {"enda", kArea},      {"end15", kArea15},   {"end16", kArea16},          {"mifend", kMif},
    {"endc", kContainer}, {"aptend", kAirport}, {"endversion", kBglVersion}, {"vtpend", kVtp},
};

Block Lookup(const BlockWord (&table)[8], std::string_view lowerWord)
{
    for (const BlockWord& w : table)
        if (lowerWord == w.word)
            return w.block;
    return kUnknownBlock;
}

// The carried state, unpacked: bits 0-3 open parentheses, 4-7 open blocks, 8-27 the kinds
// of the five innermost blocks (four bits each, innermost lowest). Deeper blocks are kept
// by count only; their kind reads as unknown, which any closing word matches.
struct Nesting {
    unsigned parens = 0;
    unsigned depth = 0;
    std::uint32_t kinds = 0;

    static constexpr unsigned kMax = 15;
    static constexpr unsigned kKnown = 5;

    explicit Nesting(LineState s) : parens(s & 0xF), depth((s >> 4) & 0xF), kinds((s >> 8) & 0xFFFFF) {}
    LineState pack() const { return parens | (depth << 4) | (kinds << 8); }
    unsigned level() const { return depth + (parens > 0 ? 1 : 0); }
    Block kindAt(unsigned i) const { return static_cast<Block>((kinds >> (4 * i)) & 0xF); }

    void push(Block b)
    {
        if (depth == kMax)
            return; // deeper nesting than any source has: the fold shape stops growing
        ++depth;
        kinds = ((kinds << 4) | b) & 0xFFFFF;
    }
    void pop(unsigned count)
    {
        for (unsigned i = 0; i < count && depth > 0; ++i) {
            --depth;
            kinds >>= 4;
        }
    }
    // A closing word ends its block and any block left open inside it; a closing word
    // without its block is ignored, so a stray end does not unfold the rest of the file.
    void close(Block b)
    {
        unsigned known = std::min(depth, kKnown);
        for (unsigned i = 0; i < known; ++i) {
            Block k = kindAt(i);
            if (k == b || k == kUnknownBlock) {
                pop(i + 1);
                return;
            }
        }
        if (depth > kKnown)
            pop(1);
    }
};

bool IsRawAlias(std::string_view w)
{
    // I_xx( … ) and Inst_xx: opcode aliases, a family whose members follow one pattern.
    auto hexPair = [](std::string_view s) { return s.size() == 2 && IsHex(s[0]) && IsHex(s[1]); };
    if (w.size() == 4 && (w[0] == 'I' || w[0] == 'i') && w[1] == '_')
        return hexPair(w.substr(2));
    if (w.size() == 7 && EqualNoCase(w.substr(0, 5), "inst_"))
        return hexPair(w.substr(5));
    return false;
}

bool IsNumber(std::string_view w, bool inList)
{
    std::string_view rest = w;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-'))
        rest.remove_prefix(1);
    else if (rest.size() > 1 && std::strchr("NSEWnsew", rest[0]) && IsDigit(rest[1]))
        rest.remove_prefix(1); // a hemisphere letter before a latitude or longitude
    if (!rest.empty() && (IsDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && IsDigit(rest[1]))))
        return true;
    if (!inList || w.empty())
        return false;
    // Inside a parameter list, a word of hex digits is a bare hex value ("EF", "FFFE", "C74").
    bool digit = false;
    for (char c : w) {
        if (!IsHex(c))
            return false;
        digit = digit || IsDigit(c);
    }
    return digit || std::all_of(w.begin(), w.end(), IsUpperHex);
}

} // namespace

CommandSet::CommandSet(std::vector<std::string> names)
{
    for (std::string& n : names) {
        std::string key = LowerCopy(n);
        if (key.empty() || !lower_.insert(key).second)
            continue;
        names_.push_back(std::move(n));
    }
    std::sort(names_.begin(), names_.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Lower(x) < Lower(y); });
    });
}

bool CommandSet::contains(std::string_view word) const
{
    if (word.empty() || word.size() > 64)
        return false;
    char buffer[64];
    for (std::size_t i = 0; i < word.size(); ++i)
        buffer[i] = Lower(word[i]);
    return lower_.count(std::string(buffer, word.size())) != 0;
}

std::vector<std::string> ParseCommandNames(std::string_view text)
{
    std::vector<std::string> out;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line[0] == '#')
            continue;
        out.emplace_back(line);
    }
    return out;
}

std::vector<Signature> ParseSignatures(std::string_view text)
{
    std::vector<Signature> out;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line[0] == '#')
            continue;
        Signature sig;
        std::size_t nameEnd = 0;
        while (nameEnd < line.size() && !EndsWord(line[nameEnd]))
            ++nameEnd;
        sig.name = std::string(line.substr(0, nameEnd));
        if (sig.name.empty())
            continue;
        // The form runs to the ";" that starts the gloss; a ";" inside the list does not count.
        std::size_t afterName = nameEnd;
        while (afterName < line.size() && IsBlank(line[afterName]))
            ++afterName;
        std::size_t close =
            afterName < line.size() && line[afterName] == '(' ? line.find(')', afterName) : std::string_view::npos;
        std::size_t semicolon = line.find(';', close == std::string_view::npos ? nameEnd : close);
        sig.form = std::string(Trim(line.substr(0, semicolon)));
        if (semicolon != std::string_view::npos) {
            std::string_view gloss = Trim(line.substr(semicolon + 1));
            std::size_t pages = gloss.rfind('[');
            if (pages != std::string_view::npos && gloss.back() == ']')
                gloss = Trim(gloss.substr(0, pages));
            sig.gloss = std::string(gloss);
        }
        out.push_back(std::move(sig));
    }
    return out;
}

namespace {

// A line that begins (after blanks) with a command name and its "(" starts a statement of
// its own: a parameter list still open above it was left unclosed by mistake, so it ends
// there. An unclosed "(" then colours at most its own statement, not the rest of the file.
bool StartsStatement(std::string_view s, const CommandSet& commands)
{
    std::size_t i = 0;
    while (i < s.size() && (IsBlank(s[i]) || s[i] == '\n'))
        ++i;
    std::size_t j = i;
    while (j < s.size() && !EndsWord(s[j]))
        ++j;
    if (j == i || s[i] == ':' || s[i] == '$' || s[i] == '%')
        return false;
    std::size_t k = j;
    while (k < s.size() && IsBlank(s[k]))
        ++k;
    return k < s.size() && s[k] == '(' && commands.contains(s.substr(i, j - i));
}

// The block a command word opens, closes or divides ("Melse"), from its lower-case spelling.
enum class BlockWordKind { None, Opens, Closes, Else };
BlockWordKind KindOfBlockWord(std::string_view lowerWord, Block& block)
{
    // Every opening, closing and dividing word begins with one of these letters.
    if (lowerWord.size() < 3 || !std::strchr("abcemv", lowerWord[0]))
        return BlockWordKind::None;
    if ((block = Lookup(kOpeners, lowerWord)))
        return BlockWordKind::Opens;
    if ((block = Lookup(kClosers, lowerWord)))
        return BlockWordKind::Closes;
    return lowerWord == "melse" ? BlockWordKind::Else : BlockWordKind::None;
}

} // namespace

bool InsideParameterList(LineState carried)
{
    return Nesting(CarriedState(carried)).parens > 0;
}

LineInfo LexLine(std::string_view s, LineState state, const CommandSet& commands, unsigned char* styles)
{
    Nesting nest(CarriedState(state));
    LineInfo info;
    if (nest.parens > 0 && StartsStatement(s, commands))
        nest.parens = 0;
    const unsigned levelStart = nest.level();
    bool elseLine = false;
    auto paint = [styles](std::size_t from, std::size_t to, Style style) {
        if (styles && to > from)
            std::memset(styles + from, style, to - from);
    };
    const std::size_t n = s.size();
    // Without styles to write, the inside of a parameter list is read fast: there nothing but
    // brackets, strings and comments changes the state, as long as no "[" is left that could
    // begin a ":[…]" argument (which hides brackets up to its "]").
    const std::size_t lastSquare = styles ? 0 : s.rfind('[');
    std::size_t i = 0;
    while (i < n) {
        if (!styles && nest.parens > 0 && (lastSquare == std::string_view::npos || i > lastSquare)) {
            while (i < n && nest.parens > 0) {
                const char b = s[i];
                if (b == '"') {
                    const std::size_t q = s.find('"', i + 1);
                    i = q == std::string_view::npos ? n : q + 1;
                } else if (b == ';') {
                    i = n;
                } else {
                    if (b == '(' && nest.parens < Nesting::kMax)
                        ++nest.parens;
                    else if (b == ')')
                        --nest.parens;
                    ++i;
                }
            }
            continue;
        }
        const char c = s[i];
        std::size_t j = i + 1;
        if (IsBlank(c) || c == '\n') {
            while (j < n && (IsBlank(s[j]) || s[j] == '\n'))
                ++j;
            paint(i, j, kDefault);
        } else if (c == ';') {
            j = n;
            paint(i, j, kComment);
        } else if (c == '"') {
            std::size_t q = s.find('"', j);
            j = q == std::string_view::npos ? n : q + 1;
            paint(i, j, kString);
        } else if (c == '(') {
            if (nest.parens < Nesting::kMax)
                ++nest.parens;
            paint(i, j, kOperator);
        } else if (c == ')') {
            if (nest.parens > 0)
                --nest.parens;
            paint(i, j, kOperator);
        } else if (c == '[' || c == ']' || c == '=' || c == ',') {
            paint(i, j, kOperator);
        } else if (c == ':') {
            if (j < n && s[j] == '[') { // ":[0]", an unused label argument
                std::size_t close = s.find(']', j);
                j = close == std::string_view::npos ? n : close + 1;
            } else {
                while (j < n && !EndsWord(s[j]))
                    ++j;
            }
            paint(i, j, nest.parens > 0 ? kLabelReference : kLabelDefinition);
        } else if (c == '%' && j < n && IsDigit(s[j])) {
            while (j < n && IsDigit(s[j]))
                ++j;
            paint(i, j, kParameter);
        } else if (c == '$') {
            while (j < n && !EndsWord(s[j]))
                ++j;
            paint(i, j, kVariable);
        } else {
            while (j < n && !EndsWord(s[j]))
                ++j;
            std::string_view word = s.substr(i, j - i);
            const bool inList = nest.parens > 0;
            Style style = kDefault;
            // Only command words that open, close or divide a block change the state. Without
            // styles to write, the block word is looked for first and the command set asked
            // only for one: the states come out the same at a fraction of the cost.
            BlockWordKind kind = BlockWordKind::None;
            Block block = kUnknownBlock;
            if (!inList) {
                if (styles && (commands.contains(word) || IsRawAlias(word)))
                    style = kCommand;
                char lower[16];
                if ((!styles || style == kCommand) && word.size() < sizeof lower) {
                    for (std::size_t k = 0; k < word.size(); ++k)
                        lower[k] = Lower(word[k]);
                    kind = KindOfBlockWord(std::string_view(lower, word.size()), block);
                    if (!styles && kind != BlockWordKind::None && !commands.contains(word))
                        kind = BlockWordKind::None;
                }
            }
            if (kind == BlockWordKind::Opens) {
                nest.push(block);
                if (block == kArea || block == kArea15 || block == kArea16)
                    info.opensLabelScope = true;
            } else if (kind == BlockWordKind::Closes) {
                nest.close(block);
            } else if (kind == BlockWordKind::Else && nest.depth > 0 &&
                       (nest.kindAt(0) == kMif || nest.kindAt(0) == kUnknownBlock)) {
                elseLine = true;
            }
            if (!styles || style == kCommand) {
                // nothing more to classify
            } else if (j < n && s[j] == '=') {
                style = kDefault; // a keyword parameter ("v1=", "E=")
            } else if (IsNumber(word, inList)) {
                style = kNumber;
            } else if (std::all_of(word.begin(), word.end(), IsOperatorChar)) {
                style = kOperator;
            }
            paint(i, j, style);
        }
        i = j;
    }
    info.endState = nest.pack();
    const unsigned levelEnd = nest.level();
    if (elseLine && levelStart > 0) {
        // "Melse" folds what follows it up to "MifEnd", as a header one level out.
        info.foldLevel = static_cast<int>(levelStart) - 1;
        info.foldHeader = true;
    } else {
        info.foldLevel = static_cast<int>(levelStart);
        info.foldHeader = levelEnd > levelStart;
    }
    return info;
}

LabelScan ScanLabels(std::string_view text, std::size_t firstLine, LineState state, const CommandSet& commands,
                     bool oneScope, std::size_t maxLines)
{
    LabelScan scan;
    std::vector<unsigned char> styles;
    std::size_t line = firstLine;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (line - firstLine >= maxLines) {
            scan.complete = false;
            break;
        }
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view s = text.substr(pos, end - pos);
        // Only lines that can hold a label need their styles.
        const bool mayHoldLabel = s.find(':') != std::string_view::npos;
        if (mayHoldLabel && styles.size() < s.size())
            styles.resize(s.size());
        LineInfo info = LexLine(s, state, commands, mayHoldLabel ? styles.data() : nullptr);
        if (oneScope && info.opensLabelScope && line != firstLine)
            break;
        for (std::size_t k = 0; mayHoldLabel && k < s.size(); ++k) {
            unsigned char st = styles[k];
            if (s[k] != ':' || (st != kLabelDefinition && st != kLabelReference))
                continue;
            std::size_t e = k + 1;
            while (e < s.size() && styles[e] == st)
                ++e;
            std::string_view name = s.substr(k + 1, e - k - 1);
            if (!name.empty() && name.front() != '[')
                scan.sites.push_back({std::string(name), line, k, st == kLabelDefinition});
            k = e - 1;
        }
        state = info.endState;
        ++line;
        pos = end + 1;
    }
    scan.endLine = line;
    return scan;
}

const LabelSite* FindDefinition(const std::vector<LabelSite>& sites, std::string_view name)
{
    const LabelSite* other = nullptr;
    for (const LabelSite& s : sites) {
        if (!s.definition)
            continue;
        if (s.name == name)
            return &s;
        if (!other && EqualNoCase(s.name, name))
            other = &s;
    }
    return other;
}

} // namespace brelmont::scasm
