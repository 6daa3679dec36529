// What the main editor adds to the text pane for editing SCASM source: line numbers, a fold
// margin, the current line and matching brackets shown, completion of command names with
// call tips of their parameters, and labels (go to line, go to label, go to a reference's
// definition; references without a definition are the checker's to mark, editor/sourcecheck.h).
#pragma once

#include "editor/scasmsyntax.h"

#include <QDialog>
#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;
class QListWidget;

namespace brelmont {

class TextPane;

class SourceEditing : public QObject {
    Q_OBJECT
public:
    // Sets the pane up; the object lives as long as the pane (its parent).
    explicit SourceEditing(TextPane* pane);

    // "Go to line…": asks for a line number (1-based) and moves the caret to its start.
    void GoToLineExecute();
    // "Go to label…": a filterable list of the label definitions; the chosen one is shown.
    void GoToLabelExecute();
    // F12: from the label reference at the caret to its definition in the same Area block.
    void GoToDefinitionExecute();

    // Moves the caret to the start of `line` (0-based) and shows it.
    void goToLine(int line);
    // The definition of the label reference at byte position `pos`, found in the Area block
    // that holds it; false (and nothing moves) when `pos` holds no reference or it has no
    // definition there.
    bool goToDefinitionAt(long pos);
    // Every label definition of the document, in order.
    std::vector<scasm::LabelSite> labelDefinitions() const;
    // The line that begins the Area block holding `line` (0 when none does), from the
    // lexer's line states.
    long scopeStartLine(long line) const;

    // Shows the command names that start with the word before the caret (all of them when
    // the word is empty); `typed` asks for at least three letters, as typing does.
    void showCompletion(bool typed);
    // The call tip shown last (empty when none is shown).
    QString callTip() const;
    // The parameter of the call tip's first form shown highlighted: the one the caret is in
    // (empty when none is).
    QString callTipParameter() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColours();
    void updateLineNumberWidth();
    void charAdded(int ch);
    void showCallTip();
    void updateCallTipParameter();
    scasm::LineState stateBefore(long line) const;

    TextPane* pane_;
    QWidget* viewport_; // kept: the pane cannot be asked while it is being destroyed
    int numberDigits_ = 0;
    QString callTip_;
    long callTipParen_ = -1; // the position just after the "(" of the call tip's command
    QString callTipParameter_;
};

// The list of "Go to label…": label definitions with their lines, narrowed by a filter.
class GoToLabelDialog : public QDialog {
    Q_OBJECT
public:
    GoToLabelDialog(QWidget* parent, const std::vector<scasm::LabelSite>& labels);
    // The 0-based line of the chosen label, or -1.
    int chosenLine() const;
    QLineEdit* filter() const { return Filter; }
    QListWidget* list() const { return Labels; }
    // The entries shown now.
    QStringList shownEntries() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);

    QLineEdit* Filter;
    QListWidget* Labels;
};

} // namespace brelmont
