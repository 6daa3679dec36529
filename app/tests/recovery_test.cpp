// Recovery of unsaved work. The program runs as a child process (this test program started
// again with --child, running the start-up the real program runs), is given unsaved text
// and killed; a new start in the same working folder then offers the text back.
#include "app/mainwindow.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace brelmont;

namespace {

using RecoverAnswer = Prompter::RecoverAnswer;

QStringList RecoveryFiles()
{
    return QDir(RecoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Name);
}

QByteArray RecoveryBytes()
{
    QByteArray all;
    for (const QString& f : RecoveryFiles())
        all += FileBytes(QDir(RecoveryFolder()).filePath(f));
    return all;
}

// The child: starts as the real program does, types `text` (after opening `file`, if one is
// given), says "ready" once its recovery file holds the text, then waits to be killed, or,
// with "quit", closes its window and gives the text up as a user who clicks Discard.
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
        // The keeper of this program, as a real start makes it (its timer never fires here:
        // the test does not return to the event loop while it checks).
        keeper = new RecoveryKeeper(main, 3000);
        QVERIFY(RecoveryFolder().startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
        QVERIFY(files.isValid());
    }
    void init()
    {
        freshDocument();
        for (const QString& f : RecoveryFiles())
            QFile::remove(QDir(RecoveryFolder()).filePath(f));
    }

    void killedProgramsTextIsRecovered()
    {
        const QString text = QString::fromUtf8("first line \u20AC\nsecond \u6F22 line\n\n");
        QProcess child;
        startChild(child, QStringLiteral("kill"), text);
        kill(child);
        const QString lost = QStringLiteral("typed ") + text;

        offer(RecoverAnswer::Recover);
        QCOMPARE(Prompts().recoverQuestions, 1);
        QCOMPARE(Prompts().boxes.back().text, QStringLiteral("Recover unsaved changes of Untitled.tap?"));
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()),
                 lost + QString::fromStdString(std::string(SourceDocument::kHeader[0]) + "\n \n \n"));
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
        QCOMPARE(Prompts().boxes.back().text, QStringLiteral("Recover unsaved changes of ") + path + QLatin1Char('?'));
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
};

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    // The user's cache folder of this run, which the children inherit: a folder of the test's own.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    RecoveryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
