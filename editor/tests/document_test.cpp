// The source document and its file commands, through the main window's actions.
#include "app/mainwindow.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace brelmont;
using SaveAnswer = Prompter::SaveAnswer;

namespace {

// The lines of a new document, trailing blanks included. In the editor's text each of the three is
// closed by a line end, and that last line end does not show up as a fourth entry here.
const QStringList kHeader = {"; generated with Tivvo's Brelmont Version 1.0 ", " ", " "};

} // namespace

// Drives one main window through its file actions. A case queues answers in Prompts(), triggers an
// action, then checks the recorded requests, the pane, the status text and the bytes on disk. Qt
// Test runs the slots in the order they are declared, and the window, its text, its document name
// and the folder carry over from one to the next. So the order matters: the first two cases need a
// document without a name, and the last one opens a file that the case before it wrote.
class DocumentTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QTemporaryDir files;

    QString name() const { return main->document()->name(); }
    // Types key by key at the present caret, as a user would, which also marks the document
    // modified. A case that cares where the text lands must place the caret first or rely on it
    // being at the start after a load.
    void typeIntoEditor(const QString& text)
    {
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), text);
    }
    QString path(const char* file) const { return files.filePath(QString::fromLatin1(file)); }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        QVERIFY(files.isValid());
    }
    // Qt Test calls this before each data row too, so unused answers and recorded requests of one
    // row cannot reach the next. Only the modified flag is reset, while the text and the name stay
    // as the last case left them.
    void init()
    {
        Prompts().clear();
        // Each case starts from a document without unsaved changes (the first one from a fresh start).
        if (QTest::currentTestFunction() != QLatin1String("startShowsTheHeaderAndNoName"))
            main->editor()->setModified(false);
    }

    // Must run first: the state of a freshly started program.
    void startShowsTheHeaderAndNoName()
    {
        QCOMPARE(PaneLines(main->editor()), kHeader);
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()),
                 QStringLiteral("; generated with Tivvo's Brelmont Version 1.0 \n \n \n"));
        // Without a name the status text begins with a blank; once there is a name it reads
        // "Filename: " with no blank before it.
        QCOMPARE(main->statusText(), QStringLiteral(" Filename: "));
        QCOMPARE(name(), QString());
        QVERIFY(!main->editor()->isModified());
    }

    void saveAtStartAsksForANameAndCancelChangesNothing()
    {
        // No file answer is queued, which acts as a cancelled dialog. The document stays nameless,
        // so the second Save has to ask again instead of writing somewhere.
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().fileRequests.size(), size_t(1));
        const Prompter::FileRequest& r = Prompts().fileRequests[0];
        QCOMPARE(r.title, QStringLiteral("Save as"));
        QCOMPARE(r.filter, QStringLiteral("Scasm Templates|*.tap|Apis|*.api|Text|*.txt|All files|*.*"));
        QCOMPARE(r.defaultSuffix, QStringLiteral("tap"));
        QCOMPARE(r.presetName, QString());
        QCOMPARE(r.presetFolder, QString());
        QCOMPARE(main->statusText(), QStringLiteral(" Filename: "));
        QCOMPARE(name(), QString());
        Trigger(main, "FileSave"); // asks again
        QCOMPARE(Prompts().fileRequests.size(), size_t(2));
    }

    void newOnAModifiedDocumentAsks_data()
    {
        // The answer travels as an int and is cast back in the case, so the enum needs no metatype
        // declaration. The Save answer is covered by the open and close rows further down.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("discard") << int(SaveAnswer::Discard) << true;
        QTest::newRow("cancel") << int(SaveAnswer::Cancel) << false;
    }
    void newOnAModifiedDocumentAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        main->editor()->setUtf8Text("old text\n");
        // The typed character is what makes the document modified. It lands at the start of the
        // text, hence "xold text" when the question is cancelled.
        typeIntoEditor("x");
        // Taken after the typing, so that the comparison below shows only what the cancelled New
        // did.
        QString before = main->statusText();
        Prompts().saveAnswers.push_back(SaveAnswer(answer));
        Trigger(main, "FileNew");
        QCOMPARE(Prompts().saveQuestions, 1);
        if (replaced) {
            QCOMPARE(PaneLines(main->editor()), kHeader);
            // New gives the document a name, unlike the program's start, where it is empty.
            QCOMPARE(name(), QStringLiteral("Untitled.tap"));
            QCOMPARE(main->statusText(), QStringLiteral("Filename: Untitled.tap"));
            QVERIFY(!main->editor()->isModified());
        } else {
            QCOMPARE(PaneLines(main->editor()), QStringList{"xold text"});
            QCOMPARE(main->statusText(), before);
        }
    }

    void saveAfterNewPresetsUntitled()
    {
        Prompts().saveAnswers.push_back(SaveAnswer::Discard);
        Trigger(main, "FileNew");
        // Drops the Discard answer, which goes unused if New had nothing to ask, so that the one
        // request counted below is the one from Save.
        Prompts().clear();
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().fileRequests.size(), size_t(1));
        QCOMPARE(Prompts().fileRequests[0].presetName, QStringLiteral("Untitled.tap"));
        // The name is a bare one without a folder, so there is none to preset.
        QCOMPARE(Prompts().fileRequests[0].presetFolder, QString());
    }

    void saveAsWritesCrLfAndLaterSavesDoNotAsk()
    {
        Prompts().saveAnswers.push_back(SaveAnswer::Discard);
        Trigger(main, "FileNew");
        Prompts().fileAnswers.push_back(path("first.tap"));
        Trigger(main, "FileSaveAs");
        // The pane holds "\n" line ends and the file gets "\r\n" after each line, the last one
        // included.
        QCOMPARE(FileBytes(path("first.tap")),
                 QByteArray("; generated with Tivvo's Brelmont Version 1.0 \r\n \r\n \r\n"));
        QCOMPARE(name(), path("first.tap"));
        QCOMPARE(main->statusText(), QStringLiteral("Filename: ") + path("first.tap"));
        QVERIFY(!main->editor()->isModified());

        // Save as presets the current name and its folder.
        Prompts().clear();
        // With the answers cleared this dialog is cancelled: only what it was offered matters, and
        // the document keeps its name for the Save below.
        Trigger(main, "FileSaveAs");
        QCOMPARE(Prompts().fileRequests[0].presetName, path("first.tap"));
        QCOMPARE(Prompts().fileRequests[0].presetFolder, files.path());

        Prompts().clear();
        main->editor()->setCaretOffset(0);
        typeIntoEditor("Z");
        Trigger(main, "FileSave");
        // The document already has a file, so Save writes straight to it. The caret was put at
        // offset 0 so that the "Z" must be the first byte.
        QVERIFY(Prompts().fileRequests.empty());
        QVERIFY(FileBytes(path("first.tap")).startsWith("Z; generated"));
    }

    void openShowsTheFullPath()
    {
        PutFile(path("in.api"), "RefPoint( rel :x 1 )\r\nReturn\r\n");
        // The relative name below is resolved against the current folder. This setting holds for
        // the whole process and stays in force after the case.
        QDir::setCurrent(files.path());
        Prompts().fileAnswers.push_back(QStringLiteral("in.api")); // relative, as a dialog may give
        Trigger(main, "FileOpen");
        QCOMPARE(Prompts().fileRequests[0].title, QStringLiteral("Open file"));
        QCOMPARE(Prompts().fileRequests[0].defaultSuffix, QStringLiteral(".tap"));
        QCOMPARE(PaneLines(main->editor()), (QStringList{"RefPoint( rel :x 1 )", "Return"}));
        QCOMPARE(main->statusText(), QStringLiteral("Filename: ") + path("in.api"));
        QVERIFY(!main->editor()->isModified());
    }

    // An empty answer stands for a cancelled dialog and expects no error. In the messages %1 is
    // filled with the temporary folder. The answer "." names that folder itself, and its message
    // shows the full path without the dot.
    void openCancelledOrFailedChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("cancelled") << QString() << QString();
        QTest::newRow("missing file") << "missing.tap"
                                      << "Cannot open file %1/missing.tap: No such file or directory";
        QTest::newRow("folder") << "."
                                << "Cannot open file %1: Is a directory";
    }
    void openCancelledOrFailedChangesNothing()
    {
        QFETCH(QString, answer);
        QFETCH(QString, error);
        QDir::setCurrent(files.path());
        // A recognisable text, set before the status and name are noted, so that an open which
        // emptied the pane before failing would show.
        main->editor()->setUtf8Text("keep me\n");
        QString status = main->statusText();
        QString before = name();
        Prompts().fileAnswers.push_back(answer);
        Trigger(main, "FileOpen");
        QCOMPARE(Prompts().errors(), error.isEmpty() ? QStringList() : QStringList{error.arg(files.path())});
        QCOMPARE(PaneLines(main->editor()), QStringList{"keep me"});
        QCOMPARE(main->statusText(), status);
        QCOMPARE(name(), before);
    }

    void everyByteValueRoundTrips()
    {
        // Builds 254 byte values, leaving out the two line end characters, with a line end after
        // each block of 32 values. That makes eight lines, the first holding 30 bytes because both
        // skipped values fall in it. The zero byte and those above 127 are included, so loading
        // must turn each byte into a character that saving can turn back.
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                bytes += char(b);
            if (b % 32 == 31)
                bytes += "\r\n";
        }
        PutFile(path("bytes.tap"), bytes);
        Prompts().fileAnswers.push_back(path("bytes.tap"));
        Trigger(main, "FileOpen");
        // The file ends with a line end, and no ninth, empty line comes of it.
        QCOMPARE(main->editor()->lines().size(), size_t(8));
        Trigger(main, "FileSave");
        QVERIFY(Prompts().errors().isEmpty());
        QCOMPARE(FileBytes(path("bytes.tap")), bytes);
    }

    // One line of megabytes, every byte value but the line ends in it, opened and shown,
    // walked to its end and back, and saved: the file keeps every byte.
    void aLineOfMegabytesRoundTrips()
    {
        QByteArray line;
        for (int i = 0; line.size() < 1536 * 1024; ++i) {
            const auto b = static_cast<unsigned char>(i % 256);
            if (b != '\r' && b != '\n')
                line += static_cast<char>(b);
        }
        const QByteArray bytes = "Area( 5 1 2 3 )\r\n" + line + "\r\nEndA\r\n";
        PutFile(path("long.tap"), bytes);
        // The window must really be on screen, since the repaints below are there to make the pane
        // lay out and draw the long line.
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        Prompts().fileAnswers.push_back(path("long.tap"));
        Trigger(main, "FileOpen");
        TextPane* pane = main->editor();
        pane->viewport()->repaint();
        QCOMPARE(pane->lines().size(), size_t(3));
        pane->setFocus();
        pane->setCursorPosition(1, 0);
        QTest::keyClick(pane, Qt::Key_End);
        pane->viewport()->repaint();
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
                 pane->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 1UL));
        QTest::keyClick(pane, Qt::Key_Home);
        pane->viewport()->repaint();
        // Moving and drawing must not count as an edit.
        QVERIFY(!pane->isModified());
        Trigger(main, "FileSave");
        QVERIFY(Prompts().errors().isEmpty());
        QCOMPARE(FileBytes(path("long.tap")), bytes);
    }

    // "\n", "\r" and "\r\n" each end a line on reading. Saving does not restore them: each line
    // gets "\r\n", even the "d" that had no line end, so such a file changes when it is saved
    // without an edit.
    void otherLineEndsAreReadAsLines()
    {
        PutFile(path("mixed.txt"), "a\nb\rc\r\nd");
        Prompts().fileAnswers.push_back(path("mixed.txt"));
        Trigger(main, "FileOpen");
        QCOMPARE(PaneLines(main->editor()), (QStringList{"a", "b", "c", "d"}));
        Trigger(main, "FileSave");
        QCOMPARE(FileBytes(path("mixed.txt")), QByteArray("a\r\nb\r\nc\r\nd\r\n"));
    }

    // The file is made read-only after it was opened, so only the save fails. Root is not bound by
    // the mode bits, so the case needs an ordinary user.
    void failedSaveKeepsTheOldFileAndTheState()
    {
        PutFile(path("ro.tap"), "old\r\n");
        Prompts().fileAnswers.push_back(path("ro.tap"));
        Trigger(main, "FileOpen");
        ::chmod(QFile::encodeName(path("ro.tap")).constData(), 0444);
        typeIntoEditor("new ");
        QString status = main->statusText();
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file " + path("ro.tap") + ": Permission denied"});
        // A save that emptied the file before it failed would be caught here. The edit must also
        // still count as unsaved, or closing would lose it without a question.
        QCOMPARE(FileBytes(path("ro.tap")), QByteArray("old\r\n"));
        QCOMPARE(main->statusText(), status);
        QVERIFY(main->editor()->isModified());

        // Save as onto it fails the same way and keeps the name.
        Prompts().clear();
        Prompts().fileAnswers.push_back(path("ro.tap"));
        Trigger(main, "FileSaveAs");
        QCOMPARE(Prompts().errors().size(), 1);
        QCOMPARE(name(), path("ro.tap"));
        ::chmod(QFile::encodeName(path("ro.tap")).constData(), 0644);
    }

    void characterThat8BitTextCannotHoldIsNotSaved()
    {
        PutFile(path("u.tap"), "one\r\ntwo\r\n");
        Prompts().fileAnswers.push_back(path("u.tap"));
        Trigger(main, "FileOpen");
        main->editor()->setCursorPosition(1, 3);
        main->editor()->insert(QString::fromUtf8("\u4E2D"));
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().errors().size(), 1);
        QVERIFY2(Prompts().errors()[0].contains("Line 2"), qPrintable(Prompts().errors()[0]));
        // The first line could have been written, yet the file keeps its old bytes: one character
        // that does not fit stops the whole save.
        QCOMPARE(FileBytes(path("u.tap")), QByteArray("one\r\ntwo\r\n"));
    }

    void unsavedChangesOnOpenAndClose_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        // The column goesOn tells whether the open or close is carried out after the question, and
        // saved whether doc.tap receives the edit. Only Save does both; Cancel does neither.
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        QTest::newRow("open, save") << "open" << int(SaveAnswer::Save) << true << true;
        QTest::newRow("open, discard") << "open" << int(SaveAnswer::Discard) << true << false;
        QTest::newRow("open, cancel") << "open" << int(SaveAnswer::Cancel) << false << false;
        QTest::newRow("close, save") << "close" << int(SaveAnswer::Save) << true << true;
        QTest::newRow("close, discard") << "close" << int(SaveAnswer::Discard) << true << false;
        QTest::newRow("close, cancel") << "close" << int(SaveAnswer::Cancel) << false << false;
    }
    void unsavedChangesOnOpenAndClose()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        // The window has to be visible first, or the check of isVisible after the close would
        // prove nothing.
        main->show();
        PutFile(path("doc.tap"), "doc\r\n");
        PutFile(path("other.tap"), "other\r\n");
        Prompts().fileAnswers.push_back(path("doc.tap"));
        Trigger(main, "FileOpen");
        typeIntoEditor("edit ");
        // Forgets the requests of the set-up, so that the single question counted below belongs to
        // the command under test.
        Prompts().clear();
        Prompts().saveAnswers.push_back(SaveAnswer(answer));
        bool closed = false;
        if (command == "open") {
            // Queued in the cancel row as well: if the open went on regardless, the pane would
            // show "other" instead of "edit doc".
            Prompts().fileAnswers.push_back(path("other.tap"));
            Trigger(main, "FileOpen");
        } else {
            // Qt's close() returns false when the window refuses the close event, which is how a
            // cancelled question shows here.
            closed = main->close();
        }
        QCOMPARE(Prompts().saveQuestions, 1);
        QCOMPARE(FileBytes(path("doc.tap")), saved ? QByteArray("edit doc\r\n") : QByteArray("doc\r\n"));
        if (command == "open") {
            QCOMPARE(PaneLines(main->editor()), goesOn ? QStringList{"other"} : QStringList{"edit doc"});
        } else {
            QCOMPARE(closed, goesOn);
            QCOMPARE(main->isVisible(), !goesOn);
        }
        // Brings back the window that the accepted close rows have hidden, as the same one serves
        // the rows and cases that follow.
        main->show();
    }

    void unmodifiedDocumentIsNotAskedFor()
    {
        // The file other.tap was written by the case before this one. Neither the open nor the New
        // after it may ask, since nothing has been typed in between.
        Prompts().fileAnswers.push_back(path("other.tap"));
        Trigger(main, "FileOpen");
        Trigger(main, "FileNew");
        QCOMPARE(Prompts().saveQuestions, 0);
        QCOMPARE(PaneLines(main->editor()), kHeader);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
