// Files reaching the editor from outside: named on the command line, dropped on the window,
// chosen from "File > Recent files"; and the user's settings surviving a restart.
#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "app/startoptions.h"
#include "app/usersettings.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace brelmont;

namespace {

// Separators become "-", so one list comparison checks a menu's order, its labels and where its
// groups divide.
QStringList MenuEntries(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// A relative name is resolved against the folder that is current at the time of the call, and the
// file need not exist, so this also gives the expected path of a missing or deleted file. Call it
// while the folder in which the program resolved the name is still current.
QString Absolute(const QString& name)
{
    return QFileInfo(name).absoluteFilePath();
}

// Drops `urls` on `target` as a file manager does: enter, then drop.
bool Drop(QWidget* target, const QList<QUrl>& urls)
{
    // The events hold only a pointer to this object. It may live on the stack because sendEvent()
    // delivers at once and returns when the handlers are done.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(20, 20);
    // The enter is not just for show: Qt remembers the widget that accepted it and hands the drop
    // to that one.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the attempt, as it does with a real drag, so false means that either
    // the enter or the drop was turned down.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and all of them work on the one main
// window. Its document, its recent files and the files put into the working folder carry over from
// one test to the next; only the recorded prompts are reset. A test that needs an unmodified
// document or an empty recent list has to arrange that itself, and a new test must go between the
// first and the last, which depend on their places.
class StartFilesTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

    // The tests rely on the order within this menu: the recent files first, the newest on top,
    // then a separator and "Clear list". The index of a file in recentFiles()->files() is
    // therefore also the index of its action.
    QMenu* recentMenu() const { return Child<QMenu>(main, "RecentFiles1"); }

private slots:
    // Runs once, before the first test, whereas init() runs before each test and again before each
    // data row. Counts of prompts therefore start from zero in every row, while the window keeps
    // its state.
    void initTestCase() { main = StartProgram(); }
    void init() { Prompts().clear(); }

    // First, while the program is as started: a missing file leaves the new document.
    void aMissingFileOnTheCommandLineIsReported()
    {
        StartOptions options;
        QString error;
        QVERIFY(ParseStartOptions({"brelmont", "missing.tap"}, options, error));
        main->openAtStart(options.files);
        // The command line gave a bare name, yet the message has the full path, resolved against
        // the folder the test runs in.
        QCOMPARE(Prompts().errors(),
                 QStringList{"Cannot open file " + Absolute("missing.tap") + ": No such file or directory"});
        QCOMPARE(PaneLines(main->editor()), (QStringList{"; generated with Tivvo's Brelmont Version 1.0 ", " ", " "}));
        // With no file the text begins with a space; once a file is open it begins directly with
        // "Filename:".
        QCOMPARE(main->statusText(), QStringLiteral(" Filename: "));
        QVERIFY(!main->editor()->isModified());
    }

    // Takes the same two steps as the test before, parsing and then openAtStart(), but with a file
    // that exists. It replaces the start document without a question, since that document was left
    // unmodified.
    void aFileOnTheCommandLineOpens()
    {
        PutFile("given.tap", "Area( 5 1 2 3 )\r\nEndA\r\n");
        StartOptions options;
        QString error;
        QVERIFY(ParseStartOptions({"brelmont", "given.tap"}, options, error));
        main->openAtStart(options.files);
        QCOMPARE(Prompts().boxes.size(), 0u);
        // The file ends in CR LF, but the expected lines hold neither the line ends nor an empty
        // third entry.
        QCOMPARE(PaneLines(main->editor()), (QStringList{"Area( 5 1 2 3 )", "EndA"}));
        QCOMPARE(main->statusText(), "Filename: " + Absolute("given.tap"));
    }

    // The exit code tells the two starts apart: 0 when the file was opened, 1 when it could not
    // be.
    void theProgramOpensItsCommandLineFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("readable") << "given.tap" << 0;
        QTest::newRow("missing") << "missing.tap" << 1;
    }
    void theProgramOpensItsCommandLineFile()
    {
        // The real program, started as from a terminal, reports what its start had to say;
        // a file it opens is in the pane when the window first shows.
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        PutFile("given.tap", "Return\r\n");
        QProcess program;
        // The file argument is relative and counts from the folder the process is started in, not
        // from --workdir. With this set to the test's own folder, Absolute(file) below names the
        // same path as the program's message.
        program.setWorkingDirectory(QDir::currentPath());
        // A folder of its own for the program to work in, so that the side files it is seeded with
        // do not land among the test's files.
        QTemporaryDir work;
        program.start(QStringLiteral(BRELMONT_PROGRAM),
                      {QStringLiteral("--check-start"), QStringLiteral("--workdir"), work.path(),
                       QStringLiteral("--seed-from"), QStringLiteral(BRELMONT_SIDEFILES), file});
        // Nobody closes the window here: the test counts on --check-start to let the program end
        // by itself, and gives up after 30 seconds.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), exitCode);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        // Compares two truth values, so the message must be there exactly when the start failed.
        // For "missing" both sides are true; for "readable" both are false, and a message beside
        // exit code 0 would fail.
        QCOMPARE(errors.contains("Cannot open file " + Absolute(file)), exitCode != 0);
        QVERIFY2(!errors.contains(QStringLiteral("the window showed before its file")), qPrintable(errors));
    }

    // Printed and ended before the GUI starts: no display and no platform are needed.
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out"); // what the output holds
        QTest::newRow("help") << QStringList{"--help"} << "--workdir <FOLDER>";
        QTest::newRow("short help") << QStringList{"-h"} << "--check-start";
        QTest::newRow("version") << QStringList{"--version"} << "brelmont 1.0 beta\n";
        QTest::newRow("short version") << QStringList{"-v"} << "brelmont 1.0 beta\n";
        QTest::newRow("beside the GUI's own options")
            << QStringList{"-platform", "xcb", "--version"} << "brelmont 1.0 beta\n";
    }
    // The row with "-platform xcb" is the sharpest: with DISPLAY removed, that platform could not
    // start, so a normal exit shows that the answer came before any GUI was set up.
    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRELMONT_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means nothing if the process crashed.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
        // A version answer must be the whole output. The help text is long, so for those rows it
        // is enough that it holds the expected piece.
        if (out.startsWith(QLatin1String("brelmont ")))
            QCOMPARE(stdOut, out);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
    }

    void aDroppedFileOpens()
    {
        PutFile("dropped.tap", "Return\r\n");
        // Position 5 is just behind the "d" of "typed", so the key press gives "typed!". Typing it
        // makes the document modified, which is what brings up the save question.
        main->editor()->setUtf8Text("typed\n");
        main->editor()->setCursorPosition(0, 5);
        QTest::keyClicks(main->editor(), "!");
        QVERIFY(main->editor()->isModified());
        // Unsaved changes first: cancelled, nothing changes.
        Prompts().saveAnswers = {Prompter::SaveAnswer::Cancel};
        // Drop() returns true although the user cancels: the window accepted the drop, and whether
        // the file then replaces the document is decided by the save question.
        QVERIFY(Drop(main->editor()->viewport(), {QUrl::fromLocalFile(Absolute("dropped.tap"))}));
        QCOMPARE(Prompts().saveQuestions, 1);
        QCOMPARE(PaneLines(main->editor()), QStringList{"typed!"});
        // Discarded: the dropped file is the document.
        Prompts().saveAnswers = {Prompter::SaveAnswer::Discard};
        // The web address comes first in the list, so this also checks that it is passed over and
        // the local file behind it is opened.
        QVERIFY(Drop(main->editor()->viewport(), {QUrl(QStringLiteral("https://example.org/x.tap")),
                                                  QUrl::fromLocalFile(Absolute("dropped.tap"))}));
        QCOMPARE(PaneLines(main->editor()), QStringList{"Return"});
        QCOMPARE(main->statusText(), "Filename: " + Absolute("dropped.tap"));
        // On the window outside the editor, too.
        PutFile("dropped2.tap", "EndA\r\n");
        QVERIFY(Drop(main, {QUrl::fromLocalFile(Absolute("dropped2.tap"))}));
        QCOMPARE(PaneLines(main->editor()), QStringList{"EndA"});
        // Something that is no local file is not taken.
        QVERIFY(!Drop(main, {QUrl(QStringLiteral("https://example.org/x.tap"))}));
        QCOMPARE(Prompts().errors(), QStringList());
    }

    void recentFilesHoldTheLastEight()
    {
        // Earlier tests have left files in the list. "Clear list" is the last action whatever the
        // number of files, and events are processed before the menu is used again.
        recentMenu()->actions().last()->trigger(); // "Clear list"
        QApplication::processEvents();
        for (int i = 1; i <= 9; ++i) {
            const QString name = QStringLiteral("r%1.tap").arg(i);
            PutFile(name, "Return\r\n");
            main->openFile(name);
        }
        // After r1 to r9 the list holds r9 down to r2, r1 having dropped off as the ninth. Opening
        // r5 again moves it to the front without a second entry, which gives 5, 9, 8, 7, 6, 4, 3,
        // 2.
        main->openFile(QStringLiteral("r5.tap"));
        QApplication::processEvents();
        QStringList expected;
        // The number is taken from the size of the list before the entry is added: the first is
        // "&1" with the path of r5.tap, the eighth "&8" with that of r2.tap. The ampersand makes
        // the digit the entry's access key.
        for (int i : {5, 9, 8, 7, 6, 4, 3, 2})
            expected
                << QStringLiteral("&%1 %2").arg(expected.size() + 1).arg(Absolute(QStringLiteral("r%1.tap").arg(i)));
        expected << "-"
                 << "Clear list";
        QCOMPARE(MenuEntries(recentMenu()), expected);

        // Choosing one opens it and puts it first.
        recentMenu()->actions()[2]->trigger();
        QApplication::processEvents();
        QCOMPARE(main->statusText(), "Filename: " + Absolute("r8.tap"));
        QCOMPARE(main->recentFiles()->files().first(), Absolute("r8.tap"));
    }

    void aVanishedRecentFileIsRemovedWithAMessage()
    {
        // A file opened once, so that it is among the recent files, then gone.
        PutFile(QStringLiteral("r9.tap"), "Return\r\n");
        main->openFile(QStringLiteral("r9.tap"));
        // Drops whatever the opening may have recorded, so that the checks below see only what
        // choosing the vanished file brings up.
        Prompts().clear();
        QVERIFY(QFile::remove(QStringLiteral("r9.tap")));
        // The open document is r9.tap itself. Its entry leaves the recent list, but the document
        // stays open under its name.
        const QString before = main->statusText();
        const int index = static_cast<int>(main->recentFiles()->files().indexOf(Absolute("r9.tap")));
        // indexOf() gives -1 for a file that is not listed, which must not be used as an index
        // into the actions.
        QVERIFY(index >= 0);
        recentMenu()->actions()[index]->trigger();
        QApplication::processEvents();
        QCOMPARE(Prompts().messages(),
                 QStringList{Absolute("r9.tap") + " no longer exists; it has been removed from the recent files."});
        QVERIFY(!main->recentFiles()->files().contains(Absolute("r9.tap")));
        QCOMPARE(main->statusText(), before);
        QCOMPARE(Prompts().errors(), QStringList());
    }

    // Open and Save as start in the document's folder, else the last folder used, else the
    // home folder when the program works in its own data folder (a start from the menu).
    void choosersStartWhereTheUsersFilesAre_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("document's folder") << "document";
        QTest::newRow("last folder, after New") << "last";
        QTest::newRow("home, working in the data folder") << "data folder";
        QTest::newRow("working folder otherwise") << "none";
    }
    void choosersStartWhereTheUsersFilesAre()
    {
        QFETCH(QString, situation);
        QTemporaryDir elsewhere;
        const QString sources = QDir::cleanPath(elsewhere.filePath(QStringLiteral("sources")));
        QVERIFY(QDir().mkpath(sources));
        PutFile(sources + QStringLiteral("/a.tap"), "Return\r\n");
        // Keeps a change left by an earlier test from bringing up the save question when the file
        // is opened.
        main->editor()->setModified(false);
        main->openFile(sources + QStringLiteral("/a.tap"));
        QCOMPARE(main->document()->lastFolder(), sources);
        QCOMPARE(UserSettings()->value(QStringLiteral("files/lastFolder")).toString(), sources);

        const QString startFolder = QDir::currentPath();
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // What each row expects: "document" and "last" give the sources folder, the first with the
        // file still open, the second after New, which keeps the last folder. "data folder" gives
        // the home folder. "none" gives an empty preset, which leaves the chooser in the working
        // folder.
        QString expected = sources;
        if (situation != QLatin1String("document")) {
            Prompts().saveAnswers = {Prompter::SaveAnswer::Discard};
            main->FileNewExecute();
            QCOMPARE(main->document()->name(), SourceDocument::kUntitled);
        }
        if (situation == QLatin1String("data folder") || situation == QLatin1String("none")) {
            // Opening a.tap has set the last folder, and it would win over the later choices.
            // Emptying it lets the remaining two rows reach them.
            main->document()->setLastFolder(QString());
            expected = QString();
        }
        if (situation == QLatin1String("data folder")) {
            // As a menu start does: the working folder is $XDG_DATA_HOME/brelmont.
            QVERIFY(QDir().mkpath(elsewhere.filePath(QStringLiteral("data/brelmont"))));
            qputenv("XDG_DATA_HOME", elsewhere.filePath(QStringLiteral("data")).toLocal8Bit());
            QVERIFY(QDir::setCurrent(elsewhere.filePath(QStringLiteral("data/brelmont"))));
            expected = QDir::homePath();
        }
        Prompts().clear();
        main->FileOpenExecute();
        main->FileSaveAsExecute();
        // The folder and the variable are put back before the comparisons, because a failed
        // QCOMPARE leaves the function at once and the later tests would then run in a temporary
        // folder that is gone.
        QDir::setCurrent(startFolder);
        // A null value means that the variable was not set at all, which differs from set but
        // empty, so it is removed again rather than set to nothing.
        if (dataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHome);
        // The Open request is recorded first and the Save as request second; both must start in
        // the same folder.
        QCOMPARE(Prompts().fileRequests.size(), std::size_t(2));
        QCOMPARE(Prompts().fileRequests[0].presetFolder, expected);
        QCOMPARE(Prompts().fileRequests[1].presetFolder, expected);
    }

    // Last: closes the main window.
    void settingsSurviveARestart()
    {
        // The settings live in the user's configuration folder, never the working folder.
        QVERIFY(!UserSettings()->fileName().startsWith(QDir::currentPath()));
        main->resize(800, 700);
        PutFile(QStringLiteral("last.tap"), "Return\r\n");
        main->editor()->setModified(false);
        main->openFile(QStringLiteral("last.tap"));
        const QString lastFolder = QDir::currentPath();
        QCOMPARE(main->document()->lastFolder(), lastFolder);
        const QStringList recent = main->recentFiles()->files();
        // Qt matches a window's shortcuts only while that window is active, so the zoom keys have
        // to wait for it.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main->editor(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(main->editor(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(main->editor()->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 2L);
        // With an unmodified document, close() has no save question to ask and nothing to hold it
        // back.
        main->editor()->setModified(false);
        QVERIFY(main->close());

        // A second main window in the same process stands for the restart. It is built right after
        // close(), so the settings must be stored by then.
        TForm1 restarted;
        QCOMPARE(restarted.recentFiles()->files(), recent);
        // The two extra entries are the separator and "Clear list"; eight files, for example, make
        // ten actions.
        QCOMPARE(MenuEntries(Child<QMenu>(&restarted, "RecentFiles1")).size(), recent.size() + 2);
        QCOMPARE(restarted.size(), QSize(800, 700));
        QCOMPARE(restarted.editor()->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 2L);
        // The last folder used is where the next Open of a new document starts.
        QCOMPARE(restarted.document()->startFolder(), lastFolder);
        // The restart brings back the folder and the recent list but does not reopen last.tap.
        QVERIFY(!restarted.document()->hasFile());
        QTest::keyClick(restarted.editor(), Qt::Key_0, Qt::ControlModifier);
    }
};

// Creates the QApplication that the windows need. The .moc file is included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(StartFilesTest)
#include "startfiles_test.moc"
