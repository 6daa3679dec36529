// The windows that every dialog may reach: the main window with its editor pane and the
// shared "Simulated Coding" window. Looked up by class name among the top-level windows.
#pragma once

#include <QString>

class QWidget;

namespace brelmont {

class TextPane;
class TForm3;

// The top-level window whose objectName (its class name) is `className`, or nullptr.
QWidget* FindWindow(const QString& className);
template <class T>
T* FindWindowAs(const QString& className)
{
    return qobject_cast<T*>(FindWindow(className));
}

QWidget* MainWindow();     // TForm1
TextPane* MainEditor();    // RichEdit1 of TForm1
TForm3* SimulatedCoding(); // the "Simulated Coding" window

} // namespace brelmont
