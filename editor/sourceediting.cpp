/*
 * Adds line numbers, folding, command completion, call tips and label navigation to a TextPane,
 * mostly by sending messages to Scintilla. Typed characters arrive in charAdded, which opens the
 * completion list or a call tip; later caret moves and edits go to updateCallTipParameter, which
 * works from the text and position that showCallTip stored. Jumps to labels rest on the line
 * states of the lexer, which must be brought up to date before they are read. The label dialog at
 * the end only picks a line, and goToLine does the moving. Lines are counted from 0 throughout and
 * shown to the user from 1.
 */
#include "editor/sourceediting.h"

#include "base/contrast.h"
#include "base/prompter.h"
#include "editor/calltip.h"
#include "editor/scasmlexer.h"
#include "editor/textpane.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace brelmont {
namespace {

using Sci = QsciScintillaBase;

// Scintilla's answers come back as long, while the first argument after a message is unsigned
// long. The conversion is spelled out here once; it does not check for negative values.
unsigned long U(long v)
{
    return static_cast<unsigned long>(v);
}

QColor Blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// ASCII only, so the bytes of a multi-byte UTF-8 character end a word.
bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Makes the line states known up to the line of `pos` (styling nothing).
void EnsureLineStates(TextPane* pane, long pos)
{
    pane->scasmLexer()->ensureLineStates(pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, U(pos)));
}

bool StartsWithNoCase(const std::string& name, std::string_view prefix)
{
    // An empty prefix fits every name, which is how Ctrl+Space on a blank spot lists all commands.
    // Callers that want a whole word compare the lengths as well.
    if (name.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (QChar::toLower(static_cast<char16_t>(name[i])) != QChar::toLower(static_cast<char16_t>(prefix[i])))
            return false;
    return true;
}

} // namespace

SourceEditing::SourceEditing(TextPane* pane) : QObject(pane), pane_(pane), viewport_(pane->viewport())
{
    // Line numbers in margin 0, folding in margin 2.
    pane_->setMarginType(0, QsciScintilla::NumberMargin);
    pane_->setMarginLineNumbers(0, true);
    pane_->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    pane_->setCaretLineVisible(true);
    pane_->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    pane_->setCallTipsStyle(QsciScintilla::CallTipsNone); // the tips below are the editor's own
    pane_->setAutoCompletionSource(QsciScintilla::AcsNone);
    pane_->SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1UL);
    pane_->SendScintilla(Sci::SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR, U(Sci::SC_CASEINSENSITIVEBEHAVIOUR_IGNORECASE));
    // Scintilla takes the list in the order it is given and does not sort it, so the order of the
    // command names in showCompletion matters for its search.
    pane_->SendScintilla(Sci::SCI_AUTOCSETORDER, U(Sci::SC_ORDER_PRESORTED));
    pane_->SendScintilla(Sci::SCI_AUTOCSETAUTOHIDE, 1UL);
    // Choosing an entry also replaces the word characters right of the caret, so completing in the
    // middle of a word leaves no old ending behind.
    pane_->SendScintilla(Sci::SCI_AUTOCSETDROPRESTOFWORD, 1UL);

    applyColours();
    updateLineNumberWidth();

    // A load tells no listener about its lines, only that the text changed.
    connect(pane_, &QsciScintilla::linesChanged, this, &SourceEditing::updateLineNumberWidth);
    connect(pane_, &QsciScintilla::textChanged, this, &SourceEditing::updateLineNumberWidth);
    connect(pane_, &QsciScintillaBase::SCN_ZOOM, this, [this] {
        // A zoom changes the width of a digit but not the number of digits. Forgetting the count
        // gets past the early return in updateLineNumberWidth, and the margin is measured again.
        numberDigits_ = 0;
        updateLineNumberWidth();
    });
    connect(pane_, &QsciScintillaBase::SCN_CHARADDED, this, &SourceEditing::charAdded);
    connect(pane_, &QsciScintillaBase::SCN_CALLTIPCLICK, this, [this](int) { callTip_.clear(); });

    // The call tip's parameter follows the caret.
    connect(pane_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // Scrolling alone also sends this notification but cannot change the parameter in hand, so
        // it is left out.
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION))
            updateCallTipParameter();
    });

    // Keys and palette changes reach the pane itself, mouse presses its viewport, so both are
    // filtered.
    pane_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

