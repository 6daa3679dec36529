// Measures the editor's heavy paths on a large source, through the real document and pane
// code, beside iconv on the same file in the same run. Run by hand:
//   build/bench/brelmont_bench [size in MB, default 20]
#include "benchkit.h"
#include "benchsource.h"
#include "app/checkcommand.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "editor/sourcedocument.h"
#include "editor/scasmlexer.h"
#include "editor/sourcecheck.h"
#include "editor/sourceediting.h"
#include "editor/textpane.h"
#include "base/prompter.h"
#include "base/textfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace brelmont;

using brelmont::bench::MakeSource;
using brelmont::bench::Median;
using brelmont::bench::Row;
using brelmont::bench::Seconds;

namespace {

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
    QElapsedTimer startup;
    startup.start();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Boxes would wait for a click nobody gives: print them instead.
    ConsolePrompter prompter;
    Prompter::install(&prompter);
    InitApplication(app);
    TForm1* main = CreateApplicationWindows();
    main->show();
    QApplication::processEvents();
    double startupSeconds = Seconds(startup);

    double megabytes = argc > 1 ? std::atof(argv[1]) : 20.0;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelmont-bench-XXXXXX"));
    std::string path = dir.filePath(QStringLiteral("big.tap")).toStdString();
    std::string savePath = dir.filePath(QStringLiteral("saved.tap")).toStdString();
    {
        std::string source = MakeSource(static_cast<std::size_t>(megabytes * 1024 * 1024));
        std::ofstream(path, std::ios::binary) << source;
    }
    long fileSize = static_cast<long>(std::ifstream(path, std::ios::binary | std::ios::ate).tellg());

    const int runs = 3;
    std::vector<double> iconvTimes, openTimes, saveTimes;
    long memoryAdded = 0;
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
        long before = ResidentBytes();
        t.restart();
        main->document()->open(QString::fromStdString(path));
        QApplication::processEvents();
        openTimes.push_back(Seconds(t));
        memoryAdded = std::max(memoryAdded, ResidentBytes() - before);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::printf("run %d: +%ld MB\n", r, (ResidentBytes() - before) / 1048576);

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
    Row("memory added by the open", memoryAdded / 1048576.0, "MB", 5.0 * fileSize / 1048576.0, "<= 5 x file size");
    Row("start-up to the main window shown", startupSeconds * 1000, "ms", 250, "<= 250 ms (offscreen)");

    // SCASM highlighting and folding: the open with them off and on, alternately in one run.
    // Each open ends with the first screen painted, which is what the lexer styles.
    TextPane* pane = main->editor();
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

    // "brelmont --check" over the file, against reading it as the program does (read and
    // decode); the problem lines go to /dev/null.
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
        std::printf("%-34s %10.3f s\n", "read and decode the file", read);
        Row("--check over the file", Median(checks), "s", std::min(1.0, 2 * read), "< 1 s and <= 2 x reading it");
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
        QElapsedTimer whole;
        whole.start();
        double longest = 0;
        while (check->checking()) {
            QElapsedTimer e;
            e.start();
            QApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, Seconds(e) * 1000);
        }
        std::printf("%-34s %10.3f s  (%d errors, %d warnings)\n", "check of the opened file, in slices", Seconds(whole),
                    check->errorCount(), check->warningCount());
        Row("  its longest slice", longest, "ms", 16, "< 16 ms");
    }

    // Going to the end styles the whole file once (labels, blocks and lists are followed from
    // the start); after that a key typed there restyles only its line.
    QElapsedTimer t;
    t.start();
    pane->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QApplication::processEvents();
    pane->viewport()->repaint();
    std::printf("%-34s %10.3f s\n", "go to the end (styles it all)", Seconds(t));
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

    t.restart();
    main->sourceCheck()->checkNow();
    std::printf("%-34s %10.3f ms  (%d errors, %d warnings)\n", "check after typing at the end", Seconds(t) * 1000,
                main->sourceCheck()->errorCount(), main->sourceCheck()->warningCount());
    t.restart();
    std::size_t labels = main->sourceEditing()->labelDefinitions().size();
    std::printf("%-34s %10.3f ms  (%zu labels)\n", "all label definitions (go to label)", Seconds(t) * 1000, labels);
    return 0;
}
