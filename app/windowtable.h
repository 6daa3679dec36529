// The windows created at start, in their fixed order after the main window, each with its
// entry in the "Scasm Commands" or "Scasm Templates" menu. The one place that lists them: a
// window's class gives its objectName, and its row here gives its menu entry.
#pragma once

#include <vector>

class QWidget;
struct QMetaObject;

namespace brelmont {

class Workbench;

enum class DialogMenu { None, Commands, Templates };

// Where a window's menu entry stands: its menu, its place there (from 1, in the order of
// the menu) and its caption; a separator line may go before it.
struct MenuPlace {
    DialogMenu menu = DialogMenu::None;
    int place = 0;
    const char* caption = nullptr;
    bool separatorBefore = false;
};

struct WindowEntry {
    const char* className; // the window's class without namespace: its objectName
    const QMetaObject* type;
    // Creates the window (hidden) for the workbench with the main window as parent; nullptr
    // for a window that this build does not have yet, whose menu entry then stays disabled.
    QWidget* (*create)(Workbench& bench, QWidget* mainWindow);
    MenuPlace menu;
};

const std::vector<WindowEntry>& WindowTable();

} // namespace brelmont
