// Measures the editor's heavy paths on a large source, through the real document and pane
// code, beside iconv on the same file in the same run. Run by hand:
//   build/bench/brelmont_bench [size in MB, default 20]
#include "app/checkcommand.h"
#include "app/mainwindow.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "benchkit.h"
#include "benchsource.h"
#include "editor/scasmlexer.h"
#include "editor/sourcecheck.h"
#include "editor/sourcedocument.h"
#include "editor/sourceediting.h"
#include "editor/textpane.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace brelmont;

using brelmont::bench::MakeSource;
using brelmont::bench::Median;
using brelmont::bench::Row;
using brelmont::bench::Seconds;

namespace {

// The highest resident size of the process so far.
long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

int main(int argc, char** argv)
{
    // Run by the benchmark itself: a process that reads and decodes a file as the program's
    // open does, the reference for the check command run as a process.
    if (argc == 3 && std::strcmp(argv[1], "--read-and-decode") == 0) {
        const std::string text = ReadTextFile(argv[2]);
        return text.empty() ? 1 : 0;
    }
    QElapsedTimer startup;
    startup.start();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery files of the run go to a folder of its own.
    QTemporaryDir cache(QDir::tempPath() + QStringLiteral("/brelmont-bench-cache-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    // Boxes would wait for a click nobody gives: print them instead.
    ConsolePrompter prompter;
    Prompter::install(&prompter);
    InitApplication(app);
    TForm1* main = CreateApplicationWindows();
    main->show();
    QApplication::processEvents();
    double startupSeconds = Seconds(startup);
    const long emptyResident = ResidentBytes();

    double megabytes = argc > 1 ? std::atof(argv[1]) : 20.0;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelmont-bench-XXXXXX"));
    std::string path = dir.filePath(QStringLiteral("big.tap")).toStdString();
    std::string savePath = dir.filePath(QStringLiteral("saved.tap")).toStdString();
    {
        std::string source = MakeSource(static_cast<std::size_t>(megabytes * 1024 * 1024));
        std::ofstream(path, std::ios::binary) << source;
    }
    long fileSize = static_cast<long>(std::ifstream(path, std::ios::binary | std::ios::ate).tellg());
    const double fileMegabytes = fileSize / 1048576.0;
    TextPane* pane = main->editor();

    // Memory, as the user's first open of the file finds it: the open shown, then every line
    // styled by the idle passes, then File > New.
    auto paint = [pane] {
        QApplication::processEvents();
        pane->viewport()->repaint();
    };
    auto idleUntilStyled = [pane] {
        while (!pane->scasmLexer()->idleWorkDone())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    main->document()->open(QString::fromStdString(path));
    paint();
    const long openResident = ResidentBytes();
    const long openPeak = PeakResidentBytes();
    idleUntilStyled();
    const long styledResident = ResidentBytes();
    main->document()->FileNewExecute();
    paint();
    const long newResident = ResidentBytes();
    // Settled: the program idles a few seconds after File > New.
    {
        QEventLoop loop;
        QTimer::singleShot(2500, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const long settledResident = ResidentBytes();

    const int runs = 3;
    std::vector<double> iconvTimes, openTimes, saveTimes;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        QProcess iconv;
        iconv.setStandardOutputFile(QProcess::nullDevice());
        iconv.start(QStringLiteral("iconv"),
                    {QStringLiteral("-f"), QStringLiteral("WINDOWS-1252"), QStringLiteral("-t"),
                     QStringLiteral("UTF-8"), QString::fromStdString(path)});
        if (!iconv.waitForFinished(60000) || iconv.exitCode() != 0) {
            std::fprintf(stderr, "iconv failed\n");
            return 1;
        }
        iconvTimes.push_back(Seconds(t));

        main->editor()->setUtf8Text({});
        t.restart();
        main->document()->open(QString::fromStdString(path));
        QApplication::processEvents();
        openTimes.push_back(Seconds(t));

        t.restart();
        main->document()->writeTo(QString::fromStdString(savePath));
        saveTimes.push_back(Seconds(t));
    }
    double iconvTime = Median(iconvTimes);
    std::printf("source: %.1f MB, %zu lines (median of %d runs)\n", fileSize / 1048576.0,
                main->editor()->lines().size(), runs);
    std::printf("%-34s %10.3f s\n", "iconv -f WINDOWS-1252 -t UTF-8", iconvTime);
    Row("open (read, decode, into the pane)", Median(openTimes), "s", 3 * iconvTime, "<= 3 x iconv");
    Row("save", Median(saveTimes), "s", 3 * iconvTime, "<= 3 x iconv");
    std::printf("%-34s %10.3f MB\n", "memory at the empty start", emptyResident / 1048576.0);
    Row("memory added by the open, shown", (openResident - emptyResident) / 1048576.0, "MB", 2.0 * fileMegabytes,
        "<= 2.0 x file size");
    std::printf("%-34s %10.3f MB\n", "  at its peak, during the open", (openPeak - emptyResident) / 1048576.0);
    std::printf("%-34s %10.3f MB\n", "  the same, every line styled", (styledResident - emptyResident) / 1048576.0);
    std::printf("%-34s %10.3f MB\n", "memory right after File > New", (newResident - emptyResident) / 1048576.0);
    Row("memory after File > New, settled", (settledResident - emptyResident) / 1048576.0, "MB", 5,
        "<= 5 MB above the empty start");
    Row("start-up to the main window shown", startupSeconds * 1000, "ms", 250, "<= 250 ms (offscreen)");

    // SCASM highlighting and folding: the open with them off and on, alternately in one run.
    // Each open ends with the first screen painted, which is what the lexer styles.
    auto openShown = [&](bool highlighting) {
        pane->setUtf8Text({});
        pane->setHighlighting(highlighting);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        main->document()->open(QString::fromStdString(path));
        QApplication::processEvents();
        pane->viewport()->repaint();
        return Seconds(t);
    };
    std::vector<double> plainOpens, litOpens;
    for (int r = 0; r < 5; ++r) {
        plainOpens.push_back(openShown(false));
        litOpens.push_back(openShown(true));
    }
    const double plainOpen = Median(plainOpens);
    std::printf("%-34s %10.3f s\n", "open, highlighting and folding off", plainOpen);
    Row("open, highlighting and folding on", Median(litOpens), "s", 1.2 * plainOpen, "<= 1.2 x the open without");

    // The check command called inside this process, beside reading the file as the program
    // does (read and decode); the problem lines go to /dev/null. Here both find their memory
    // already mapped by the runs before; the rows after time the command as a designer runs it,
    // in a process of its own.
    {
        std::vector<double> reads, checks;
        std::FILE* sink = std::fopen("/dev/null", "w");
        std::string arg0 = "brelmont", arg1 = "--check", arg2 = path;
        char* args[] = {arg0.data(), arg1.data(), arg2.data()};
        for (int r = 0; r < 3; ++r) {
            QElapsedTimer t;
            t.start();
            const std::string text = ReadTextFile(path);
            reads.push_back(Seconds(t));
            t.restart();
            RunCheckCommand(3, args, sink, sink);
            checks.push_back(Seconds(t));
        }
        std::fclose(sink);
        const double read = Median(reads);
        std::printf("%-34s %10.3f s\n", "read and decode, in this process", read);
        Row("--check, in this process", Median(checks), "s", std::min(1.0, 2 * read), "< 1 s and <= 2 x reading it");
    }

    // The check command as a designer runs it: "brelmont --check FILE" as a process of its own,
    // against a process that reads and decodes the file. Each is timed less its time for a
    // file of one line, so that what is compared is the work on the file, not the start.
    {
        const QString program = QStringLiteral(BRELMONT_PROGRAM);
        const QString self = QCoreApplication::applicationFilePath();
        const QString tiny = dir.filePath(QStringLiteral("tiny.tap"));
        {
            std::ofstream(tiny.toStdString(), std::ios::binary) << "Header( 1 2 3 4 )\r\n";
        }
        auto run = [](const QString& exe, const QStringList& args) {
            QElapsedTimer t;
            t.start();
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
            p.start(exe, args);
            if (!p.waitForFinished(60000)) {
                std::fprintf(stderr, "%s did not finish\n", qPrintable(exe));
                std::exit(1);
            }
            return Seconds(t);
        };
        const QString big = QString::fromStdString(path);
        const QString check = QStringLiteral("--check"), decode = QStringLiteral("--read-and-decode");
        std::vector<double> checkBig, checkTiny, readBig, readTiny;
        for (int r = 0; r < 7; ++r) {
            checkTiny.push_back(run(program, {check, tiny}));
            checkBig.push_back(run(program, {check, big}));
            readTiny.push_back(run(self, {decode, tiny}));
            readBig.push_back(run(self, {decode, big}));
        }
        const double checkWork = Median(checkBig) - Median(checkTiny);
        const double readWork = Median(readBig) - Median(readTiny);
        std::printf("%-34s %10.3f s  (%.3f s in all, %.3f s for one line)\n", "read and decode, as a process", readWork,
                    Median(readBig), Median(readTiny));
        Row("brelmont --check FILE", checkWork, "s", std::min(1.0, 2 * readWork), "< 1 s and <= 2 x reading it");
        std::printf("%-34s %10.3f s  in all, %.3f s for one line\n", "", Median(checkBig), Median(checkTiny));
    }

    // The check after an open runs in slices between events: the longest time it keeps the
    // editor from an event is what a user feels, the whole check's time what they wait for
    // the marks.
    {
        SourceCheck* check = main->sourceCheck();
        while (!check->checking() && check->busy()) {
            QApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(1);
        }
        // The check waits while the lexer works on the opened text when idle: turns of the
        // event loop with the lexer's slices are the lexer's, and are shown apart.
        QElapsedTimer whole;
        whole.start();
        double longest = 0, longestLexing = 0;
        while (check->checking()) {
            const bool lexing = !pane->scasmLexer()->idleWorkDone();
            QElapsedTimer e;
            e.start();
            QApplication::processEvents(QEventLoop::AllEvents);
            (lexing ? longestLexing : longest) = std::max(lexing ? longestLexing : longest, Seconds(e) * 1000);
        }
        std::printf("%-34s %10.3f s  (%d errors, %d warnings)\n", "check of the opened file, in slices", Seconds(whole),
                    check->errorCount(), check->warningCount());
        Row("  its longest slice", longest, "ms", 16, "< 16 ms");
        std::printf("%-34s %10.3f ms\n", "  longest turn of the lexer meanwhile", longestLexing);
    }

    // Right after an open, before the idle passes: the first key typed at the caret, Ctrl+End,
    // and the first key typed there, each until painted.
    auto key = [pane](Qt::Key k, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
        QApplication::sendEvent(pane, &press);
        QApplication::sendEvent(pane, &release);
        pane->viewport()->repaint();
    };
    // The program idles for `ms` milliseconds, as while the user looks at what was opened.
    auto idleFor = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    QElapsedTimer t;
    std::vector<double> firstKeys, jumps, jumpsAtOnce, firstKeysAtEnd;
    for (int r = 0; r < 5; ++r) {
        pane->setUtf8Text({});
        main->document()->open(QString::fromStdString(path));
        paint();
        t.start();
        key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        firstKeys.push_back(Seconds(t) * 1000);
        // Ctrl+End at once after the open, before the idle passes have begun (the worst case).
        t.restart();
        key(Qt::Key_End, Qt::ControlModifier, QString());
        jumpsAtOnce.push_back(Seconds(t) * 1000);
        t.restart();
        key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        firstKeysAtEnd.push_back(Seconds(t) * 1000);
        // Ctrl+End half a second after the open, the user's first reaction.
        pane->setUtf8Text({});
        main->document()->open(QString::fromStdString(path));
        paint();
        idleFor(500);
        t.restart();
        key(Qt::Key_End, Qt::ControlModifier, QString());
        jumps.push_back(Seconds(t) * 1000);
        pane->setModified(false);
    }
    auto worst = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    Row("first key after open, painted", Median(firstKeys), "ms", 16, "< 16 ms");
    std::printf("%-34s %10.3f ms\n", "  the worst of 5", worst(firstKeys));
    Row("Ctrl+End 0.5 s after open, painted", Median(jumps), "ms", 50, "< 50 ms");
    std::printf("%-34s %10.3f ms\n", "  the worst of 5", worst(jumps));
    std::printf("%-34s %10.3f ms\n", "  Ctrl+End at once after the open", Median(jumpsAtOnce));
    Row("first key at the end, painted", Median(firstKeysAtEnd), "ms", 16, "< 16 ms");
    std::printf("%-34s %10.3f ms\n", "  the worst of 5", worst(firstKeysAtEnd));
    // A key typed there: styled (one line) and painted, with highlighting and folding on and
    // off. QScintilla's accessibility bridge counts the characters from the start of the
    // document for every edit and caret move (SCI_COUNTCHARACTERS); the pane spares it that
    // while no assistive technology listens. The count is measured on its own below: what a
    // key costs with a screen reader running.
    auto typeKeys = [&](bool highlighting) {
        pane->setHighlighting(highlighting);
        pane->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        QApplication::processEvents();
        pane->viewport()->repaint();
        std::vector<double> keys;
        for (int k = 0; k < 21; ++k) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            t.restart();
            QApplication::sendEvent(pane, &press);
            QApplication::sendEvent(pane, &release);
            pane->viewport()->repaint();
            keys.push_back(Seconds(t) * 1000);
        }
        return Median(keys);
    };
    const double litKey = typeKeys(true);
    const double plainKey = typeKeys(false);
    pane->setHighlighting(true);
    Row("key at the end, styled and painted", litKey, "ms", 16, "< 16 ms");
    std::printf("%-34s %10.3f ms\n", "  the same, highlighting off", plainKey);
    t.restart();
    const long characters = pane->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL,
                                                pane->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    std::printf("%-34s %10.3f ms  (%ld characters)\n", "  one count of the characters", Seconds(t) * 1000, characters);
    // What the lexer itself does for a key: restyle the line typed on.
    const long lastLine = pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1;
    const long lastStart =
        pane->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine));
    t.restart();
    for (int k = 0; k < 100; ++k)
        pane->scasmLexer()->styleText(static_cast<int>(lastStart),
                                      static_cast<int>(pane->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
    Row("  restyling the line typed on", Seconds(t) * 1000 / 100, "ms", 1, "< 1 ms");
    // The pass over the line states of the whole file that a jump leaves to the idle slices
    // (and that completion at the end waits for when it comes first), at once after an open.
    {
        std::vector<double> passes;
        for (int r = 0; r < 3; ++r) {
            pane->setUtf8Text({});
            main->document()->open(QString::fromStdString(path));
            t.restart();
            pane->scasmLexer()->ensureLineStates(pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 1);
            passes.push_back(Seconds(t) * 1000);
        }
        std::printf("%-34s %10.3f ms\n", "  line states of the file, no styles", Median(passes));
    }

    // 60 keys at the end of the source, one every 150 ms, while the recovery keeps the
    // unsaved document (every 3 s) and the check of the opened text runs. A key is timed from
    // when it is due until it is painted: a recovery write or a slice of the check that holds
    // the program up delays it. The wait for a key's time is a precise timer: a coarse one
    // may come up to 5 % late, which would count as the program's delay.
    auto sixtyKeys = [&] {
        pane->setUtf8Text({});
        main->document()->open(QString::fromStdString(path));
        paint();
        key(Qt::Key_End, Qt::ControlModifier, QString());
        auto* keeper = new RecoveryKeeper(main);
        QElapsedTimer clock;
        clock.start();
        std::vector<double> keys;
        for (int k = 0; k < 60; ++k) {
            const qint64 due = (k + 1) * 150;
            while (clock.elapsed() < due) {
                QEventLoop loop;
                QTimer::singleShot(static_cast<int>(due - clock.elapsed()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
                loop.exec();
            }
            key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            keys.push_back(static_cast<double>(clock.nsecsElapsed() - due * 1000000) / 1e6);
        }
        delete keeper;
        pane->setModified(false);
        return keys;
    };
    {
        const std::vector<double> keys = sixtyKeys();
        Row("slowest of 60 keys, recovery on", worst(keys), "ms", 16, "< 16 ms");
        std::printf("%-34s %10.3f ms\n", "  their median", Median(keys));
    }

    // The keys typed there, checked again: only the block they are in.
    t.restart();
    main->sourceCheck()->checkNow();
    std::printf("%-34s %10.3f ms  (%d errors, %d warnings)\n", "check after typing at the end", Seconds(t) * 1000,
                main->sourceCheck()->errorCount(), main->sourceCheck()->warningCount());
    std::printf("%-34s %10zu\n", "  from line", main->sourceCheck()->lastStartLine() + 1);
    {
        // The same keys with the checker deaf to the pane: what of the slowest is the check's.
        QObject::disconnect(pane, nullptr, main->sourceCheck(), nullptr);
        const std::vector<double> keys = sixtyKeys();
        std::printf("%-34s %10.3f ms\n", "  slowest of 60 keys, checker off", worst(keys));
        std::printf("%-34s %10.3f ms\n", "  their median", Median(keys));
    }
    t.restart();
    std::size_t labels = main->sourceEditing()->labelDefinitions().size();
    std::printf("%-34s %10.3f ms  (%zu labels)\n", "all label definitions (go to label)", Seconds(t) * 1000, labels);
    // One line as large as a file: opened and shown, beside a file of ordinary lines of the
    // same size. The line's layout takes about half a second a megabyte, so the size is 5 MB
    // unless BENCH_LONG_MB says otherwise, and the line is opened once. Its time is split into
    // reading and decoding the file, the rest of the open (the load into the pane, which
    // places the caret and so lays the line out) and the paint after it; then come the
    // paints scrolled to the middle of the line (as the caret's blinking asks for them) and a
    // key typed there.
    {
        const double longMegabytes =
            qEnvironmentVariableIsSet("BENCH_LONG_MB") ? qEnvironmentVariable("BENCH_LONG_MB").toDouble() : 5.0;
        const auto longBytes = static_cast<std::size_t>(longMegabytes * 1024 * 1024);
        const std::string linesPath = dir.filePath(QStringLiteral("lines.tap")).toStdString();
        const std::string onePath = dir.filePath(QStringLiteral("oneline.tap")).toStdString();
        {
            std::string lines = MakeSource(longBytes);
            std::ofstream(linesPath, std::ios::binary) << lines;
            std::string one;
            one.reserve(lines.size());
            for (char c : lines)
                if (c != '\r' && c != '\n')
                    one += c;
            one += "\r\n";
            std::ofstream(onePath, std::ios::binary) << one;
        }
        double openSeconds = 0, paintSeconds = 0;
        auto openTimed = [&](const std::string& file) {
            pane->setUtf8Text({});
            paint();
            QElapsedTimer clock;
            clock.start();
            main->document()->open(QString::fromStdString(file));
            openSeconds = Seconds(clock);
            QElapsedTimer painting;
            painting.start();
            paint();
            paintSeconds = Seconds(painting);
            return Seconds(clock);
        };
        std::vector<double> ordinary, single;
        for (int r = 0; r < 3; ++r)
            ordinary.push_back(openTimed(linesPath));
        QElapsedTimer reading;
        reading.start();
        const std::size_t lineBytes = ReadTextFile(onePath).size();
        const double readSeconds = Seconds(reading);
        single.push_back(openTimed(onePath));
        const double ordinaryOpen = Median(ordinary);
        std::printf("%-34s %10.3f s  (%.0f MB)\n", "open of ordinary lines, shown", ordinaryOpen, longMegabytes);
        Row("open of one line, shown", Median(single), "s", 3 * ordinaryOpen, "<= 3 x ordinary lines");
        std::printf("%-34s %10.3f s\n", "  reading and decoding it", readSeconds);
        std::printf("%-34s %10.3f s\n", "  the rest of the open (layout)", openSeconds - readSeconds);
        std::printf("%-34s %10.3f s\n", "  the paint after it", paintSeconds);
        // Scrolled to the middle of the line: the slowest of 20 paints.
        auto slowestOf20Paints = [pane] {
            double slowest = 0;
            for (int k = 0; k < 20; ++k) {
                QElapsedTimer painting;
                painting.start();
                pane->viewport()->repaint();
                slowest = std::max(slowest, Seconds(painting) * 1000);
            }
            return slowest;
        };
        pane->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(lineBytes / 2));
        paint();
        Row("paint in the middle of the line", slowestOf20Paints(), "ms", 16, "< 16 ms");
        // The same with highlighting off (turning it off and on lays the line out again).
        pane->setHighlighting(false);
        paint();
        const double slowestPlainPaint = slowestOf20Paints();
        pane->setHighlighting(true);
        paint();
        Row("  the same, highlighting off", slowestPlainPaint, "ms", 16, "< 16 ms");
        pane->setFocus();
        QElapsedTimer typing;
        typing.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(pane, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(pane, &release);
        paint();
        std::printf("%-34s %10.3f s\n", "a key typed there, shown", Seconds(typing));
        pane->setModified(false);
        pane->setUtf8Text({});
        QFile::remove(QString::fromStdString(linesPath));
        QFile::remove(QString::fromStdString(onePath));
    }

    return 0;
}