// Derives the colours from the pane's current palette. It runs once at the start and again on each
// palette change, so a switch between light and dark needs nothing else.
void SourceEditing::applyColours()
{
    const QPalette pal = pane_->palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor text = pal.color(QPalette::Text);
    pane_->setCaretLineBackgroundColor(Blend(base, pal.color(QPalette::Highlight), 0.12));
    pane_->setMatchedBraceBackgroundColor(Blend(base, pal.color(QPalette::Highlight), 0.35));
    pane_->setMatchedBraceForegroundColor(text);
    // A base colour darker than half lightness gets the brighter red, so that an unmatched brace
    // stands out on dark and light backgrounds alike.
    pane_->setUnmatchedBraceForegroundColor(base.lightness() < 128 ? QColor(255, 110, 110) : QColor(200, 0, 0));
    pane_->setFoldMarginColors(Blend(base, text, 0.06), Blend(base, text, 0.06));
    // The fold symbols: boxes filled with the base colour, drawn in a muted text colour.
    for (int marker = static_cast<int>(Sci::SC_MARKNUM_FOLDEREND);
         marker <= static_cast<int>(Sci::SC_MARKNUM_FOLDEROPEN); ++marker) {
        pane_->setMarkerForegroundColor(Blend(base, text, 0.55), marker);
        pane_->setMarkerBackgroundColor(base, marker);
    }
    // Call tips in the palette's tool tip colours, the parameter in hand in its link colour,
    // each readable on the tip's background.
    const QColor tipBack = pal.color(QPalette::ToolTipBase);
    const QColor tipText = WithContrast(pal.color(QPalette::ToolTipText), tipBack);
    pane_->setCallTipsBackgroundColor(tipBack);
    pane_->setCallTipsForegroundColor(tipText);
    pane_->setCallTipsHighlightColor(WithContrast(pal.color(QPalette::Link), tipBack));
    pane_->setMarginsBackgroundColor(Blend(base, text, 0.04));
    pane_->setMarginsForegroundColor(Blend(base, text, 0.55));
}

