// "Pointlist" (TEmptyPointlist): an empty point list, written into the "Simulated Coding"
// window for the user to fill in later.
#pragma once

#include "generators/areas/pointlist.h"

#include <QDialog>

class QLineEdit;
class QSlider;

namespace brelmont {

class Workbench;

class TEmptyPointlist : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TEmptyPointlist(Workbench& bench, QWidget* parent);

    void Button1Click(); // "Simulate"

private:
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QSlider* TrackBar1;
};

} // namespace brelmont
