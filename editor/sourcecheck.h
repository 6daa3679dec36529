// The SCASM checker at work in the main editor: problems underlined (errors and warnings in
// two styles), listed as "Line N: message" rows, counted for the status line, and walked
// through with F8 / Shift+F8. The text is checked again a moment after typing stops, from
// the Area block that holds the first changed line; a whole file (after an open) is checked
// in slices between events, so the editor never waits for it.
#pragma once

#include "editor/scasmcheck.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QListView;
class QTimer;
class QWidget;

namespace brelmont {

class TextPane;

// The problems as rows of a list view.
class ProblemListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void setProblems(const std::vector<scasm::Problem>* problems);

private:
    const std::vector<scasm::Problem>* problems_ = nullptr;
};

class SourceCheck : public QObject {
    Q_OBJECT
public:
    // Checks the text of `pane` (its parent) from now on.
    explicit SourceCheck(TextPane* pane);
    ~SourceCheck() override;

    // The problems of the last finished check, sorted by line and column.
    const std::vector<scasm::Problem>& problems() const { return shown_; }
    int errorCount() const { return errors_; }
    int warningCount() const { return warnings_; }
    // Whether a check is waiting for the pause in typing or running.
    bool busy() const;
    // Whether a check is running (in slices between events).
    bool checking() const { return running_; }
    // "2 errors, 1 warning", "No problems", "Checking…".
    QString summary() const;
    // The line the last check started at: 0 for a whole text, else the Area block that holds
    // the first line changed since the check before.
    std::size_t lastStartLine() const { return lastStart_; }

    // Finishes what is pending now, without waiting for the pause (tests, and before F8).
    void checkNow();

    // The list of problems: a list view named "CheckProblems" whose rows put the caret on
    // their problem when clicked or activated.
    QListView* createList(QWidget* parent);
    // The caret to problem `row` (of problems()), its text selected and in view.
    void goTo(int row);
    // F8 / Shift+F8: the problem after / before the caret, round the end of the file;
    // false when there is none.
    bool goToNext();
    bool goToPrevious();

    int errorIndicator() const { return errorIndicator_; }
    int warningIndicator() const { return warningIndicator_; }

signals:
    // A check finished and problems() holds its result.
    void finished();
    // problems() changed: a check finished, or a load dropped the problems of the old text.
    void problemsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the running check does in its slices, one after the other.
    enum class Phase {
        Idle,  // waiting for begin(): an edit spoilt the copy being made
        Copy,  // the text from where the check starts is copied from the pane
        Step,  // the statements are checked
        Mark,  // the marks are placed and the new problems copied for the list
        Sort,  // the new problems are sorted
        Merge, // and merged with the kept ones into the list, which is then shown
    };

    void noteEdit(long position);
    void dropOldText();
    void begin();
    void runSlice();
    bool runPhase(qint64 budgetMs);
    void copySome(std::size_t bytes);
    void startMarking();
    void markSome(std::size_t count);
    void sortNew();
    void mergeAll();
    void publish();
    void applyColours();
    long positionOf(std::size_t line, std::size_t column) const;
    std::pair<long, long> rangeOf(const scasm::Problem& p) const;
    void mark(const scasm::Problem& p);

    TextPane* pane_;
    scasm::CheckSession session_;
    QTimer* pause_;
    QTimer* slice_;
    ProblemListModel* model_;
    int errorIndicator_ = -1;
    int warningIndicator_ = -1;
    // The first line changed since the running or last check started (with editNoted_).
    std::size_t changedLine_ = 0;
    bool editNoted_ = false;
    bool replacedWhole_ = false; // a load since the last start: checked from the top
    // Where the running check started again, and the problems shown before it that it replaces.
    std::size_t resumedLine_ = 0;
    std::size_t lastStart_ = 0;
    std::vector<scasm::Problem> replaced_;
    // How many of the session's problems (the first ones) are still those it had when shown_
    // was made: the checks since then started again after them.
    std::size_t kept_ = 0;
    std::vector<scasm::Problem> shown_;
    std::vector<std::uint32_t> shownIndex_; // for each of shown_: its place in the session's problems
    int errors_ = 0;
    int warnings_ = 0;
    bool running_ = false;
    Phase phase_ = Phase::Idle;
    QElapsedTimer waited_; // since the running check began
    // The copy: where the check starts again, and the text from there, as far as copied.
    scasm::CheckSession::Resume from_;
    std::size_t copyEnd_ = 0; // the length of the pane's text when last looked at
    std::string tail_;
    std::size_t markAt_ = 0;
    std::vector<scasm::Problem> staging_; // the new ones, copied while marking, sorted at the end
    // The merge: the new ones in order, and the list being made.
    std::vector<std::uint32_t> order_;
    std::vector<scasm::Problem> merged_;
    std::vector<std::uint32_t> mergedIndex_;
};

} // namespace brelmont
