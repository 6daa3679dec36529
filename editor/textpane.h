// The one text pane of the program: the main editor, every preview, the template panes
// and the "Simulated Coding" window all use it, so they look and behave alike, SCASM
// highlighting included.
//
// Plain text in Arial 13 px, no word wrap, both scroll bars always shown. The content is
// kept as UTF-8 with LF line ends; files and the clipboard convert at their edges.
// A pane's lines are its text split at LF, where a final LF closes the last line:
// every added line is followed by a line break.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <string>
#include <string_view>
#include <vector>

namespace brelmont {

class ScasmLexer;

class TextPane : public QsciScintilla {
    Q_OBJECT
public:
    explicit TextPane(QWidget* parent = nullptr, const QString& objectName = QStringLiteral("RichEdit1"));

    // The whole content, NUL bytes included.
    std::string utf8Text() const;
    // Replaces the whole content; the caret goes to the start, undo history and the
    // modified flag are reset.
    void setUtf8Text(std::string_view lfText);
    // Hands the heap memory freed since back to the system (after a large text was loaded
    // and the copies it was made from were dropped).
    static void releaseFreedMemory();

    std::vector<std::string> lines() const;
    // Empties the pane (an undoable edit, like typing).
    void clearLines();
    // Marks the text as never saved: modified until the next save, whatever is undone (text
    // that comes back from a recovery file).
    void markUnsaved();
    // Adds one generated item as a line at the end: the item, then a line break. Line feeds
    // inside the item break it into several lines ("\n\n" gives three empty lines).
    void addLine(std::string_view item);
    void addLines(const std::vector<std::string>& items);
    // Regeneration: clear, then add the items. Not kept in the undo history, which is emptied
    // (it held edits of text that is gone), so regenerating over and over keeps no copies.
    void setLines(const std::vector<std::string>& items);
    // The items replace the text as one edit that the user can undo (a template the user
    // wrote, replaced by a new or loaded one).
    void replaceLines(const std::vector<std::string>& items);

    // Caret position in characters from the start of the text.
    int caretOffset() const;
    void setCaretOffset(int characters);

    // Replaces the selection (or inserts at the caret) with the text; the caret ends after it.
    // A column or multiple selection loses only what it selects; the text goes where its
    // first piece began.
    void replaceSelectionWith(const QString& text);
    void replaceSelectionWith(std::string_view utf8Text);

    // Replaces each of `ranges` (byte ranges of the text, in order, not overlapping) by the
    // text, as one undo step. Many small edits of a large text: while no assistive technology
    // listens, the edits are made without a notification each, and the listeners are told
    // once at the end.
    void replaceRanges(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, std::string_view utf8Text);

    // The pane's lines, each followed by a line break: what the pane hands on.
    std::string linesText() const;

    // SCASM highlighting and fold levels, on by default.
    void setHighlighting(bool on);
    bool highlighting() const;
    ScasmLexer* scasmLexer() const { return lexer_; }

signals:
    // setUtf8Text() replaced the whole content (sent just before its textChanged()); a load
    // sends no notice of where the text changed.
    void textReplaced();

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    class QuietEdits;
    void applyBaseFont();
    void applyPaletteColours();
    // Styles the lines an edit changed at once when one of them is longer than
    // ScasmLexer::kLongLineBytes (an insertion of `insertedLength` bytes at `position`).
    void styleEditedLongLine(long position, long insertedLength);

    ScasmLexer* lexer_ = nullptr;
    // While a key, click or drop on the pane itself is handled: see QuietEdits.
    bool quieting_ = false;
    bool quietEdited_ = false;
};

} // namespace brelmont
