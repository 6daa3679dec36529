// The loop notes window: its built-in note, "loopdoc.ini" and its buttons.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/loops/loopnotes.h"
#include "generators/loops/loopnotesdialog.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>

using namespace brelmont;

// Checks loading, saving and showing of the notes. State is shared through loopdoc.ini, a relative
// path in the working directory, and through the notes pointer, which init() sets again after
// making a fresh window.
class LoopNotesDialogTest : public QObject {
    Q_OBJECT

    TForm6* notes = nullptr;

private slots:
    void initTestCase()
    {
        StartProgram();
        notes = qobject_cast<TForm6*>(Window("TForm6"));
        QVERIFY(notes);
        QCOMPARE(notes->windowTitle(), QStringLiteral("Tivvo's Brelmont Doc's"));
    }

    void init()
    {
        // A case may leave a file or a directory under this name. QFile::remove() clears the one
        // and rmdir() the other, and the call that does not apply merely fails. Both must run
        // before the window is made, because creation reads the file.
        QFile::remove(QStringLiteral("loopdoc.ini"));
        QDir().rmdir(QStringLiteral("loopdoc.ini"));
        notes = FreshWindow<TForm6>();
    }

    void startsWithTheBuiltInNoteWhenNoFileExists()
    {
        QCOMPARE(PaneLines(notes->pane()), QStrings(LoopNotesBuiltInLines()));
        QCOMPARE(PaneLines(notes->pane()).size(), 11);
        QVERIFY(Prompts().boxes.empty());
        // The starting note is no edit of the user's that could be undone.
        QVERIFY(!notes->pane()->isUndoAvailable());
    }

    void saveWritesTheEditedNote()
    {
        ShowAndRaise(notes);
        TextPane* pane = notes->pane();
        pane->setFocus();
        // The text is typed at the very start, so the saved bytes must begin with it.
        pane->setCaretOffset(0);
        QTest::keyClicks(pane, "My note ");
        // A character of the 8-bit code page beyond ASCII.
        QTest::sendKeyEvent(QTest::Click, pane, Qt::Key_Adiaeresis, QStringLiteral("\u00E4"), Qt::NoModifier);
        QTest::keyClicks(pane, " ");
        Click(notes, "Button2");
        QCOMPARE(Prompts().messages(), QStringList{"Document saved!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Tivvo's Brelmont Doc's: loopdoc.ini "));
        const QByteArray bytes = FileBytes(QStringLiteral("loopdoc.ini"));
        // The typed character is stored as the single byte E4 and not as the two bytes UTF-8 would
        // use.
        QVERIFY(bytes.startsWith("My note \xE4 From the SCASM documentation"));
        QVERIFY(bytes.endsWith("\r\nto the start value.\r\n"));
        // Eleven pairs and eleven line feeds together mean one CR LF for each of the 11 lines, the
        // last included, and no bare line feed.
        QCOMPARE(bytes.count("\r\n"), 11);
        QCOMPARE(bytes.count('\n'), 11);
    }

    void failedSaveShowsNoSuccessMessage()
    {
        // A directory in the file's place makes opening it for writing fail, whatever the user's
        // permissions are.
        QVERIFY(QDir().mkdir(QStringLiteral("loopdoc.ini")));
        Click(notes, "Button2");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file loopdoc.ini: Is a directory"});
        QVERIFY(Prompts().messages().isEmpty());
    }

    // The side file is read when the window is created (at program start).
    void createdWindowLoadsTheSideFile()
    {
        PutFile(QStringLiteral("loopdoc.ini"), "Own note\r\n\r\nsecond \xE4\r\n");
        auto* fresh = ReplaceWindow<TForm6>();
        // The closing line break ends the third line and does not add an empty fourth one.
        QCOMPARE(PaneLines(fresh->pane()), (QStringList{"Own note", "", QStringLiteral("second \u00E4")}));
        QVERIFY(!fresh->pane()->isUndoAvailable());
        QVERIFY(Prompts().boxes.empty());
    }

    void unreadableSideFileIsReportedAndTheBuiltInNoteKept()
    {
        // Must exist before ReplaceWindow(), since the failed read happens while the new window is
        // created.
        QVERIFY(QDir().mkdir(QStringLiteral("loopdoc.ini")));
        auto* fresh = ReplaceWindow<TForm6>();
        QCOMPARE(Prompts().errors(), QStringList{"Cannot open file loopdoc.ini: Is a directory"});
        QCOMPARE(PaneLines(fresh->pane()), QStrings(LoopNotesBuiltInLines()));
    }

    void closeHidesTheWindow()
    {
        ShowAndRaise(notes);
        Click(notes, "Button3");
        QVERIFY(!notes->isVisible());
    }

    void offeredByBothLoopDialogsOnly()
    {
        for (const char* dialog : {"TForm4", "TDoubleLoop"}) {
            // Hidden for each dialog in turn, so the second cannot pass on what the first has
            // shown.
            notes->hide();
            QWidget* w = OpenFromMenu(dialog);
            Click(w, "NotesButton");
            QVERIFY2(notes->isVisible(), dialog);
            w->hide();
        }
        // The main window has no action under this name, so the check covers the "only" in the
        // case's name.
        QVERIFY(!MainWindow()->findChild<QAction*>(QStringLiteral("ShowTForm6")));
        notes->hide();
    }
};

QTEST_MAIN(LoopNotesDialogTest)
#include "loopnotes_dialog_test.moc"
