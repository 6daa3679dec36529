// Speed of the loop generators, run by hand: the movement-loop core for 1000 steps with all
// six axes moving, and filling the "Simulated Coding" window with such a loop.
// Prints each measured time beside its target.
#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/workbench.h"
#include "generators/loops/movementloop.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace brelmont;

namespace {

using Clock = std::chrono::steady_clock;

// The median of `runs` timings of `f`, in milliseconds.
double MedianMs(int runs, const std::function<void()>& f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void Report(const char* what, double ms, double targetMs)
{
    std::printf("%-58s %9.3f ms   target < %6.1f ms   %s\n", what, ms, targetMs, ms < targetMs ? "ok" : "TOO SLOW");
    std::fflush(stdout);
}

MovementLoopParams LargeLoop()
{
    MovementLoopParams p;
    p.command = "TransformCall";
    p.steps = 1000;
    p.axes.displacementX = {-1000, 1, false};
    p.axes.displacementZ = {250, -1, true};
    p.axes.displacementY = {0, 1000, false};
    p.axes.rotationX = {0, 10, true};
    p.axes.rotationY = {90, -5, false};
    p.axes.rotationZ = {-360, 360, true};
    return p;
}

DoubleLoopParams LargeDoubleLoop()
{
    DoubleLoopParams p;
    p.command1 = p.command2 = "TransformCall";
    p.steps = 1000;
    p.axes1 = LargeLoop().axes;
    p.axes2 = LargeLoop().axes;
    p.axes2.rotationY.reversed = true;
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display the window is filled off screen, which still measures the pane.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    const MovementLoopParams loop = LargeLoop();
    std::vector<std::string> items;
    const double core = MedianMs(51, [&] { items = BuildMovementLoop(loop); });
    Report("BuildMovementLoop, N = 1000, six axes moving", core, 5.0);

    const DoubleLoopParams twice = LargeDoubleLoop();
    std::vector<std::string> doubleItems;
    const double doubleCore = MedianMs(51, [&] { doubleItems = BuildDoubleLoop(twice); });
    Report("BuildDoubleLoop, N = 1000, six axes moving per command", doubleCore, 5.0);

    // The window alone, with a workbench of its own (no main window: it is not written from).
    Workbench bench(nullptr, nullptr, nullptr);
    TForm3 window(bench, nullptr);
    const double fill = MedianMs(11, [&] { window.fillFresh(items); });
    char what[96];
    std::snprintf(what, sizeof what, "Simulated Coding filled with the movement loop (%zu lines)",
                  window.pane()->lines().size());
    Report(what, fill, 100.0);

    const double fillDouble = MedianMs(11, [&] { window.fillFresh(doubleItems); });
    std::snprintf(what, sizeof what, "Simulated Coding filled with the double loop (%zu lines)",
                  window.pane()->lines().size());
    Report(what, fillDouble, 100.0);

    // What one "Simulate" click costs in all: generate, then fill.
    const double click = MedianMs(11, [&] { window.fillFresh(BuildMovementLoop(loop)); });
    Report("Simulate click, movement loop N = 1000 (core and fill)", click, 100.0);
    return 0;
}
