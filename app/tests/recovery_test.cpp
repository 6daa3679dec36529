// Recovery of unsaved work. The program runs as a child process (this test program started
// again with --child, running the start-up the real program runs), is given unsaved text
// and killed; a new start in the same working folder then offers the text back.
#include "app/mainwindow.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "base/textfile.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

using namespace brelmont;

namespace {

using RecoverAnswer = Prompter::RecoverAnswer;

QStringList RecoveryFiles()
{
    return QDir(RecoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
}

QStringList Locks(const QString& folder = RecoveryFolder())
{
    return QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The start of a recovery file as the program writes it, for `folder` and document `name`.
QByteArray HeaderFor(const QString& folder, const QString& name = QString())
{
    return "Brelmont recovery file 1\n" + QUrl::toPercentEncoding(folder) + '\n' + QUrl::toPercentEncoding(name) + '\n';
}

// Holds the recovery writes of a test until it opens the gate, counting them.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int entered = 0;

    RecoveryKeeper::Writer writer()
    {
        return [this](const std::string& path, const std::string& bytes) {
            std::unique_lock hold(mutex);
            ++entered;
            changed.notify_all();
            changed.wait(hold, [this] { return open; });
            hold.unlock();
            WriteWholeFileAtomically(path, bytes);
        };
    }
    void waitEntered(int n)
    {
        std::unique_lock hold(mutex);
        changed.wait(hold, [&] { return entered >= n; });
    }
    int enteredCount()
    {
        std::lock_guard hold(mutex);
        return entered;
    }
    void release()
    {
        std::lock_guard hold(mutex);
        open = true;
        changed.notify_all();
    }
    // Opens the gate from another thread a little later, while this one waits on the write.
    std::thread releaseSoon()
    {
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            release();
        });
    }
};

QByteArray RecoveryBytes()
{
    QByteArray all;
    for (const QString& f : RecoveryFiles())
        all += FileBytes(QDir(RecoveryFolder()).filePath(f));
    return all;
}

