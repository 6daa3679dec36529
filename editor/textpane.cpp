#include "editor/textpane.h"

#include "base/textfile.h"
#include "base/utf8.h"
#include "editor/scasmlexer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QTimer>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brelmont {

namespace {

// QScintilla's accessibility bridge tells assistive technology about every edit and caret
// move with its character offset, and for that counts the characters from the start of the
// document: in a large source, a pass over the whole text for each key typed and each
// repaint after it. While no assistive technology listens nobody asks for those offsets, so
// the panes get a plain accessible instead. When one starts listening the plain ones are
// dropped and QScintilla's full interface takes their place; when it stops, the other way
// round.
class PlainPaneAccessible : public QAccessibleWidget {
public:
    explicit PlainPaneAccessible(QWidget* pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}
};

// Set as the platform reports that assistive technology starts or stops listening.
bool gAssistiveTechnology = false;

bool AssistiveTechnologyListens()
{
    return gAssistiveTechnology || QAccessible::isActive();
}

QAccessibleInterface* PaneAccessibleFactory(const QString& className, QObject* object)
{
    // Asked for each class from the most derived up, so this answers before QScintilla's
    // factory sees its base class.
    if (AssistiveTechnologyListens() || className != QLatin1String(TextPane::staticMetaObject.className()))
        return nullptr;
    auto* pane = qobject_cast<TextPane*>(object);
    return pane ? new PlainPaneAccessible(pane) : nullptr;
}

class PaneAccessibilityObserver : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        gAssistiveTechnology = active;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            if (!qobject_cast<TextPane*>(widget))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            const bool plain = dynamic_cast<PlainPaneAccessible*>(iface) != nullptr;
            if (iface && plain == active)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
};

