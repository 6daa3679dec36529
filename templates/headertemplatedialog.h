// The two template windows with a fixed skeleton: "NormalHeader" and the one with the
// Airport 2.6 header. Each keeps the user's version of its template in a side file that is
// read once, when the window is created at program start.
#pragma once

#include <QDialog>

namespace brelmont {

class Workbench;

class TextPane;

class TNormalHeader : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TNormalHeader(Workbench& bench, QWidget* parent);

    TextPane* pane() const { return RichEdit1; }

    // "Write to source" (Button1) and "Close" (Button3) are the standard buttons.
    void Button2Click(); // "Save to drive": the pane over "templist1.ini"

private:
    TextPane* RichEdit1;
};

class TAirportHeaderForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TAirportHeaderForm(Workbench& bench, QWidget* parent);

    TextPane* pane() const { return RichEdit1; }

    // "Write to source" (Button1) and "Close" (Button3) are the standard buttons.
    void Button2Click(); // "Save to drive": the pane over "templist2.ini"

private:
    TextPane* RichEdit1;
};

} // namespace brelmont