void SourceEditing::updateLineNumberWidth()
{
    long lines = pane_->SendScintilla(Sci::SCI_GETLINECOUNT);
    int digits = 1;
    // Counts decimal digits: 250 lines give 3, 1000 give 4, 12345 give 5.
    for (long n = lines; n >= 10; n /= 10)
        ++digits;
    digits = std::max(digits, 3); // room for a few hundred lines before the margin first grows
    // This runs on every text change, so the margin is set only when the number of digits differs.
    if (digits == numberDigits_)
        return;
    numberDigits_ = digits;
    // The width is given as a sample text that is measured in the margin's font: 3 digits reserve
    // the room of "9999", one digit to spare.
    pane_->setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

bool SourceEditing::eventFilter(QObject* watched, QEvent* event)
{
    // No return here: the pane must still handle the palette change itself.
    if (watched == pane_ && event->type() == QEvent::PaletteChange) {
        applyColours();
    } else if (watched == pane_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::ControlModifier)) {
            showCompletion(false);
            // The key is consumed, so that no blank is typed into the text.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == viewport_) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ControlModifier)) {
            const QPoint at = mouse->position().toPoint();
            // Gives -1 when the click is not close to a character. Such a click, or one that finds
            // no definition, goes on to the pane's normal handling.
            long pos = pane_->SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, U(at.x()), static_cast<long>(at.y()));
            if (pos >= 0 && goToDefinitionAt(pos))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- completion and call tips ---

void SourceEditing::charAdded(int ch)
{
    if (ch == '(') {
        showCallTip();
    } else if (ch == ')' || ch == '\n') {
        pane_->SendScintilla(Sci::SCI_CALLTIPCANCEL);
        // The range is tested before the cast because a larger code would be cut down to one byte:
        // 321 would become 65 and pass for the letter "A".
        callTip_.clear();
    } else if (ch >= 0 && ch < 128 && IsWordChar(static_cast<char>(ch))) {
        showCompletion(true);
    }
    // For "(" showCallTip has already set the parameter.
    if (ch != '(')
        updateCallTipParameter();
}

// With `typed` the list opens by itself and is held back for short or finished words; without it,
// on Ctrl+Space, any prefix will do, even an empty one. The other conditions, on what stands
// before the word, hold in both cases.
void SourceEditing::showCompletion(bool typed)
{
    const long caret = pane_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = pane_->SendScintilla(Sci::SCI_LINEFROMPOSITION, U(caret));
    const long lineStart = pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(line));
    long start = caret;
    while (start > lineStart && IsWordChar(static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(start - 1)))))
        --start;
    // Two typed letters open nothing, the third does.
    if (typed && caret - start < 3)
        return;
    // A label, variable or parameter name is no command name.
    if (start > lineStart &&
        std::strchr(":$%@", static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(start - 1)))))
        return;
    // Command names belong where a statement starts, not inside a parameter list or a comment.
    std::string before(static_cast<std::size_t>(start - lineStart), '\0');
    for (long p = lineStart; p < start; ++p)
        before[static_cast<std::size_t>(p - lineStart)] =
            static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(p)));
    // A semicolon anywhere before the word rules the list out, without asking the lexer.
    if (before.find(';') != std::string::npos)
        return;
    // Lexes the line only up to where the word starts, from the state the line begins in. The low
    // four bits of the state reached there must be zero for a list to be shown.
    scasm::LineInfo info =
        scasm::LexLine(before, pane_->scasmLexer()->stateForTyping(line), ScasmLexer::Commands(), nullptr);
    if ((info.endState & 0xF) != 0)
        return;
    std::string prefix(static_cast<std::size_t>(caret - start), '\0');
    for (long p = start; p < caret; ++p)
        prefix[static_cast<std::size_t>(p - start)] = static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(p)));

    // The separator is asked for rather than assumed, so the list is cut up the way the control
    // currently expects.
    const char separator = static_cast<char>(pane_->SendScintilla(Sci::SCI_AUTOCGETSEPARATOR));
    std::string list;
    int matches = 0;
    for (const std::string& name : ScasmLexer::Commands().names()) {
        if (!StartsWithNoCase(name, prefix))
            continue;
        if (!list.empty())
            list += separator;
        list += name;
        ++matches;
    }
    // A name typed out in full that nothing else continues needs no list: Enter then ends
    // the line as usual.
    if (typed && matches == 1 && list.size() == prefix.size())
        list.clear();
    if (list.empty()) {
        // Closes a list that an earlier letter may have opened and that no longer fits.
        pane_->SendScintilla(Sci::SCI_AUTOCCANCEL);
        return;
    }
    // The first argument tells Scintilla how many bytes before the caret are already typed, so
    // that choosing an entry replaces them instead of adding to them.
    pane_->SendScintilla(Sci::SCI_AUTOCSHOW, U(caret - start), list.c_str());
}

