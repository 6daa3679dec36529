// The statements of a stretch of SCASM source: a command name with its parameter list (which
// may span many lines, with comments between), a label definition, or a word the reader
// cannot place. Parameters are kept as tokens with their line and column, so what reads
// them can point at the line that holds a value. Standard C++ only.
//
// The reader splits as SCASM does: blanks separate parameters, ";" starts a comment, a
// bracket expression "[ … ]" is one parameter however many blanks it holds, and a word glued
// to a bracket ("int[ … ]", "1*cos[ 30 ]") belongs to it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brelmont::geometry {

struct Token {
    std::string text;
    std::size_t line = 0;   // of the document, 0-based
    std::size_t column = 0; // byte offset in its line
};

struct Statement {
    enum class Kind { Command, Label };
    Kind kind = Kind::Command;
    std::string name;          // the command as written, or the label without ":"
    std::vector<Token> params; // the parameter list's tokens, without the parentheses
    bool hasList = false;      // written with "( … )"
    bool closed = true;        // the list's ")" was found
    std::size_t line = 0;      // the line of the name
    std::size_t endLine = 0;   // the line of the ")" (or of the name)
};

// Reads lines one at a time; a statement whose list is still open waits for the next lines.
class StatementReader {
public:
    // `firstLine` is the document line number of the first line fed.
    explicit StatementReader(std::size_t firstLine = 0) : line_(firstLine) {}

    // Feeds one line (without its line break; a CR at its end is a blank) and appends the
    // statements it completes to `out`.
    void feed(std::string_view line, std::vector<Statement>& out);
    // Ends the input: a list still open is handed out unclosed.
    void finish(std::vector<Statement>& out);
    std::size_t nextLine() const { return line_; }

private:
    void flushPending(std::vector<Statement>& out);

    std::size_t line_;
    Statement pending_;
    bool havePending_ = false; // a command name waits for a possible "(" on a later line
    bool inList_ = false;
    // A bracket expression spanning lines.
    std::string bracket_;
    int bracketDepth_ = 0;
    Token bracketToken_;
};

// All statements of `text` (LF line ends), whose first line is document line `firstLine`.
std::vector<Statement> ReadStatements(std::string_view text, std::size_t firstLine = 0);

bool EqualNoCase(std::string_view a, std::string_view b);

} // namespace brelmont::geometry
