// What every window of the program is handed when it is made: the main window, its editor
// pane and search, the prompter, and the other windows of the window table, reached by
// their type. Made once by the main window; a window keeps a reference to it.
#pragma once

#include "base/accessiblenames.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace brelmont {

class Prompter;
class SourceSearch;
class TextPane;
class TForm3;

class Workbench {
public:
    Workbench(QWidget* mainWindow, TextPane* mainEditor, SourceSearch* search);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    QWidget* mainWindow() const { return mainWindow_; }
    TextPane* mainEditor() const { return mainEditor_; }
    SourceSearch* search() const { return search_; }
    // Every box and picker goes through it.
    Prompter& prompter() const;
    // The "Simulated Coding" window, or nullptr before it is made.
    TForm3* simulatedCoding() const;

    // The window of type T (or of a type derived from it), or nullptr.
    template <class T>
    T* window() const
    {
        return qobject_cast<T*>(window(T::staticMetaObject));
    }
    QWidget* window(const QMetaObject& type) const;

    // Adds a window made for this workbench; it replaces one of the same type that was added
    // before.
    void add(QWidget* window);

private:
    // The main window owns the workbench, its editor and its search: they outlive it.
    QWidget* mainWindow_;
    TextPane* mainEditor_;
    SourceSearch* search_;
    std::vector<QPointer<QWidget>> windows_;
};

// The class name of a window type without its namespace ("TRGBSColor1"): its objectName.
QString WindowClassName(const QMetaObject& type);

// Makes a window of type T for the workbench, hidden, named by its class, its input controls
// named after their captions; the workbench does not know it until it is added.
template <class T>
T* MakeWindow(Workbench& bench, QWidget* parent)
{
    T* window = new T(bench, parent);
    window->setObjectName(WindowClassName(T::staticMetaObject));
    window->hide();
    NameControlsFromCaptions(window); // for screen readers
    return window;
}

} // namespace brelmont