// The child: starts as the real program does, types `text` (after opening `file`, if one is
// given), says "ready" once its recovery file holds the text, then waits to be killed, or,
// with "quit", closes its window and gives the text up as a user who clicks Discard. With
// "idle" it types nothing and says "ready" at once.
int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString text = QString::fromUtf8(argv[3]);
    const QString file = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    InitApplication(app);
    Prompter::install(&Prompts());
    TForm1* main = CreateApplicationWindows();
    main->show();
    RecoveryKeeper* keeper = StartRecovery(main);
    if (!file.isEmpty())
        main->document()->open(file);
    if (mode == QLatin1String("idle")) {
        // Nothing typed: the program holds its lock but has no recovery file.
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    main->editor()->setFocus();
    main->editor()->setCaretOffset(0);
    QTest::keyClicks(main->editor(), QStringLiteral("typed "));
    // What the test keyboard has no key for arrives as a paste.
    main->editor()->replaceSelectionWith(text);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!FileBytes(keeper->filePath()).contains(text.toUtf8()))
            return;
        poll.stop();
        std::printf("ready\n");
        std::fflush(stdout);
        if (mode == QLatin1String("quit")) {
            Prompts().saveAnswers.push_back(Prompter::SaveAnswer::Discard);
            main->close();
        }
    });
    poll.start(50);
    return app.exec();
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    RecoveryKeeper* keeper = nullptr;
    QTemporaryDir files;

    // Starts the child and waits until its recovery file holds the text.
    void startChild(QProcess& child, const QString& mode, const QString& text, const QString& file = QString())
    {
        QStringList args{QStringLiteral("--child"), mode, text};
        if (!file.isEmpty())
            args << file;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), args);
        QVERIFY(child.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        while (!child.canReadLine() && clock.elapsed() < 20000 && child.state() == QProcess::Running)
            child.waitForReadyRead(200);
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    }
    void kill(QProcess& child)
    {
        child.kill(); // SIGKILL: nothing of the program runs any more
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }
    // A start in the same working folder, answering the recovery question.
    void offer(RecoverAnswer answer)
    {
        Prompts().clear();
        Prompts().recoverAnswers.push_back(answer);
        OfferRecovery(main, *keeper);
    }
    void freshDocument()
    {
        main->editor()->setModified(false);
        main->findChild<QAction*>(QStringLiteral("FileNew"))->trigger();
        main->editor()->setModified(false);
        keeper->writeNow();
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        // The keeper of this program, as a real start makes it, but the test itself calls what
        // its timer would (its tick is an hour away).
        keeper = new RecoveryKeeper(main, 3600 * 1000);
        QCOMPARE(RecoveryFolder(), qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/brelmont/recovery"));
        QVERIFY(files.isValid());
    }
    void init()
    {
        keeper->setWriter(nullptr);
        freshDocument();
        for (const QString& f : RecoveryFiles())
            QFile::remove(QDir(RecoveryFolder()).filePath(f));
        QDir(RecoveryFolder() + QStringLiteral("/set-aside")).removeRecursively();
        QDir(OldRecoveryFolder()).removeRecursively();
    }

    void killedProgramsTextIsRecovered()
    {
        const QString text = QString::fromUtf8("first line \u20AC\nsecond \u6F22 line\n\n");
        // The question says when the file was written, to the second.
        QDateTime started = QDateTime::currentDateTime();
        started.setTime(QTime(started.time().hour(), started.time().minute(), started.time().second()));
        QProcess child;
        startChild(child, QStringLiteral("kill"), text);
        kill(child);
        const QDateTime killed = QDateTime::currentDateTime();
        const QString lost = QStringLiteral("typed ") + text;

        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 1);
        const QString recovered = lost + QString::fromStdString(std::string(SourceDocument::kHeader[0]) + "\n \n \n");
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), recovered);
        // The question names the document, the size of its text and when it was written.
        const QString question = Prompts().boxes.back().text;
        const QString start = QStringLiteral("Recover unsaved changes of Untitled.tap?\n\n") +
                              QLocale::c().formattedDataSize(recovered.toUtf8().size()) + QStringLiteral(", written ");
        QVERIFY2(question.startsWith(start) && question.endsWith(QLatin1Char('.')), qPrintable(question));
        const QDateTime written =
            QDateTime::fromString(question.mid(start.size()).chopped(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(written >= started && written <= killed, qPrintable(question));
        // Recovered text is unsaved work: marked modified, also after an undo.
        QVERIFY(main->editor()->isModified());
        main->editor()->undo();
        QVERIFY(main->editor()->isModified());
        main->editor()->redo();
        QCOMPARE(main->document()->name(), QString());
        // The old file is gone; the text is safe in this program's own file already.
        QCOMPARE(RecoveryFiles(), QStringList{QFileInfo(keeper->filePath()).fileName()});
        QVERIFY(RecoveryBytes().contains(lost.toUtf8()));
        // Nothing left to offer.
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 0);
    }

    void recoveredTextKeepsItsFileNameAndSaveRemovesTheRecovery()
    {
        const QString path = files.filePath(QStringLiteral("scenery.tap"));
        PutFile(path, "Header\r\nBody\r\n");
        QProcess child;
        startChild(child, QStringLiteral("kill"), QStringLiteral("added "), path);
        kill(child);

        offer(RecoverAnswer::Recover);
        QVERIFY(Prompts().boxes.back().text.startsWith(QStringLiteral("Recover unsaved changes of ") + path +
                                                       QStringLiteral("?\n\n")));
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("typed added Header\nBody\n"));
        QCOMPARE(main->document()->name(), path);
        QCOMPARE(main->statusText(), QStringLiteral("Filename: ") + path);
        QVERIFY(main->editor()->isModified());
        // The file itself is untouched until the user saves.
        QCOMPARE(FileBytes(path), QByteArray("Header\r\nBody\r\n"));
        main->findChild<QAction*>(QStringLiteral("FileSave"))->trigger();
        QCOMPARE(FileBytes(path), QByteArray("typed added Header\r\nBody\r\n"));
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    void discardedRecoveryIsRemovedAndChangesNothing()
    {
        QProcess child;
        startChild(child, QStringLiteral("kill"), QStringLiteral("unwanted"));
        kill(child);
        const std::string before = main->editor()->utf8Text();
        offer(RecoverAnswer::Discard);
        QCOMPARE(Prompts().recoverQuestions, 1);
        QCOMPARE(main->editor()->utf8Text(), before);
        QVERIFY(!main->editor()->isModified());
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    void unansweredRecoveryStaysForTheNextStart()
    {
        QProcess child;
        startChild(child, QStringLiteral("kill"), QStringLiteral("later"));
        kill(child);
        offer(RecoverAnswer::Later);
        QCOMPARE(RecoveryFiles().size(), 1);
        offer(RecoverAnswer::Recover);
        QVERIFY(main->editor()->utf8Text().starts_with("typed later"));
    }

    void twoProgramsInOneFolderKeepTheirOwnFiles()
    {
        QProcess one;
        QProcess two;
        startChild(one, QStringLiteral("kill"), QStringLiteral("from one"));
        startChild(two, QStringLiteral("kill"), QStringLiteral("from two"));
        QCOMPARE(RecoveryFiles().size(), 2);
        // A running program's file is its own: nothing is offered while both run.
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 0);
        kill(one);
        kill(two);
        QVERIFY(RecoveryBytes().contains("typed from one"));
        QVERIFY(RecoveryBytes().contains("typed from two"));
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 1);
        // The other text waits for the next start.
        freshDocument();
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 1);
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 0);
    }

    void cleanExitLeavesNoRecoveryFile()
    {
        QProcess child;
        startChild(child, QStringLiteral("quit"), QStringLiteral("given up"));
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    void textIsWrittenBeforeADialogOpens()
    {
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), QStringLiteral("just typed"));
        QVERIFY(!RecoveryBytes().contains("just typed"));
        // The open chooser (cancelled) is risky: the text is written before it shows.
        Prompts().saveAnswers.push_back(Prompter::SaveAnswer::Cancel);
        main->findChild<QAction*>(QStringLiteral("FileOpen"))->trigger();
        QVERIFY(RecoveryBytes().contains("just typed"));
        // A document without unsaved changes needs no recovery.
        main->editor()->setModified(false);
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    void filesOfOtherFoldersAreNotOffered()
    {
        const QString elsewhere = files.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere));
        QProcess child;
        child.setWorkingDirectory(elsewhere);
        startChild(child, QStringLiteral("kill"), QStringLiteral("other folder"));
        kill(child);
        QVERIFY(QDir::setCurrent(here));
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 0);
        QCOMPARE(RecoveryFiles().size(), 1);
    }

    void recoveryFolderIsTheUsersStateFolder_data()
    {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_STATE_HOME") << QByteArray("/srv/state") << QStringLiteral("/srv/state/brelmont/recovery");
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + QStringLiteral("/.local/state/brelmont/recovery");
        // A relative value is not a folder the desktop means: the standard place stands.
        QTest::newRow("relative") << QByteArray("state")
                                  << QDir::homePath() + QStringLiteral("/.local/state/brelmont/recovery");
    }
    void recoveryFolderIsTheUsersStateFolder()
    {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        const QString folder = RecoveryFolder();
        qputenv("XDG_STATE_HOME", saved);
        QCOMPARE(folder, expected);
        QVERIFY(!folder.contains(QLatin1Char('\'')));
    }

    void filesAtTheOldPlaceAreMovedAndOffered_data()
    {
        QTest::addColumn<RecoverAnswer>("answer");
        QTest::addColumn<int>("left");                           // recovery files left in the recovery folder
        QTest::newRow("recover") << RecoverAnswer::Recover << 1; // this program's own
        QTest::newRow("discard") << RecoverAnswer::Discard << 0;
        QTest::newRow("later") << RecoverAnswer::Later << 1;
    }
    void filesAtTheOldPlaceAreMovedAndOffered()
    {
        QFETCH(RecoverAnswer, answer);
        QFETCH(int, left);
        QProcess child;
        startChild(child, QStringLiteral("kill"), QStringLiteral("old place"));
        kill(child);
        // As an earlier version left it: the file and the lock of its killed program in the
        // cache folder named after the window title.
        const QString old = OldRecoveryFolder();
        QVERIFY(old.contains(QStringLiteral("/Tivvo'S Brelmont/")));
        QVERIFY(QDir().mkpath(old));
        const QString name = RecoveryFiles().value(0);
        QVERIFY(QFile::rename(QDir(RecoveryFolder()).filePath(name), QDir(old).filePath(name)));
        QVERIFY(QFile::rename(QDir(RecoveryFolder()).filePath(name + QStringLiteral(".lock")),
                              QDir(old).filePath(name + QStringLiteral(".lock"))));

        offer(answer);
        QCOMPARE(Prompts().recoverQuestions, 1);
        if (answer == RecoverAnswer::Recover)
            QVERIFY(main->editor()->utf8Text().starts_with("typed old place"));
        // Nothing is left at the old place, not even its folder.
        QVERIFY(!QFileInfo::exists(old));
        QVERIFY(!QFileInfo::exists(QFileInfo(old).path()));
        QCOMPARE(RecoveryFiles().size(), left);
        QCOMPARE(Locks(), QStringList{QFileInfo(keeper->filePath()).fileName() + QStringLiteral(".lock")});
        // Offered once from the old place; what is left waits in the recovery folder.
        offer(RecoverAnswer::Later);
        QCOMPARE(Prompts().recoverQuestions, answer == RecoverAnswer::Later ? 1 : 0);
    }

    void anOldFileWhoseNameIsTakenIsStillOffered()
    {
        QProcess child;
        startChild(child, QStringLiteral("kill"), QStringLiteral("new place"));
        kill(child);
        // The same name at the old place, as a reused process id can give.
        const QString name = RecoveryFiles().value(0);
        QVERIFY(QDir().mkpath(OldRecoveryFolder()));
        QByteArray old = FileBytes(QDir(RecoveryFolder()).filePath(name));
        old.replace("new place", "old place");
        PutFile(QDir(OldRecoveryFolder()).filePath(name), old);

        offer(RecoverAnswer::Later);
        QCOMPARE(Prompts().recoverQuestions, 2);
        QCOMPARE(RecoveryFiles().size(), 2);
        QVERIFY(RecoveryBytes().contains("typed new place"));
        QVERIFY(RecoveryBytes().contains("typed old place"));
    }

    void locksOfProgramsThatAreGoneAreRemoved()
    {
        // A program killed with nothing unsaved leaves a lock and no recovery file.
        QProcess gone;
        startChild(gone, QStringLiteral("idle"), QStringLiteral("-"));
        QProcess running;
        startChild(running, QStringLiteral("idle"), QStringLiteral("-"));
        QCOMPARE(Locks().size(), 3);
        kill(gone);
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 0);
        // The running program's lock and this program's stay.
        QCOMPARE(Locks().size(), 2);
        QVERIFY(Locks().contains(QFileInfo(keeper->filePath()).fileName() + QStringLiteral(".lock")));
        kill(running);
        offer(RecoverAnswer::Recover);
        QCOMPARE(Locks(), QStringList{QFileInfo(keeper->filePath()).fileName() + QStringLiteral(".lock")});
    }

    void filesThatAreNoRecoveryFilesAreReportedOnceAndMovedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QString notOurs = QStringLiteral("not a recovery file");
        const QString damaged = QStringLiteral("damaged");
        QTest::newRow("empty") << QByteArray() << notOurs;
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0\n\xff\xfe",
                                              13)
                                << notOurs;
        QTest::newRow("scheme") << QByteArray("(define (square x)\n  (* x x))\n") << notOurs;
        QTest::newRow("one long line") << QByteArray(200000, 'x') << notOurs;
        QTest::newRow("first line only") << QByteArray("Brelmont recovery file 1") << damaged;
        QTest::newRow("folder missing") << QByteArray("Brelmont recovery file 1\n") << damaged;
        QTest::newRow("name missing") << QByteArray("Brelmont recovery file 1\n%2Fsrv\n") << damaged;
        QTest::newRow("relative folder") << QByteArray("Brelmont recovery file 1\nsrv\nx.tap\ntext\n") << damaged;
        QTest::newRow("endless folder line") << "Brelmont recovery file 1\n/" + QByteArray(100000, 'a') << damaged;
    }
    void filesThatAreNoRecoveryFilesAreReportedOnceAndMovedAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QString path = QDir(RecoveryFolder()).filePath(QStringLiteral("0123456789abcdef-99999999.recovery"));
        PutFile(path, bytes);
        // A good file of another folder is nobody's business here: it stays.
        const QString other = QDir(RecoveryFolder()).filePath(QStringLiteral("fedcba9876543210-99999998.recovery"));
        PutFile(other, HeaderFor(QStringLiteral("/srv/elsewhere")) + "text\n");

        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 0);
        QCOMPARE(Prompts().messages().size(), 1);
        const QString aside = RecoveryFolder() + QStringLiteral("/set-aside");
        QCOMPARE(Prompts().messages().front(),
                 QStringLiteral("These files in the recovery folder are not recovery files of this program, or "
                                "are damaged; they were moved to ") +
                     aside + QStringLiteral(":\n0123456789abcdef-99999999.recovery (") + problem + QLatin1Char(')'));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(FileBytes(aside + QStringLiteral("/0123456789abcdef-99999999.recovery")), bytes);
        QVERIFY(QFileInfo::exists(other));
        // Reported once: the next start is quiet.
        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().boxes.size(), 0u);
    }

    void onlyTheHeaderIsReadToAsk()
    {
        // A large recovery file (sparse: no disk used) is asked about by its header; the
        // question gives the size of its text.
        const QString path = QDir(RecoveryFolder()).filePath(QStringLiteral("0123456789abcdef-99999999.recovery"));
        const QByteArray header = HeaderFor(QDir::current().canonicalPath(), QStringLiteral("big.tap"));
        PutFile(path, header);
        constexpr qint64 kText = qint64(512) << 20;
        QVERIFY(QFile::resize(path, header.size() + kText));
        offer(RecoverAnswer::Later);
        QCOMPARE(Prompts().recoverQuestions, 1);
        QVERIFY2(Prompts().boxes.back().text.startsWith(QStringLiteral("Recover unsaved changes of big.tap?\n\n") +
                                                        QLocale::c().formattedDataSize(kText) +
                                                        QStringLiteral(", written ")),
                 qPrintable(Prompts().boxes.back().text));
        QCOMPARE(RecoveryFiles().size(), 1);
    }

    void aFolderThatCannotBeWrittenIsReportedOnceAndMarked()
    {
        auto* mark = main->findChild<QLabel*>(QStringLiteral("RecoveryMark"));
        QVERIFY(mark);
        QVERIFY(!mark->isVisibleTo(main));
        // The recovery folder is taken away and a file put in its place: no write can succeed
        // there, not even as root.
        const QString folder = RecoveryFolder();
        const QString away = folder + QStringLiteral(".away");
        QVERIFY(QDir().rename(folder, away));
        PutFile(folder, "not a folder");
        auto restore = qScopeGuard([&] {
            QFile::remove(folder);
            QDir().rename(away, folder);
        });
        Prompts().clear();
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), QStringLiteral("lost?"));
        keeper->writeNow();
        QVERIFY(keeper->failing());
        QTRY_COMPARE(Prompts().messages().size(), 1);
        QVERIFY2(Prompts().messages().front().startsWith(
                     QStringLiteral("Unsaved changes cannot be kept for recovery:\nCannot create file ") +
                     keeper->filePath() + QStringLiteral(": Not a directory")),
                 qPrintable(Prompts().messages().front()));
        QVERIFY(mark->isVisibleTo(main));
        QCOMPARE(mark->text(), QStringLiteral("Recovery off"));
        // Later attempts fail quietly; the mark stays.
        QTest::keyClicks(main->editor(), QStringLiteral(" still"));
        keeper->writeNow();
        QVERIFY(keeper->writeInBackground());
        QSignalSpy finished(keeper, &RecoveryKeeper::writeFinished);
        QVERIFY(finished.wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(Prompts().messages().size(), 1);
        QVERIFY(mark->isVisibleTo(main));
        // Once the folder is back, the next write holds the text and the mark goes.
        restore.dismiss();
        QFile::remove(folder);
        QVERIFY(QDir().rename(away, folder));
        keeper->writeNow();
        QVERIFY(!keeper->failing());
        QVERIFY(!mark->isVisibleTo(main));
        QVERIFY(RecoveryBytes().contains("lost? still"));
    }

    void aWriteStillRunningMakesTheNextTickSkip()
    {
        Gate gate;
        keeper->setWriter(gate.writer());
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), QStringLiteral("first"));
        QVERIFY(keeper->writeInBackground());
        gate.waitEntered(1);
        // Typed while the write runs: the tick that follows starts nothing.
        QTest::keyClicks(main->editor(), QStringLiteral(" second"));
        QVERIFY(!keeper->writeInBackground());
        QCOMPARE(gate.enteredCount(), 1);
        QSignalSpy finished(keeper, &RecoveryKeeper::writeFinished);
        gate.release();
        QVERIFY(finished.wait(10000));
        // The write holds the text as it was when it was taken.
        QVERIFY(RecoveryBytes().contains("first"));
        QVERIFY(!RecoveryBytes().contains("first second"));
        // The next tick writes what came since.
        QVERIFY(keeper->writeInBackground());
        QVERIFY(finished.wait(10000));
        QCOMPARE(gate.enteredCount(), 2);
        QVERIFY(RecoveryBytes().contains("first second"));
        // Nothing new: nothing written.
        QVERIFY(!keeper->writeInBackground());
    }

    void aLargeTextIsWrittenWholeWhereverItIsTyped()
    {
        // Megabytes of text, typed into in the middle: the file holds the header and every byte.
        std::string text;
        for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
            text += "  Area( 5 N51:28 E000:27 22 ) ; line " + std::to_string(i) + "\n";
        TextPane* pane = main->editor();
        pane->setUtf8Text(text);
        pane->setFocus();
        pane->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(text.size() / 2));
        QTest::keyClicks(pane, QStringLiteral("typed"));
        QSignalSpy finished(keeper, &RecoveryKeeper::writeFinished);
        QVERIFY(keeper->writeInBackground());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.size(), 1);
        const QByteArray bytes = FileBytes(keeper->filePath());
        const QByteArray expected = QByteArray::fromStdString(pane->utf8Text());
        QVERIFY(bytes.startsWith("Brelmont recovery file 1\n"));
        QVERIFY(bytes.endsWith(expected));
        // Typed again at the start: the next write holds that too.
        pane->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
        QTest::keyClicks(pane, QStringLiteral("first "));
        QVERIFY(keeper->writeInBackground());
        QVERIFY(finished.wait(10000));
        QVERIFY(FileBytes(keeper->filePath()).endsWith(QByteArray::fromStdString(pane->utf8Text())));
    }

    void aBoxWaitsForTheRunningWriteAndWritesTheLatestText()
    {
        Gate gate;
        keeper->setWriter(gate.writer());
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), QStringLiteral("before"));
        QVERIFY(keeper->writeInBackground());
        gate.waitEntered(1);
        QTest::keyClicks(main->editor(), QStringLiteral(" the box"));
        std::thread opener = gate.releaseSoon();
        // Open asks about the unsaved changes first (cancelled): when that box shows, the
        // file holds every key.
        Prompts().clear();
        Prompts().saveAnswers.push_back(Prompter::SaveAnswer::Cancel);
        main->findChild<QAction*>(QStringLiteral("FileOpen"))->trigger();
        opener.join();
        QCOMPARE(Prompts().saveQuestions, 1);
        QVERIFY(RecoveryBytes().contains("before the box"));
    }

    void savingWhileAWriteRunsLeavesNoRecoveryFile()
    {
        // A document with a file, so that Save shows no box before it writes.
        const QString path = files.filePath(QStringLiteral("saved.tap"));
        Prompts().fileAnswers.push_back(path);
        main->findChild<QAction*>(QStringLiteral("FileSaveAs"))->trigger();
        QCOMPARE(main->document()->name(), path);

        Gate gate;
        keeper->setWriter(gate.writer());
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), QStringLiteral("to be saved"));
        QVERIFY(keeper->writeInBackground());
        gate.waitEntered(1);
        // The save removes the recovery file after the write that is still running.
        std::thread opener = gate.releaseSoon();
        main->findChild<QAction*>(QStringLiteral("FileSave"))->trigger();
        opener.join();
        QVERIFY(!main->editor()->isModified());
        QVERIFY(FileBytes(path).startsWith("to be saved"));
        QCoreApplication::processEvents();
        QCOMPARE(RecoveryFiles(), QStringList());
    }
};

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    // The user's cache folder of this run, which the children inherit: a folder of the test's own.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.filePath(QStringLiteral("cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(cache.filePath(QStringLiteral("state"))));
    QApplication app(argc, argv);
    RecoveryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