void InstallPaneAccessibility()
{
    static PaneAccessibilityObserver observer;
    static const bool installed = [] {
        QAccessible::installFactory(PaneAccessibleFactory);
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    (void)installed;
}

// The notification bits that come with an insertion or a deletion; the notifications sent
// just before one (SC_MOD_BEFOREINSERT, SC_MOD_BEFOREDELETE) stay.
constexpr unsigned long HeldEditBits = QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT |
                                       QsciScintillaBase::SC_PERFORMED_USER | QsciScintillaBase::SC_PERFORMED_UNDO |
                                       QsciScintillaBase::SC_PERFORMED_REDO | QsciScintillaBase::SC_MULTISTEPUNDOREDO |
                                       QsciScintillaBase::SC_LASTSTEPINUNDOREDO |
                                       QsciScintillaBase::SC_MULTILINEUNDOREDO | QsciScintillaBase::SC_STARTACTION;
constexpr unsigned long EditAheadBits = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

bool EditsFromInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// A text this large leaves buffers behind that are worth giving back when it goes.
constexpr long kLargeText = 256L * 1024;
// Room left after a loaded text for the first edits, in the text and in its styles.
constexpr std::size_t kLoadHeadroom = 64 * 1024;
// When the memory of a dropped large text is handed back a second time.
constexpr int kReleaseAgainMs = 2000;
// When the lexer's idle work begins after a load and after an edit.
constexpr int kIdleAfterLoadMs = 50;
constexpr int kIdleAfterEditMs = 300;

// Freed heap memory stays with the process: the C library hands back only what lies at the
// top of its heap. After a large text is dropped, the pages of the free blocks go back to the
// system as well.
void ReleaseFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// With highlighting off the text is all in the default style, and nobody would style it:
// Scintilla then takes the layout of a line as doubtful at every paint and compares it with
// the text again, and looks for the end of the line's one run of style. In a line of
// megabytes that is most of a second a paint. So the text is styled plainly up to where it
// is asked for, a long line in pieces that alternate between the default style and its twin
// (which look the same, every style being the default then), as the lexer does.
void StylePlainly(TextPane* pane, long position)
{
    using Sci = QsciScintillaBase;
    auto send = [pane](unsigned int message, long w, long l = 0) {
        return pane->SendScintilla(message, static_cast<unsigned long>(w), l);
    };
    const long length = send(Sci::SCI_GETLENGTH, 0);
    const long lineCount = send(Sci::SCI_GETLINECOUNT, 0);
    auto lineStart = [&](long line) { return line < lineCount ? send(Sci::SCI_POSITIONFROMLINE, line) : length; };
    long line = send(Sci::SCI_LINEFROMPOSITION, send(Sci::SCI_GETENDSTYLED, 0));
    const long end = send(Sci::SCI_LINEFROMPOSITION, std::min(position, length)) + 1;
    long start = lineStart(line);
    send(Sci::SCI_STARTSTYLING, start, 0);
    long plainFrom = start; // lines of ordinary length, styled in one call
    while (line < end) {
        // A block of lines no longer together than a long line holds none.
        const long block = std::min(end, line + 1024);
        const long blockEnd = lineStart(block);
        if (blockEnd - start <= static_cast<long>(ScasmLexer::kLongLineBytes)) {
            line = block;
            start = blockEnd;
            continue;
        }
        const long next = lineStart(line + 1);
        if (next - start > static_cast<long>(ScasmLexer::kLongLineBytes)) {
            if (start > plainFrom)
                send(Sci::SCI_SETSTYLING, start - plainFrom, scasm::kDefault);
            bool twin = false;
            for (long cut = start; cut < next;) {
                long upTo = std::min(next, cut + static_cast<long>(ScasmLexer::kRunPieceBytes));
                while (upTo < next && (static_cast<unsigned char>(send(Sci::SCI_GETCHARAT, upTo)) & 0xC0) == 0x80)
                    ++upTo;
                send(Sci::SCI_SETSTYLING, upTo - cut, twin ? ScasmLexer::TwinStyle(scasm::kDefault) : scasm::kDefault);
                twin = !twin;
                cut = upTo;
            }
            plainFrom = next;
        }
        ++line;
        start = next;
    }
    if (start > plainFrom)
        send(Sci::SCI_SETSTYLING, start - plainFrom, scasm::kDefault);
}

// Whether the main caret stands on a line longer than the lexer's long lines.
bool CaretOnLongLine(const TextPane* pane)
{
    using Sci = QsciScintillaBase;
    const long line = pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, pane->SendScintilla(Sci::SCI_GETCURRENTPOS));
    return pane->SendScintilla(Sci::SCI_LINELENGTH, static_cast<unsigned long>(line)) >
           static_cast<long>(ScasmLexer::kLongLineBytes);
}

} // namespace

// The same bridge is also told about each insertion and deletion, counting again, whatever
// accessible the pane has. While no assistive technology listens, a key, click or drop on the
// pane is handled with those notifications held back: the pane notes from the notification
// sent just before an edit that one happened, and once the event is handled it emits
// textChanged() and, if the line count changed, linesChanged(), as an edit through the
// pane's functions does at once.
class TextPane::QuietEdits {
public:
    QuietEdits(TextPane* pane, QEvent::Type type) : pane_(pane)
    {
        // An event nested in one already held back changes nothing.
        // On a long line the edit is heard at once, so that the line is styled before the
        // caret's place is worked out (see the pane's modification handler).
        if (pane_->quieting_ || !EditsFromInput(type) || AssistiveTechnologyListens() || CaretOnLongLine(pane_))
            return;
        savedMask_ = static_cast<unsigned long>(pane_->SendScintilla(SCI_GETMODEVENTMASK));
        if (!(savedMask_ & SC_MOD_INSERTTEXT))
            return;
        linesBefore_ = pane_->SendScintilla(SCI_GETLINECOUNT);
        pane_->quietEdited_ = false;
        pane_->quieting_ = true;
        pane_->SendScintilla(SCI_SETMODEVENTMASK, (savedMask_ & ~HeldEditBits) | EditAheadBits);
        holding_ = true;
    }
    QuietEdits(const QuietEdits&) = delete;
    QuietEdits& operator=(const QuietEdits&) = delete;
    ~QuietEdits() { restore(); }