void SourceEditing::showCallTip()
{
    // The word before the "(" (blanks between are allowed).
    long end = pane_->SendScintilla(Sci::SCI_GETCURRENTPOS) - 1;
    const long lineStart =
        pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(pane_->SendScintilla(Sci::SCI_LINEFROMPOSITION, U(end))));
    while (end > lineStart && (pane_->SendScintilla(Sci::SCI_GETCHARAT, U(end - 1)) == ' ' ||
                               pane_->SendScintilla(Sci::SCI_GETCHARAT, U(end - 1)) == '\t'))
        --end;
    long start = end;
    while (start > lineStart && IsWordChar(static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(start - 1)))))
        --start;
    if (start == end)
        return;
    std::string word;
    for (long p = start; p < end; ++p)
        word += static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(p)));
    QStringList forms;
    // Equal length plus a matching prefix means the same name regardless of case. Forms without a
    // parenthesis have no parameters to point at and are skipped; several forms of one command are
    // shown on a line each.
    for (const scasm::Signature& s : ScasmLexer::Signatures())
        if (s.name.size() == word.size() && StartsWithNoCase(s.name, word) && s.form.find('(') != std::string::npos)
            forms << QString::fromStdString(s.form);
    if (forms.isEmpty())
        return;
    callTip_ = forms.join(QLatin1Char('\n'));
    // The position right behind the "(", from which updateCallTipParameter reads what has been
    // typed. It and callTip_ must both be set before that call.
    callTipParen_ = pane_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    QByteArray tip = callTip_.toUtf8();
    pane_->SendScintilla(Sci::SCI_CALLTIPSHOW, U(start), tip.constData());
    updateCallTipParameter();
}

void SourceEditing::updateCallTipParameter()
{
    // Scintilla can close a tip by itself, so whether one is open is asked each time instead of
    // remembered.
    if (!pane_->SendScintilla(Sci::SCI_CALLTIPACTIVE) || callTipParen_ < 0) {
        callTipParameter_.clear();
        return;
    }
    const long caret = pane_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    int index = -1;
    // A caret moved back before the parenthesis leaves the index at -1. Directly behind it, the
    // text to examine is empty.
    if (caret >= callTipParen_) {
        std::string typed(static_cast<std::size_t>(caret - callTipParen_), '\0');
        for (long p = callTipParen_; p < caret; ++p)
            typed[static_cast<std::size_t>(p - callTipParen_)] =
                static_cast<char>(pane_->SendScintilla(Sci::SCI_GETCHARAT, U(p)));
        index = scasm::ParameterAt(typed);
    }
    // The highlight is given in bytes, so the span is worked out on the UTF-8 form, and the
    // parameter's text is cut from the same bytes before it is converted.
    const QByteArray tip = callTip_.toUtf8();
    const auto [first, second] = scasm::ParameterSpan(std::string_view(tip.constData(), U(tip.size())), index);
    pane_->SendScintilla(Sci::SCI_CALLTIPSETHLT, U(first), static_cast<long>(second));
    callTipParameter_ =
        QString::fromUtf8(tip.mid(static_cast<qsizetype>(first), static_cast<qsizetype>(second - first)));
}

QString SourceEditing::callTipParameter() const
{
    // The stored text can outlive the tip on the screen, so it counts only while a tip is active.
    // callTip() follows the same rule.
    return pane_->SendScintilla(Sci::SCI_CALLTIPACTIVE) ? callTipParameter_ : QString();
}

QString SourceEditing::callTip() const
{
    return pane_->SendScintilla(Sci::SCI_CALLTIPACTIVE) ? callTip_ : QString();
}

// --- labels ---

scasm::LineState SourceEditing::stateBefore(long line) const
{
    if (line <= 0)
        return 0;
    // The states of the lines up to `line` are worked out before one is read.
    EnsureLineStates(pane_, pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(line)));
    return scasm::CarriedState(static_cast<scasm::LineState>(pane_->SendScintilla(Sci::SCI_GETLINESTATE, U(line - 1))));
}

long SourceEditing::scopeStartLine(long line) const
{
    // The line that began the Area block holding `line`: the last one marked at or before it.
    EnsureLineStates(pane_, pane_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, U(line)));
    for (long l = line; l > 0; --l)
        if (static_cast<scasm::LineState>(pane_->SendScintilla(Sci::SCI_GETLINESTATE, U(l))) & scasm::kOpensLabelScope)
            return l;
    return 0;
}

