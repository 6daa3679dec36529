// Which page of the user guide belongs to which window, and the key that opens it: F1
// (the platform's Help Contents key) opens the guide from every window of the program, at
// the page of the window it was pressed in.
#pragma once

#include <QString>

class QWidget;

namespace brelmont {

// The guide's page ("rotation.html") for the window named `windowClass` ("TForm2");
// empty for a window without a page of its own (the main window: the guide's start page).
QString HelpPageOf(const QString& windowClass);
// The same for `window` (its objectName); empty for none.
QString HelpPageOf(const QWidget* window);

// Gives "&Help" > "&Contents" of `mainWindow` the Help Contents key, for every window of
// the program (a modal box blocks it, as it blocks any other window).
void InstallHelpKey(QWidget* mainWindow);

} // namespace brelmont
