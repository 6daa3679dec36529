#include "editor/sourcecheck.h"

#include "base/release.h"
#include "editor/heldrepaints.h"
#include "editor/scasmlexer.h"
#include "editor/textpane.h"

#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QListView>
#include <QPalette>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace brelmont {
namespace {

using Sci = QsciScintillaBase;

unsigned long U(long v)
{
    return static_cast<unsigned long>(v);
}

// The pause in typing after which the text is checked again.
constexpr int kPauseMs = 400;
// How long one slice of a check may keep the editor from its events.
constexpr qint64 kSliceMs = 2;
// Room in the copy of the text for the keys typed while it is made.
constexpr std::size_t kCopyRoom = 64 * 1024;
// How long a check waits at most for the lexer's idle work, and how often it looks.
constexpr qint64 kWaitForLexerMs = 3000;
constexpr int kWaitStepMs = 10;

bool Before(const scasm::Problem& p, std::size_t line, std::size_t column)
{
    return p.span.line != line ? p.span.line < line : p.span.column < column;
}

// The caret's line and its byte column in that line, as problems give their places.
std::pair<std::size_t, std::size_t> CaretPlace(TextPane* pane)
{
    const long pos = pane->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long start = pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return {static_cast<std::size_t>(line), static_cast<std::size_t>(pos - start)};
}

// The list asks for a few rows only: the editor keeps most of the window.
class ProblemList : public QListView {
public:
    using QListView::QListView;
    QSize sizeHint() const override { return {QListView::sizeHint().width(), fontMetrics().height() * 5 + 8}; }
};

} // namespace

// --- the list ---

int ProblemListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !problems_ ? 0 : static_cast<int>(problems_->size());
}

QVariant ProblemListModel::data(const QModelIndex& index, int role) const
{
    if (!problems_ || !index.isValid() || index.row() >= static_cast<int>(problems_->size()))
        return {};
    const scasm::Problem& p = (*problems_)[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const QString text = QStringLiteral("Line %1: %2")
                                 .arg(p.span.line + 1)
                                 .arg(QString::fromUtf8(p.message.data(), static_cast<qsizetype>(p.message.size())));
        if (role == Qt::AccessibleTextRole)
            return (p.severity == scasm::Severity::Error ? QStringLiteral("Error. ") : QStringLiteral("Warning. ")) +
                   text;
        return text;
    }
    if (role == Qt::ToolTipRole)
        return p.severity == scasm::Severity::Error ? QStringLiteral("Error") : QStringLiteral("Warning");
    if (role == Qt::UserRole)
        return p.severity == scasm::Severity::Error ? 0 : 1;
    return {};
}

void ProblemListModel::setProblems(const std::vector<scasm::Problem>* problems)
{
    beginResetModel();
    problems_ = problems;
    endResetModel();
}

// --- the check ---

SourceCheck::SourceCheck(TextPane* pane)
    : QObject(pane),
      pane_(pane),
      session_(ScasmLexer::Commands()),
      pause_(new QTimer(this)),
      slice_(new QTimer(this)),
      model_(new ProblemListModel(this))
{
    errorIndicator_ = pane_->indicatorDefine(QsciScintilla::SquiggleLowIndicator);
    warningIndicator_ = pane_->indicatorDefine(QsciScintilla::DashesIndicator);
    applyColours();
    pane_->installEventFilter(this); // the marks follow a change of palette, light or dark
    model_->setProblems(&shown_);

    pause_->setSingleShot(true);
    pause_->setInterval(kPauseMs);
    connect(pause_, &QTimer::timeout, this, &SourceCheck::begin);
    slice_->setSingleShot(true);
    slice_->setInterval(0);
    connect(slice_, &QTimer::timeout, this, &SourceCheck::runSlice);

    // An edit tells where it happens (keys only in the notice sent before it); a load tells
    // nothing but that the text changed, and is checked whole.
    connect(pane_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                const auto bits = static_cast<unsigned long>(type);
                if (bits & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT | Sci::SC_MOD_BEFOREINSERT |
                            Sci::SC_MOD_BEFOREDELETE))
                    noteEdit(position);
            });
    connect(pane_, &TextPane::textReplaced, this, &SourceCheck::dropOldText);
    // Typing puts the check off until it pauses; a loaded text is checked once the pause after
    // the load is over, even while keys keep coming.
    connect(pane_, &QsciScintilla::textChanged, this, [this] {
        if (!replacedWhole_ || !pause_->isActive())
            pause_->start();
    });
    pause_->start();
}

