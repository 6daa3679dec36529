#include "editor/scasmlexer.h"

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QPalette>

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
    for (const Pair& p : colours)
        setColor(dark ? p.dark : p.light, p.style);
}

void ScasmLexer::applyFont(const QFont& font)
{
    setDefaultFont(font);
    setFont(font, -1);
    QFont bold = font;
    bold.setBold(true);
    setFont(bold, scasm::kCommand);
    setFont(bold, scasm::kLabelDefinition);
}

void ScasmLexer::styleText(int start, int end)
{
    QsciScintilla* ed = editor();
    if (!ed)
        return;
    const long length = ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const long lineCount = ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    const long first = ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    const long last =
        ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(std::max(start, end)));
    const long from = ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const long to = last + 1 < lineCount ? ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                             static_cast<unsigned long>(last + 1))
                                         : length;
    const std::size_t size = static_cast<std::size_t>(std::max(0L, to - from));
    // The range pointer moves the buffer's gap only when the gap lies inside the range.
    const char* data = size == 0 ? ""
                                 : reinterpret_cast<const char*>(
                                       ed->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                         static_cast<unsigned long>(from), static_cast<long>(size)));
    std::string_view text(data, size);
    if (styles_.size() < size)
        styles_.resize(size);

    scasm::LineState state =
        first > 0 ? scasm::CarriedState(static_cast<scasm::LineState>(
                        ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(first - 1))))
                  : 0;
    const scasm::CommandSet& commands = Commands();
    long line = first;
    std::size_t pos = 0;
    // The empty line after a final line break is a line too (its fold level shows an open block).
    const bool reachesEnd = to == length;
    while (pos < size || (reachesEnd && pos == size && line < lineCount)) {
        std::size_t lf = text.find('\n', pos);
        std::size_t lineEnd = lf == std::string_view::npos ? size : lf;
        scasm::LineInfo info = scasm::LexLine(text.substr(pos, lineEnd - pos), state, commands, styles_.data() + pos);
        if (lf != std::string_view::npos)
            styles_[lf] = scasm::kDefault;
        const auto stored = static_cast<long>(info.endState | (info.opensLabelScope ? scasm::kOpensLabelScope : 0));
        const auto lineArg = static_cast<unsigned long>(line);
        if (ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, lineArg) != stored)
            ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, lineArg, stored);
        const long level = (QsciScintillaBase::SC_FOLDLEVELBASE + info.foldLevel) |
                           (info.foldHeader ? QsciScintillaBase::SC_FOLDLEVELHEADERFLAG : 0);
        if (ed->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, lineArg) != level)
            ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, lineArg, level);
        state = info.endState;
        ++line;
        pos = lineEnd + 1;
        if (lf == std::string_view::npos)
            break;
    }
    if (size == 0)
        return;
    startStyling(static_cast<int>(from));
    ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(size),
                      reinterpret_cast<const char*>(styles_.data()));
}

} // namespace brelmont
