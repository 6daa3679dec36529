// Measures what the recovery of unsaved work costs the user of a large source: the part of a
// timed write that runs on the GUI thread, and the slowest of 60 keys typed at the end of the
// source, 150 ms apart, while the recovery writes every 3 seconds, beside the same keys with
// the whole write (copy, write, fsync) on the GUI thread as a reference in the same run.
// Run by hand:
//   build/bench/bench_recovery [size in MB, default 20]
#include "app/mainwindow.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "benchkit.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace brelmont;

using brelmont::bench::Median;
using brelmont::bench::Row;
using brelmont::bench::Seconds;

namespace {

// SCASM lines, CR LF, of about `bytes` bytes.
std::string MakeSource(std::size_t bytes)
{
    const std::string block = "Area( 5 N51:28:30 E000:27:12 22 )\r\n"
                              "    RefPoint( 7 :Skip 0.5 N51:28:30.4 E000:27:12.9 V1= 2000 V2= 100 )\r\n"
                              "    Points( 0 1 0 -1  -10 0 10  10 0 10  10 0 -10 -10 0 -10 )\r\n"
                              "    RGBSColor( EF 12 128 40 ) ; set surface color \r\n"
                              ":Skip\r\n"
                              "EndA\r\n";
    std::string out;
    out.reserve(bytes + block.size());
    while (out.size() < bytes)
        out += block;
    return out;
}

// One key typed at the end of the pane and painted; its time in ms.
double TypeKey(TextPane* pane)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QElapsedTimer t;
    t.start();
    QApplication::sendEvent(pane, &press);
    QApplication::sendEvent(pane, &release);
    pane->viewport()->repaint();
    return Seconds(t) * 1000;
}

// 60 keys, 150 ms apart, while `tick` runs every 3 s as the recovery's timer does: the slowest
// key, counting a tick that runs just before it as part of its wait.
double SlowestKey(TextPane* pane, const std::function<void()>& tick)
{
    QTimer recovery;
    QElapsedTimer tickTime;
    double pending = 0;
    QObject::connect(&recovery, &QTimer::timeout, [&] {
        tickTime.start();
        tick();
        pending = Seconds(tickTime) * 1000;
    });
    recovery.start(3000);
    std::vector<double> keys;
    QEventLoop loop;
    QTimer keyTimer;
    QObject::connect(&keyTimer, &QTimer::timeout, [&] {
        keys.push_back(pending + TypeKey(pane));
        pending = 0;
        if (keys.size() == 60)
            loop.quit();
    });
    keyTimer.start(150);
    loop.exec();
    return *std::max_element(keys.begin(), keys.end());
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelmont-bench-XXXXXX"));
    // The recovery files go to a folder of the run's own (on the same disk as the user's).
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    QApplication app(argc, argv);
    ConsolePrompter prompter;
    Prompter::install(&prompter);
    InitApplication(app);
    TForm1* main = CreateApplicationWindows();
    main->show();
    QApplication::processEvents();

    const double megabytes = argc > 1 ? std::atof(argv[1]) : 20.0;
    const std::string path = dir.filePath(QStringLiteral("big.tap")).toStdString();
    std::ofstream(path, std::ios::binary) << MakeSource(static_cast<std::size_t>(megabytes * 1024 * 1024));
    main->document()->open(QString::fromStdString(path));
    TextPane* pane = main->editor();
    pane->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QApplication::processEvents();
    pane->viewport()->repaint();
    std::printf("source: %.1f MB\n", megabytes);

    // The keeper's own timer is an hour away: the bench calls what it would.
    auto* keeper = new RecoveryKeeper(main, 3600 * 1000);
    QSignalSpy finished(keeper, &RecoveryKeeper::writeFinished);
    std::vector<double> onGui, whole;
    for (int r = 0; r < 5; ++r) {
        TypeKey(pane);
        QElapsedTimer t;
        t.start();
        keeper->writeInBackground();
        onGui.push_back(Seconds(t) * 1000);
        finished.wait(30000);
        TypeKey(pane);
        t.restart();
        keeper->writeNow();
        whole.push_back(Seconds(t) * 1000);
    }
    std::printf("%-40s %10.3f ms\n", "recovery write, whole (copy, write, fsync)", Median(whole));
    Row("recovery write, its part on the GUI thread", Median(onGui), "ms", 16, "< 16 ms", 40);

    // The keys typed between two ticks are the changes each tick writes.
    const double reference = SlowestKey(pane, [&] { keeper->writeNow(); });
    std::printf("%-40s %10.3f ms\n", "slowest of 60 keys, write on GUI thread", reference);
    const double slowest = SlowestKey(pane, [&] { keeper->writeInBackground(); });
    Row("slowest of 60 keys while recovery writes", slowest, "ms", 16, "< 16 ms", 40);
    finished.wait(30000);
    delete keeper;
    return 0;
}
