#include "editor/scasmlexer.h"

#include "base/release.h"
#include "editor/heldrepaints.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <string_view>

namespace brelmont {
namespace {

QByteArray ReadResource(const char* name)
{
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

ScasmLexer::ScasmLexer(QObject* parent) : QsciLexerCustom(parent)
{
}

const scasm::CommandSet& ScasmLexer::Commands()
{
    static const scasm::CommandSet commands = [] {
        std::vector<std::string> names = scasm::ParseCommandNames(View(ReadResource(":/scasm/commands.txt")));
        // A name that only the signature list knows is a command all the same.
        for (const scasm::Signature& s : Signatures())
            names.push_back(s.name);
        return scasm::CommandSet(std::move(names));
    }();
    return commands;
}

const std::vector<scasm::Signature>& ScasmLexer::Signatures()
{
    static const std::vector<scasm::Signature> signatures =
        scasm::ParseSignatures(View(ReadResource(":/scasm/signatures.txt")));
    return signatures;
}

const char* ScasmLexer::language() const
{
    return "SCASM";
}

QString ScasmLexer::description(int style) const
{
    if (style >= TwinStyle(0) && style < TwinStyle(scasm::kStyleCount))
        return description(style - TwinStyle(0));
    switch (style) {
    case scasm::kDefault:
        return QStringLiteral("Default");
    case scasm::kComment:
        return QStringLiteral("Comment");
    case scasm::kCommand:
        return QStringLiteral("Command");
    case scasm::kLabelDefinition:
        return QStringLiteral("Label definition");
    case scasm::kLabelReference:
        return QStringLiteral("Label reference");
    case scasm::kNumber:
        return QStringLiteral("Number");
    case scasm::kParameter:
        return QStringLiteral("Macro parameter");
    case scasm::kVariable:
        return QStringLiteral("Variable");
    case scasm::kString:
        return QStringLiteral("String");
    case scasm::kOperator:
        return QStringLiteral("Operator");
    default:
        return QString();
    }
}

const char* ScasmLexer::wordCharacters() const
{
    // A double click selects a whole label, variable or parameter name.
    return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@$%";
}

void ScasmLexer::applyPalette(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = base.lightness() < 128;
    struct Pair {
        int style;
        QColor light;
        QColor dark;
    };
    const Pair colours[] = {
        {scasm::kComment, QColor(0, 120, 0), QColor(120, 200, 120)},
        {scasm::kCommand, QColor(0, 0, 170), QColor(130, 170, 255)},
        {scasm::kLabelDefinition, QColor(150, 0, 90), QColor(255, 140, 200)},
        {scasm::kLabelReference, QColor(150, 0, 90), QColor(255, 140, 200)},
        {scasm::kNumber, QColor(165, 80, 0), QColor(240, 180, 90)},
        {scasm::kParameter, QColor(120, 0, 170), QColor(210, 150, 255)},
        {scasm::kVariable, QColor(0, 115, 115), QColor(100, 220, 220)},
        {scasm::kString, QColor(170, 30, 30), QColor(255, 130, 130)},
    };
    setDefaultPaper(base);
    setDefaultColor(text);
    setPaper(base, -1);
    setColor(text, -1);
    for (const Pair& p : colours) {
        setColor(dark ? p.dark : p.light, p.style);
        setColor(dark ? p.dark : p.light, TwinStyle(p.style));
    }
}

void ScasmLexer::applyFont(const QFont& font)
{
    setDefaultFont(font);
    setFont(font, -1);
    QFont bold = font;
    bold.setBold(true);
    for (int style : {int(scasm::kCommand), int(scasm::kLabelDefinition)}) {
        setFont(bold, style);
        setFont(bold, TwinStyle(style));
    }
}

namespace {

using Sci = QsciScintillaBase;

// A gap before the lines shown of more than this many lines is passed over by the state pass.
constexpr long kSkipLines = 400;
// Lines styled above the first line shown, so a list or block that begins just above it
// (its bracket matched from below) is styled too.
constexpr long kStyleAbove = 100;
// Documents of at least this many lines get the idle passes.
constexpr long kIdleLines = 5000;
// Styles are written in pieces of about this many bytes, so the buffer stays small.
constexpr std::size_t kStyleChunk = 256 * 1024;
// A jump over at most this many lines works out their states before it styles the lines
// shown, in kJumpNs at most; a longer one, or one that runs out of that time, styles them
// from a guess.
constexpr long kJumpLines = 20000;
constexpr qint64 kJumpNs = 2'000'000;
// Time of one idle slice: short enough that a key waits no longer than a frame.
constexpr qint64 kSliceNs = 2'500'000;

unsigned long U(long v)
{
    return static_cast<unsigned long>(v);
}

long Send(QsciScintilla* ed, unsigned int msg, unsigned long w = 0, long l = 0)
{
    return ed->SendScintilla(msg, w, l);
}

long LineStart(QsciScintilla* ed, long line, long lineCount, long length)
{
    return line < lineCount ? Send(ed, Sci::SCI_POSITIONFROMLINE, U(line)) : length;
}

std::string_view Range(QsciScintilla* ed, long from, long to)
{
    if (to <= from)
        return {};
    // The range pointer moves the buffer's gap only when the gap lies inside the range.
    const auto* data = reinterpret_cast<const char*>(ed->SendScintilla(Sci::SCI_GETRANGEPOINTER, U(from), to - from));
    return {data, static_cast<std::size_t>(to - from)};
}

long FoldLevelOf(const scasm::LineInfo& info)
{
    return (Sci::SC_FOLDLEVELBASE + info.foldLevel) | (info.foldHeader ? Sci::SC_FOLDLEVELHEADERFLAG : 0);
}

long StoredState(const scasm::LineInfo& info, bool pending)
{
    return static_cast<long>(info.endState | (info.opensLabelScope ? scasm::kOpensLabelScope : 0) |
                             (pending ? scasm::kStylesPending : 0));
}

// Stores a line's state and fold level where they changed. With `quiet`, the pane is not
// told of each change (see the state pass), and what the pane would do on a change of a
// fold header is done here.
void StoreLine(QsciScintilla* ed, long line, const scasm::LineInfo& info, bool pending, bool quiet = false)
{
    // Scintilla tells of a new state only when it differs from the one stored.
    Send(ed, Sci::SCI_SETLINESTATE, U(line), StoredState(info, pending));
    const long level = FoldLevelOf(info);
    const long before = Send(ed, Sci::SCI_GETFOLDLEVEL, U(line));
    if (before == level)
        return;
    const bool wasHeader = (before & Sci::SC_FOLDLEVELHEADERFLAG) != 0;
    const bool isHeader = (level & Sci::SC_FOLDLEVELHEADERFLAG) != 0;
    if (quiet && wasHeader && !isHeader && !Send(ed, Sci::SCI_GETFOLDEXPANDED, U(line))) {
        // A folded block that is no block any more: the pane unfolds it when told.
        const long mask = Send(ed, Sci::SCI_GETMODEVENTMASK);
        Send(ed, Sci::SCI_SETMODEVENTMASK, U(mask | Sci::SC_MOD_CHANGEFOLD));
        Send(ed, Sci::SCI_SETFOLDLEVEL, U(line), level);
        Send(ed, Sci::SCI_SETMODEVENTMASK, U(mask));
        return;
    }
    Send(ed, Sci::SCI_SETFOLDLEVEL, U(line), level);
    if (quiet && isHeader && !wasHeader && !Send(ed, Sci::SCI_GETFOLDEXPANDED, U(line)))
        Send(ed, Sci::SCI_SETFOLDEXPANDED, U(line), 1);
}

scasm::LineState StateBefore(QsciScintilla* ed, long line)
{
    return line > 0 ? scasm::CarriedState(static_cast<scasm::LineState>(Send(ed, Sci::SCI_GETLINESTATE, U(line - 1))))
                    : 0;
}

// The lines before Scintilla's styled end: their states are known.
long KnownLines(QsciScintilla* ed)
{
    const long styledEnd = Send(ed, Sci::SCI_GETENDSTYLED);
    if (styledEnd >= Send(ed, Sci::SCI_GETLENGTH))
        return Send(ed, Sci::SCI_GETLINECOUNT);
    return Send(ed, Sci::SCI_LINEFROMPOSITION, U(styledEnd));
}

bool Pending(QsciScintilla* ed, long line)
{
    return (static_cast<scasm::LineState>(Send(ed, Sci::SCI_GETLINESTATE, U(line))) & scasm::kStylesPending) != 0;
}

// Cuts the runs of one style in a long line's styles into pieces of about kRunPieceBytes that
// alternate with the style's twin. A cut falls at the start of a character, never inside
// its UTF-8 bytes.
void CutLongRuns(std::string_view line, unsigned char* styles)
{
    const std::size_t length = line.size();
    std::size_t runStart = 0;
    while (runStart < length) {
        std::size_t runEnd = runStart + 1;
        while (runEnd < length && styles[runEnd] == styles[runStart])
            ++runEnd;
        const auto twinStyle = static_cast<unsigned char>(ScasmLexer::TwinStyle(styles[runStart]));
        bool twin = false;
        std::size_t cut = runStart;
        while (cut < runEnd) {
            std::size_t next = std::min(runEnd, cut + ScasmLexer::kRunPieceBytes);
            while (next < runEnd && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80)
                ++next;
            if (twin)
                std::fill(styles + cut, styles + next, twinStyle);
            twin = !twin;
            cut = next;
        }
        runStart = runEnd;
    }
}

} // namespace

bool ScasmLexer::large() const
{
    QsciScintilla* ed = editor();
    return ed && Send(ed, Sci::SCI_GETLINECOUNT) >= kIdleLines;
}

void ScasmLexer::styleText(int start, int end)
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long first = Send(ed, Sci::SCI_LINEFROMPOSITION, U(start));
    const long last = Send(ed, Sci::SCI_LINEFROMPOSITION, U(std::max(start, end)));
    // Asked from far above the lines shown (a jump): the lines between only need their states.
    const long shown = Send(ed, Sci::SCI_DOCLINEFROMVISIBLE, U(Send(ed, Sci::SCI_GETFIRSTVISIBLELINE)));
    const long styleFrom = shown - kStyleAbove;
    if (styleFrom - first > kSkipLines && last >= shown) {
        // The states of the lines between are worked out at once when they are few enough;
        // else the idle passes work them out, and meanwhile the lines shown are styled from
        // a guess: no open parameter list where their styling starts (the first statement
        // below ends any list anyway). They stay after the styled end, so the state pass
        // reaches them, marks them pending and they are styled again from their true state.
        // The pass at once has a time limit too: a key typed at the end while the idle pass
        // is still thousands of lines above does not wait for all of them (20,000 lines took
        // 10-19 ms). Stopped short, it leaves the rest to the idle pass, as a longer jump does.
        if (styleFrom - first <= kJumpLines && statePass(first, styleFrom, kJumpNs) >= styleFrom) {
            styleLines(styleFrom, last);
        } else {
            const long styledEnd = Send(ed, Sci::SCI_GETENDSTYLED);
            styleLines(styleFrom, last, true);
            Send(ed, Sci::SCI_STARTSTYLING, U(styledEnd), 0);
            if (idleWorkDone())
                scheduleIdleWork(0);
        }
    } else {
        styleLines(first, last);
    }
}

void ScasmLexer::styleLines(long first, long last, bool guessed)
{
    QsciScintilla* ed = editor();
    const long length = Send(ed, Sci::SCI_GETLENGTH);
    const long lineCount = Send(ed, Sci::SCI_GETLINECOUNT);
    last = std::min(last, lineCount - 1);
    if (first > last)
        return;
    const long from = LineStart(ed, first, lineCount, length);
    const long to = LineStart(ed, last + 1, lineCount, length);
    const std::string_view text = Range(ed, from, to);
    const std::size_t size = text.size();
    scasm::LineState state = guessed ? 0 : StateBefore(ed, first);
    const scasm::CommandSet& commands = Commands();
    // Styles go to Scintilla in pieces of whole lines; the buffer holds one piece.
    std::size_t pieceStart = 0;
    auto flush = [&](std::size_t upTo) {
        if (upTo <= pieceStart)
            return;
        startStyling(static_cast<int>(from + static_cast<long>(pieceStart)));
        ed->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(upTo - pieceStart),
                          reinterpret_cast<const char*>(styles_.data()));
        pieceStart = upTo;
    };
    long line = first;
    std::size_t pos = 0;
    // The empty line after a final line break is a line too (its fold level shows an open block).
    const bool reachesEnd = to == length;
    while (pos < size || (reachesEnd && pos == size && line < lineCount)) {
        std::size_t lf = text.find('\n', pos);
        std::size_t lineEnd = lf == std::string_view::npos ? size : lf;
        const std::size_t lineStop = lf == std::string_view::npos ? size : lf + 1;
        if (lineStop - pieceStart > kStyleChunk)
            flush(pos);
        if (styles_.size() < lineStop - pieceStart)
            styles_.resize(lineStop - pieceStart);
        unsigned char* out = styles_.data() + (pos - pieceStart);
        const std::string_view lineText = text.substr(pos, lineEnd - pos);
        scasm::LineInfo info = scasm::LexLine(lineText, state, commands, out);
        if (lineText.size() > kLongLineBytes)
            CutLongRuns(lineText, out);
        if (lf != std::string_view::npos)
            out[lineEnd - pos] = scasm::kDefault;
        if (!guessed)
            StoreLine(ed, line, info, false);
        state = info.endState;
        ++line;
        pos = lineStop;
        if (lf == std::string_view::npos)
            break;
    }
    flush(size);
    // One very long line needs a buffer of its size: it is not kept.
    if (styles_.size() > 4 * kStyleChunk)
        ReleaseStorage(styles_);
}

long ScasmLexer::statePass(long first, long end, qint64 budgetNs)
{
    QsciScintilla* ed = editor();
    const long length = Send(ed, Sci::SCI_GETLENGTH);
    const long lineCount = Send(ed, Sci::SCI_GETLINECOUNT);
    end = std::min(end, lineCount);
    if (first >= end)
        return first;
    QElapsedTimer clock;
    clock.start();
    // The repaints that each new line state and fold level asks for are held back. Nor does
    // anybody listen for changes of line states and fold levels but the pane's folding, which
    // StoreLine() serves.
    HeldRepaints held(ed);
    const long mask = Send(ed, Sci::SCI_GETMODEVENTMASK);
    Send(ed, Sci::SCI_SETMODEVENTMASK, U(mask & ~(Sci::SC_MOD_CHANGELINESTATE | Sci::SC_MOD_CHANGEFOLD)));
    const long from = LineStart(ed, first, lineCount, length);
    const std::string_view text = Range(ed, from, LineStart(ed, end, lineCount, length));
    scasm::LineState state = StateBefore(ed, first);
    const scasm::CommandSet& commands = Commands();
    // Without a folded block a line's fold level is stored without reading the old one.
    const bool nothingFolded = Send(ed, Sci::SCI_GETALLLINESVISIBLE) != 0;
    long line = first;
    std::size_t pos = 0;
    while (line < end) {
        std::size_t lf = text.find('\n', pos);
        std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf;
        if (line < trusted_ && !edited_[static_cast<std::size_t>(line)] &&
            state == (line > 0 ? scasm::CarriedState(before_[static_cast<std::size_t>(line - 1)]) : 0)) {
            // Unchanged since the line edits, and starting as it did: its state stands.
            state = scasm::CarriedState(before_[static_cast<std::size_t>(line)]);
            ++line;
            pos = lf == std::string_view::npos ? text.size() : lf + 1;
            continue;
        }
        scasm::LineInfo info = scasm::LexLine(text.substr(pos, lineEnd - pos), state, commands, nullptr);
        if (nothingFolded) {
            // Every line shown: no fold to open or keep, only a new block to mark unfolded.
            Send(ed, Sci::SCI_SETLINESTATE, U(line), StoredState(info, true));
            Send(ed, Sci::SCI_SETFOLDLEVEL, U(line), FoldLevelOf(info));
            if (info.foldHeader && !Send(ed, Sci::SCI_GETFOLDEXPANDED, U(line)))
                Send(ed, Sci::SCI_SETFOLDEXPANDED, U(line), 1);
        } else {
            StoreLine(ed, line, info, true, true);
        }
        state = info.endState;
        ++line;
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        if (budgetNs > 0 && (line & 63) == 0 && clock.nsecsElapsed() > budgetNs)
            break;
    }
    Send(ed, Sci::SCI_SETMODEVENTMASK, U(mask));
    // The states of the 100 lines above those shown decide their styles.
    held.done(held.reachesShown(first, line + kStyleAbove));
    // Scintilla takes everything before its styled end as done: the next request for styles
    // starts after these lines.
    Send(ed, Sci::SCI_STARTSTYLING, U(line < lineCount ? from + static_cast<long>(pos) : length), 0);
    return line;
}

void ScasmLexer::ensureLineStates(long line)
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long known = KnownLines(ed);
    if (known <= line)
        statePass(known, line + 1);
}