    // After the event: the mask as it was, then the notices the held notifications owed.
    void finish()
    {
        if (!restore())
            return;
        if (pane_->quietEdited_)
            emit pane_->textChanged();
        if (pane_->SendScintilla(SCI_GETLINECOUNT) != linesBefore_)
            emit pane_->linesChanged();
    }

private:
    bool restore()
    {
        if (!holding_)
            return false;
        holding_ = false;
        pane_->quieting_ = false;
        pane_->SendScintilla(SCI_SETMODEVENTMASK, savedMask_);
        return true;
    }

    TextPane* pane_;
    bool holding_ = false;
    unsigned long savedMask_ = 0;
    long linesBefore_ = 0;
};

TextPane::TextPane(QWidget* parent, const QString& objectName) : QsciScintilla(parent)
{
    InstallPaneAccessibility();
    setObjectName(objectName);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                const auto bits = static_cast<unsigned long>(type);
                // Of an undo or redo in many steps, the last one.
                const bool stepOfMany = (bits & SC_MULTISTEPUNDOREDO) && !(bits & SC_LASTSTEPINUNDOREDO);
                if ((bits & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) && !stepOfMany && lexer_)
                    styleEditedLongLine(position, (bits & SC_MOD_INSERTTEXT) ? length : 0);
                if (!(bits & EditAheadBits))
                    return;
                if (quieting_)
                    quietEdited_ = true;
                if (lexer_)
                    lexer_->forgetLineEdits();
            });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int position) {
        if (!highlighting())
            StylePlainly(this, position);
    });
    // While the user types, the lexer's idle work waits.
    connect(this, &QsciScintilla::textChanged, this, [this] {
        if (lexer_ && highlighting())
            lexer_->scheduleIdleWork(kIdleAfterEditMs);
    });
    setUtf8(true);
    setEolMode(QsciScintilla::EolUnix);
    setEolVisibility(false);
    setWrapMode(QsciScintilla::WrapNone);
    // Pasted text, whatever its line ends, arrives with LF like everything else in the pane.
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);

    applyBaseFont();
    lexer_ = new ScasmLexer(this);
    applyPaletteColours();
    setLexer(lexer_);

    // A plain text pane: no margins with line numbers, symbols or folding.
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);

    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETHSCROLLBAR, 1);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    SendScintilla(SCI_SETENDATLASTLINE, 1);
    // The layouts of the lines on screen are kept between paints. Keeping only the caret's
    // line, each paint lays a very long line out again from its first character (through Qt's
    // text layout, about half a second a megabyte), and the open of a file of one such line
    // lays it out three times before it shows.
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
}

namespace {

// Arial, 13 pixels high, in the points Scintilla sizes fonts in, at the pane's resolution.
QFont PaneFont(const QWidget* pane)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(13.0 * 72.0 / std::max(1, pane->logicalDpiY()));
    return font;
}

} // namespace

void TextPane::applyBaseFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QWidget::setFont(font);
    const double points = PaneFont(this).pointSizeF();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, "Arial");
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
                  static_cast<long>(points * static_cast<int>(SC_FONT_SIZE_MULTIPLIER) + 0.5));
    SendScintilla(SCI_STYLECLEARALL);
}

void TextPane::applyPaletteColours()
{
    const QPalette pal = palette();
    lexer_->applyFont(PaneFont(this));
    lexer_->applyPalette(pal);
    setMarginsBackgroundColor(pal.color(QPalette::Base));
    setMarginsForegroundColor(pal.color(QPalette::PlaceholderText));
    setCaretForegroundColor(pal.color(QPalette::Text));
}

