// The windows that every dialog may reach: the main window with its editor pane and the
// shared "Simulated Coding" window. Looked up by class name among the top-level windows.
#pragma once

#include "base/widgets.h"

#include <QString>

class QWidget;

namespace brelmont {

class TextPane;
class TForm3;

// FindWindow, FindWindowAs and MainWindow (TForm1) come from base/widgets.h.
TextPane* MainEditor();    // RichEdit1 of TForm1
TForm3* SimulatedCoding(); // the "Simulated Coding" window

} // namespace brelmont
