// The own template editor, driven through its buttons; the file choosers answer through
// the recording prompter.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "templates/owntemplatedialog.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <memory>

using namespace brelmont;

namespace {

const QString kHeader = QStringLiteral(";Template created with Tivvo's Brelmont V 1.0");
// The open filter has a blank before its first bar and the save filter has none. Both are compared
// exactly, so they cannot share one constant.
const QString kOpenFilter =
    QStringLiteral("Brelmont Templates |*.tap|Brelmont Variablelist|*.ini|Apis|*.api|All files|*.*");
const QString kSaveFilter =
    QStringLiteral("Brelmont Templates|*.tap|Brelmont Variablelist|*.ini|Apis|*.api|All files|*.*");

TextPane* PaneOf(QWidget* w)
{
    return Child<TextPane>(w, "RichEdit1");
}

QString Status(QWidget* w)
{
    return Child<QLabel>(w, "Panel0")->text();
}

// The choosers answer with absolute paths, while the test files are put and read by bare name in
// the current directory; this joins the two.
QString Path(const QString& name)
{
    return QDir::current().absoluteFilePath(name);
}

} // namespace

// Each case queues the chooser's answer before the click, because the click runs the whole load or
// save before it returns. A chooser that finds no answer queued counts as cancelled. Afterwards
// the case reads the pane, the status, the recorded requests and the files on disk.
class OwnTemplateDialogTest : public QObject {
    Q_OBJECT

    TCreateOwnTemplateForm* editor = nullptr;

private slots:
    void initTestCase() { StartProgram(); }

    // Every case works on a window of its own, made as start-up makes it.
    void init()
    {
        editor = FreshWindow<TCreateOwnTemplateForm>();
        editor->show();
    }

