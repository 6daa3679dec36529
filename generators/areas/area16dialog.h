// "Area16" (TArea16Form): an Area16 block with a square sense border, set with three sliders.
#pragma once

#include "generators/areas/area16.h"

#include <QDialog>

class QLineEdit;
class QSlider;

namespace brelmont {

class Workbench;

class TextPane;

class TArea16Form : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TArea16Form(Workbench& bench, QWidget* parent);

    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();

private:
    void moved(Area16Slider slider);

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QSlider* TrackBar1;
    QSlider* TrackBar2;
    QSlider* TrackBar3;
    TextPane* RichEdit1;
};

} // namespace brelmont
