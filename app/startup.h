// Start-up: the one public entry that creates the program's windows as a real start does.
#pragma once

class QApplication;

namespace brelmont {

class TForm1;

// "1.0 beta": what --version and the application report.
const char* ProgramVersion();

// Application settings made at start (application title "Tivvo'S Brelmont" and so on).
void InitApplication(QApplication& app);

// Creates the main window and every dialog window in their fixed order, all hidden; an
// error raised by one window's creation is shown in the error box and start-up goes on.
// Returns the main window (not yet shown). Call once per process.
TForm1* CreateApplicationWindows();

} // namespace brelmont
