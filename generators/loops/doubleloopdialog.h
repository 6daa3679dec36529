// "Double command loop": a loop whose every step calls two objects, each with its own
// command settings, and carries two free lines; simulated in the "Simulated Coding" window.
#pragma once

#include "generators/loops/movementloop.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QSlider;

namespace brelmont {

class LoopAxisPanel;

class TDoubleLoop : public QDialog {
    Q_OBJECT
public:
    explicit TDoubleLoop(QWidget* parent);
    ~TDoubleLoop() override;

    DoubleLoopParams params() const;

    void Button1Click();     // "Simulate"
    void Button3Click();     // "Close"
    void ComboBox1Change();  // command switch of the "Command 1" panel
    void ComboBox3Change();  // command switch of the "Command 2" panel
    void CheckBox1Click();   // command 1, displacement X "rev"
    void CheckBox8Click();   // command 2, displacement Z "rev"
    void NotesButtonClick(); // "Notes": the loop notes window

private:
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QSlider* TrackBar1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QLineEdit* Edit13;
    QLineEdit* Edit29;
    QLineEdit* Edit30;
    QLineEdit* Edit31;
    std::unique_ptr<LoopAxisPanel> command1_;
    std::unique_ptr<LoopAxisPanel> command2_;
};

} // namespace brelmont