scasm::LineState ScasmLexer::stateForTyping(long line)
{
    QsciScintilla* ed = editor();
    if (!ed || line <= 0)
        return 0;
    // The lines before it are given their states at once, for a while at most (as for a
    // jump): a key typed at the end while the idle pass is still far above is not held up.
    const long known = KnownLines(ed);
    if (line - known <= kJumpLines && (known >= line || statePass(known, line, kJumpNs) >= line))
        return StateBefore(ed, line);
    const long lineCount = Send(ed, Sci::SCI_GETLINECOUNT);
    const long length = Send(ed, Sci::SCI_GETLENGTH);
    const long first = std::max(0L, line - kStyleAbove);
    const std::string_view text =
        Range(ed, LineStart(ed, first, lineCount, length), LineStart(ed, line, lineCount, length));
    scasm::LineState state = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf;
        state = scasm::LexLine(text.substr(pos, lineEnd - pos), state, Commands(), nullptr).endState;
        if (lf == std::string_view::npos)
            break;
        pos = lf + 1;
    }
    return scasm::CarriedState(state);
}

void ScasmLexer::stylePendingLines(long first, long last)
{
    QsciScintilla* ed = editor();
    const long styledEnd = Send(ed, Sci::SCI_GETENDSTYLED);
    // Only lines before the styled end have states to trust; later ones are styled anyway
    // when Scintilla asks for them.
    last = std::min(last, KnownLines(ed) - 1);
    bool restyled = false;
    for (long line = first; line <= last; ++line) {
        if (!Pending(ed, line))
            continue;
        long runEnd = line;
        while (runEnd < last && Pending(ed, runEnd + 1))
            ++runEnd;
        styleLines(line, runEnd);
        restyled = true;
        line = runEnd;
    }
    if (restyled)
        Send(ed, Sci::SCI_STARTSTYLING, U(styledEnd), 0);
}

