// SCASM highlighting and fold levels, through the real panes of the running program: the
// main editor, a generator's preview and the "Simulated Coding" window look alike.
#include "app/mainwindow.h"
#include "editor/findreplacedialog.h"
#include "editor/scasmlexer.h"
#include "editor/scasmsyntax.h"
#include "editor/sourcesearch.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QScopeGuard>
#include <QTest>

using namespace brelmont;

namespace {

const char* const kFixture = "; header comment\n"
                             "Area( 5 N51:28:12 E000:27:3 22 )\n"
                             "  jump( :next@ )\n"
                             ":next@\n"
                             "  IfVarAnd( :ret@ 28C FFFE ) ;check\n"
                             "  Uvar( $H [ %10 * 2 ] )\n"
                             "  TextureList( 0 \"a.bmp\" )\n"
                             "ENDA\n";

int StyleAt(TextPane* pane, int line, int column)
{
    pane->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    long pos = pane->positionFromLineIndex(line, column);
    return static_cast<int>(pane->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
}

// Fold level of every line as "level" or "level+" for a fold header.
QStringList Folds(TextPane* pane)
{
    pane->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    QStringList out;
    const long count = pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    for (long line = 0; line < count; ++line) {
        long level = pane->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
        out << QString::number((level & QsciScintillaBase::SC_FOLDLEVELNUMBERMASK) -
                               QsciScintillaBase::SC_FOLDLEVELBASE) +
                   ((level & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG) ? QStringLiteral("+") : QString());
    }
    return out;
}

QColor Fore(TextPane* pane, int style)
{
    long bgr = pane->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, static_cast<unsigned long>(style));
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor Back(TextPane* pane, int style)
{
    long bgr = pane->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, static_cast<unsigned long>(style));
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A large source (about 9,000 lines) of blocks, lists over several lines, one list left open
// and labels in and out of lists: a line styled from a wrong state shows in its styles.
std::string LargeSource(int blocks = 600)
{
    std::string out;
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i);
        out += "Area( 5 N51:28:12 E000:27:3 22 ) ; block " + n +
               "\n"
               " mif( %1 )\n"
               "  Points( 0\n"
               "   :inlist" +
               n +
               " EF 2 \"a ( b\"\n"
               "  )\n"
               " Melse\n"
               "  Jump( :next" +
               n +
               "\n"
               "   1 2 3\n"
               "  Jump( :next" +
               n +
               " )\n"
               ":next" +
               n +
               "\n"
               " MifEnd\n"
               "  Uvar( $H [ %10 * 2 ] )\n"
               "  TextureList( 0 \"a.bmp\" )\n"
               "EndA\n"
               "\n";
    }
    return out;
}

// Ordinary lines around one line of megabytes whose statements end in a list it leaves open:
// the lines after it are styled from the state it ends in.
std::string LongLineSource()
{
    std::string line = "Area( 5 N51:28:12 E000:27:3 22 )";
    while (line.size() < 1536 * 1024)
        line += " Jump( :next@ ) Uvar( $H [ %10 * 2 ] ) TextureList( 0 \"a.bmp\" ) IfVarAnd( :ret@ 28C FFFE )";
    line += " Points( 0";
    return "; before\n:start\n" + line + "\n  :inlist EF 2 \"a ( b\"\n )\nEndA\nReturn\n";
}

// Style numbers of the lines [first, last] of a pane, and their fold levels.
QByteArray StylesOf(TextPane* pane, long first, long last)
{
    QByteArray out;
    const long from = pane->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
    const long to = pane->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last));
    for (long pos = from; pos < to; ++pos)
        out +=
            static_cast<char>(pane->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
    return out;
}

QList<long> FoldLevelsOf(TextPane* pane)
{
    QList<long> out;
    const long count = pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    for (long line = 0; line < count; ++line)
        out << pane->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
    return out;
}

bool StylesPending(TextPane* pane, long line)
{
    return (static_cast<scasm::LineState>(
                pane->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, static_cast<unsigned long>(line))) &
            scasm::kStylesPending) != 0;
}