SourceCheck::~SourceCheck() = default;

bool SourceCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pane_ && event->type() == QEvent::PaletteChange)
        applyColours();
    return QObject::eventFilter(watched, event);
}

void SourceCheck::applyColours()
{
    const bool dark = pane_->palette().color(QPalette::Base).lightness() < 128;
    pane_->setIndicatorForegroundColor(dark ? QColor(255, 110, 110) : QColor(220, 0, 0), errorIndicator_);
    pane_->setIndicatorForegroundColor(dark ? QColor(255, 200, 90) : QColor(200, 130, 0), warningIndicator_);
}

void SourceCheck::noteEdit(long position)
{
    const auto line = static_cast<std::size_t>(pane_->SendScintilla(Sci::SCI_LINEFROMPOSITION, U(position)));
    changedLine_ = editNoted_ ? std::min(changedLine_, line) : line;
    editNoted_ = true;
    // An edit in the part already copied spoils the copy: the check begins again after the
    // pause. (An edit further on is copied as it stands.)
    if (running_ && phase_ == Phase::Copy && static_cast<std::size_t>(position) < from_.offset + tail_.size()) {
        slice_->stop();
        phase_ = Phase::Idle;
        ReleaseStorage(tail_);
    }
}

void SourceCheck::dropOldText()
{
    // What was found in the old text says nothing about the new one; its copy and its saved
    // states are let go at once, memory and all.
    slice_->stop();
    running_ = false;
    phase_ = Phase::Idle;
    session_.clear();
    ReleaseStorage(tail_);
    ReleaseStorage(replaced_);
    ReleaseStorage(staging_);
    ReleaseStorage(order_);
    ReleaseStorage(merged_);
    ReleaseStorage(mergedIndex_);
    ReleaseStorage(shown_);
    ReleaseStorage(shownIndex_);
    kept_ = 0;
    errors_ = 0;
    warnings_ = 0;
    model_->setProblems(&shown_);
    editNoted_ = false;
    replacedWhole_ = true;
    resumedLine_ = 0;
    pause_->start();
    emit problemsChanged();
}

bool SourceCheck::busy() const
{
    return pause_->isActive() || running_;
}

QString SourceCheck::summary() const
{
    if (busy() && shown_.empty())
        return QStringLiteral("Checking\u2026");
    if (errors_ == 0 && warnings_ == 0)
        return QStringLiteral("No problems");
    QStringList parts;
    if (errors_)
        parts << (errors_ == 1 ? QStringLiteral("1 error") : QStringLiteral("%1 errors").arg(errors_));
    if (warnings_)
        parts << (warnings_ == 1 ? QStringLiteral("1 warning") : QStringLiteral("%1 warnings").arg(warnings_));
    return parts.join(QStringLiteral(", "));
}

void SourceCheck::begin()
{
    pause_->stop();
    // Without a noted edit (a load) the text is checked from its start.
    scasm::CheckSession::Resume from;
    if (editNoted_ && !replacedWhole_)
        from = session_.resumePoint(changedLine_);
    // A start whose copy was under way (or spoilt) has not reached the session yet: the
    // session's states after it are still those of the text before its edits.
    if (running_ && (phase_ == Phase::Copy || phase_ == Phase::Idle) && from_.index < from.index)
        from = from_;
    replacedWhole_ = false;
    if (!running_ || from.line < resumedLine_)
        resumedLine_ = from.line;
    editNoted_ = false;
    // The text from there on is copied in slices of its own: a large one takes a while.
    const auto length = static_cast<std::size_t>(pane_->SendScintilla(Sci::SCI_GETLENGTH));
    from.offset = std::min(from.offset, length);
    from_ = from;
    copyEnd_ = length;
    // With room for what is typed at the end meanwhile: a copy that outgrows its buffer is
    // copied again, all of it, in one slice.
    ReleaseStorage(tail_);
    tail_.reserve(copyEnd_ - from_.offset + kCopyRoom);
    running_ = true;
    phase_ = Phase::Copy;
    waited_.start();
    slice_->start(0);
}