namespace {

// Returns a view straight into Scintilla's buffer, without copying the text. It holds only until
// the document is next changed, so callers use it at once and do not keep it. A start at or past
// the end gives an empty view.
std::string_view TextFrom(TextPane* pane, long from)
{
    const long length = pane->SendScintilla(Sci::SCI_GETLENGTH);
    if (from >= length)
        return {};
    const char* data =
        reinterpret_cast<const char*>(pane->SendScintilla(Sci::SCI_GETRANGEPOINTER, U(from), length - from));
    return std::string_view(data, static_cast<std::size_t>(length - from));
}

} // namespace

bool SourceEditing::goToDefinitionAt(long pos)
{
    const long line = pane_->SendScintilla(Sci::SCI_LINEFROMPOSITION, U(pos));
    const long lineStart = pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(line));
    const long scope = scopeStartLine(line);
    const long scopeStart = pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(scope));
    // The scan starts at the block's first line and is told that line's number, so the lines of
    // the sites it returns are lines of the document.
    scasm::LabelScan scan = scasm::ScanLabels(TextFrom(pane_, scopeStart), static_cast<std::size_t>(scope),
                                              stateBefore(scope), ScasmLexer::Commands(), true);
    const std::size_t column = static_cast<std::size_t>(pos - lineStart);
    for (const scasm::LabelSite& site : scan.sites) {
        // Looks for a label reference under `pos`; definitions are passed over, so a click on one
        // does not jump. Both ends of the column range count: a name of four letters at column 10
        // is hit from 10 to 15. Columns are in bytes, as are positions.
        if (site.definition || site.line != static_cast<std::size_t>(line) || column < site.column ||
            column > site.column + site.name.size() + 1)
            continue;
        if (const scasm::LabelSite* def = scasm::FindDefinition(scan.sites, site.name)) {
            // goToLine scrolls and unfolds but leaves the caret at the start of the line; the
            // position set after it moves the caret to the label itself.
            goToLine(static_cast<int>(def->line));
            const long defStart = pane_->SendScintilla(Sci::SCI_POSITIONFROMLINE, U(static_cast<long>(def->line)));
            pane_->SendScintilla(Sci::SCI_GOTOPOS, U(defStart + static_cast<long>(def->column)));
            return true;
        }
        return false;
    }
    return false;
}

void SourceEditing::GoToDefinitionExecute()
{
    // The command beeps when there is nowhere to go, while a Ctrl+click that finds nothing stays
    // silent.
    if (!goToDefinitionAt(pane_->SendScintilla(Sci::SCI_GETCURRENTPOS)))
        QApplication::beep();
}

std::vector<scasm::LabelSite> SourceEditing::labelDefinitions() const
{
    scasm::LabelScan scan = scasm::ScanLabels(TextFrom(pane_, 0), 0, 0, ScasmLexer::Commands(), false);
    std::vector<scasm::LabelSite> out;
    for (scasm::LabelSite& s : scan.sites)
        if (s.definition)
            out.push_back(std::move(s));
    return out;
}

void SourceEditing::goToLine(int line)
{
    const long count = pane_->SendScintilla(Sci::SCI_GETLINECOUNT);
    // A line outside the text ends up on the nearest one that exists.
    const long target = std::clamp<long>(line, 0, count - 1);
    // Opens closed folds around the target first, so that the line has a row on the screen to
    // scroll to.
    pane_->SendScintilla(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, U(target));
    pane_->SendScintilla(Sci::SCI_GOTOLINE, U(target));
    // Show the line with some lines of context above it, not at the window's edge.
    const long visible = pane_->SendScintilla(Sci::SCI_LINESONSCREEN);
    // With folds closed, rows on the screen and lines of the document differ, and scrolling counts
    // rows. For row 100 in a window of 30 rows the first one shown is 90; near the top it stops at
    // 0.
    const long docLine = pane_->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, U(target));
    pane_->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, U(std::max(0L, docLine - visible / 3)));
    pane_->setFocus();
}