void TextPane::setHighlighting(bool on)
{
    if (on == highlighting())
        return;
    if (on) {
        applyPaletteColours();
        setLexer(lexer_);
    } else {
        setLexer(nullptr);
        applyBaseFont();
        SendScintilla(SCI_CLEARDOCUMENTSTYLE);
        // That marks the whole text as styled: it is styled plainly when it is shown.
        SendScintilla(SCI_STARTSTYLING, 0UL, 0L);
    }
}

bool TextPane::highlighting() const
{
    return lexer() == lexer_;
}

void TextPane::styleEditedLongLine(long position, long insertedLength)
{
    // An edit of a line of megabytes: Scintilla lays the line out for the caret right after
    // the edit, and again once the line has its new styles (plain ones with highlighting
    // off). Styled now, it is laid out once.
    const long first = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long last = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position + insertedLength));
    const long from = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const auto longLine = [this](long line) {
        return SendScintilla(SCI_LINELENGTH, static_cast<unsigned long>(line)) >
               static_cast<long>(ScasmLexer::kLongLineBytes);
    };
    // Only where the lines above have their states.
    if ((!longLine(first) && !longLine(last)) || SendScintilla(SCI_GETENDSTYLED) < from)
        return;
    const long to = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last));
    if (highlighting())
        lexer_->styleText(static_cast<int>(from), static_cast<int>(to));
    else
        StylePlainly(this, to);
}

void TextPane::changeEvent(QEvent* event)
{
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && lexer_) {
        applyPaletteColours();
        if (highlighting())
            recolor();
    }
}

bool TextPane::event(QEvent* event)
{
    QuietEdits quiet(this, event->type());
    const bool handled = QsciScintilla::event(event);
    quiet.finish();
    return handled;
}

bool TextPane::viewportEvent(QEvent* event)
{
    // Lines whose styles were passed over on the way to the lines shown get them now.
    if (event->type() == QEvent::Paint && highlighting())
        lexer_->stylePendingLinesInView();
    QuietEdits quiet(this, event->type());
    const bool handled = QsciScintilla::viewportEvent(event);
    quiet.finish();
    return handled;
}

std::string TextPane::utf8Text() const
{
    auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    if (length == 0)
        return {};
    // The character pointer gives the whole buffer at once, NUL bytes included.
    const char* data = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return std::string(data, length);
}

void TextPane::setUtf8Text(std::string_view text)
{
    // Loading is no edit: without undo collection the pane keeps no second copy of the text,
    // with the buffer sized up front it does not grow step by step, and without modification
    // notifications nobody is told about each of its lines.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    long mask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    const bool large = SendScintilla(SCI_GETLENGTH) > kLargeText;
    lexer_->forgetLineEdits();
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    // The buffers of a large text go back to the system, not only to the heap; again a
    // little later, once those who kept data of the old text (its check) have let it go.
    if (large) {
        ReleaseFreedMemory();
        QTimer::singleShot(kReleaseAgainMs, this, [] { ReleaseFreedMemory(); });
    }
    if (!text.empty()) {
        // Room for the first edits after the load: without it the first key typed copies
        // the whole buffer to make space.
        const std::size_t headroom = std::min<std::size_t>(text.size(), kLoadHeadroom);
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(text.size() + headroom + 1));
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    }
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    // The caret is placed once the lines shown first have their styles (plain ones with
    // highlighting off): placing it lays its line out, and a layout made before the styles is
    // made again when they come, which for a line of megabytes is seconds.
    {
        const long lines = SendScintilla(SCI_GETLINECOUNT);
        const long shown = std::min(lines, SendScintilla(SCI_LINESONSCREEN) + 1);
        SendScintilla(SCI_COLOURISE, 0UL,
                      shown < lines ? SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(shown)) : -1L);
    }
    SendScintilla(SCI_GOTOPOS, 0);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // The load itself sent no notification: tell the listeners once.
    emit textReplaced();
    emit textChanged();
    // The states of a large source's lines are worked out while the program is idle.
    if (highlighting())
        lexer_->scheduleIdleWork(kIdleAfterLoadMs);
}

void TextPane::releaseFreedMemory()
{
    ReleaseFreedMemory();
}