void ScasmLexer::stylePendingLinesInView()
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long firstShown = Send(ed, Sci::SCI_GETFIRSTVISIBLELINE);
    const long shownLines = Send(ed, Sci::SCI_LINESONSCREEN) + 1;
    const long lineCount = Send(ed, Sci::SCI_GETLINECOUNT);
    // Folded blocks hide lines: the lines on screen are the document lines of the display
    // lines, in runs of consecutive lines. The first run begins a little above the screen.
    long runFirst = -1, runLast = -1;
    for (long display = firstShown; display <= firstShown + shownLines; ++display) {
        const long line = Send(ed, Sci::SCI_DOCLINEFROMVISIBLE, U(display));
        if (line >= lineCount || (runFirst >= 0 && line <= runLast))
            break;
        if (runFirst >= 0 && line != runLast + 1) {
            stylePendingLines(runFirst, runLast);
            runFirst = line;
        } else if (runFirst < 0) {
            runFirst = std::max(0L, line - kStyleAbove);
        }
        runLast = line;
    }
    if (runFirst >= 0)
        stylePendingLines(runFirst, runLast);
}

void ScasmLexer::styleAll()
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long lineCount = Send(ed, Sci::SCI_GETLINECOUNT);
    stylePendingLines(0, lineCount - 1);
    const long known = KnownLines(ed);
    if (known < lineCount)
        styleLines(known, lineCount - 1);
}

