// The shared dialog layer, driven through real widgets of the started program.
#include "base/guard.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/localenumbers.h"
#include "generators/common/numberforms.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
#include "generators/common/writetosource.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>

using namespace brelmont;

namespace {

std::string U8(const QString& s)
{
    return s.toStdString();
}

} // namespace

// One host dialog is built once and shared by the tests. Before each test or data row, init()
// resets the prompts, the standard slider and the main pane's text, but not the preview or the
// other two pairs. A test that depends on those has to set them itself or rely on their initial
// values.
class CommonDialogTest : public QObject {
    Q_OBJECT

    QDialog* host = nullptr; // a small generator window made of the shared builders
    QLineEdit* edit = nullptr;
    QSlider* slider = nullptr;
    // The pair without guards, range 0 to 100; init() does not reset it.
    QLineEdit* bareEdit = nullptr;
    QSlider* bareSlider = nullptr;
    // The pair that answers a lone sign with a message, range 0 to 255.
    QLineEdit* signEdit = nullptr;
    QSlider* signSlider = nullptr;
    TextPane* preview = nullptr;
    // Counts the runs of the callback handed over in followUps(), which sets it back to 0 for each
    // row.
    int regenerations = 0;

private slots:
    void initTestCase()
    {
        // The program has to be started first, because the host takes its main window as parent.
        StartProgram();
        host = new QDialog(MainWindow());
        host->setObjectName(QStringLiteral("TTestHost"));
        InitWindow(host, QStringLiteral("Test host"));
        edit = MakeEdit(host, "Edit1", QString());
        slider = MakeTrackBar(host, "TrackBar1", -360, 360, 10);
        PairSlider(edit, slider);
        bareEdit = MakeEdit(host, "Edit2", QString());
        bareSlider = MakeTrackBar(host, "TrackBar2", 0, 100, 5);
        PairSlider(bareEdit, bareSlider, PairGuards::None);
        signEdit = MakeEdit(host, "Edit3", QString());
        signSlider = MakeTrackBar(host, "TrackBar3", 0, 255, 0);
        PairSlider(signEdit, signSlider, PairGuards::SignMessage, QStringLiteral("Please use unsigned values!"));
        preview = MakePreview(host);
        // Throws on purpose: failingHandlerEndsInTheErrorBox() clicks it to see where the
        // exception of a handler ends.
        MakeButton(host, "Button9", QStringLiteral("Fail"), [] { throw std::runtime_error("handler failed"); });
        host->show();
    }

    void init()
    {
        Prompts().clear();
        // A slider already at 10 emits nothing here, so the edit may still hold the text of the
        // row before, such as "1.5". A row must therefore set its own text and not count on "10"
        // being there.
        slider->setValue(10);
        MainPane()->setUtf8Text("abcdef\n");
    }

