// Measures search and replace in the main editor on a large source, through the real
// Replace dialog, beside sed doing the same replacement on the same file in the same run.
// Run by hand:
//   build/bench/bench_search [size in MB, default 20]
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "benchkit.h"
#include "editor/findreplacedialog.h"
#include "editor/sourcedocument.h"
#include "editor/sourcesearch.h"
#include "editor/textpane.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace brelmont;

using brelmont::bench::Median;
using brelmont::bench::Row;
using brelmont::bench::Seconds;

namespace {

// A source of SCASM lines, CR LF, of about `bytes` bytes, holding `matches` times the
// word "Return" spread evenly, and "EndOfSource" once on its last line.
std::string MakeSource(std::size_t bytes, std::size_t matches)
{
    // The last word of the second line is split after \xFC because a hex escape takes in each hex
    // digit that follows, and the "d" would be read as part of it. These bytes are above 0x7F, so
    // the source is not plain ASCII.
    const char* filler[] = {
        "    Points( 0 12 0 -12  -10 0 10  10 0 10  10 0 -10 -10 0 -10 )",
        "    TexPoly( 3 0 0   2 17 0   1 17 255  0 0 255 ) ; Geb\xE4ude S\xFC"
        "d",
        "    RefPoint( 7 :Skip 0.5 N51:28:12.4 E000:27:08.9 V1= 2000 V2= 100 )",
        "    RGBSColor( EF 12 128 40 ) ; set surface color ",
    };
    std::string out;
    out.reserve(bytes + 256);
    const std::string returnLine = "    Return ; back";
    std::size_t written = 0;
    for (unsigned i = 0; out.size() < bytes; ++i) {
        // Spread the matches over the whole size.
        if (written < matches && out.size() * matches >= written * bytes) {
            // A match is due once the share of bytes written reaches the share of matches written,
            // compared as products to avoid a division. At 20 MB (20971520 bytes) and 100000
            // matches that is one about every 210 bytes; the first is due at size 0, so the source
            // begins with one.
            out += returnLine;
            ++written;
        } else {
            out += filler[i % 4];
        }
        out += "\r\n";
    }
    // A small size has no room for the matches. At 1 MB one would be due about every 10 bytes, but
    // the line takes 19, so the loop above ends after 55189 of 100000 and the rest are added here,
    // making the source larger than asked.
    while (written < matches) {
        out += returnLine + "\r\n";
        ++written;
    }
    out += "    ; EndOfSource\r\n";
    return out;
}

// Finds a dialog's control by object name and type. A missing one ends the program, so callers use
// the result without a test.
template <class T>
T* Control(QWidget* dialog, const char* name)
{
    T* w = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!w) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return w;
}

} // namespace