void ScasmLexer::beginLineEdits()
{
    forgetLineEdits();
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long known = KnownLines(ed);
    before_.resize(static_cast<std::size_t>(known));
    for (long line = 0; line < known; ++line)
        before_[static_cast<std::size_t>(line)] =
            static_cast<scasm::LineState>(Send(ed, Sci::SCI_GETLINESTATE, U(line)));
}

void ScasmLexer::endLineEdits(const std::vector<long>& editedLines)
{
    QsciScintilla* ed = editor();
    if (!ed || before_.empty())
        return;
    edited_.assign(static_cast<std::size_t>(Send(ed, Sci::SCI_GETLINECOUNT)), false);
    for (long line : editedLines)
        if (line >= 0 && static_cast<std::size_t>(line) < edited_.size())
            edited_[static_cast<std::size_t>(line)] = true;
    trusted_ = std::min(static_cast<long>(before_.size()), static_cast<long>(edited_.size()));
}

void ScasmLexer::forgetLineEdits()
{
    if (before_.empty() && trusted_ == 0)
        return;
    trusted_ = 0;
    ReleaseStorage(before_);
    ReleaseStorage(edited_);
}

void ScasmLexer::scheduleIdleWork(int delayMs)
{
    if (!large())
        return;
    if (!idle_) {
        idle_ = new QTimer(this);
        idle_->setSingleShot(true);
        connect(idle_, &QTimer::timeout, this, [this] { idleSlice(); });
    }
    // The states of the lines not reached yet are worked out on, edit or not: a slice is
    // short, and what needs them (completion, a jump) would otherwise work them out at once.
    QsciScintilla* ed = editor();
    if (idle_->isActive() && idle_->remainingTime() <= delayMs &&
        Send(ed, Sci::SCI_GETENDSTYLED) < Send(ed, Sci::SCI_GETLENGTH))
        return;
    idleStyleLine_ = 0;
    idle_->start(delayMs);
}

