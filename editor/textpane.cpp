#include "editor/textpane.h"

#include "base/textfile.h"
#include "editor/scasmlexer.h"

#include <Qsci/qsciscintillabase.h>

#include <QEvent>
#include <QFont>

#include <algorithm>

namespace brelmont {

TextPane::TextPane(QWidget* parent, const QString& objectName) : QsciScintilla(parent)
{
    setObjectName(objectName);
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
    }
}

bool TextPane::highlighting() const
{
    return lexer() == lexer_;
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
    SendScintilla(SCI_CLEARALL);
    if (!text.empty()) {
        SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(text.size() + 1));
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    }
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_GOTOPOS, 0);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // The load itself sent no notification: tell the listeners once.
    emit textChanged();
}

std::vector<std::string> TextPane::lines() const
{
    return SplitLines(utf8Text());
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

std::string TextPane::linesText() const
{
    return JoinLines(lines());
}

} // namespace brelmont