    void opensFromTheMenuWithItsStartingContent()
    {
        // Works on the window that the menu opens, not on the one from init(), so the menu entry
        // is covered as well.
        QWidget* w = OpenFromMenu("TCreateOwnTemplateForm", QStringLiteral("3. Create own template"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Create Template"));
        QCOMPARE(PaneLines(PaneOf(w)), (QStringList{kHeader, ""}));
        // The leading blank belongs to the starting text only. It goes once a name is set, so
        // later cases can tell from it that no name was ever set.
        QCOMPARE(Status(w), QStringLiteral(" Filename: "));
        QCOMPARE(Child<QLabel>(w, "Label1")->text(),
                 QStringLiteral("Note: Use the following extensions for the files:"));
        QCOMPARE(Child<QLabel>(w, "Label2")->text(), QStringLiteral("Object templates = *.set"));
        QCOMPARE(Child<QLabel>(w, "Label3")->text(), QStringLiteral("Variblelists = *.ini"));
        QStringList captions;
        // Listed in the order of the captions expected below; the blanks at the end of "Load ",
        // "Save " and "Clear " are part of them.
        for (const char* b : {"Button6", "Button4", "Button2", "Button5", "Button1", "Button3"})
            captions << Child<QAbstractButton>(w, b)->text();
        QCOMPARE(captions, (QStringList{"New", "Load ", "Save ", "Clear ", "Write to source", "Close"}));
        Click(w, "Button3");
        QVERIFY(!w->isVisible());
    }

    void newGivesTheHeaderAndUntitled()
    {
        Click(editor, "Button6");
        QCOMPARE(PaneLines(PaneOf(editor)), QStringList{kHeader});
        QCOMPARE(editor->currentFileName(), QStringLiteral("Untitled.set"));
        QCOMPARE(Status(editor), QStringLiteral("Filename: Untitled.set"));
    }

    // Cancelled before any file was chosen: the name becomes empty; the pane stays.
    void loadCancelledBeforeAnyChoice()
    {
        Click(editor, "Button6");
        Click(editor, "Button4");
        // With no answer queued this was a cancel. The name then falls back to the file chosen
        // last, and as there is none yet, "Untitled.set" gives way to an empty name.
        QCOMPARE(Prompts().fileRequests.size(), std::size_t(1));
        QCOMPARE(Prompts().fileKinds[0], RecordingPrompter::FileKind::Open);
        QCOMPARE(Prompts().fileRequests[0].filter, kOpenFilter);
        QCOMPARE(Status(editor), QStringLiteral("Filename: "));
        QCOMPARE(editor->currentFileName(), QString());
        QCOMPARE(PaneLines(PaneOf(editor)), QStringList{kHeader});
    }

    // A variable list loaded and saved again comes back byte for byte; the save chooser
    // offers the current name and its folder and asks no overwrite question.
    void loadedListIsSavedBackUnchanged()
    {
        // Holds what a round trip could lose: a blank at a line's end, an empty line, and the byte
        // E4, which the pane must show as U+00E4 and the save must turn back into one byte.
        const QByteArray bytes = "0\r\n30A \r\n\r\n$door\xE4\r\n";
        PutFile(QStringLiteral("vars.ini"), bytes);
        Prompts().fileAnswers.push_back(Path("vars.ini"));
        Click(editor, "Button4");
        QCOMPARE(PaneLines(PaneOf(editor)), (QStringList{"0", "30A ", "", QStringLiteral("$door\u00E4")}));
        QCOMPARE(Status(editor), "Filename: " + Path("vars.ini"));

        Prompts().fileAnswers.push_back(Path("vars.ini"));
        Click(editor, "Button2");
        QCOMPARE(Prompts().fileKinds.back(), RecordingPrompter::FileKind::Save);
        const Prompter::FileRequest& save = Prompts().fileRequests.back();
        QCOMPARE(save.filter, kSaveFilter);
        QCOMPARE(save.presetName, Path("vars.ini"));
        QCOMPARE(save.presetFolder, QDir::currentPath());
        QVERIFY(!save.confirmOverwrite);
        QCOMPARE(FileBytes(QStringLiteral("vars.ini")), bytes);
        QVERIFY(Prompts().boxes.empty());

        // A later cancelled load falls back to the file chosen last.
        Click(editor, "Button6");
        Click(editor, "Button4");
        // New made "Untitled.set" current, yet the open chooser is preset with vars.ini: loading
        // starts from the remembered file, saving from the current name.
        QCOMPARE(Prompts().fileRequests.back().presetName, Path("vars.ini"));
        QCOMPARE(Status(editor), "Filename: " + Path("vars.ini"));
    }

    // All three inputs hold the same four lines, "a", "b ", "" and "c", and must give the same
    // bytes. The last one therefore gains a line end on saving.
    void otherLineEndsAreSavedWithCrLf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray("a\nb \n\nc\n");
        QTest::newRow("CR") << QByteArray("a\rb \r\rc\r");
        QTest::newRow("no final line end") << QByteArray("a\nb \n\nc");
    }
    void otherLineEndsAreSavedWithCrLf()
    {
        QFETCH(QByteArray, bytes);
        PutFile(QStringLiteral("t.set"), bytes);
        Prompts().fileAnswers.push_back(Path("t.set"));
        Click(editor, "Button4");
        // The load has used up the first answer, so this one goes to the save.
        Prompts().fileAnswers.push_back(Path("out.set"));
        Click(editor, "Button2");
        QCOMPARE(FileBytes(QStringLiteral("out.set")), QByteArray("a\r\nb \r\n\r\nc\r\n"));
        QCOMPARE(editor->currentFileName(), Path("out.set"));
    }

    // After New the chooser offers "Untitled.set"; the name saved under becomes current, and
    // an existing file is replaced without a question.
    void saveAfterNewOffersUntitled()
    {
        // The file must exist beforehand, or the save would only show that a new file can be
        // created.
        PutFile(QStringLiteral("mine.set"), "old\r\n");
        Click(editor, "Button6");
        Prompts().fileAnswers.push_back(Path("mine.set"));
        Click(editor, "Button2");
        QCOMPARE(Prompts().fileRequests.back().presetName, QStringLiteral("Untitled.set"));
        // "Untitled.set" has no folder part, so the chooser is given no folder.
        QCOMPARE(Prompts().fileRequests.back().presetFolder, QString());
        QCOMPARE(FileBytes(QStringLiteral("mine.set")), (kHeader + "\r\n").toLatin1());
        QCOMPARE(Status(editor), "Filename: " + Path("mine.set"));
    }

    void saveCancelledChangesNothing()
    {
        Click(editor, "Button6");
        Click(editor, "Button2");
        QCOMPARE(Prompts().fileRequests.size(), std::size_t(1));
        QCOMPARE(Status(editor), QStringLiteral("Filename: Untitled.set"));
        QVERIFY(!QFile::exists(QStringLiteral("Untitled.set")));
    }

    // Read and write failures are reported; pane, name and the old file stay as they were.
    void failuresKeepPaneNameAndFile()
    {
        Click(editor, "Button6");
        // A folder can be chosen by name but not read as a file, which gives a read error.
        QVERIFY(QDir().mkpath(QStringLiteral("folder.set")));
        Prompts().fileAnswers.push_back(Path("folder.set"));
        Click(editor, "Button4");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot open file " + Path("folder.set") + ": Is a directory"});
        QCOMPARE(PaneLines(PaneOf(editor)), QStringList{kHeader});
        QCOMPARE(Status(editor), QStringLiteral("Filename: Untitled.set"));

        // Drops the read error, so that errors() below holds the write error alone.
        Prompts().clear();
        PutFile(QStringLiteral("ro.set"), "old\r\n");
        // Relies on the permission bits being enforced: run as root, the write would succeed and
        // the case would fail.
        QVERIFY(QFile::setPermissions(QStringLiteral("ro.set"), QFileDevice::ReadOwner));
        Prompts().fileAnswers.push_back(Path("ro.set"));
        Click(editor, "Button2");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file " + Path("ro.set") + ": Permission denied"});
        QCOMPARE(FileBytes(QStringLiteral("ro.set")), QByteArray("old\r\n"));
        QCOMPARE(editor->currentFileName(), QStringLiteral("Untitled.set"));
        QFile::setPermissions(QStringLiteral("ro.set"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A character that 8-bit text cannot hold stops the save; nothing is written.
    void unencodableTextIsRefused()
    {
        PaneOf(editor)->setUtf8Text("ok\n\xE4\xB8\xAD\n");
        Prompts().fileAnswers.push_back(Path("wide.set"));
        Click(editor, "Button2");
        QCOMPARE(Prompts().errors().size(), 1);
        QVERIFY2(Prompts().errors()[0].contains("2"), qPrintable(Prompts().errors()[0]));
        QVERIFY(!QFile::exists(QStringLiteral("wide.set")));
        QCOMPARE(Status(editor), QStringLiteral(" Filename: "));
    }

    void clearEmptiesThePaneAndKeepsTheName()
    {
        Click(editor, "Button6");
        Click(editor, "Button5");
        // An emptied pane counts as no lines at all, not as one empty line.
        QCOMPARE(PaneLines(PaneOf(editor)), QStringList());
        QCOMPARE(Status(editor), QStringLiteral("Filename: Untitled.set"));
    }

    // The real save chooser: an existing file is replaced without a question when the
    // request says so, and with one otherwise.
    void realSaveChooserAsksAboutOverwritingOnlyWhenTold_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("no question") << false;
        QTest::newRow("question") << true;
    }
    void realSaveChooserAsksAboutOverwritingOnlyWhenTold()
    {
        QFETCH(bool, confirm);
        PutFile(QStringLiteral("exists.set"), "old\r\n");
        // Takes the recording prompter out, so saveFileName opens a real modal dialog and returns
        // only when the timer below has driven it to its end.
        Prompter::install(nullptr);
        int questions = 0;
        // Set while an accept is queued or running, so later ticks do not queue another. It is
        // reset afterwards, so a chooser that is still open gets another try.
        bool accepting = false;
        QTimer driver;
        // Each answer is given after the handler returns: a question that the accept opens
        // runs its own event loop, in which this timer must fire again.
        connect(&driver, &QTimer::timeout, this, [&] {
            // While a question is open it is the active modal widget, in front of the chooser, so
            // it is answered first.
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++questions;
                // The click is due at once, well before the next 20 ms tick, so one box is counted
                // once. With box as context the call is dropped if the box is gone.
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Yes)->click(); });
            } else if (auto* chooser = qobject_cast<QFileDialog*>(modal); chooser && !accepting) {
                accepting = true;
                QTimer::singleShot(0, chooser, [&accepting, chooser] {
                    if (auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        name->setText(QStringLiteral("exists.set"));
                    // accept() is protected in QFileDialog but public in QDialog. The call is
                    // virtual, so the file dialog's own version still runs, with its overwrite
                    // check.
                    static_cast<QDialog*>(chooser)->accept();
                    accepting = false;
                });
            }
        });
        driver.start(20);
        Prompter::FileRequest request;
        request.filter = kSaveFilter;
        request.presetFolder = QDir::currentPath();
        request.confirmOverwrite = confirm;
        const QString chosen = Prompter::current().saveFileName(editor, request);
        driver.stop();
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // later cases would meet real choosers.
        Prompter::install(&Prompts());
        QCOMPARE(chosen, Path("exists.set"));
        QCOMPARE(questions, confirm ? 1 : 0);
    }

    void writeToSourceInsertsTheWholePaneAndStaysOpen()
    {
        MainPane()->setUtf8Text("A\nB\n");
        // "A\n" is two characters long, so offset 2 puts the caret right before "B".
        MainPane()->setCaretOffset(2);
        // Selects three characters of the header, to show that a selection does not limit what is
        // written.
        PaneOf(editor)->setSelection(0, 1, 0, 4);
        Click(editor, "Button1");
        // The starting pane text is the header and two line ends. It lands between "A\n" and
        // "B\n", and the clipboard receives the same text.
        QCOMPARE(MainPane()->utf8Text(), "A\n" + U(kHeader) + "\n\nB\n");
        QCOMPARE(QApplication::clipboard()->text(), kHeader + "\n\n");
        QVERIFY(editor->isVisible());
    }
};

QTEST_MAIN(OwnTemplateDialogTest)
#include "owntemplate_dialog_test.moc"
