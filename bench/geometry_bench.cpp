// The geometry dock as a user feels it: a key typed in a block of many faces (the key's own
// time beside the same key with the dock closed, and the time until the picture shows it), the
// dock opened at the end of the 20 MB benchmark source, and a click to the caret. Run by hand:
//   build/bench/bench_geometry
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "benchkit.h"
#include "benchsource.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "geometry/geometrydock.h"
#include "geometry/geometryview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace brelmont;

using brelmont::bench::MakeSource;
using brelmont::bench::Median;
using brelmont::bench::Row;
using brelmont::bench::Seconds;

namespace {

// An Area block holding a grid of about `faces` quads, one Poly a line, above a comment line
// where the keys are typed.
std::string Block(int faces)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(faces)));
    std::string text = "Area( 5 N51:28:00 E000:27:00 22 )\nPoints( 0\n";
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x)
            text += std::to_string(x * 10) + " " + std::to_string((x * y) % 7) + " " + std::to_string(y * 10) + "\n";
    text += ")\n";
    int written = 0;
    for (int y = 0; y < side && written < faces; ++y)
        for (int x = 0; x < side && written < faces; ++x, ++written) {
            const int a = y * (side + 1) + x;
            text += "Poly( a " + std::to_string(a) + " " + std::to_string(a + side + 1) + " " +
                    std::to_string(a + side + 2) + " " + std::to_string(a + 1) + " )\n";
        }
    text += "; typed here\nEndA\n";
    return text;
}

// One key typed and the editor painted; with the dock open, also the time until the event
// loop has let the dock read the block and its picture is painted. Keys come at a brisk
// typist's pace (a key every 80 ms), with the dock open and closed alike: typed back to back,
// each key would also pay for the caches the last picture took from it, which no typist sees.
struct KeyTime {
    double key = 0;
    double picture = 0;
};

KeyTime TypeKey(TextPane* pane, GeometryDock* dock)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QElapsedTimer t;
    t.start();
    QApplication::sendEvent(pane, &press);
    QApplication::sendEvent(pane, &release);
    pane->viewport()->repaint();
    KeyTime k;
    k.key = Seconds(t) * 1000;
    QApplication::processEvents();
    if (dock->isVisible()) {
        dock->view()->repaint();
        k.picture = Seconds(t) * 1000;
    }
    QThread::msleep(80);
    return k;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ConsolePrompter prompter;
    Prompter::install(&prompter);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/brelmont-bench-XXXXXX"));
    // Settings of this run only: the dock starts closed.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    InitApplication(app);
    TForm1* main = CreateApplicationWindows();
    main->resize(1200, 800);
    main->show();
    QApplication::processEvents();
    TextPane* pane = main->editor();
    GeometryDock* dock = main->geometryDock();
    QAction* toggle = main->findChild<QAction*>(QStringLiteral("ViewGeometry"));

    for (int faces : {2000, 10000}) {
        pane->setUtf8Text(Block(faces));
        const int typed = static_cast<int>(pane->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) - 3;
        pane->setCursorPosition(typed, 14);
        // Closed and open in turns, so both see the same load of the machine.
        std::vector<double> closedKeys, openKeys, pictures;
        for (int round = 0; round < 6; ++round) {
            for (bool open : {false, true}) {
                if (dock->isVisible() != open)
                    toggle->trigger();
                QApplication::processEvents();
                dock->view()->repaint();
                pane->viewport()->repaint();
                for (int k = 0; k < 7; ++k) {
                    const KeyTime time = TypeKey(pane, dock);
                    (open ? openKeys : closedKeys).push_back(time.key);
                    if (open)
                        pictures.push_back(time.picture);
                }
            }
        }
        const double closedKey = Median(closedKeys);
        std::printf("block of %d faces (%zu drawn)\n", faces, dock->scene()->faces.size());
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) {
            QElapsedTimer t;
            t.start();
            for (int k = 0; k < 5; ++k)
                dock->refresh();
            std::printf("  read %.3f ms\n", Seconds(t) * 200);
            t.restart();
            for (int k = 0; k < 5; ++k) {
                dock->view()->setHighlight(k);
                dock->view()->repaint();
            }
            std::printf("  paint %.3f ms\n", Seconds(t) * 200);
        }
        std::printf("  %-40s %10.3f ms\n", "key, dock closed", closedKey);
        Row("  key, dock open", Median(openKeys), "ms", 1.2 * closedKey, "<= 1.2 x dock closed", 40);
        Row("  key to the picture painted", Median(pictures), "ms", faces <= 2000 ? 16 : 100,
            faces <= 2000 ? "< 16 ms" : "< 100 ms", 40);
        if (faces == 10000) {
            // A click on the picture's centre: picked, the caret moved and shown.
            GeometryView* view = dock->view();
            std::vector<double> clicks;
            for (int k = 0; k < 15; ++k) {
                pane->setCursorPosition(0, 0);
                QApplication::processEvents();
                const QPointF at(view->width() / 2.0, view->height() / 2.0);
                QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                    Qt::NoModifier);
                QElapsedTimer t;
                t.start();
                QApplication::sendEvent(view, &press);
                QApplication::sendEvent(view, &release);
                clicks.push_back(Seconds(t) * 1000);
            }
            int line = 0, index = 0;
            pane->getCursorPosition(&line, &index);
            Row("  click to the caret", Median(clicks), "ms", 5, "< 5 ms", 40);
            std::printf("  %-40s %10d\n", "  (the caret went to line)", line + 1);
        }
    }

    // The dock opened with the caret on the last line of the 20 MB benchmark source.
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 20.0;
    const std::string path = dir.filePath(QStringLiteral("big.tap")).toStdString();
    std::ofstream(path, std::ios::binary) << MakeSource(static_cast<std::size_t>(megabytes * 1024 * 1024));
    if (dock->isVisible())
        toggle->trigger();
    main->document()->open(QString::fromStdString(path));
    pane->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    QApplication::processEvents();
    pane->viewport()->repaint();
    std::vector<double> opens;
    for (int k = 0; k < 7; ++k) {
        QElapsedTimer t;
        t.start();
        toggle->trigger();
        QApplication::processEvents();
        dock->view()->repaint();
        opens.push_back(Seconds(t) * 1000);
        toggle->trigger();
        QApplication::processEvents();
    }
    std::printf("%.0f MB source, caret on its last line\n", megabytes);
    Row("  opening the dock, picture painted", Median(opens), "ms", 50, "< 50 ms", 40);
    return 0;
}