// Each run times sed, then Replace All, then Find Next twice, on the same file. The exit status is
// 1 when a step fails or the last run's replacement count is not the expected one; a missed time
// target does not change it.
int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when it is constructed. A
    // platform set by the user is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConsolePrompter prompter;
    Prompter::install(&prompter);
    InitApplication(app);
    TForm1* main = CreateApplicationWindows();
    main->show();
    QApplication::processEvents();

    const double megabytes = argc > 1 ? std::atof(argv[1]) : 20.0;
    const std::size_t matches = 100000;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelmont-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("big.tap"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before sed or the editor reads it.
    std::ofstream(path.toStdString(), std::ios::binary)
        << MakeSource(static_cast<std::size_t>(megabytes * 1024 * 1024), matches);

    QWidget* replace = main->search()->replaceDialog();
    QWidget* find = main->search()->findDialog();
    if (!replace || !find) {
        std::fprintf(stderr, "no find or replace dialog\n");
        return 1;
    }
    // Set once, ahead of the timed runs: the loop does not fill these fields again and relies on
    // the dialog keeping them.
    Control<QLineEdit>(replace, "FindText")->setText(QStringLiteral("Return"));
    Control<QLineEdit>(replace, "ReplaceText")->setText(QStringLiteral("Ret"));

    const int runs = 5;
    std::vector<double> sedTimes, clickTimes, replaceTimes, findTimes, findCaseTimes;
    std::size_t replaced = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        QProcess sed;
        // The output is thrown away, so sed leaves the file as it is and the next run starts from
        // the same matches. The time taken includes starting the process.
        sed.setStandardOutputFile(QProcess::nullDevice());
        sed.start(QStringLiteral("sed"), {QStringLiteral("s/Return/Ret/g"), path});
        if (!sed.waitForFinished(60000) || sed.exitCode() != 0) {
            std::fprintf(stderr, "sed failed\n");
            return 1;
        }
        sedTimes.push_back(Seconds(t));

        main->document()->open(path);
        main->editor()->setCaretOffset(0);
        // The user takes a moment to open the dialog and type: the program idles.
        {
            // Work that waits for the event loop after the load gets done here, before the timer
            // restarts, and so is not counted against the replacement.
            QEventLoop loop;
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const std::size_t before = main->editor()->utf8Text().size();
        replace->show();
        // Restarted after show(), so opening the dialog is not part of the time.
        t.restart();
        Control<QPushButton>(replace, "ReplaceAll")->click();
        clickTimes.push_back(Seconds(t));
        main->editor()->viewport()->repaint();
        // The timer was not restarted after the click, so this time holds the edit and the
        // painting together.
        replaceTimes.push_back(Seconds(t));
        // "Return" to "Ret" makes the text 3 bytes shorter each time, so 300000 bytes less means
        // 100000 replacements. Changing either word means changing this divisor.
        replaced = (before - main->editor()->utf8Text().size()) / 3;

        // Find Next from the top for a text that stands only on the last line, in any case
        // and with match case.
        for (bool matchCase : {false, true}) {
            // The previous search left the caret at its match on the last line; without this the
            // second pass would not cross the source.
            main->editor()->setCaretOffset(0);
            find->show();
            Control<QLineEdit>(find, "FindText")->setText(QStringLiteral("EndOfSource"));
            Control<QCheckBox>(find, "MatchCase")->setChecked(matchCase);
            t.restart();
            Control<QPushButton>(find, "FindNext")->click();
            // Inside the timed part, so that work the click has queued counts as well.
            QApplication::processEvents();
            main->editor()->viewport()->repaint();
            (matchCase ? findCaseTimes : findTimes).push_back(Seconds(t));
            // A hit is left selected, so no selection means the time just taken is not that of a
            // successful search.
            if (!main->editor()->hasSelectedText()) {
                std::fprintf(stderr, "Find Next found nothing\n");
                return 1;
            }
        }
    }
    const double sedTime = Median(sedTimes);
    std::printf("source: %.1f MB, %zu matches replaced (median of %d runs)\n", QFileInfo(path).size() / 1048576.0,
                replaced, runs);
    std::printf("%-46s %10.3f s\n", "sed s/Return/Ret/g", sedTime);
    // Each run against the sed of the same run.
    std::vector<double> ratios;
    for (int r = 0; r < runs; ++r)
        ratios.push_back(replaceTimes[static_cast<std::size_t>(r)] / sedTimes[static_cast<std::size_t>(r)]);
    std::printf("%-46s %10.3f s\n", "Replace All, the edit alone", Median(clickTimes));
    Row("Replace All, painted (any case, one undo step)", Median(replaceTimes), "s", 2 * sedTime, "<= 2 x sed", 46, 22);
    // This can differ from the ratio of the two medians above, since those may come from different
    // runs.
    Row("  its ratio to sed, median of the runs", Median(ratios), "x", 2, "<= 2", 46, 22);
    Row("  its ratio to sed, the worst run", *std::max_element(ratios.begin(), ratios.end()), "x", 2.5, "<= 2.5", 46,
        22);
    Row("Find Next to the last line, painted (any case)", Median(findTimes) * 1000, "ms", 50, "< 50 ms", 46, 22);
    Row("Find Next to the last line, painted (match case)", Median(findCaseTimes) * 1000, "ms", 50, "< 50 ms", 46, 22);
    return replaced == matches ? 0 : 1;
}
