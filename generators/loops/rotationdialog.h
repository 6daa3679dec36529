// "Rotate Object (TransformCall)": one displaced and rotated call of an object, simulated in
// the "Simulated Coding" window.
#pragma once

#include "generators/loops/rotation.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSlider;

namespace brelmont {

class Workbench;

class TForm2 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TForm2(Workbench& bench, QWidget* parent);

    // The record the generator reads: the slider positions and the texts as they stand.
    RotationParams params() const;

    void Button3Click(); // "Simulate"

private:
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QLineEdit* Edit[6];     // Edit1 .. Edit6
    QSlider* TrackBar[6];   // TrackBar1 .. TrackBar6
    QComboBox* ComboBox[3]; // ComboBox1 .. ComboBox3
};

} // namespace brelmont