std::vector<std::string> TextPane::lines() const
{
    return SplitLines(utf8Text());
}

void TextPane::markUnsaved()
{
    // Scintilla keeps no modified flag of its own, only a save point. A first edit is made
    // and the save point set after it; undoing that edit and making another one leaves no
    // state that is the save point. The second edit changes nothing: a blank put in and taken
    // out again in one undo step.
    auto noOpEdit = [this](bool undoBack) {
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_INSERTTEXT, 0UL, " ");
        if (!undoBack)
            SendScintilla(SCI_DELETERANGE, 0UL, 1L);
        SendScintilla(SCI_ENDUNDOACTION);
    };
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    noOpEdit(true);
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_UNDO);
    noOpEdit(false);
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret));
}

void TextPane::clearLines()
{
    SendScintilla(SCI_CLEARALL);
}

void TextPane::addLine(std::string_view item)
{
    std::string line;
    auto length = SendScintilla(SCI_GETLENGTH);
    // A pane whose last line was typed without a line break gets one first, so that the
    // item always stands on a line of its own.
    if (length > 0 && SendScintilla(SCI_GETCHARAT, length - 1) != '\n')
        line += '\n';
    line += NormalizeLineEnds(item);
    line += '\n';
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(line.size()), line.data());
}

void TextPane::addLines(const std::vector<std::string>& items)
{
    std::string all;
    auto length = SendScintilla(SCI_GETLENGTH);
    if (length > 0 && SendScintilla(SCI_GETCHARAT, length - 1) != '\n')
        all += '\n';
    for (const std::string& item : items) {
        all += NormalizeLineEnds(item);
        all += '\n';
    }
    if (!all.empty())
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(all.size()), all.data());
}

void TextPane::setLines(const std::vector<std::string>& items)
{
    // A regeneration is no edit of the user's: kept in the undo history, every slider move
    // would add a copy of the preview to it. The history of what was typed before refers to
    // text that is gone now, so it goes too; what is typed afterwards is undoable as usual.
    const bool collecting = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    clearLines();
    addLines(items);
    SendScintilla(SCI_SETUNDOCOLLECTION, collecting ? 1UL : 0UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

void TextPane::replaceLines(const std::vector<std::string>& items)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    clearLines();
    addLines(items);
    SendScintilla(SCI_ENDUNDOACTION);
}

int TextPane::caretOffset() const
{
    auto pos = SendScintilla(SCI_GETCURRENTPOS);
    return static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS, 0, pos));
}

void TextPane::setCaretOffset(int characters)
{
    auto pos = SendScintilla(SCI_POSITIONRELATIVE, 0L, static_cast<long>(characters));
    if (pos == 0 && characters > 0)
        pos = SendScintilla(SCI_GETLENGTH); // beyond the end: the end
    SendScintilla(SCI_GOTOPOS, pos);
}

void TextPane::replaceSelectionWith(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    replaceSelectionWith(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TextPane::replaceSelectionWith(std::string_view utf8)
{
    std::string lf = NormalizeLineEnds(utf8);
    SendScintilla(SCI_BEGINUNDOACTION);
    long start = SendScintilla(SCI_GETSELECTIONSTART);
    long end = SendScintilla(SCI_GETSELECTIONEND);
    const long pieces = SendScintilla(SCI_GETSELECTIONS);
    if (pieces > 1 || SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        // A column or multiple selection: delete just what is selected, then insert once
        // where the first piece began, so no unselected text between the pieces is lost.
        SendScintilla(SCI_CLEAR);
        start = SendScintilla(SCI_GETSELECTIONNSTART, 0UL);
        for (long i = 1; i < SendScintilla(SCI_GETSELECTIONS); ++i)
            start = std::min(start, SendScintilla(SCI_GETSELECTIONNSTART, static_cast<unsigned long>(i)));
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(start));
        end = start;
    }
    // SCI_REPLACESEL stops at a NUL byte; the target replace takes an explicit length.
    SendScintilla(SCI_SETTARGETSTART, start);
    SendScintilla(SCI_SETTARGETEND, end);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(lf.size()), lf.data());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, start + static_cast<long>(lf.size()));
}

