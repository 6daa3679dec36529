// "Generated loop for object movement": a loop that moves or turns one object step by step,
// simulated in the "Simulated Coding" window.
#pragma once

#include "generators/loops/movementloop.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QSlider;

namespace brelmont {

class LoopAxisPanel;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent);
    ~TForm4() override;

    MovementLoopParams params() const;

    void Button1Click();     // "Simulate"
    void Button3Click();     // "Close"
    void ComboBox1Change();  // command switch
    void NotesButtonClick(); // "Notes": the loop notes window

private:
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QSlider* TrackBar1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Edit13;
    std::unique_ptr<LoopAxisPanel> axes_;
};

} // namespace brelmont
