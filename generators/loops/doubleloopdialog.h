// "Double command loop": a loop whose every step calls two objects, each with its own
// command settings, and carries two free lines; simulated in the "Simulated Coding" window.
#pragma once

#include "generators/loops/loopaxispanel.h"
#include "generators/loops/movementloop.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

namespace brelmont {

class Workbench;

class TDoubleLoop : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TDoubleLoop(Workbench& bench, QWidget* parent);

    // The record the generator reads: the texts as they stand and the slider positions.
    DoubleLoopParams params() const;

    void Button1Click();   // "Simulate"
    void CheckBox1Click(); // command 1, displacement X "rev"
    void CheckBox8Click(); // command 2, displacement Z "rev"

private:
    LoopHead head_;       // Edit1, Edit2, Edit3 / TrackBar1, ComboBox2
    QComboBox* ComboBox1; // command 1, switching its panel
    QComboBox* ComboBox3; // command 2, switching its panel
    QLineEdit* Edit13;
    QLineEdit* Edit29;
    QLineEdit* Edit30;
    QLineEdit* Edit31;
    LoopAxisPanel* command1_;
    LoopAxisPanel* command2_;
};

} // namespace brelmont