void SourceCheck::copySome(std::size_t bytes)
{
    // An edit past the part copied so far changes what is left to copy, its length too.
    copyEnd_ = static_cast<std::size_t>(pane_->SendScintilla(Sci::SCI_GETLENGTH));
    const std::size_t at = std::min(from_.offset + tail_.size(), copyEnd_);
    const std::size_t n = std::min(bytes, copyEnd_ - at);
    if (n > 0) {
        // A pointer to just this range: the pane's buffer moves only its gap out of it.
        const char* data = reinterpret_cast<const char*>(
            pane_->SendScintilla(Sci::SCI_GETRANGEPOINTER, U(static_cast<long>(at)), static_cast<long>(n)));
        tail_.append(data, n);
    }
    if (from_.offset + tail_.size() < copyEnd_)
        return;
    const std::size_t kept = session_.resume(from_, std::move(tail_));
    ReleaseStorage(tail_);
    kept_ = std::min(kept_, kept);
    lastStart_ = from_.line;
    phase_ = Phase::Step;
}

void SourceCheck::runSlice()
{
    // A large text's lexer works out its line states and styles in slices of its own while the
    // program idles. A slice of each in one turn of the event loop would keep a key waiting
    // for both: the check waits until the lexer is done, for a while at most.
    const ScasmLexer* lexer = pane_->scasmLexer();
    if (lexer && !lexer->idleWorkDone() && waited_.elapsed() < kWaitForLexerMs) {
        slice_->start(kWaitStepMs);
        return;
    }
    slice_->setInterval(0);
    if (runPhase(kSliceMs))
        publish();
    else if (phase_ != Phase::Idle)
        slice_->start();
}

// Works on the running check for about `budgetMs` (unbounded when negative), in pieces small
// enough to stop soon after the budget is spent; true when the check is complete.
bool SourceCheck::runPhase(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    const std::size_t all = static_cast<std::size_t>(-1);
    const bool whole = budgetMs < 0;
    auto more = [&] { return whole || clock.elapsed() < budgetMs; };
    do {
        switch (phase_) {
        case Phase::Idle:
            return false;
        case Phase::Copy:
            copySome(whole ? all : std::size_t(1) << 20);
            break;
        case Phase::Step:
            if (session_.step(whole ? all : 64))
                startMarking();
            break;
        case Phase::Mark:
            markSome(whole ? all : 128);
            if (markAt_ >= session_.problems().size()) {
                phase_ = Phase::Sort;
                if (!whole)
                    return false; // the sort and the merge each begin a slice of their own
            }
            break;
        case Phase::Sort:
            sortNew();
            if (!whole)
                return false;
            break;
        case Phase::Merge:
            // In one piece: the list shows shown_ until the merge has taken all it needs.
            mergeAll();
            return true;
        }
    } while (more());
    return false;
}

void SourceCheck::markSome(std::size_t count)
{
    const std::vector<scasm::Problem>& all = session_.problems();
    const std::size_t end = std::min(all.size(), markAt_ + std::min(count, all.size()));
    // Each mark asks for a repaint of the whole view, wherever it is: the view is repainted
    // once, when a mark is among the lines shown.
    HeldRepaints held(pane_);
    bool shown = false;
    for (; markAt_ < end; ++markAt_) {
        const scasm::Problem& p = all[markAt_];
        if (p.span.line >= resumedLine_ || markAt_ >= session_.finishStart()) {
            mark(p);
            shown = shown || held.reachesShown(static_cast<long>(p.span.line), static_cast<long>(p.span.line) + 1);
        }
        if (markAt_ >= kept_)
            staging_.push_back(p);
    }
    held.done(shown);
}

long SourceCheck::positionOf(std::size_t line, std::size_t column) const
{
    const long start = pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(static_cast<long>(line)));
    if (start < 0)
        return pane_->SendScintilla(Sci::SCI_GETLENGTH);
    const long end = pane_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, U(static_cast<long>(line)));
    return std::min(start + static_cast<long>(column), end);
}

