// The small fixed windows of the program: the unused "Generate Rotation II" window and the
// about box.
#pragma once

#include <QDialog>

namespace brelmont {

class Workbench;

// An empty window that is created with the others and never shown.
class TForm5 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TForm5(Workbench& bench, QWidget* parent);
};

// The about box: product name, version, a picture, thanks and the terms of use.
class TInfoForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TInfoForm(Workbench& bench, QWidget* parent);
};

} // namespace brelmont
