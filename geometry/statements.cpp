/*
 * Splits SCASM source into statements with a reader that is fed one line at a time. A name is held
 * in pending_ until the next word shows whether a "(" follows, perhaps lines later; once the list
 * opens, its parameters collect in that same statement up to the ")". A bracket expression still
 * open at a line's end is carried over in bracket_ together with its depth. Lines must be fed in
 * order, because the line counter and this open state pass from one call to the next, and finish
 * comes last to hand out what is still held.
 */
#include "geometry/statements.h"

namespace brelmont::geometry {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

char Lower(char c)
{
    // Folds ASCII letters alone, so the result does not depend on the locale and other bytes are
    // compared as they are.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ends a word outside a parameter list.
bool EndsName(char c)
{
    return IsBlank(c) || c == '(' || c == ')' || c == ';' || c == '"' || c == '[';
}

} // namespace

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

void StatementReader::flushPending(std::vector<Statement>& out)
{
    if (havePending_) {
        out.push_back(std::move(pending_));
        // A moved-from statement has unspecified contents, so a fresh one takes its place.
        pending_ = Statement();
        havePending_ = false;
    }
}

void StatementReader::feed(std::string_view text, std::vector<Statement>& out)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Counted before anything is read, so blank and comment-only lines keep the numbers in step
    // with the document.
    const std::size_t line = line_++;
    while (i < n) {
        if (bracketDepth_ > 0) {
            // Inside a bracket expression: everything up to its last "]" and the word glued
            // after it belongs to the one parameter.
            if (text[i] == ';')
                break;
            while (i < n && text[i] != ';') {
                const char c = text[i];
                // Depth 0 alone does not end the token: in "] *" the blank does, but in "]*cos["
                // the glued word runs on and its "[" raises the depth again.
                if (bracketDepth_ == 0 && (IsBlank(c) || c == ')'))
                    break;
                if (c == '[')
                    ++bracketDepth_;
                else if (c == ']' && bracketDepth_ > 0)
                    --bracketDepth_;
                else if (bracketDepth_ == 0 && c == '[')
                    ++bracketDepth_;
                bracket_ += IsBlank(c) ? ' ' : c;
                ++i;
            }
            if (bracketDepth_ == 0) {
                bracketToken_.text = std::move(bracket_);
                bracket_.clear();
                if (inList_)
                    pending_.params.push_back(std::move(bracketToken_));
                bracketToken_ = Token();
            } else if (i < n && text[i] == ';') {
                break;
            }
            continue;
        }
        const char c = text[i];
        if (IsBlank(c)) {
            ++i;
            continue;
        }
        if (c == ';')
            break;
        if (inList_) {
            if (c == ')') {
                inList_ = false;
                pending_.endLine = line;
                pending_.closed = true;
                havePending_ = true;
                flushPending(out);
                ++i;
                continue;
            }
            if (c == '"') {
                // A quoted string is one token with its quotes, and blanks, ")" and ";" inside it
                // are plain text. Without a closing quote it ends with the line.
                std::size_t end = text.find('"', i + 1);
                end = end == std::string_view::npos ? n : end + 1;
                pending_.params.push_back({std::string(text.substr(i, end - i)), line, i});
                i = end;
                continue;
            }
            // One parameter: up to a blank, ")" or ";" outside brackets.
            const std::size_t start = i;
            std::string word;
            int depth = 0;
            while (i < n) {
                const char d = text[i];
                if (depth == 0 && (IsBlank(d) || d == ')' || d == ';'))
                    break;
                if (depth > 0 && d == ';')
                    break;
                if (d == '[')
                    ++depth;
                else if (d == ']' && depth > 0)
                    --depth;
                word += IsBlank(d) ? ' ' : d;
                ++i;
            }
            // The bracket is still open at the line's end or at a comment: the text so far moves
            // to bracket_, and the token keeps the line and column where it began.
            if (depth > 0) {
                bracket_ = std::move(word);
                bracketDepth_ = depth;
                bracketToken_.line = line;
                bracketToken_.column = start;
                bracket_ += ' ';
            } else {
                pending_.params.push_back({std::move(word), line, start});
            }
            continue;
        }
        if (c == '(') {
            if (!havePending_) {
                pending_ = Statement();
                pending_.line = line;
            }
            // The statement stays in pending_ but now belongs to the open list; left set, the flag
            // would let flushPending hand it out too early.
            havePending_ = false;
            inList_ = true;
            pending_.hasList = true;
            pending_.closed = false;
            pending_.endLine = line;
            ++i;
            continue;
        }
        // Something other than "(" follows, so the waiting name has no list and goes out first,
        // which keeps source order.
        flushPending(out);
        if (c == ')') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (c == '"') {
            std::size_t end = text.find('"', i + 1);
            i = end == std::string_view::npos ? n : end + 1;
        } else {
            // The first character is taken unchecked: a word starting with "[" would otherwise be
            // empty and the loop would not advance.
            ++i;
            while (i < n && !EndsName(text[i]))
                ++i;
        }
        Statement s;
        s.line = line;
        s.endLine = line;
        if (c == ':') {
            s.kind = Statement::Kind::Label;
            s.name = std::string(text.substr(start + 1, i - start - 1));
            out.push_back(std::move(s));
        } else {
            s.name = std::string(text.substr(start, i - start));
            pending_ = std::move(s);
            havePending_ = true;
        }
    }
    // The line break counts as a blank, so "1" at one line's end and "2" on the next do not become
    // "12".
    if (bracketDepth_ > 0)
        bracket_ += ' ';
}

void StatementReader::finish(std::vector<Statement>& out)
{
    if (bracketDepth_ > 0) {
        bracketToken_.text = std::move(bracket_);
        if (inList_)
            pending_.params.push_back(std::move(bracketToken_));
        bracketDepth_ = 0;
    }
    if (inList_) {
        inList_ = false;
        // endLine stays at the line of the "(", as no ")" was found to move it.
        pending_.closed = false;
        out.push_back(std::move(pending_));
        pending_ = Statement();
        return;
    }
    flushPending(out);
}

std::vector<Statement> ReadStatements(std::string_view text, std::size_t firstLine)
{
    StatementReader reader(firstLine);
    std::vector<Statement> out;
    std::size_t start = 0;
    // Text that ends in a line break feeds no extra empty line, and empty text feeds none.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size())
                reader.feed(text.substr(start), out);
            break;
        }
        reader.feed(text.substr(start, end - start), out);
        start = end + 1;
    }
    reader.finish(out);
    return out;
}

} // namespace brelmont::geometry