    void sliderPositionIsWrittenIntoTheEdit()
    {
        // The slider was built at 10, so init() changed nothing and this "10" is what PairSlider()
        // wrote when it connected the pair.
        QCOMPARE(edit->text(), QStringLiteral("10"));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 11);
        QCOMPARE(edit->text(), QStringLiteral("11"));
        slider->setValue(-90);
        QCOMPARE(edit->text(), QStringLiteral("-90"));
    }

    void editTextDrivesTheSlider_data()
    {
        QTest::addColumn<QStringList>("texts"); // set one after the other, as whole texts
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QStringList{""} << 10 << ""
                               << "";
        QTest::newRow("lone minus") << QStringList{"-"} << 10 << "-"
                                    << "";
        QTest::newRow("lone plus") << QStringList{"+"} << 10 << "+"
                                   << "";
        // The lone "-" leaves the slider at 10; the whole text "-5" then moves it to -5.
        QTest::newRow("minus then five") << QStringList{"-", "-5"} << -5 << "-5"
                                         << "";
        QTest::newRow("in range") << QStringList{"42"} << 42 << "42"
                                  << "";
        // ParseInteger() accepts the plus sign and gives 42. The slider moves from 10 to 42 and
        // writes its position back, which drops the sign.
        QTest::newRow("plus sign") << QStringList{"+42"} << 42 << "42"
                                   << "";
        // -400 is limited to -360, and the moving slider replaces the typed text with that value.
        QTest::newRow("below") << QStringList{"-400"} << -360 << "-360"
                               << "";
        QTest::newRow("above") << QStringList{"999"} << 360 << "360"
                               << "";
        // The first "999" moves the slider to 360 and the edit is rewritten as "360". The second
        // is limited to 360 again, the slider does not move, and so the typed text stays.
        QTest::newRow("same limited value twice") << QStringList{"999", "999"} << 360 << "999"
                                                  << "";
        // "010" reads as 10, where the slider already stands, so nothing rewrites the edit.
        QTest::newRow("old value typed again") << QStringList{"010"} << 10 << "010"
                                               << "";
        // The conversion fails at the decimal point, before the slider is touched; the rejected
        // text stays in the edit.
        QTest::newRow("decimal") << QStringList{"1.5"} << 10 << "1.5"
                                 << "'1.5' is not a valid integer value";
        QTest::newRow("letters") << QStringList{"abc"} << 10 << "abc"
                                 << "'abc' is not a valid integer value";
        // ParseInteger() takes one leading sign; the second "-" is not a digit and fails.
        QTest::newRow("two signs") << QStringList{"--1"} << 10 << "--1"
                                   << "'--1' is not a valid integer value";
    }
    void editTextDrivesTheSlider()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        for (const QString& t : texts)
            edit->setText(t);
        QCOMPARE(slider->value(), position);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Prompts().errors(), error.isEmpty() ? QStringList() : QStringList{error});
    }

    void typingKeyByKey()
    {
        // Emptying the edit is itself a change of text. The standard guards must let it pass, and
        // the lone "-" after it, or the check for errors at the end would fail.
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, "-");
        QCOMPARE(slider->value(), 10);
        QTest::keyClicks(edit, "5");
        QCOMPARE(slider->value(), -5);
        QCOMPARE(edit->text(), QStringLiteral("-5"));
        QVERIFY(Prompts().errors().isEmpty());
    }

    void pairWithoutGuardsConvertsEveryText()
    {
        // Without guards even the empty text goes to ParseInteger(), which needs at least one
        // digit after the optional sign.
        bareEdit->setText(QString());
        QCOMPARE(Prompts().errors(), QStringList{"'' is not a valid integer value"});
        bareEdit->setText(QStringLiteral("-"));
        // The prompts are not cleared in between, so the error for "-" is the second one.
        QCOMPARE(Prompts().errors().size(), 2);
        // Both texts failed before reaching the slider, which still has the 5 it was built with.
        QCOMPARE(bareSlider->value(), 5);
        // -7 is limited to 0; the slider moves from 5 to 0 and rewrites the edit as "0".
        bareEdit->setText(QStringLiteral("-7"));
        QCOMPARE(bareSlider->value(), 0);
        QCOMPARE(bareEdit->text(), QStringLiteral("0"));
    }

    // The variant that answers a lone sign with a message: only the message, no conversion
    // error after it; every other text as in the standard pair.
    void pairWithSignMessage_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("errors");
        const QStringList sign{"Please use unsigned values!"};
        QTest::newRow("lone minus") << QStringList{"-"} << 7 << "-" << sign << QStringList();
        QTest::newRow("lone plus") << QStringList{"+"} << 7 << "+" << sign << QStringList();
        // The "-" brings up the message once. Then "-5" converts normally, is limited to 0, and
        // the slider moving from 7 to 0 rewrites the edit.
        QTest::newRow("minus then five") << QStringList{"-", "-5"} << 0 << "0" << sign << QStringList();
        QTest::newRow("empty") << QStringList{""} << 7 << "" << QStringList() << QStringList();
        QTest::newRow("above") << QStringList{"300"} << 255 << "255" << QStringList() << QStringList();
        QTest::newRow("decimal") << QStringList{"1.5"} << 7 << "1.5" << QStringList()
                                 << QStringList{"'1.5' is not a valid integer value"};
    }
    void pairWithSignMessage()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, errors);
        // init() does not cover this pair. Row order matters too: after "lone minus" the slider is
        // still at 7, so the edit keeps "-" here, and a following row that began with "-" would
        // emit no change and show no message.
        signSlider->setValue(7);
        Prompts().clear();
        for (const QString& t : texts)
            signEdit->setText(t);
        QCOMPARE(signSlider->value(), position);
        QCOMPARE(signEdit->text(), shown);
        QCOMPARE(Prompts().messages(), messages);
        QCOMPARE(Prompts().errors(), errors);
        // The message box takes its title from the window of the edit, which is the host; the
        // titles of error boxes are not checked.
        for (const auto& box : Prompts().boxes)
            if (!box.isError)
                QCOMPARE(box.title, QStringLiteral("Test host"));
    }

    void failingHandlerEndsInTheErrorBox()
    {
        Click(host, "Button9");
        QCOMPARE(Prompts().errors(), QStringList{"handler failed"});
        // The exception is turned into a box, and the dialog it came from stays open.
        QVERIFY(host->isVisible());
    }

    // The offsets count in "abcdef\n", which init() puts into the main pane. The expected caret is
    // the start of the selection plus the length of the pasted text.
    void writeToSourcePastesAtTheCaret_data()
    {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<QStringList>("previewLines");
        QTest::addColumn<QString>("mainText");
        QTest::addColumn<int>("caret");
        // The lines "X" and " " are pasted as "X\n \n", four characters, so the caret goes from 2
        // to 6.
        QTest::newRow("at caret") << 2 << 2 << QStringList{"X", " "} << "abX\n \ncdef\n" << 6;
        QTest::newRow("replaces selection") << 2 << 4 << QStringList{"X", " "} << "abX\n \nef\n" << 6;
        // Offset 7 lies behind the line break, at the very end of the text; "RGB\n" takes the
        // caret to 11.
        QTest::newRow("at end") << 7 << 7 << QStringList{"RGB"} << "abcdef\nRGB\n" << 11;
        // The item "\n\n" keeps its two breaks and gets one more as a line of its own; with ":L\n"
        // that makes six characters.
        QTest::newRow("line feeds in items") << 0 << 0 << QStringList{"\n\n", ":L"} << "\n\n\n:L\nabcdef\n" << 6;
        // An empty preview still replaces the selection, so "bc" disappears and the caret stays at
        // 1.
        QTest::newRow("empty preview, selection") << 1 << 3 << QStringList{} << "adef\n" << 1;
        QTest::newRow("empty preview, caret") << 3 << 3 << QStringList{} << "abcdef\n" << 3;
    }
    void writeToSourcePastesAtTheCaret()
    {
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(QStringList, previewLines);
        QFETCH(QString, mainText);
        QFETCH(int, caret);
        // Puts known text on the clipboard, so that the check below shows it was replaced by the
        // preview's text.
        QApplication::clipboard()->setText(QStringLiteral("what the user copied before"));
        std::vector<std::string> items;
        for (const QString& l : previewLines)
            items.push_back(l.toStdString());
        preview->setLines(items);
        QString previewText = preview->text();
        MainPane()->setSelection(0, selStart, 0, selEnd);
        WriteToSource(Bench(), preview, host, FollowUp::Nothing);
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), mainText);
        QCOMPARE(MainPane()->caretOffset(), caret);
        QVERIFY(!MainPane()->hasSelectedText());
        QCOMPARE(QApplication::clipboard()->text(), previewText);
        QCOMPARE(preview->text(), previewText); // "Nothing": the preview stays as it was
    }

    void handedOverAsLinesEachEndedByALineBreak()
    {
        preview->setUtf8Text("line1\nline2"); // edited by hand: no break after the last line
        MainPane()->setUtf8Text("Return\n");
        MainPane()->setCaretOffset(0);
        // The break missing after "line2" is added on the way; without it "Return" would be joined
        // to that line.
        WriteToSource(Bench(), preview, host, FollowUp::Nothing);
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("line1\nline2\nReturn\n"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("line1\nline2\n"));
    }

    void columnSelectionLosesOnlyWhatItSelects()
    {
        // Alike lines: the pane's font is proportional, and a column is a stretch of width.
        MainPane()->setUtf8Text("abcd\nabcd\nabcd\n");
        // A column over the three "b", as Alt+Shift with the arrow keys makes it.
        MainPane()->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, 1UL);
        // A line takes five characters, so position 1 is before the first "b" and position 12 is
        // behind the third one, in the line starting at 10.
        MainPane()->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, 12UL);
        QVERIFY(MainPane()->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));
        preview->setLines({"X"});
        WriteToSource(Bench(), preview, host, FollowUp::Nothing);
        // The three "b" go first, then "X\n" is put in at offset 1. That splits the first line
        // into "aX" and "cd" and leaves the caret at 3.
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("aX\ncd\nacd\nacd\n"));
        QCOMPARE(MainPane()->caretOffset(), 3);
        // One undo has to bring back both the removed column and the state before the paste, so
        // the two form a single step.
        MainPane()->undo();
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("abcd\nabcd\nabcd\n"));
    }

    void followUps_data()
    {
        // The follow-up travels as an int and is cast back to FollowUp in the test.
        QTest::addColumn<int>("followUp");
        QTest::addColumn<int>("mainCaret");    // -1: after the pasted text
        QTest::addColumn<int>("previewCaret"); // -1: not checked
        QTest::addColumn<bool>("previewCleared");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("regenerated");
        QTest::newRow("preview caret to start") << int(FollowUp::PreviewCaretToStart) << -1 << 1 << false << true << 0;
        // The main caret goes to 0 and the preview is emptied, while the dialog stays visible.
        QTest::newRow("caret to start, clear, front")
            << int(FollowUp::CaretToStartClearAndFront) << 0 << -1 << true << true << 0;
        // Of these rows, this one alone expects the callback to run, exactly once.
        QTest::newRow("regenerate") << int(FollowUp::Regenerate) << -1 << -1 << false << true << 1;
        // Closing hides the dialog but leaves the preview's text in place.
        QTest::newRow("close") << int(FollowUp::Close) << -1 << -1 << false << false << 0;
    }
    void followUps()
    {
        QFETCH(int, followUp);
        QFETCH(int, mainCaret);
        QFETCH(int, previewCaret);
        QFETCH(bool, previewCleared);
        QFETCH(bool, visible);
        QFETCH(int, regenerated);
        // The "close" row hides the host, and a failed check returns before the last line can show
        // it again, so each row shows it for itself.
        host->show();
        regenerations = 0;
        preview->setLines({"one", "two"});
        MainPane()->setCaretOffset(7);
        WriteToSource(Bench(), preview, host, FollowUp(followUp), [this] { ++regenerations; });
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("abcdef\none\ntwo\n"));
        // The paste starts at 7, the end of "abcdef\n", and "one\ntwo\n" is eight characters long,
        // which gives 15.
        QCOMPARE(MainPane()->caretOffset(), mainCaret < 0 ? 15 : mainCaret);
        if (previewCaret >= 0) {
            QCOMPARE(preview->caretOffset(), previewCaret);
            QVERIFY(!preview->hasSelectedText());
        }
        QCOMPARE(preview->lines().empty(), previewCleared);
        QCOMPARE(host->isVisible(), visible);
        QCOMPARE(regenerations, regenerated);
        host->show();
    }

    // A regeneration replaces the preview's text without adding to its undo history, so the
    // history stays empty however often the window regenerates; what is typed into the pane
    // is undoable as before.
    void regenerationsKeepNoUndoHistory_data()
    {
        // The object name of the window to test; the lambda in the test picks the matching way to
        // regenerate it.
        QTest::addColumn<QString>("window");
        QTest::newRow("colour command, kind buttons") << "TRGBSColor1";
        QTest::newRow("SetScaleX, scale list") << "TSetScaleXForm";
        QTest::newRow("Simulated Coding, filled") << "TForm3";
    }
    void regenerationsKeepNoUndoHistory()
    {
        QFETCH(QString, window);
        QWidget* form = Window(qPrintable(window));
        form->show();
        TextPane* pane = Child<TextPane>(form, "RichEdit1");
        // Odd and even rounds choose different settings, so each round changes a control and
        // really regenerates. For the shared window the round number is part of the text.
        auto regenerate = [&](int round) {
            if (window == QLatin1String("TRGBSColor1"))
                Click(form, round % 2 ? "RadioButton2" : "RadioButton1");
            else if (window == QLatin1String("TSetScaleXForm"))
                ChooseItem(form, "ComboBox1", round % 2 ? QStringLiteral("12") : QStringLiteral("16"));
            else
                SimulatedCoding()->fillFresh({"Loop " + std::to_string(round), ":Next", "Return"});
        };
        QStringList generated;
        for (int round = 0; round < 300; ++round) {
            regenerate(round);
            QVERIFY2(!pane->isUndoAvailable(), qPrintable(QString::number(round)));
            // The text of round 1 is the reference that the later calls of regenerate(1) must
            // reproduce.
            if (round == 1)
                generated = PaneLines(pane);
            QVERIFY(!PaneLines(pane).isEmpty());
        }
        // The loop ended with the odd round 299, so the controls already stand where round 1 puts
        // them. Going through round 0 makes the next call a real change.
        regenerate(0);
        regenerate(1);
        QCOMPARE(PaneLines(pane), generated);

        pane->setFocus();
        pane->setCursorPosition(0, 0);
        QTest::keyClicks(pane, "typed ");
        QVERIFY(PaneLines(pane).first().startsWith(QStringLiteral("typed ")));
        QVERIFY(pane->isUndoAvailable());
        // Undoing as far as possible must stop at the generated text; going back further would
        // mean that a regeneration had been recorded.
        while (pane->isUndoAvailable())
            pane->undo();
        QCOMPARE(PaneLines(pane), generated);
        pane->redo();
        QVERIFY(PaneLines(pane).first().startsWith(QStringLiteral("typed ")));

        // This time the pane holds typed text and an undo history, and a regeneration has to
        // discard both.
        regenerate(0);
        regenerate(1);
        QCOMPARE(PaneLines(pane), generated);
        QVERIFY(!pane->isUndoAvailable());
        // Hides the window so that it does not stay open during the tests that follow.
        form->hide();
    }

    void simulatedCodingFillsFreshEachTime()
    {
        TForm3* sim = SimulatedCoding();
        QVERIFY(sim);
        QCOMPARE(sim->windowTitle(), QStringLiteral("Simulated Coding"));
        QCOMPARE(Child<QPushButton>(sim, "Button3")->text(), QStringLiteral("Clear "));
        sim->fillFresh({"first"});
        // Line feeds inside items make lines of their own: "\n" gives two empty lines, and
        // "Return\n" gives "Return" and one empty line. "first" must be gone.
        sim->fillFresh({"\n", ":Loop", "Return\n"});
        QVERIFY(sim->isVisible());
        QCOMPARE(PaneLines(sim->pane()), (QStringList{"", "", ":Loop", "Return", ""}));
    }

    void simulatedCodingWritesToSourceAndCloses()
    {
        TForm3* sim = SimulatedCoding();
        sim->fillFresh({"Line1", "Line2"});
        MainPane()->setCaretOffset(3);
        // Covers FollowUp::CaretToStartClearAndClose, which has no row in followUps_data(): the
        // text is pasted at offset 3, the pane emptied and the window hidden.
        Click(sim, "Button2");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("abcLine1\nLine2\ndef\n"));
        QVERIFY(sim->pane()->lines().empty());
        QVERIFY(!sim->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Line1\nLine2\n"));
        // The caret goes to the very start, so the next write puts whole lines before the
        // first one instead of splitting it.
        QCOMPARE(MainPane()->caretOffset(), 0);
        // Filling also shows the window again, which the write before had hidden.
        sim->fillFresh({"Next"});
        Click(sim, "Button2");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("Next\nabcLine1\nLine2\ndef\n"));
    }

    void simulatedCodingClearAndClose()
    {
        TForm3* sim = SimulatedCoding();
        sim->fillFresh({"x"});
        Click(sim, "Button3");
        QVERIFY(sim->pane()->lines().empty());
        // Clearing empties the pane but leaves the window open; hiding it is left to "Button1".
        QVERIFY(sim->isVisible());
        Click(sim, "Button1");
        QVERIFY(!sim->isVisible());
    }

    void simulatedCodingCopiesThePreview()
    {
        TForm3* sim = SimulatedCoding();
        // Gives the pane something to lose: the fresh copy must leave no trace of "old".
        sim->fillFresh({"old"});
        preview->setLines({"A", "B"});
        sim->copyPreviewFresh(preview);
        QCOMPARE(PaneLines(sim->pane()), (QStringList{"A", "B"}));
        QVERIFY(preview->lines().empty());
        // The window's caret stands at the start: a copy added now comes before "A" as
        // whole lines, it does not split "A".
        QCOMPARE(sim->pane()->caretOffset(), 0);
        preview->setLines({"Z"});
        sim->copyPreviewAdded(preview);
        QCOMPARE(PaneLines(sim->pane()), (QStringList{"Z", "A", "B"}));
        // Added: pasted at the window pane's caret, what it held stays.
        sim->pane()->setCaretOffset(static_cast<int>(sim->pane()->text().size()));
        preview->setLines({"C"});
        sim->copyPreviewAdded(preview);
        QCOMPARE(PaneLines(sim->pane()), (QStringList{"Z", "A", "B", "C"}));
        sim->hide();
    }

    void sideFileSaveShowsTheMessageOnlyWhenWritten()
    {
        // The third entry is empty on purpose: it must be written as a line break of its own and
        // come back as an entry when the file is read.
        SaveEntries(host, QStringLiteral("list.ini"), {"30A", "\u00E4 x", ""},
                    QStringLiteral("List saved to harddrive!"));
        // Each entry ends with "\r\n", and the umlaut is stored as the single byte E4.
        QCOMPARE(FileBytes("list.ini"), QByteArray("30A\r\n\xE4 x\r\n\r\n"));
        QCOMPARE(Prompts().boxes.size(), size_t(1));
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Test host"));
        QCOMPARE(Prompts().boxes[0].text, QStringLiteral("List saved to harddrive!"));
        QCOMPARE(LoadEntries(QStringLiteral("list.ini")), (QStringList{"30A", "\u00E4 x", ""}));

        // A folder with the file's name makes the save fail whatever the entries are.
        QDir().mkdir(QStringLiteral("folder.ini"));
        Prompts().clear();
        // Guarded() stands in for the handler of a dialog and turns the FileError into an error
        // box. The exception leaves SaveEntries() before its message is shown, so "saved" must not
        // appear.
        Guarded(host, [&] { SaveEntries(host, QStringLiteral("folder.ini"), {"x"}, QStringLiteral("saved")); });
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file folder.ini: Is a directory"});
        QVERIFY(Prompts().messages().isEmpty());
    }

    void floatingFormsUseTheSeparatorOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("general");
        QTest::newRow("German") << "de_DE"
                                << "2,5"
                                << "1,25";
        QTest::newRow("English") << "en_US"
                                 << "2.5"
                                 << "1.25";
        QTest::newRow("French") << "fr_FR"
                                << "2,5"
                                << "1,25";
        QTest::newRow("C") << "C"
                           << "2.5"
                           << "1.25";
    }
    void floatingFormsUseTheSeparatorOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, fixed);
        QFETCH(QString, general);
        // The same separator goes into both formatting calls and the parsing call, as none of them
        // looks up a locale itself.
        std::string sep = DecimalSeparatorOf(QLocale(locale));
        QCOMPARE(QString::fromStdString(FormatFixed1(2.5, sep)), fixed);
        QCOMPARE(QString::fromStdString(FormatGeneral4(1.25, sep)), general);
        // Reading back what was written must give the same number: ParseFloat() turns "1,25" into
        // "1.25" before converting it.
        QCOMPARE(ParseFloat(U8(general), sep), 1.25);
    }

    void sideFileLoadVariants()
    {
        // A marker text: if it is still there after a failed load, the pane was not touched.
        preview->setLines({"built in"});
        QVERIFY(!LoadPaneIfPresent(preview, QStringLiteral("absent.ini")));
        QCOMPARE(PaneLines(preview), QStringList{"built in"});
        // The reporting variant throws while reading, before setLines() is called, so the marker
        // survives here as well.
        Guarded(host, [&] { LoadPane(preview, QStringLiteral("absent.ini")); });
        // The list holds this one error, which also shows that the quiet load before it reported
        // nothing.
        QCOMPARE(Prompts().errors(), QStringList{"Cannot open file absent.ini: No such file or directory"});
        QCOMPARE(PaneLines(preview), QStringList{"built in"});
        // The file is written as raw bytes, so this checks reading without depending on
        // SaveEntries().
        PutFile(QStringLiteral("list.ini"), "30A\r\n\xE4 x\r\n\r\n");
        QVERIFY(LoadPaneIfPresent(preview, QStringLiteral("list.ini")));
        QCOMPARE(PaneLines(preview), (QStringList{"30A", "\u00E4 x", ""}));
    }
};

// QTEST_MAIN supplies main() with the application object that the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(CommonDialogTest)
#include "common_dialog_test.moc"
