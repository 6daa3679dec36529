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

struct Token {
    TokenKind kind = TokenKind::Name;
    std::string text; // exactly as written
    Span span;
    // Set when the string, bracket or group is not closed before the end of the text
    // (a string ends with its line).
    bool unterminated = false;
};

// True for the tokens that may stand for a value of any kind: macro parameters, user
// variables, bracket expressions, function forms and groups.
bool MatchesAnyKind(const Token& token);
// The value of a Number token (a "+" sign, casts 0x/0b/0d and decimals); nothing for other
// kinds or a number too odd to read.
std::optional<double> NumberValue(const Token& token);
// The value of a token written as hex without a prefix (BareHex, or a Number of decimal
// digits only, which SCASM reads as hex where a hex value is expected), or with a cast.
std::optional<unsigned long long> HexValue(const Token& token);

enum class StatementKind {
    Command,         // a word at top level, with or without a parameter list
    LabelDefinition, // ":name" at top level (name holds the label without ":")
    Stray,           // something at top level that starts no statement: ")", a string, …
};

struct Statement {
    StatementKind kind = StatementKind::Command;
    std::string name; // as written
    Span nameSpan;
    // Whether a "(" followed the name, and where the list opens and closes.
    bool hasList = false;
    bool closed = false; // the ")" was found before the end of the text
    Span open;
    Span close;
    // The parameters: the list's, or for Synth and Block (which take theirs without
    // parentheses) the rest of the line.
    std::vector<Token> params;
    // The last line the statement touches.
    std::size_t lastLine = 0;
};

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
    void readToken(Token& token);
    void readParameter(Statement& st, std::size_t& count);
    void readBracket(char close);
    void readString();
    void readList(Statement& st);
    void readRestOfLine(Statement& st);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    bool unterminated_ = false;
};

// Every statement of `text` (see StatementReader).
std::vector<Statement> ReadStatements(std::string_view text, std::size_t firstLine = 0);

} // namespace brelmont::scasm
