#include "editor/sourcecheck.h"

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
constexpr qint64 kSliceMs = 8;

bool Before(const scasm::Problem& p, std::size_t line, std::size_t column)
{
    return p.span.line != line ? p.span.line < line : p.span.column < column;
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
    connect(pane_, &TextPane::textReplaced, this, [this] {
        replacedWhole_ = true;
        // The text checked is gone: a check of it stops, and its copy of the text, its saved
        // states and problem lists go with their buffers (tens of megabytes for a large
        // source), not only their contents.
        slice_->stop();
        running_ = false;
        marking_ = false;
        session_ = scasm::CheckSession(ScasmLexer::Commands());
        std::vector<scasm::Problem>().swap(staging_);
        std::vector<scasm::Problem>().swap(replaced_);
    });
    connect(pane_, &QsciScintilla::textChanged, this, [this] { pause_->start(); });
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
    replacedWhole_ = false;
    if (!running_ || from.line < resumedLine_)
        resumedLine_ = from.line;
    editNoted_ = false;
    const long length = pane_->SendScintilla(Sci::SCI_GETLENGTH);
    const char* data = reinterpret_cast<const char*>(pane_->SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    const std::size_t offset = std::min(from.offset, static_cast<std::size_t>(length));
    session_.resume(from, std::string(data + offset, static_cast<std::size_t>(length) - offset));
    running_ = true;
    marking_ = false;
    slice_->start();
}

void SourceCheck::runSlice()
{
    // Three kinds of slice, each within the budget: the check, the marks and the copy of the
    // problems for the list, and the sorted list itself.
    QElapsedTimer clock;
    clock.start();
    if (!marking_) {
        bool done = false;
        while (!(done = session_.step(256)) && clock.elapsed() < kSliceMs) {
        }
        if (done)
            startMarking();
    } else if (markAt_ < session_.problems().size()) {
        while (markAt_ < session_.problems().size() && clock.elapsed() < kSliceMs)
            markSome(512);
    } else {
        publish();
        return;
    }
    slice_->start();
}

void SourceCheck::markSome(std::size_t count)
{
    const std::vector<scasm::Problem>& all = session_.problems();
    const std::size_t end = std::min(all.size(), markAt_ + count);
    for (; markAt_ < end; ++markAt_) {
        const scasm::Problem& p = all[markAt_];
        if (p.span.line >= resumedLine_ || markAt_ >= session_.finishStart())
            mark(p);
        staging_.push_back(p);
    }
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
    marking_ = true;
    markAt_ = 0;
    staging_.clear();
    staging_.reserve(all.size());
}

void SourceCheck::publish()
{
    running_ = false;
    marking_ = false;
    // Sorted through their places, then moved into the list in that order.
    std::vector<std::uint32_t> order(staging_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const scasm::Span& x = staging_[a].span;
        const scasm::Span& y = staging_[b].span;
        return x.line != y.line ? x.line < y.line : x.column < y.column;
    });
    std::vector<scasm::Problem> sorted;
    sorted.reserve(staging_.size());
    for (std::uint32_t i : order)
        sorted.push_back(std::move(staging_[i]));
    staging_.clear();
    shown_ = std::move(sorted);
    errors_ = static_cast<int>(std::count_if(
        shown_.begin(), shown_.end(), [](const scasm::Problem& p) { return p.severity == scasm::Severity::Error; }));
    warnings_ = static_cast<int>(shown_.size()) - errors_;
    model_->setProblems(&shown_);
    resumedLine_ = static_cast<std::size_t>(-1);
    emit finished();
}

void SourceCheck::checkNow()
{
    if (pause_->isActive() || editNoted_ || replacedWhole_)
        begin();
    if (!running_)
        return;
    slice_->stop();
    if (!marking_) {
        while (!session_.step(static_cast<std::size_t>(-1))) {
        }
        startMarking();
    }
    markSome(session_.problems().size());
    publish();
}

QListView* SourceCheck::createList(QWidget* parent)
{
    auto* list = new ProblemList(parent);
    list->setObjectName(QStringLiteral("CheckProblems"));
    list->setModel(model_);
    list->setUniformItemSizes(true); // many rows stay quick to lay out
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
    int line = 0, column = 0;
    pane_->getCursorPosition(&line, &column);
    const long pos = pane_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const auto col =
        static_cast<std::size_t>(pos - pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(static_cast<long>(line))));
    auto next = std::find_if(shown_.begin(), shown_.end(), [&](const scasm::Problem& p) {
        return !Before(p, static_cast<std::size_t>(line), col + 1);
    });
    goTo(next == shown_.end() ? 0 : static_cast<int>(next - shown_.begin()));
    return true;
}

bool SourceCheck::goToPrevious()
{
    checkNow();
    if (shown_.empty())
        return false;
    int line = 0, column = 0;
    pane_->getCursorPosition(&line, &column);
    const long pos = pane_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const auto col =
        static_cast<std::size_t>(pos - pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(static_cast<long>(line))));
    auto prev = std::find_if(shown_.rbegin(), shown_.rend(),
                             [&](const scasm::Problem& p) { return Before(p, static_cast<std::size_t>(line), col); });
    goTo(prev == shown_.rend()
             ? static_cast<int>(shown_.size()) - 1
             : static_cast<int>(shown_.size() - 1 - static_cast<std::size_t>(prev - shown_.rbegin())));
    return true;
}

} // namespace brelmont
