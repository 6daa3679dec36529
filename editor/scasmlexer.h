// SCASM highlighting and fold levels for a text pane, on QScintilla's container lexing:
// Scintilla asks for the lines that are about to be shown (and those after an edit), and
// each line is styled from the state its previous line left (see editor/scasmsyntax.h).
//
// Scintilla asks for styles from the first line not styled yet, so a jump to the end of a
// large source would style all of it. Instead the lines between are given their line states
// and fold levels in a pass that writes no styles (several times cheaper), marked
// kStylesPending, and only the lines shown are styled; a pending line is styled when it
// comes into view. In a large document the states of the lines not reached yet are worked
// out in short slices while the program is idle (after a load and after edits), and then the
// pending lines are styled the same way, so the styles and fold levels end up exactly as
// styling from the top gives them.
#pragma once

#include "editor/scasmsyntax.h"

#include <Qsci/qscilexercustom.h>

#include <cstddef>
#include <vector>

class QFont;
class QPalette;
class QTimer;

namespace brelmont {

class ScasmLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit ScasmLexer(QObject* parent = nullptr);

    // In a line longer than this many bytes (far longer than any real source line), a run of
    // one style is cut into pieces that alternate between the style and its twin, a style
    // that looks the same: at each paint Scintilla looks for the end of the run it paints,
    // which in a run of megabytes keeps the window busy for most of a second.
    static constexpr std::size_t kLongLineBytes = 256 * 1024;
    static constexpr std::size_t kRunPieceBytes = 4096;
    // The style that looks like `style` (a token class of scasm::Style).
    static constexpr int TwinStyle(int style) { return style + kTwinStyles; }

    const char* language() const override;
    QString description(int style) const override;
    const char* wordCharacters() const override;
    void styleText(int start, int end) override;

    // Colours that read well on the palette's base colour, light or dark.
    void applyPalette(const QPalette& palette);
    // One font for every style (commands and label definitions are bold).
    void applyFont(const QFont& font);

    // The command names and signatures shipped with the program (data/scasm/), read once.
    static const scasm::CommandSet& Commands();
    static const std::vector<scasm::Signature>& Signatures();

    // Makes the line states and fold levels of lines 0 to `line` known, styling nothing.
    void ensureLineStates(long line);
    // The state `line` begins with, for a decision about the text typed on it: the true state
    // when the states above are known or few enough to work out at once; far below them (just
    // after the load of a large text) the guess the lines shown are styled from, with no open
    // parameter list some lines above, worked out without storing anything.
    scasm::LineState stateForTyping(long line);
    // Styles the pending lines now on screen (before a paint).
    void stylePendingLinesInView();
    // Styles the whole document, pending lines included (before printing, for tests).
    void styleAll();
    // Works in idle slices on a large document: first the line states not known yet, then
    // the pending styles, beginning `delayMs` from now (again, when it was scheduled before).
    // A load starts it soon, every edit puts it off a little, except a pass over the line
    // states that is under way: that goes on.
    void scheduleIdleWork(int delayMs);
    bool idleWorkDone() const;

    // Around many small edits that keep every line where it was (Replace All of text without
    // line breaks): before them the lexer keeps the states it knows, after them it is told
    // the lines that changed. Until the next other edit, its passes lex only those lines and
    // the lines whose start state changed; every other line keeps its state (same text, same
    // start: the same result).
    void beginLineEdits();
    void endLineEdits(const std::vector<long>& editedLines);
    void forgetLineEdits();

private:
    static constexpr int kTwinStyles = 64;

    // Styles lines [first, last] from the state line first - 1 left; `guessed`: from the
    // state of the first line of a document, storing no states or fold levels.
    void styleLines(long first, long last, bool guessed = false);
    // Works out the states and fold levels of lines [first, end) without styles, marking them
    // pending, and moves Scintilla's styled end to the start of the line it stopped before.
    // With `budgetNs` > 0 it stops when that time is spent. Returns the line it stopped before.
    long statePass(long first, long end, qint64 budgetNs = 0);
    // Styles the pending lines among [first, last], keeping Scintilla's styled end.
    void stylePendingLines(long first, long last);
    void idleSlice();
    bool large() const;

    std::vector<unsigned char> styles_;
    QTimer* idle_ = nullptr;
    std::vector<scasm::LineState> before_; // the stored states before the line edits
    std::vector<bool> edited_;             // the lines the edits changed
    long trusted_ = 0;                     // lines [0, trusted_) of before_ were known
    long idleStyleLine_ = 0;               // where the idle styling of pending lines goes on
};

} // namespace brelmont
