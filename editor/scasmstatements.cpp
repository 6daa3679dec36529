#include "editor/scasmstatements.h"

#include "base/asciicase.h"

#include <array>
#include <charconv>
#include <cstring>

namespace brelmont::scasm {

using ascii::EqualNoCase;
using ascii::Lower;

namespace {

// What each byte is to the reader, looked up at once: the reader asks this of every byte.
enum CharClass : unsigned char {
    kBlankClass = 1,     // blanks, CR counted as one
    kEndsRunClass = 2,   // ends a plain run inside a parameter
    kEndsWordClass = 4,  // ends a top-level word
    kEndsTokenClass = 8, // ends a parameter: blanks, a line end, "(", ")" and ";"
    kMarkClass = 16,     // "=", "[" and a quote: what tells a keyword or a function form
    kNotDigitClass = 32, // anything but 0 to 9
};

constexpr std::array<unsigned char, 256> kCharClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\r', '\f', '\v'})
        classes[c] |= kBlankClass | kEndsRunClass | kEndsWordClass | kEndsTokenClass;
    for (unsigned char c : {'\n', ')', '(', ';', '"', '['})
        classes[c] |= kEndsRunClass | kEndsWordClass;
    for (unsigned char c : {'\n', ')', '(', ';'})
        classes[c] |= kEndsTokenClass;
    for (unsigned char c : {'=', '[', '"'})
        classes[c] |= kMarkClass;
    classes[static_cast<unsigned char>(']')] |= kEndsWordClass;
    for (int c = 0; c < 256; ++c)
        if (c < '0' || c > '9')
            classes[static_cast<std::size_t>(c)] |= kNotDigitClass;
    return classes;
}();

bool HasClass(char c, CharClass k)
{
    return (kCharClasses[static_cast<unsigned char>(c)] & k) != 0;
}

bool IsBlank(char c)
{
    return HasClass(c, kBlankClass);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool AllOf(std::string_view s, bool (*pred)(char))
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!pred(c))
            return false;
    return true;
}

// "0x1F", "0b101", "0d12": the casts of SCASM's number reader.
bool IsCast(std::string_view s)
{
    if (s.size() < 3 || s[0] != '0')
        return false;
    const char p = Lower(s[1]);
    std::string_view digits = s.substr(2);
    if (p == 'x')
        return AllOf(digits, IsHexDigit);
    if (p == 'b')
        return AllOf(digits, [](char c) { return c == '0' || c == '1'; });
    if (p == 'd')
        return AllOf(digits, IsDigit);
    return false;
}

// A decimal: optional sign, digits with at most one ".", an optional exponent.
bool IsDecimal(std::string_view s)
{
    if (!s.empty() && (s[0] == '+' || s[0] == '-'))
        s.remove_prefix(1);
    std::size_t i = 0;
    bool digits = false;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        if (e < s.size() && AllOf(s.substr(e), IsDigit))
            return true;
        return false;
    }
    return i == s.size();
}

// "N53:30.5", "+53:30:30.0", "-00:11", "E000:27:3": degrees and minutes (and seconds) with
// an optional hemisphere letter or sign.
bool IsCoordinate(std::string_view s)
{
    if (s.empty())
        return false;
    if (std::strchr("NSEWnsew+-", s[0]) != nullptr)
        s.remove_prefix(1);
    if (s.empty() || !IsDigit(s[0]) || s.find(':') == std::string_view::npos)
        return false;
    for (char c : s)
        if (!IsDigit(c) && c != ':' && c != '.')
            return false;
    return s.back() != ':';
}