std::pair<long, long> SourceCheck::rangeOf(const scasm::Problem& p) const
{
    const long from = positionOf(p.span.line, p.span.column);
    // A span over several lines is marked on its first line.
    long to = p.span.endLine == p.span.line
                  ? positionOf(p.span.line, p.span.endColumn)
                  : pane_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, U(static_cast<long>(p.span.line)));
    if (to <= from)
        to = from + 1;
    return {from, to};
}

void SourceCheck::mark(const scasm::Problem& p)
{
    const auto [from, to] = rangeOf(p);
    pane_->SendScintilla(Sci::SCI_SETINDICATORCURRENT,
                         U(p.severity == scasm::Severity::Error ? errorIndicator_ : warningIndicator_));
    pane_->SendScintilla(Sci::SCI_INDICATORFILLRANGE, U(from), to - from);
}

void SourceCheck::startMarking()
{
    const long length = pane_->SendScintilla(Sci::SCI_GETLENGTH);
    // Marks from the line the check started again at are replaced, and so are the marks
    // that the previous check's end placed before it (an open Mif, a missing LatRange).
    const long from = positionOf(resumedLine_, 0);
    auto clear = [&](long a, long b) {
        for (int indicator : {errorIndicator_, warningIndicator_}) {
            pane_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, U(indicator));
            pane_->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, U(a), b - a);
        }
    };
    clear(from, length);
    for (const scasm::Problem& p : replaced_) {
        const auto [a, b] = rangeOf(p);
        if (a < from)
            clear(a, std::min(b, from));
    }
    replaced_.clear();
    const std::vector<scasm::Problem>& all = session_.problems();
    for (std::size_t i = session_.finishStart(); i < all.size(); ++i)
        if (all[i].span.line < resumedLine_)
            replaced_.push_back(all[i]);
    phase_ = Phase::Mark;
    markAt_ = 0;
    staging_.clear();
    staging_.reserve(all.size() - std::min(kept_, all.size()));
}