bool ScasmLexer::idleWorkDone() const
{
    return !idle_ || !idle_->isActive();
}

void ScasmLexer::idleSlice()
{
    QsciScintilla* ed = editor();
    if (!ed || ed->lexer() != this || !large())
        return;
    const long length = Send(ed, Sci::SCI_GETLENGTH);
    const long lineCount = Send(ed, Sci::SCI_GETLINECOUNT);
    const long styledEnd = Send(ed, Sci::SCI_GETENDSTYLED);
    if (styledEnd < length) {
        // First the states of the lines not reached yet.
        statePass(Send(ed, Sci::SCI_LINEFROMPOSITION, U(styledEnd)), lineCount, kSliceNs);
        idle_->start(0);
        return;
    }
    forgetLineEdits(); // every state is known again
    // Then the styles of the pending lines, a slice at a time.
    QElapsedTimer clock;
    clock.start();
    long line = idleStyleLine_;
    while (line < lineCount && clock.nsecsElapsed() < kSliceNs) {
        long stop = std::min(lineCount, line + 2000);
        long next = line;
        while (next < stop && !Pending(ed, next))
            ++next;
        if (next < stop) {
            const long runEnd = std::min(lineCount - 1, next + 500);
            // A pending line restyled loses its mark, a new line state: repaints held back.
            HeldRepaints held(ed);
            stylePendingLines(next, runEnd);
            held.done(held.reachesShown(next, runEnd + 1));
            stop = runEnd + 1;
        }
        line = stop;
    }
    idleStyleLine_ = line;
    if (line < lineCount)
        idle_->start(0);
}
} // namespace brelmont
