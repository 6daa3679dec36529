// The main editor's SCASM editing, through the running program: margins, folding,
// completion and call tips, go to line, go to label, a reference's definition, undefined
// references marked.
#include "app/mainwindow.h"
#include "base/contrast.h"
#include "editor/sourcecheck.h"
#include "editor/sourceediting.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

using namespace brelmont;
using Sci = QsciScintillaBase;

namespace {

// Two Area blocks that both define ":same"; ":only1" is defined in the first block only.
const char* const kTwoAreas = "Header( 1 2 3 4 5 )\n"         // 0
                              "Area( 5 %1 %2 %3 )\n"          // 1
                              "  Jump( :same )\n"             // 2
                              "  Jump( :only1 )\n"            // 3
                              ":same\n"                       // 4
                              ":only1\n"                      // 5
                              "EndA\n"                        // 6
                              "Area( 5 %1 %2 %3 )\n"          // 7
                              "  Jump( :same )\n"             // 8
                              "  Jump( :only1 ) ; not here\n" // 9
                              ":same\n"                       // 10
                              "EndA\n";                       // 11

long CaretLine(TextPane* pane)
{
    // Scintilla counts lines from zero, so a result of 8 is the line the user sees as 9.
    // SendScintilla is overloaded on its argument types, which is why positions are cast and
    // constants carry UL or L throughout.
    return pane->SendScintilla(Sci::SCI_LINEFROMPOSITION,
                               static_cast<unsigned long>(pane->SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

long Pos(TextPane* pane, int line, int column)
{
    return pane->positionFromLineIndex(line, column);
}

QString LineText(TextPane* pane, int line)
{
    // The pane returns a line together with its line end, which would spoil comparisons with typed
    // text.
    return pane->text(line).remove(QLatin1Char('\n'));
}

} // namespace

// The slots share one running program and one pane, so each test sets its own text before it looks
// at anything. Qt Test runs the slots in order of declaration and calls a slot ending in _data
// first to fill the rows for the test of the same name.
class SourceEditingTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    // Borrowed from the main window, like the editing object below; neither is deleted here.
    TextPane* pane = nullptr;
    SourceEditing* editing = nullptr;

    QAction* action(const char* name) const { return Child<QAction>(main, name); }

private slots:
    // Runs once, before the tests. If the check here fails, Qt Test runs none of them, so they can
    // use the pointers without checking again.
    void initTestCase()
    {
        main = StartProgram();
        pane = main->editor();
        editing = main->sourceEditing();
        QVERIFY(editing);
    }
    // Runs before every test and before each data row. A failed check returns from its test at
    // once, so whatever that test left open has to be cleared here.
    void init()
    {
        Prompts().clear();
        // A list or tip still open would take the next test's keys, such as Tab, Return or Escape,
        // for itself.
        pane->SendScintilla(Sci::SCI_AUTOCCANCEL);
        pane->SendScintilla(Sci::SCI_CALLTIPCANCEL);
        main->activateWindow();
        // The keyboard focus set below takes effect only in an active window, and the window
        // system may activate it with a delay.
        QVERIFY(QTest::qWaitForWindowActive(main));
        pane->setFocus();
    }

    void marginsOfTheMainEditorOnly()
    {
        // Fifty line ends make 51 lines, two digits wide; the 20000 further down make 20001 lines
        // and need five digits.
        pane->setUtf8Text(std::string(50, '\n'));
        const int narrow = pane->marginWidth(0);
        QVERIFY(narrow > 0);
        pane->setUtf8Text(std::string(20000, '\n'));
        QVERIFY2(pane->marginWidth(0) > narrow, "the line-number margin grows with the line count");
        QVERIFY(pane->marginWidth(2) > 0);
        QVERIFY(pane->SendScintilla(Sci::SCI_GETCARETLINEVISIBLE));
        // The preview is a TextPane as well, so this shows that margins are switched on for the
        // main editor and not for the class.
        auto* preview = Child<TextPane>(Window("TRGBSColor1"), "RichEdit1");
        for (int margin = 0; margin < 5; ++margin)
            QCOMPARE(preview->marginWidth(margin), 0);
    }

    void theFoldMarginFoldsABlock()
    {
        pane->setUtf8Text(kTwoAreas);
        // Fold levels come out of the styling, which Scintilla otherwise does lazily. -1 means up
        // to the end of the text.
        pane->SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
        QVERIFY(pane->SendScintilla(Sci::SCI_GETLINEVISIBLE, 3UL));
        // A click in the fold margin beside the block's first line.
        const int x = pane->marginWidth(0) + pane->marginWidth(1) + pane->marginWidth(2) / 2;
        // Half a line's height is added so that the click hits the middle of the line and not its
        // upper edge. The x value likewise aims at the middle of the third margin.
        const int y = static_cast<int>(pane->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, Pos(pane, 1, 0))) +
                      pane->textHeight(1) / 2;
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QVERIFY(!pane->SendScintilla(Sci::SCI_GETLINEVISIBLE, 3UL));
        QVERIFY(!pane->SendScintilla(Sci::SCI_GETLINEVISIBLE, 6UL));
        QVERIFY(pane->SendScintilla(Sci::SCI_GETLINEVISIBLE, 7UL));
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QVERIFY(pane->SendScintilla(Sci::SCI_GETLINEVISIBLE, 3UL));
    }

    void bracketsAreMatched()
    {
        pane->setUtf8Text("Jump( :a )\n");
        // Puts the caret just before the bracket, which is character 4; its partner is character
        // 9.
        pane->setCursorPosition(0, 4);
        QCOMPARE(pane->SendScintilla(Sci::SCI_BRACEMATCH, 4UL, 0L), 9L);
        QCOMPARE(pane->braceMatching(), QsciScintilla::SloppyBraceMatch);
    }

    void completionOffersCommandNames_data()
    {
        // "before" is put in as finished text, "typed" goes in key by key. "chosenLine" is the
        // line after Tab has taken the offer, or simply the text as typed when nothing is offered.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("chosenLine");
        QTest::newRow("three letters") << ""
                                       << "Ret" << true << "Return";
        // The name replaces the letters typed, in its own spelling, and leaves the indent alone: "
        // latr" becomes "  LatRange".
        QTest::newRow("another case") << "  "
                                      << "latr" << true << "  LatRange";
        // Two letters are too few for the list to open by itself, though Return starts with them.
        QTest::newRow("two letters") << ""
                                     << "Re" << false << "Re";
        QTest::newRow("inside a parameter list") << "Points( "
                                                 << "Ret" << false << "Points( Ret";
        QTest::newRow("in a comment") << "; "
                                      << "Ret" << false << "; Ret";
        QTest::newRow("no command starts so") << ""
                                              << "Qqq" << false << "Qqq";
        QTest::newRow("a label definition") << ":"
                                            << "sta" << false << ":sta";
        // Return begins with the three letters typed, but the "$" in front makes them part of a
        // variable.
        QTest::newRow("a variable") << ""
                                    << "$Ret" << false << "$Ret";
        QTest::newRow("typed out, nothing continues it") << ""
                                                         << "Return" << false << "Return";
    }
    void completionOffersCommandNames()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, offered);
        QFETCH(QString, chosenLine);
        pane->setUtf8Text((before + QStringLiteral("\n")).toStdString());
        pane->setCursorPosition(0, before.size());
        // Sent as real key events, because the list opens in response to typing and not to a
        // change of text.
        QTest::keyClicks(pane, typed);
        QCOMPARE(bool(pane->SendScintilla(Sci::SCI_AUTOCACTIVE)), offered);
        // Tab is pressed only with a list open; otherwise it would go into the line as a
        // character.
        if (offered)
            QTest::keyClick(pane, Qt::Key_Tab);
        QCOMPARE(LineText(pane, 0), chosenLine);
    }

    // Just after the load of a large text the states of the lines far below are not known
    // yet: completion there decides from the lines just above, as their styles do, and does
    // not work out every state above first.
    void completionFarBelowTheKnownStates_data()
    {
        QTest::addColumn<QString>("before"); // the lines just above the typed one
        QTest::addColumn<bool>("offered");
        QTest::newRow("at a statement's start") << "Return\n" << true;
        // The list stays open over the empty line in between, so the word typed below it is a
        // parameter.
        QTest::newRow("in a list opened just above") << "Points( 1 2 3\n" << false;
    }
    void completionFarBelowTheKnownStates()
    {
        QFETCH(QString, before);
        QFETCH(bool, offered);
        std::string text;
        for (int i = 0; i < 60000; ++i)
            text += "  Points( 1 2 3 )\n";
        // The extra line end leaves an empty line above the typed one. With 60000 lines and the
        // one from "before", the last line has index 60002.
        text += before.toStdString() + "\n";
        pane->setUtf8Text(text);
        const long last = pane->SendScintilla(Sci::SCI_GETLINECOUNT) - 1;
        pane->setCursorPosition(static_cast<int>(last), 0);
        QTest::keyClicks(pane, "Ret");
        QCOMPARE(bool(pane->SendScintilla(Sci::SCI_AUTOCACTIVE)), offered);
        QTest::keyClick(pane, Qt::Key_Escape);
        // The position up to which the text has been styled. Its line must lie more than 20000
        // above the last one, so below 40002; a completion that first styled everything above the
        // caret would fail here.
        const long known = pane->SendScintilla(Sci::SCI_GETENDSTYLED);
        QVERIFY(pane->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(known)) < last - 20000);
        pane->setUtf8Text({});
    }

    void ctrlSpaceOffersNamesForAnyPrefix()
    {
        pane->setUtf8Text("E\n");
        pane->setCursorPosition(0, 1);
        // One letter would not open the list by itself, so the shortcut has to work without the
        // three-letter minimum.
        QTest::keyClick(pane, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(pane->SendScintilla(Sci::SCI_AUTOCACTIVE));
        QTest::keyClicks(pane, "ndA");
        QTest::keyClick(pane, Qt::Key_Return);
        QCOMPARE(LineText(pane, 0), QStringLiteral("EndA"));
    }

    void callTipShowsTheParameters()
    {
        pane->setUtf8Text("\n");
        pane->setCursorPosition(0, 0);
        QTest::keyClicks(pane, "LatRange(");
        QCOMPARE(editing->callTip(), QStringLiteral("LatRange( BottomLat TopLat )"));
        // The closing bracket ends the tip. The check of the line afterwards makes sure that the
        // tip added no text of its own.
        QTest::keyClicks(pane, " 1 2 )");
        QCOMPARE(editing->callTip(), QString());
        QCOMPARE(LineText(pane, 0), QStringLiteral("LatRange( 1 2 )"));
        // A command with several forms shows them all; one without a list shows none.
        pane->setUtf8Text("\n");
        pane->setCursorPosition(0, 0);
        // Lower case and a blank before the bracket must both still find the command. Its forms
        // are joined by line ends, and only the first two are compared.
        QTest::keyClicks(pane, "area (");
        QVERIFY(editing->callTip().startsWith(QStringLiteral("Area( type lat lon range )\nArea( R )")));
        QTest::keyClick(pane, Qt::Key_Escape);
        pane->setUtf8Text("\n");
        pane->setCursorPosition(0, 0);
        QTest::keyClicks(pane, "Unknownname(");
        QCOMPARE(editing->callTip(), QString());
    }

    // The tip marks the parameter the caret is in, as it is typed and as the caret moves.
    void callTipMarksTheParameterInHand_data()
    {
        QTest::addColumn<QString>("typed"); // after "RefPoint("
        QTest::addColumn<int>("back");      // then the caret moves this many characters left
        QTest::addColumn<QString>("parameter");
        QTest::newRow("at the start") << "" << 0 << "type";
        // Without a blank after it the word is still being typed, so the caret counts as in the
        // first parameter; the next row adds the blank and moves on to the second.
        QTest::newRow("in the first") << " rel" << 0 << "type";
        QTest::newRow("after a blank") << " rel " << 0 << ":label";
        QTest::newRow("third") << " rel :here " << 0 << "scale";
        // Five values are complete, so the sixth place is marked, and "[E= alt]" counts as one
        // place despite the blank in it.
        QTest::newRow("keyword group") << " rel :a 1 N1 E2 " << 0 << "[E= alt]";
        QTest::newRow("a string is one") << " \"a b c\" " << 0 << ":label";
        // The text is ten characters long, so four steps back put the caret at 6, between the
        // colon and the "a" of the second value.
        QTest::newRow("caret moved back") << " rel :a 1 " << 4 << ":label";
        // Nine values are more than the form has places for, and then nothing is marked.
        QTest::newRow("past the list") << " 1 2 3 4 5 6 7 8 9 " << 0 << "";
    }
    void callTipMarksTheParameterInHand()
    {
        QFETCH(QString, typed);
        QFETCH(int, back);
        QFETCH(QString, parameter);
        pane->setUtf8Text("\n");
        pane->setCursorPosition(0, 0);
        QTest::keyClicks(pane, "RefPoint(");
        QVERIFY(editing->callTip().startsWith(QLatin1String("RefPoint( type :label scale lat lon [E= alt]")));
        QTest::keyClicks(pane, typed);
        for (int i = 0; i < back; ++i)
            QTest::keyClick(pane, Qt::Key_Left);
        // Retries for a while, since the mark may follow a caret move only once events have been
        // handled.
        QTRY_COMPARE(editing->callTipParameter(), parameter);
        QTest::keyClick(pane, Qt::Key_Escape);
        QCOMPARE(editing->callTipParameter(), QString());
    }

    // The call tip as drawn: its text and its marked parameter stand out from its
    // background by 4.5:1 under a light and a dark palette.
    void callTipIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void callTipIsReadable()
    {
        QFETCH(bool, dark);
        QPalette pal = pane->palette();
        if (dark) {
            pal.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
            pal.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            pal.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
            pal.setColor(QPalette::ToolTipText, QColor(0x9a, 0x9a, 0x9a)); // too dim to be read as it is
            // This blue is far too dark for the dark tip, about 1.6:1 by the usual WCAG formula,
            // so the mark can only pass if its colour is adjusted.
            pal.setColor(QPalette::Link, QColor(0x2a, 0x50, 0x9a));
        } else {
            pal.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
            // This grey reaches only about 3.9:1 on the pale yellow above, so the light palette
            // needs an adjusted text colour as well.
            pal.setColor(QPalette::ToolTipText, QColor(0x80, 0x80, 0x80));
            pal.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
        }
        const QPalette before = pane->palette();
        // Set before the tip opens, so that the tip is built with these colours. The pane is
        // shared, so the old palette is put back at the end.
        pane->setPalette(pal);
        pane->setUtf8Text("\n");
        pane->setCursorPosition(0, 0);
        QTest::keyClicks(pane, "LatRange( 1");
        // Waits until the mark is set, because the picture taken below must show it.
        QTRY_COMPARE(editing->callTipParameter(), QStringLiteral("BottomLat"));
        // Tips closed before are gone once their deletion has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* tip = nullptr;
        // The tip is a window of its own, of a class internal to QScintilla, so it is looked for
        // by class name among the top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qstrcmp(w->metaObject()->className(), "QsciSciCallTip") == 0) {
                QVERIFY2(!tip, "one call tip at a time");
                tip = w;
            }
        QVERIFY(tip);
        const QImage shot = tip->grab().toImage();
        // The tip's background is its commonest colour; its text the colours farthest from it.
        QHash<QRgb, int> counts;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++counts[shot.pixel(x, y)];
        QRgb background = counts.cbegin().key();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(background))
                background = it.key();
        QCOMPARE(QColor(background), pal.color(QPalette::ToolTipBase));
        // The plain text and the marked parameter are both drawn in readable colours.
        bool text = false, marked = false;
        // The mark is expected in the link colour after its contrast has been raised, so hues are
        // compared with that colour and not with the palette's own.
        const QColor linkish = WithContrast(pal.color(QPalette::Link), pal.color(QPalette::ToolTipBase));
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const QColor c(it.key());
            // Skips the background itself and the blended pixels at the edges of letters, which
            // are fainter than the text proper.
            if (ContrastRatio(c, QColor(background)) < kTextContrast)
                continue;
            // A hue within 20 degrees of the link colour counts as the mark. The saturation limit
            // keeps out near-grey blends, whose hue means little.
            if (qAbs(c.hue() - linkish.hue()) < 20 && c.saturation() > 60)
                marked = true;
            else
                text = true;
        }
        QVERIFY(text);
        QVERIFY(marked);
        QTest::keyClick(pane, Qt::Key_Escape);
        pane->setPalette(before);
    }

    void goToLine()
    {
        pane->setUtf8Text(kTwoAreas);
        // Pushed before the key press, because the dialog runs inside that key press and the test
        // gets no turn until it closes.
        Prompts().dialogHandlers.push_back([](QDialog& d) {
            auto& input = dynamic_cast<QInputDialog&>(d);
            QSpinBox* spin = d.findChild<QSpinBox*>();
            // The text has twelve lines and an empty one after the last line end, so 13 is the
            // highest number allowed. Any other limit rejects the dialog, the caret stays put and
            // the check after it fails.
            if (!spin || input.intMaximum() != 13)
                return int(QDialog::Rejected);
            // Selects the number already shown, so that the 9 replaces it instead of being added
            // to it.
            spin->selectAll();
            QTest::keyClicks(spin, "9");
            return int(QDialog::Accepted);
        });
        QTest::keyClick(pane, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(Prompts().dialogsRun, QStringList{"GoToLineDialog"});
        QCOMPARE(CaretLine(pane), 8L);
        // Cancelled: the caret stays.
        QTest::keyClick(pane, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(CaretLine(pane), 8L);
    }

    void goToLabelFiltersTheList()
    {
        pane->setUtf8Text(kTwoAreas);
        pane->setCursorPosition(0, 0);
        QStringList shown;
        Prompts().dialogHandlers.push_back([&shown](QDialog& d) {
            auto& dialog = dynamic_cast<GoToLabelDialog&>(d);
            shown = dialog.shownEntries();
            // Typed in capitals to show that the filter ignores case: it keeps both ":same"
            // entries and drops ":only1".
            QTest::keyClicks(dialog.filter(), "SAM");
            shown << QStringLiteral("|") << dialog.shownEntries();
            QTest::keyClick(dialog.filter(), Qt::Key_Down);
            return int(QDialog::Accepted);
        });
        QTest::keyClick(pane, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        // The entries before the "|" are those shown before filtering. The list holds definitions
        // from both blocks, in text order and with lines counted from one.
        QCOMPARE(shown, (QStringList{":same   (line 5)", ":only1   (line 6)", ":same   (line 11)", "|",
                                     ":same   (line 5)", ":same   (line 11)"}));
        QCOMPARE(CaretLine(pane), 10L);
    }

    void definitionInTheSameArea_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<long>("caretLine");
        QTest::addColumn<bool>("clickToo"); // a click lands on the character, the caret between two
        QTest::newRow("first area") << 2 << 10 << 4L << true;
        QTest::newRow("second area, same name, on the colon") << 8 << 8 << 10L << true;
        // The name ends at column 12, so the caret at 13 touches it only from behind. A click
        // there would land on the blank, hence false.
        QTest::newRow("caret just after the name") << 8 << 13 << 10L << false;
        QTest::newRow("defined in the other area only") << 9 << 10 << 9L << true;
        QTest::newRow("not a reference") << 0 << 2 << 0L << true;
    }
    void definitionInTheSameArea()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(long, caretLine);
        QFETCH(bool, clickToo);
        pane->setUtf8Text(kTwoAreas);
        pane->setCursorPosition(line, column);
        QTest::keyClick(pane, Qt::Key_F12);
        QCOMPARE(CaretLine(pane), caretLine);
        if (!clickToo)
            return;

        // Ctrl+click on the same spot does the same.
        const long elsewhere = line == 0 ? 1 : 0;
        // Moves the caret to another line first, so that reaching the target can only be the work
        // of the click.
        pane->setCursorPosition(static_cast<int>(elsewhere), 0);
        const long pos = Pos(pane, line, column);
        // The position gives the upper left corner of the character; a few pixels are added to
        // land inside it.
        const QPoint at(static_cast<int>(pane->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos)) + 2,
                        static_cast<int>(pane->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos)) + 4);
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        if (caretLine != line) // otherwise the click is Scintilla's own
            QCOMPARE(CaretLine(pane), caretLine);
        // Neither the key nor the click may change the text.
        QCOMPARE(QString::fromStdString(pane->utf8Text()), QString::fromLatin1(kTwoAreas));
    }

    void undefinedReferencesAreMarked()
    {
        pane->setUtf8Text(kTwoAreas);
        pane->setCursorPosition(0, 0);
        SourceCheck* check = main->sourceCheck();
        // Runs the check at once, so the marks can be read without waiting for it.
        check->checkNow();
        const int indicator = check->errorIndicator();
        auto marked = [&](int line, int column) {
            return pane->SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator),
                                       Pos(pane, line, column)) != 0;
        };
        QVERIFY(!marked(2, 9));
        QVERIFY(!marked(3, 9));
        QVERIFY(!marked(8, 9));
        QVERIFY(marked(9, 9));
        QVERIFY(marked(9, 13));
        // The name covers columns 8 to 13, so the mark must reach its last character and stop
        // before the blank at 14.
        QVERIFY(!marked(9, 14));
        // Defining it in the second block clears the mark.
        pane->setCursorPosition(11, 0);
        QTest::keyClicks(pane, ":only1");
        QTest::keyClick(pane, Qt::Key_Return);
        check->checkNow();
        QVERIFY(!marked(9, 9));
    }
};

// Creates the application object and runs the slots. The moc output is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(SourceEditingTest)
#include "sourceediting_test.moc"