void SourceEditing::GoToLineExecute()
{
    QInputDialog dialog(pane_->window());
    dialog.setObjectName(QStringLiteral("GoToLineDialog"));
    dialog.setWindowTitle(QStringLiteral("Go to line"));
    dialog.setInputMode(QInputDialog::IntInput);
    const int count = static_cast<int>(pane_->SendScintilla(Sci::SCI_GETLINECOUNT));
    dialog.setLabelText(QStringLiteral("Line (1 - %1):").arg(count));
    dialog.setIntRange(1, count);
    // The dialog counts from 1 and the editor from 0, hence the 1 added here and taken off again
    // for goToLine.
    dialog.setIntValue(static_cast<int>(pane_->SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                                             U(pane_->SendScintilla(Sci::SCI_GETCURRENTPOS)))) +
                       1);
    if (Prompter::current().runDialog(dialog) != QDialog::Accepted)
        return;
    goToLine(dialog.intValue() - 1);
}

void SourceEditing::GoToLabelExecute()
{
    GoToLabelDialog dialog(pane_->window(), labelDefinitions());
    // Accepting can also happen with no row chosen, when the filter matches nothing; chosenLine()
    // is then -1 and the caret stays put.
    if (Prompter::current().runDialog(dialog) != QDialog::Accepted || dialog.chosenLine() < 0)
        return;
    goToLine(dialog.chosenLine());
}

// --- the label list ---

GoToLabelDialog::GoToLabelDialog(QWidget* parent, const std::vector<scasm::LabelSite>& labels) : QDialog(parent)
{
    setObjectName(QStringLiteral("GoToLabelDialog"));
    setWindowTitle(QStringLiteral("Go to label"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("&Label:"), this);
    Filter = new QLineEdit(this);
    Filter->setObjectName(QStringLiteral("Filter"));
    Filter->setClearButtonEnabled(true);
    caption->setBuddy(Filter);
    Labels = new QListWidget(this);
    Labels->setObjectName(QStringLiteral("Labels"));
    for (const scasm::LabelSite& s : labels) {
        const QString name = QString::fromUtf8(s.name.data(), static_cast<qsizetype>(s.name.size()));
        auto* item = new QListWidgetItem(QStringLiteral(":%1   (line %2)").arg(name).arg(s.line + 1), Labels);
        item->setData(Qt::UserRole, static_cast<int>(s.line));
        item->setData(Qt::UserRole + 1, name);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(caption);
    layout->addWidget(Filter);
    layout->addWidget(Labels);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Labels, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(Filter, &QLineEdit::textChanged, this, &GoToLabelDialog::applyFilter);
    // Up and Down in the filter move through the list, so typing and choosing need no mouse.
    Filter->installEventFilter(this);
    // The empty filter shows every label and selects the first, so OK works without choosing.
    applyFilter(QString());
    resize(360, 420);
}

void GoToLabelDialog::applyFilter(const QString& text)
{
    QListWidgetItem* firstShown = nullptr;
    for (int i = 0; i < Labels->count(); ++i) {
        QListWidgetItem* item = Labels->item(i);
        const bool shown = item->data(Qt::UserRole + 1).toString().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    // The selection stays while its row is still shown; otherwise it moves to the first match.
    // With no match firstShown is null, which clears the selection.
    if (!Labels->currentItem() || Labels->currentItem()->isHidden())
        Labels->setCurrentItem(firstShown);
}

bool GoToLabelDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // The list handles the key while the focus stays in the filter. The event is consumed
            // here so the line edit does not act on it too; other keys go to the filter as usual.
            QApplication::sendEvent(Labels, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int GoToLabelDialog::chosenLine() const
{
    QListWidgetItem* item = Labels->currentItem();
    // A hidden row does not count as chosen, so the caller never jumps to a label the user cannot
    // see.
    if (!item || item->isHidden())
        return -1;
    return item->data(Qt::UserRole).toInt();
}

QStringList GoToLabelDialog::shownEntries() const
{
    QStringList out;
    for (int i = 0; i < Labels->count(); ++i)
        if (!Labels->item(i)->isHidden())
            out << Labels->item(i)->text();
    return out;
}

} // namespace brelmont
