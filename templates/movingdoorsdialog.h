// "Basic template for moving doors": one user-kept SCASM text in "doormove1.ini", read once
// when the window is created at program start; without that file the pane is empty.
#pragma once

#include <QDialog>

namespace brelmont {

class Workbench;

class TextPane;

class TMovDoorTemp : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TMovDoorTemp(Workbench& bench, QWidget* parent);

    TextPane* pane() const { return RichEdit1; }

    // "Write to source" (Button1, then the window closes) and "Close" (Button3) are the
    // standard buttons.
    void Button2Click(); // "Save changes": the pane over "doormove1.ini"

private:
    TextPane* RichEdit1;
};

} // namespace brelmont
