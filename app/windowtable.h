// The windows created at start, in their fixed order after the main window.
#pragma once

#include <vector>

class QWidget;

namespace brelmont {

struct WindowEntry {
    const char* className;
    // Creates the window (hidden) with the main window as parent; nullptr for a window
    // that this build does not have yet, whose menu entry then stays disabled.
    QWidget* (*create)(QWidget* mainWindow);
};

const std::vector<WindowEntry>& WindowTable();

} // namespace brelmont