void SourceCheck::sortNew()
{
    // The new problems sorted through their places (equal places in the order found); they
    // come mostly in order already.
    order_.resize(staging_.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = static_cast<std::uint32_t>(i);
    auto before = [this](std::uint32_t a, std::uint32_t b) {
        const scasm::Span& x = staging_[a].span;
        const scasm::Span& y = staging_[b].span;
        return x.line != y.line ? x.line < y.line : x.column < y.column;
    };
    if (!std::is_sorted(order_.begin(), order_.end(), before))
        std::stable_sort(order_.begin(), order_.end(), before);
    phase_ = Phase::Merge;
}

void SourceCheck::mergeAll()
{
    // The kept ones of the list are in order already; a kept problem was found before every
    // new one, so it goes first where the places are equal.
    auto before = [](const scasm::Span& x, const scasm::Span& y) {
        return x.line != y.line ? x.line < y.line : x.column < y.column;
    };
    // Where the kept ones open the list and the new ones all come after them (an edit in a
    // later block), the list keeps its start as it stands.
    std::size_t m = 0;
    while (m < shown_.size() && shownIndex_[m] < kept_)
        ++m;
    bool prefix = order_.empty() || m == 0 || !before(staging_[order_[0]].span, shown_[m - 1].span);
    for (std::size_t i = m; prefix && i < shown_.size(); ++i)
        prefix = shownIndex_[i] >= kept_;
    if (prefix && m == 0 && std::is_sorted(order_.begin(), order_.end())) {
        // Nothing kept and the new ones in the order found: they are the list as they stand.
        merged_ = std::move(staging_);
        mergedIndex_.resize(merged_.size());
        for (std::size_t i = 0; i < mergedIndex_.size(); ++i)
            mergedIndex_[i] = static_cast<std::uint32_t>(kept_ + i);
        return;
    }
    if (prefix) {
        merged_ = std::move(shown_);
        mergedIndex_ = std::move(shownIndex_);
        merged_.resize(m);
        mergedIndex_.resize(m);
        merged_.reserve(m + order_.size());
        mergedIndex_.reserve(m + order_.size());
        for (std::uint32_t i : order_) {
            merged_.push_back(std::move(staging_[i]));
            mergedIndex_.push_back(static_cast<std::uint32_t>(kept_ + i));
        }
        return;
    }
    merged_.clear();
    mergedIndex_.clear();
    merged_.reserve(shown_.size() + staging_.size());
    mergedIndex_.reserve(merged_.capacity());
    std::size_t k = 0, n = 0;
    while (true) {
        while (k < shown_.size() && shownIndex_[k] >= kept_)
            ++k;
        const bool haveKept = k < shown_.size();
        const bool haveNew = n < order_.size();
        if (!haveKept && !haveNew)
            break;
        if (haveKept && (!haveNew || !before(staging_[order_[n]].span, shown_[k].span))) {
            merged_.push_back(std::move(shown_[k]));
            mergedIndex_.push_back(shownIndex_[k]);
            ++k;
        } else {
            merged_.push_back(std::move(staging_[order_[n]]));
            mergedIndex_.push_back(static_cast<std::uint32_t>(kept_ + order_[n]));
            ++n;
        }
    }
}

void SourceCheck::publish()
{
    running_ = false;
    phase_ = Phase::Idle;
    ReleaseStorage(staging_);
    ReleaseStorage(order_);
    shown_ = std::move(merged_);
    shownIndex_ = std::move(mergedIndex_);
    ReleaseStorage(merged_);
    ReleaseStorage(mergedIndex_);
    kept_ = session_.problems().size();
    errors_ = static_cast<int>(std::count_if(
        shown_.begin(), shown_.end(), [](const scasm::Problem& p) { return p.severity == scasm::Severity::Error; }));
    warnings_ = static_cast<int>(shown_.size()) - errors_;
    model_->setProblems(&shown_);
    resumedLine_ = static_cast<std::size_t>(-1);
    emit finished();
    emit problemsChanged();
}

void SourceCheck::checkNow()
{
    if (pause_->isActive() || editNoted_ || replacedWhole_)
        begin();
    if (!running_)
        return;
    slice_->stop();
    if (runPhase(-1))
        publish();
}

QListView* SourceCheck::createList(QWidget* parent)
{
    auto* list = new ProblemList(parent);
    list->setObjectName(QStringLiteral("CheckProblems"));
    list->setModel(model_);
    // Many rows stay quick to lay out, and are laid out a batch at a time between events: a
    // file full of one fault has tens of thousands, and laying them out at once held a key up.
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(list, &QListView::clicked, this, [this](const QModelIndex& i) { goTo(i.row()); });
    connect(list, &QListView::activated, this, [this](const QModelIndex& i) { goTo(i.row()); });
    return list;
}

void SourceCheck::goTo(int row)
{
    if (row < 0 || row >= static_cast<int>(shown_.size()))
        return;
    const scasm::Problem& p = shown_[static_cast<std::size_t>(row)];
    const long at = positionOf(p.span.line, p.span.column);
    pane_->SendScintilla(Sci::SCI_GOTOPOS, U(at));
    pane_->SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, U(static_cast<long>(p.span.line)));
    pane_->setFocus();
}

bool SourceCheck::goToNext()
{
    checkNow();
    if (shown_.empty())
        return false;
    const auto [line, col] = CaretPlace(pane_);
    auto next =
        std::find_if(shown_.begin(), shown_.end(), [&](const scasm::Problem& p) { return !Before(p, line, col + 1); });
    goTo(next == shown_.end() ? 0 : static_cast<int>(next - shown_.begin()));
    return true;
}

bool SourceCheck::goToPrevious()
{
    checkNow();
    if (shown_.empty())
        return false;
    const auto [line, col] = CaretPlace(pane_);
    auto prev =
        std::find_if(shown_.rbegin(), shown_.rend(), [&](const scasm::Problem& p) { return Before(p, line, col); });
    goTo(prev == shown_.rend()
             ? static_cast<int>(shown_.size()) - 1
             : static_cast<int>(shown_.size() - 1 - static_cast<std::size_t>(prev - shown_.rbegin())));
    return true;
}

} // namespace brelmont