// `marksAfterFirst`: whether a "=", "[" or quote may stand after the first character; when
// the caller knows there is none, the search for them is left out.
TokenKind Classify(std::string_view s, bool marksAfterFirst = true)
{
    if (s.empty())
        return TokenKind::Name;
    const char c = s[0];
    if (c == '"')
        return TokenKind::String;
    if (c == '[')
        return TokenKind::Expression;
    if (c == '(')
        return TokenKind::Group;
    if (c == ':')
        return TokenKind::Label;
    if (c == '%' && AllOf(s.substr(1), IsDigit))
        return TokenKind::MacroParameter;
    if (c == '$' && s.size() > 1)
        return TokenKind::Variable;
    // The first "=", "[" and quote, in one pass.
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t eq = npos, bracket = npos, quote = npos;
    for (std::size_t i = 1; marksAfterFirst && i < s.size(); ++i) {
        const char d = s[i];
        if (!HasClass(d, kMarkClass))
            continue;
        if (d == '=' && eq == npos)
            eq = i;
        else if (d == '[' && bracket == npos)
            bracket = i;
        else if (d == '"' && quote == npos)
            quote = i;
    }
    if (eq != std::string_view::npos && eq > 0 && (bracket == std::string_view::npos || eq < bracket) &&
        (quote == std::string_view::npos || eq < quote))
        return eq + 1 == s.size() ? TokenKind::Keyword : TokenKind::KeyValue;
    if (bracket != std::string_view::npos && bracket > 0)
        return TokenKind::Function;
    if (IsCast(s) || IsDecimal(s))
        return TokenKind::Number;
    if (AllOf(s, IsHexDigit))
        return TokenKind::BareHex;
    if (IsCoordinate(s))
        return TokenKind::Coordinate;
    if (s.back() == '@')
        return TokenKind::Label;
    return TokenKind::Name;
}

// Characters that end a plain run inside a parameter: blanks and what starts or ends a piece.
bool EndsRun(char c)
{
    return HasClass(c, kEndsRunClass);
}

// Characters that end a top-level word.
bool EndsWord(char c)
{
    return HasClass(c, kEndsWordClass);
}

// Sets `s` to the `n` bytes at `p`. A statement read into one used before keeps the tokens it
// had: copying into a token's string in place and cutting it is quicker than the general
// assign.
void SetText(std::string& s, const char* p, std::size_t n)
{
    const std::size_t had = s.size();
    if (n <= had) {
        std::memcpy(s.data(), p, n);
        s.erase(n);
    } else {
        std::memcpy(s.data(), p, had);
        s.append(p + had, n - had);
    }
}

void SetText(std::string_view& s, const char* p, std::size_t n)
{
    s = std::string_view(p, n);
}

// The name of a label definition without its ":".
void DropColon(std::string& s)
{
    s.erase(0, 1);
}

void DropColon(std::string_view& s)
{
    s.remove_prefix(1);
}

} // namespace

bool MatchesAnyKind(TokenKind kind)
{
    switch (kind) {
    case TokenKind::MacroParameter:
    case TokenKind::Variable:
    case TokenKind::Expression:
    case TokenKind::Function:
    case TokenKind::Group:
        return true;
    default:
        return false;
    }
}

std::optional<double> NumberValue(TokenKind kind, std::string_view s)
{
    if (kind != TokenKind::Number)
        return std::nullopt;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (IsCast(s)) {
        const char p = Lower(s[1]);
        const int base = p == 'x' ? 16 : p == 'b' ? 2 : 10;
        unsigned long long v = 0;
        auto r = std::from_chars(s.data() + 2, s.data() + s.size(), v, base);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size())
            return std::nullopt;
        return negative ? -static_cast<double>(v) : static_cast<double>(v);
    }
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return negative ? -v : v;
}

