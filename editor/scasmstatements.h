// SCASM source read as statements: a command name with its parameter list, a label
// definition, or a word standing alone. A list runs from the "(" after the name (on the same
// line or a later one) to its matching ")", across lines; ";" comments inside it are skipped.
// Parameters are separated by blanks only. One parameter is a "…" string, a bracket
// expression "[ … ]" (nested brackets, and parentheses inside them do not count), a function
// form "name[ … ]", a parenthesised group, or otherwise a run of non-blanks.
//
// The reader serves everything that needs the meaning of the source rather than its colours:
// the checker and the geometry view. Standard C++ only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelmont::scasm {

// Where a piece of the source stands: 0-based lines, byte columns; the end is exclusive.
struct Span {
    std::size_t line = 0;
    std::size_t column = 0;
    std::size_t endLine = 0;
    std::size_t endColumn = 0;
};

enum class TokenKind {
    Number,         // decimal "12", "-0.5", ".5", "1e3", or a cast "0x1F", "0b101", "0d12"
    BareHex,        // hex digits with at least one letter and no prefix: "EF", "c74", "FFFE"
    Coordinate,     // a latitude or longitude: "N53:30.5", "-00:11", "E000:27:3"
    String,         // "…" with its quotes
    Name,           // any other run of non-blanks: "m", "g", "bluel.bmp", "rel"
    Label,          // ":name", the bare ":", ":[0]", or a name ending in "@"
    MacroParameter, // "%1" … "%14"
    Variable,       // "$name"
    Expression,     // "[ … ]"
    Function,       // "int[ … ]"
    Group,          // "( … )" inside a list
    Keyword,        // "v1=", "E=": the value follows as the next token
    KeyValue,       // "Name=\"value\"", "E=12": keyword and value in one token
};

// A token holds its text as a string of its own (Token), or as a view into the text it was
// read from (TokenView: no copy, for a reader that is done with each statement before the
// text goes).
template <class Text>
struct BasicToken {
    TokenKind kind = TokenKind::Name;
    Text text; // exactly as written
    Span span;
    // Set when the string, bracket or group is not closed before the end of the text
    // (a string ends with its line).
    bool unterminated = false;
};
using Token = BasicToken<std::string>;
using TokenView = BasicToken<std::string_view>;

// True for the tokens that may stand for a value of any kind: macro parameters, user
// variables, bracket expressions, function forms and groups.
bool MatchesAnyKind(TokenKind kind);
// The value of a Number token (a "+" sign, casts 0x/0b/0d and decimals); nothing for other
// kinds or a number too odd to read.
std::optional<double> NumberValue(TokenKind kind, std::string_view text);
// The value of a token written as hex without a prefix (BareHex, or a Number of decimal
// digits only, which SCASM reads as hex where a hex value is expected), or with a cast.
std::optional<unsigned long long> HexValue(std::string_view text);

template <class Text>
bool MatchesAnyKind(const BasicToken<Text>& token)
{
    return MatchesAnyKind(token.kind);
}
template <class Text>
std::optional<double> NumberValue(const BasicToken<Text>& token)
{
    return NumberValue(token.kind, token.text);
}
template <class Text>
std::optional<unsigned long long> HexValue(const BasicToken<Text>& token)
{
    return HexValue(std::string_view(token.text));
}

enum class StatementKind : unsigned char {
    Command,         // a word at top level, with or without a parameter list
    LabelDefinition, // ":name" at top level (name holds the label without ":")
    Stray,           // something at top level that starts no statement: ")", a string, …
};

// A statement with its texts as strings of its own (Statement) or as views into the text it
// was read from (StatementView).
template <class Text>
struct BasicStatement {
    StatementKind kind = StatementKind::Command;
    Text name; // as written
    Span nameSpan;
    // Whether a "(" followed the name, and where the list opens and closes.
    bool hasList = false;
    bool closed = false; // the ")" was found before the end of the text
    Span open;
    Span close;
    // The parameters: the list's, or for Synth and Block (which take theirs without
    // parentheses) the rest of the line.
    std::vector<BasicToken<Text>> params;
    // The last line the statement touches.
    std::size_t lastLine = 0;
};
using Statement = BasicStatement<std::string>;
using StatementView = BasicStatement<std::string_view>;

// Reads statements one at a time from text that starts at a line start, outside any list.
// Line ends are LF; a CR counts as a blank. `firstLine` is the number of the text's first
// line in its document. The text must outlive the reader.
class StatementReader {
public:
    explicit StatementReader(std::string_view text, std::size_t firstLine = 0);

    // The next statement, or nothing at the end of the text.
    std::optional<Statement> next();
    // The same into `st`, whose storage is used again (quicker over a long text); false at
    // the end of the text, `st` then unchanged.
    bool read(Statement& st);
    // The same with the texts as views into the reader's text.
    bool read(StatementView& st);
    // The line the reader stands on: the next statement starts there or later.
    std::size_t line() const { return line_; }
    // Byte offset into the text where the reader stands.
    std::size_t offset() const { return pos_; }
    bool atEnd() const;

private:
    char peek(std::size_t ahead = 0) const;
    void advance();
    void advancePlain(std::size_t n); // n characters that hold no line end
    void skipBlanks(bool acrossLines);
    void skipComment();
    bool findListOpen();
    template <class Text>
    bool readStatement(BasicStatement<Text>& st);
    template <class Text>
    void readToken(BasicToken<Text>& token);
    template <class Text>
    void readParameter(BasicStatement<Text>& st, std::size_t& count);
    void readBracket(char close);
    void readString();
    template <class Text>
    void readList(BasicStatement<Text>& st);
    template <class Text>
    void readRestOfLine(BasicStatement<Text>& st);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    bool unterminated_ = false;
};

// Every statement of `text` (see StatementReader).
std::vector<Statement> ReadStatements(std::string_view text, std::size_t firstLine = 0);

} // namespace brelmont::scasm
