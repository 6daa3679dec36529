// "Generated loop for object movement": a loop that moves or turns one object step by step,
// simulated in the "Simulated Coding" window.
#pragma once

#include "generators/loops/loopaxispanel.h"
#include "generators/loops/movementloop.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace brelmont {

class Workbench;

class TForm4 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TForm4(Workbench& bench, QWidget* parent);

    // The record the generator reads: the texts as they stand and the slider positions.
    MovementLoopParams params() const;

    void Button1Click(); // "Simulate"

private:
    LoopHead head_;       // Edit1, Edit2, Edit3 / TrackBar1, ComboBox2
    QComboBox* ComboBox1; // the command, switching the axes
    QLineEdit* Edit13;
    LoopAxisPanel* axes_;
};

} // namespace brelmont