void TextPane::replaceRanges(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, std::string_view utf8)
{
    if (ranges.empty())
        return;
    const long linesBefore = SendScintilla(SCI_GETLINECOUNT);
    // The ranges are in order: their lines are counted in one pass over the text.
    const auto* data = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    auto lineFeeds = [data](std::size_t from, std::size_t to) {
        long count = 0;
        for (const char* p = data + from; p < data + to; ++count) {
            p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(data + to - p)));
            if (!p)
                break;
            ++p;
        }
        return count;
    };
    // Edits inside lines that keep every line where it is: the lexer relexes only those lines
    // (and what their new states change).
    std::vector<long> editedLines;
    bool withinLines = highlighting() && utf8.find('\n') == std::string_view::npos;
    long line = 0;
    std::size_t counted = 0;
    for (std::size_t k = 0; withinLines && k < ranges.size(); ++k) {
        line += lineFeeds(counted, ranges[k].first);
        counted = ranges[k].first;
        withinLines = lineFeeds(ranges[k].first, ranges[k].second) == 0;
        editedLines.push_back(line);
    }
    if (withinLines)
        lexer_->beginLineEdits();
    const auto mask = static_cast<unsigned long>(SendScintilla(SCI_GETMODEVENTMASK));
    const bool quiet = !AssistiveTechnologyListens() && (mask & SC_MOD_INSERTTEXT);
    QWidget* view = viewport();
    const bool updates = view->updatesEnabled();
    if (quiet) {
        SendScintilla(SCI_SETMODEVENTMASK, 0UL);
        view->setUpdatesEnabled(false);
    }
    // What a range shares with the text at its start and its end stays: only the bytes
    // between change ("Return" for "Ret" takes out "urn"), so each edit records less.
    // Whole characters only: no edit begins or ends inside one.
    auto inside = [](std::string_view t, std::size_t i) {
        return i < t.size() && utf8::IsContinuation(static_cast<unsigned char>(t[i]));
    };
    std::vector<std::pair<std::size_t, std::size_t>> kept(ranges.size()); // bytes kept at start, end
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const std::string_view old(data + ranges[k].first, ranges[k].second - ranges[k].first);
        std::size_t head = 0;
        while (head < old.size() && head < utf8.size() && old[head] == utf8[head])
            ++head;
        while (head > 0 && (inside(old, head) || inside(utf8, head)))
            --head;
        std::size_t tail = 0;
        while (tail < old.size() - head && tail < utf8.size() - head &&
               old[old.size() - 1 - tail] == utf8[utf8.size() - 1 - tail])
            ++tail;
        while (tail > 0 && inside(old, old.size() - tail))
            --tail;
        kept[k] = {head, tail};
    }
    SendScintilla(SCI_BEGINUNDOACTION);
    // From the last to the first: the ranges before each edit keep their positions.
    for (std::size_t k = ranges.size(); k-- > 0;) {
        const auto [head, tail] = kept[k];
        const std::size_t from = ranges[k].first + head;
        const std::size_t to = ranges[k].second - tail;
        const std::size_t length = utf8.size() - head - tail;
        if (from == to && length == 0)
            continue;
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), static_cast<long>(to));
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(length), utf8.data() + head);
    }
    SendScintilla(SCI_ENDUNDOACTION);
    if (withinLines)
        lexer_->endLineEdits(editedLines);
    if (!quiet)
        return;
    SendScintilla(SCI_SETMODEVENTMASK, mask);
    view->setUpdatesEnabled(updates);
    emit textChanged();
    if (SendScintilla(SCI_GETLINECOUNT) != linesBefore)
        emit linesChanged();
}

std::string TextPane::linesText() const
{
    return JoinLines(lines());
}

} // namespace brelmont