// The lines on screen, as document lines from the first shown.
QPair<long, long> LinesShown(TextPane* pane)
{
    const long first = pane->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                           static_cast<unsigned long>(pane->firstVisibleLine()));
    const long count = pane->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    const long last = std::min(first + count, pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1);
    return {first, last};
}

} // namespace

class HighlightingTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

    QList<TextPane*> panes() const
    {
        return {main->editor(), Child<TextPane>(Window("TRGBSColor1"), "RichEdit1"),
                Child<TextPane>(Window("TForm3"), "RichEdit1")};
    }

private slots:
    void initTestCase() { main = StartProgram(); }

    void styleAtChosenPositions_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("style");
        QTest::newRow("comment") << 0 << 2 << int(scasm::kComment);
        QTest::newRow("command") << 1 << 0 << int(scasm::kCommand);
        QTest::newRow("latitude") << 1 << 9 << int(scasm::kNumber);
        QTest::newRow("command in lower case") << 2 << 3 << int(scasm::kCommand);
        QTest::newRow("command in upper case") << 7 << 1 << int(scasm::kCommand);
        QTest::newRow("label reference") << 2 << 9 << int(scasm::kLabelReference);
        QTest::newRow("label definition") << 3 << 1 << int(scasm::kLabelDefinition);
        QTest::newRow("bare hex") << 4 << 18 << int(scasm::kNumber);
        QTest::newRow("comment after code") << 4 << 30 << int(scasm::kComment);
        QTest::newRow("variable") << 5 << 8 << int(scasm::kVariable);
        QTest::newRow("macro parameter") << 5 << 13 << int(scasm::kParameter);
        QTest::newRow("string") << 6 << 18 << int(scasm::kString);
    }
    void styleAtChosenPositions()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, style);
        for (TextPane* pane : panes()) {
            pane->setUtf8Text(kFixture);
            QVERIFY2(pane->highlighting(), qPrintable(pane->window()->objectName()));
            QCOMPARE(StyleAt(pane, line, column), style);
        }
    }

    void everyPaneHasTheSameColours()
    {
        TextPane* reference = main->editor();
        for (TextPane* pane : panes())
            for (int style = 0; style < scasm::kStyleCount; ++style)
                QCOMPARE(Fore(pane, style), Fore(reference, style));
        QVERIFY(Fore(reference, scasm::kCommand) != Fore(reference, scasm::kDefault));
        QVERIFY(Fore(reference, scasm::kComment) != Fore(reference, scasm::kDefault));
    }

    void coloursFollowADarkPalette()
    {
        TextPane* pane = Child<TextPane>(Window("TRGBSColor1"), "RichEdit1");
        QPalette light = pane->palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        pane->setPalette(dark);
        QCOMPARE(Back(pane, scasm::kDefault), QColor(30, 30, 30));
        QCOMPARE(Fore(pane, scasm::kDefault), QColor(220, 220, 220));
        for (int style = 0; style < scasm::kStyleCount; ++style) {
            QVERIFY2(Fore(pane, style).lightness() >= 128, qPrintable(QString::number(style)));
            QCOMPARE(Back(pane, style), QColor(30, 30, 30));
        }
        pane->setPalette(light);
        QCOMPARE(Back(pane, scasm::kCommand), light.color(QPalette::Base));
        for (int style = 0; style < scasm::kStyleCount; ++style)
            QVERIFY2(Fore(pane, style).lightness() < 128, qPrintable(QString::number(style)));
    }

    void foldLevels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("folds");
        QTest::newRow("nested area and mif")
            << "Area( 5 %1 %2 %3 )\n mif( %9 )\n  ShadowCall( :s@ )\n Melse\n  Return\n MIFEND\n"
               " Points( 0\n  1 2 3\n )\nEndA\n"
            << QStringList{"0+", "1+", "2", "1+", "2", "2", "1+", "2", "2", "1", "0"};
        QTest::newRow("left open") << "Area( 5 %1 %2 %3 )\n mif( %9 )\n  Return\nEndA\nReturn\n"
                                   << QStringList{"0+", "1+", "2", "2", "0", "0"};
        QTest::newRow("mif left open to the end") << "mif( %9 )\n Return\n" << QStringList{"0+", "1", "1"};
    }
    void foldLevels()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, folds);
        main->editor()->setUtf8Text(text.toStdString());
        QCOMPARE(Folds(main->editor()), folds);
    }

    void anEditRestylesTheLinesAfterIt()
    {
        TextPane* pane = main->editor();
        pane->setUtf8Text("Area( 5 1 2 3 )\nReturn\n:a\n");
        QCOMPARE(Folds(pane), (QStringList{"0+", "1", "1", "1"}));
        QCOMPARE(StyleAt(pane, 2, 0), int(scasm::kLabelDefinition));
        // An open parameter list typed on line 2 turns what follows into its parameters.
        pane->setCursorPosition(1, 0);
        QTest::keyClicks(pane, "Points( ");
        QCOMPARE(Folds(pane), (QStringList{"0+", "1+", "2", "2"}));
        QCOMPARE(StyleAt(pane, 2, 0), int(scasm::kLabelReference));
        pane->undo();
        QCOMPARE(Folds(pane), (QStringList{"0+", "1", "1", "1"}));
        QCOMPARE(StyleAt(pane, 2, 0), int(scasm::kLabelDefinition));
    }

    // A jump styles only what it shows: the lines passed over get their states, not their
    // styles, until they come into view or the idle passes reach them. Every line ends up
    // with the styles and fold level that styling from the top gives it, also after an edit.
    void aJumpStylesAsStylingFromTheTopDoes_data()
    {
        QTest::addColumn<QString>("jump");
        QTest::addColumn<int>("blocks");
        QTest::newRow("Ctrl+End") << "end" << 600;
        QTest::newRow("go to a line in the middle") << "middle" << 600;
        // Too many lines to pass over at once: the lines shown are styled before the states
        // above them are known.
        QTest::newRow("Ctrl+End, 130,000 lines") << "end" << 8000;
        QTest::newRow("go to the middle, 130,000 lines") << "middle" << 8000;
    }
    void aJumpStylesAsStylingFromTheTopDoes()
    {
        QFETCH(QString, jump);
        QFETCH(int, blocks);
        std::string text = LargeSource(blocks);
        TextPane reference(nullptr, QStringLiteral("Reference"));
        auto referenceOf = [&reference](const std::string& source) {
            reference.setUtf8Text(source);
            reference.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        };
        referenceOf(text);
        const long lines = reference.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);

        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        TextPane* pane = main->editor();
        pane->setUtf8Text(text);
        pane->setFocus();
        pane->viewport()->repaint();
        if (jump == QLatin1String("end"))
            QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        else
            pane->setCursorPosition(static_cast<int>(lines / 2), 0);
        pane->viewport()->repaint();
        const auto [first, last] = LinesShown(pane);
        QVERIFY(first > 1000);
        QCOMPARE(StylesOf(pane, first, last), StylesOf(&reference, first, last));
        // The lines passed over were not styled (a short jump gave them their states).
        if (blocks == 600)
            QVERIFY(StylesPending(pane, 200));
        QVERIFY(StylesOf(pane, 200, 210) != StylesOf(&reference, 200, 210));
        // Scrolled into view, they are.
        pane->setFirstVisibleLine(200);
        pane->viewport()->repaint();
        const auto [upFirst, upLast] = LinesShown(pane);
        QCOMPARE(upFirst, 200L);
        QCOMPARE(StylesOf(pane, upFirst, upLast), StylesOf(&reference, upFirst, upLast));

        // Idle, the rest is done: the whole document as from the top.
        QTRY_VERIFY_WITH_TIMEOUT(pane->scasmLexer()->idleWorkDone(), 20000);
        QCOMPARE(FoldLevelsOf(pane), FoldLevelsOf(&reference));
        QCOMPARE(StylesOf(pane, 0, lines - 1), StylesOf(&reference, 0, lines - 1));

        // An edit near the top opens a list that the next statement ends; shown at the end
        // again and left idle, the document matches its styling from the top once more.
        pane->setCursorPosition(3, 0);
        QTest::keyClicks(pane, "Points( 0 :x");
        text = pane->utf8Text();
        referenceOf(text);
        pane->viewport()->repaint();
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        pane->viewport()->repaint();
        const auto [endFirst, endLast] = LinesShown(pane);
        QCOMPARE(StylesOf(pane, endFirst, endLast), StylesOf(&reference, endFirst, endLast));
        QTRY_VERIFY_WITH_TIMEOUT(pane->scasmLexer()->idleWorkDone(), 20000);
        QCOMPARE(FoldLevelsOf(pane), FoldLevelsOf(&reference));
        QCOMPARE(StylesOf(pane, 0, lines - 1), StylesOf(&reference, 0, lines - 1));
        pane->setUtf8Text({});
    }

    // Idle, the lexer works on lines away from the view: the view is not repainted for them
    // (Scintilla would repaint it whole at every line state given, over twenty times here),
    // only for the lines shown, which the pass gives their true states.
    void idleWorkAwayFromTheViewLeavesItAlone()
    {
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        TextPane* pane = main->editor();
        const auto cleanup = qScopeGuard([pane] { pane->setUtf8Text({}); });
        pane->setUtf8Text(LargeSource(5000));
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        pane->viewport()->repaint();
        QVERIFY(!pane->scasmLexer()->idleWorkDone());
        PaintCounter counter(pane->viewport());
        int turns = 0;
        while (!pane->scasmLexer()->idleWorkDone() && turns < 100000) {
            QCoreApplication::processEvents();
            ++turns;
        }
        QVERIFY(pane->scasmLexer()->idleWorkDone());
        QVERIFY2(turns > 10, qPrintable(QStringLiteral("%1 turns").arg(turns)));
        QVERIFY2(counter.paints() <= 4,
                 qPrintable(QStringLiteral("%1 paints in %2 turns").arg(counter.paints()).arg(turns)));
    }

    // Replace All edits many lines at once; the lines between keep their states unless a
    // change above them reaches them. Shown and left idle, every line is as styling the
    // edited text from the top gives it.
    void replaceAllStylesAsStylingFromTheTopDoes_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("a command for a command") << "Jump"
                                                 << "Call";
        QTest::newRow("a block end for another") << "EndA"
                                                 << "EndC";
        QTest::newRow("a value for an open bracket") << "EF"
                                                     << "( EF";
        QTest::newRow("a label for a comment") << ":inlist"
                                               << "; inlist";
    }
    void replaceAllStylesAsStylingFromTheTopDoes()
    {
        QFETCH(QString, needle);
        QFETCH(QString, replacement);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        TextPane* pane = main->editor();
        pane->setUtf8Text(LargeSource());
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        pane->viewport()->repaint();
        QTRY_VERIFY_WITH_TIMEOUT(pane->scasmLexer()->idleWorkDone(), 20000);

        pane->setCursorPosition(0, 0);
        QWidget* dialog = main->search()->replaceDialog();
        dialog->show();
        TypeInto(dialog, "FindText", needle);
        TypeInto(dialog, "ReplaceText", replacement);
        Click(dialog, "ReplaceAll");
        TextPane reference(nullptr, QStringLiteral("Reference"));
        reference.setUtf8Text(pane->utf8Text());
        reference.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        QVERIFY(reference.utf8Text() != LargeSource());
        const long lines = reference.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);

        pane->viewport()->repaint();
        const auto [first, last] = LinesShown(pane);
        QVERIFY(first > 1000);
        QCOMPARE(StylesOf(pane, first, last), StylesOf(&reference, first, last));
        QTRY_VERIFY_WITH_TIMEOUT(pane->scasmLexer()->idleWorkDone(), 20000);
        QCOMPARE(FoldLevelsOf(pane), FoldLevelsOf(&reference));
        QCOMPARE(StylesOf(pane, 0, lines - 1), StylesOf(&reference, 0, lines - 1));
        pane->setUtf8Text({});
    }

    // A load shows its first lines as styling from the top gives them, a line of megabytes
    // (highlighted like any other) included, and so does an edit at the end of that line.
    void aLoadShowsItsLinesStyledAsFromTheTop_data()
    {
        QTest::addColumn<bool>("longLine");
        QTest::newRow("ordinary lines") << false;
        QTest::newRow("a line of megabytes") << true;
    }
    void aLoadShowsItsLinesStyledAsFromTheTop()
    {
        QFETCH(bool, longLine);
        std::string text = longLine ? LongLineSource() : LargeSource();
        TextPane reference(nullptr, QStringLiteral("Reference"));
        auto referenceOf = [&reference](const std::string& source) {
            reference.setUtf8Text(source);
            reference.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        };
        referenceOf(text);

        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        TextPane* pane = main->editor();
        pane->setUtf8Text(text);
        pane->setFocus();
        pane->viewport()->repaint();
        const auto [first, last] = LinesShown(pane);
        QCOMPARE(first, 0L);
        QCOMPARE(StylesOf(pane, first, last), StylesOf(&reference, first, last));
        QCOMPARE(FoldLevelsOf(pane).mid(0, static_cast<int>(last + 1)),
                 FoldLevelsOf(&reference).mid(0, static_cast<int>(last + 1)));
        if (!longLine) {
            pane->setUtf8Text({});
            return;
        }
        // The long line keeps its highlighting.
        QCOMPARE(StyleAt(pane, 2, 0), int(scasm::kCommand));

        // The list the long line leaves open is closed at its end: the lines after it change.
        pane->setCursorPosition(2, 0);
        QTest::keyClick(pane, Qt::Key_End);
        QTest::keyClicks(pane, " )");
        text.insert(text.find("\n  :inlist"), " )");
        QCOMPARE(pane->utf8Text(), text);
        referenceOf(text);
        pane->viewport()->repaint();
        QCOMPARE(StylesOf(pane, 0, last), StylesOf(&reference, 0, last));
        QCOMPARE(FoldLevelsOf(pane), FoldLevelsOf(&reference));
        // Taken back with two backspaces: the list is open again.
        QTest::keyClick(pane, Qt::Key_Backspace);
        QTest::keyClick(pane, Qt::Key_Backspace);
        text = LongLineSource();
        QCOMPARE(pane->utf8Text(), text);
        referenceOf(text);
        pane->viewport()->repaint();
        QCOMPARE(StylesOf(pane, 0, last), StylesOf(&reference, 0, last));
        QCOMPARE(FoldLevelsOf(pane), FoldLevelsOf(&reference));
        pane->setUtf8Text({});
    }

    // A long line's runs of one style are cut into pieces of the style and its twin, which
    // looks the same in every pane and palette; the cuts change no token's class and fall
    // between characters. With highlighting off the line is cut the same way, all in the
    // default style; turned on again, the highlighting styles it from its start.
    void aLongLineAlternatesLookAlikeStyles_data()
    {
        QTest::addColumn<bool>("highlighting");
        QTest::newRow("highlighting on") << true;
        QTest::newRow("highlighting off") << false;
    }
    void aLongLineAlternatesLookAlikeStyles()
    {
        QFETCH(bool, highlighting);
        QPalette dark = main->editor()->palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        for (TextPane* pane : panes()) {
            pane->setHighlighting(highlighting);
            const QPalette light = pane->palette();
            for (const QPalette& palette : {dark, light}) {
                pane->setPalette(palette);
                for (int style = 0; style < scasm::kStyleCount; ++style) {
                    const int twin = ScasmLexer::TwinStyle(style);
                    for (unsigned int message :
                         {QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETBACK,
                          QsciScintillaBase::SCI_STYLEGETBOLD, QsciScintillaBase::SCI_STYLEGETITALIC,
                          QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, QsciScintillaBase::SCI_STYLEGETWEIGHT})
                        QCOMPARE(pane->SendScintilla(message, static_cast<unsigned long>(twin)),
                                 pane->SendScintilla(message, static_cast<unsigned long>(style)));
                    char font[64] = {}, twinFont[64] = {};
                    pane->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style), font);
                    pane->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(twin),
                                        twinFont);
                    QCOMPARE(QByteArray(twinFont), QByteArray(font));
                }
            }
            pane->setHighlighting(true);
        }

        std::string line = "Area( 5 N51:28:12 E000:27:3 22 ) ";
        while (line.size() < ScasmLexer::kLongLineBytes)
            line += "Jump( :next@ ) Uvar( $H [ %10 * 2 ] ) TextureList( 0 \"Geb\xC3\xA4ude\" ) ";
        line += "; S\xC3\xBC"
                "d";
        while (line.size() < 3 * ScasmLexer::kLongLineBytes)
            line += " Geb\xC3\xA4ude S\xC3\xBC"
                    "d 0x1F";
        std::vector<unsigned char> classes(line.size());
        scasm::LexLine(line, 0, ScasmLexer::Commands(), classes.data());
        const std::vector<unsigned char> plain(line.size(), scasm::kDefault);

        // Ordinary lines before and after it.
        std::string before;
        for (int i = 0; i < 2000; ++i)
            before += "Return\n";
        const std::string text = before + line + "\nReturn\nReturn\n";
        TextPane* pane = main->editor();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The styles of the long line as a paint of it leaves them.
        auto checkCut = [&](const std::vector<unsigned char>& expected) {
            pane->setFirstVisibleLine(2000);
            pane->viewport()->repaint();
            const QByteArray styles = StylesOf(pane, 2000, 2000);
            QCOMPARE(static_cast<std::size_t>(styles.size()), line.size());
            std::size_t runStart = 0;
            bool twins = false;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const auto style = static_cast<unsigned char>(styles[static_cast<int>(i)]);
                const bool twin = style >= ScasmLexer::TwinStyle(0);
                twins = twins || twin;
                QCOMPARE(int(twin ? style - ScasmLexer::TwinStyle(0) : style), int(expected[i]));
                if (i > 0 && style != static_cast<unsigned char>(styles[static_cast<int>(i - 1)])) {
                    QVERIFY2((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80, qPrintable(QString::number(i)));
                    runStart = i;
                }
                QVERIFY2(i - runStart < ScasmLexer::kRunPieceBytes + 4, qPrintable(QString::number(i)));
            }
            QVERIFY(twins);
        };
        const auto restore = qScopeGuard([pane] {
            pane->setHighlighting(true);
            pane->setUtf8Text({});
        });
        pane->setHighlighting(highlighting);
        pane->setUtf8Text(text);
        checkCut(highlighting ? classes : plain);
        if (QTest::currentTestFailed())
            return;
        // Turned off once shown (or off already): plain, the ordinary lines as well.
        pane->setHighlighting(false);
        checkCut(plain);
        if (QTest::currentTestFailed())
            return;
        const auto zeros = [](long lines) { return QByteArray(static_cast<int>(lines * 7 - 1), '\0'); };
        QCOMPARE(StylesOf(pane, 0, 1999), zeros(2000));
        QCOMPARE(StylesOf(pane, 2001, 2002), zeros(2));
        // A character typed into the line, plain and then highlighted.
        pane->setFocus();
        pane->setCursorPosition(2000, 10);
        QTest::keyClicks(pane, "x");
        line.insert(10, "x");
        std::vector<unsigned char> plainTyped(line.size(), scasm::kDefault);
        checkCut(plainTyped);
        if (QTest::currentTestFailed())
            return;
        std::vector<unsigned char> classesTyped(line.size());
        scasm::LexLine(line, 0, ScasmLexer::Commands(), classesTyped.data());
        pane->setHighlighting(true);
        checkCut(classesTyped);
        QTest::keyClick(pane, Qt::Key_Backspace);
        line.erase(10, 1);
        checkCut(classes);
        QCOMPARE(pane->utf8Text(), text);
    }

    void highlightingChangesNoText()
    {
        TextPane* pane = main->editor();
        const std::string text = "Area( 5 1 2 3 ) ; \xC3\xA4\r \n\tReturn  \n";
        pane->setUtf8Text(text);
        pane->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        QCOMPARE(pane->utf8Text(), text);
        pane->setHighlighting(false);
        QCOMPARE(StyleAt(pane, 0, 0), 0);
        pane->setHighlighting(true);
        QCOMPARE(StyleAt(pane, 0, 0), int(scasm::kCommand));
        QCOMPARE(pane->utf8Text(), text);
    }
};

QTEST_MAIN(HighlightingTest)
#include "highlighting_test.moc"