std::optional<unsigned long long> HexValue(std::string_view s)
{
    int base = 16;
    if (IsCast(s)) {
        // a cast says its own radix, also where hex is the default
        const char p = Lower(s[1]);
        base = p == 'x' ? 16 : p == 'b' ? 2 : 10;
        s.remove_prefix(2);
    }
    if (!AllOf(s, IsHexDigit))
        return std::nullopt;
    unsigned long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

StatementReader::StatementReader(std::string_view text, std::size_t firstLine) : text_(text), line_(firstLine)
{
}

char StatementReader::peek(std::size_t ahead) const
{
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

void StatementReader::advance()
{
    if (text_[pos_] == '\n') {
        ++line_;
        column_ = 0;
    } else {
        ++column_;
    }
    ++pos_;
}

bool StatementReader::atEnd() const
{
    return pos_ >= text_.size();
}

void StatementReader::skipComment()
{
    const std::size_t end = text_.find('\n', pos_);
    advancePlain((end == std::string_view::npos ? text_.size() : end) - pos_);
}

void StatementReader::advancePlain(std::size_t n)
{
    pos_ += n;
    column_ += n;
}

void StatementReader::skipBlanks(bool acrossLines)
{
    while (!atEnd()) {
        const char c = text_[pos_];
        if (IsBlank(c))
            advancePlain(1);
        else if (c == '\n' && acrossLines)
            advance();
        else if (c == ';')
            skipComment();
        else
            break;
    }
}

// After a command name: whether a "(" follows, past blanks, line ends and comment lines.
// When it does, the reader stands on it; otherwise it has not moved.
bool StatementReader::findListOpen()
{
    const std::size_t pos = pos_, line = line_, column = column_;
    skipBlanks(true);
    if (peek() == '(')
        return true;
    pos_ = pos;
    line_ = line;
    column_ = column;
    return false;
}

void StatementReader::readString()
{
    advance(); // the opening quote
    const std::size_t end = text_.find_first_of("\"\n", pos_);
    advancePlain((end == std::string_view::npos ? text_.size() : end) - pos_);
    if (peek() == '"')
        advance();
    else
        unterminated_ = true;
}

// From an opening bracket to its match. Inside "[ … ]" only brackets nest (parentheses are
// arithmetic grouping there); inside "( … )" both do. Strings and comments are skipped.
void StatementReader::readBracket(char close)
{
    std::vector<char> closers{close};
    advance();
    while (!atEnd() && !closers.empty()) {
        const char c = text_[pos_];
        if (c == '"') {
            readString();
            unterminated_ = false; // a string ends with its line; the bracket goes on
            continue;
        }
        if (c == ';') {
            skipComment();
            continue;
        }
        if (c == '[') {
            closers.push_back(']');
        } else if (c == '(' && closers.back() == ')') {
            closers.push_back(')');
        } else if (c == closers.back()) {
            closers.pop_back();
        }
        advance();
    }
    if (!closers.empty())
        unterminated_ = true;
}

template <class Text>
void StatementReader::readToken(BasicToken<Text>& token)
{
    const std::size_t start = pos_;
    token.span.line = line_;
    token.span.column = column_;
    unterminated_ = false;
    const char c = text_[pos_];
    // Whether the token is one run of plain characters, as most are, and the classes of its
    // characters after the first: they tell a number of digits, or that the token has no
    // marks, without looking at it again.
    bool plain = false;
    unsigned char after = 0;
    if (c == '"') {
        readString();
    } else if (c == '[') {
        readBracket(']');
    } else if (c == '(') {
        readBracket(')');
    } else {
        plain = true;
        while (!atEnd()) {
            const char d = text_[pos_];
            if (HasClass(d, kEndsTokenClass))
                break;
            if (d == '"') {
                plain = false;
                readString();
                if (unterminated_)
                    break;
            } else if (d == '[') {
                plain = false;
                readBracket(']');
                if (unterminated_)
                    break;
            } else {
                // a run of plain characters at once
                std::size_t j = pos_ + 1;
                while (j < text_.size() && !EndsRun(text_[j])) {
                    after |= kCharClasses[static_cast<unsigned char>(text_[j])];
                    ++j;
                }
                advancePlain(j - pos_);
            }
        }
    }
    SetText(token.text, text_.data() + start, pos_ - start);
    if (plain && (after & kNotDigitClass) == 0 && (IsDigit(c) || ((c == '-' || c == '+') && pos_ - start > 1)))
        token.kind = TokenKind::Number; // digits, with a sign perhaps
    else
        token.kind = Classify(token.text, !plain || (after & kMarkClass) != 0);
    token.unterminated = unterminated_;
    token.span.endLine = line_;
    token.span.endColumn = column_;
}

// The next token into the statement's list, reusing what an earlier statement left there.
template <class Text>
void StatementReader::readParameter(BasicStatement<Text>& st, std::size_t& count)
{
    if (count == st.params.size())
        st.params.emplace_back();
    readToken(st.params[count++]);
}

template <class Text>
void StatementReader::readList(BasicStatement<Text>& st)
{
    st.hasList = true;
    st.open = {line_, column_, line_, column_ + 1};
    advance();
    std::size_t count = 0;
    while (true) {
        skipBlanks(true);
        if (atEnd())
            break;
        if (text_[pos_] == ')') {
            st.closed = true;
            st.close = {line_, column_, line_, column_ + 1};
            advance();
            break;
        }
        readParameter(st, count);
    }
    st.params.resize(count);
    st.lastLine = line_;
}

template <class Text>
void StatementReader::readRestOfLine(BasicStatement<Text>& st)
{
    std::size_t count = 0;
    while (true) {
        skipBlanks(false);
        if (atEnd() || text_[pos_] == '\n')
            break;
        if (text_[pos_] == ')')
            break; // left for the next statement, as a stray
        readParameter(st, count);
    }
    st.params.resize(count);
    st.lastLine = line_;
}

std::optional<Statement> StatementReader::next()
{
    Statement st;
    if (!read(st))
        return std::nullopt;
    return st;
}

bool StatementReader::read(Statement& st)
{
    return readStatement(st);
}

bool StatementReader::read(StatementView& st)
{
    return readStatement(st);
}

template <class Text>
bool StatementReader::readStatement(BasicStatement<Text>& st)
{
    skipBlanks(true);
    if (atEnd())
        return false;
    st.kind = StatementKind::Command;
    st.hasList = false;
    st.closed = false;
    st.open = {};
    st.close = {};
    // The tokens of the statement before stay until the list is read: they are used again.
    const std::size_t start = pos_;
    st.nameSpan.line = line_;
    st.nameSpan.column = column_;
    const char c = text_[pos_];
    auto finishName = [&] {
        SetText(st.name, text_.data() + start, pos_ - start);
        st.nameSpan.endLine = line_;
        st.nameSpan.endColumn = column_;
        st.lastLine = line_;
    };
    if (c == ':') {
        st.kind = StatementKind::LabelDefinition;
        advance();
        while (!atEnd() && !EndsWord(text_[pos_]) && text_[pos_] != '=')
            advance();
        finishName();
        DropColon(st.name);
        st.params.clear();
        return true;
    }
    if (EndsWord(c)) {
        // ")", "]", a string or a bracket where a statement should start
        st.kind = StatementKind::Stray;
        TokenView t;
        readToken(t);
        if (t.text.empty())
            advance(); // a lone ")" or "]"
        finishName();
        st.params.clear();
        return true;
    }
    std::size_t j = pos_;
    while (j < text_.size() && !EndsWord(text_[j]))
        ++j;
    advancePlain(j - pos_);
    finishName();
    if (findListOpen())
        readList(st);
    else if (EqualNoCase(st.name, "Synth") || EqualNoCase(st.name, "Block"))
        readRestOfLine(st);
    else
        st.params.clear();
    return true;
}

std::vector<Statement> ReadStatements(std::string_view text, std::size_t firstLine)
{
    std::vector<Statement> out;
    StatementReader reader(text, firstLine);
    while (auto st = reader.next())
        out.push_back(std::move(*st));
    return out;
}

} // namespace brelmont::scasm
