// "Tivvo's Brelmont Doc's": the editable note on the loop commands, kept in "loopdoc.ini".
#pragma once

#include <QDialog>

namespace brelmont {

class Workbench;

class TextPane;

class TForm6 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    // Shows the built-in note, or the lines of "loopdoc.ini" when that file exists.
    TForm6(Workbench& bench, QWidget* parent);

    TextPane* pane() const { return RichEdit1; }

    void Button2Click(); // "Save changes"

private:
    TextPane* RichEdit1;
};

// Shows the loop notes window; both loop dialogs offer it.
void ShowLoopNotes(const Workbench& bench);

} // namespace brelmont
