// "Generated loop for object movement": a loop that moves or turns one object step by step,
// simulated in the "Simulated Coding" window.
#pragma once

#include "generators/loops/movementloop.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;

namespace brelmont {

class LoopAxisPanel;
class LoopHead;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent);
    ~TForm4() override;

    // The record the generator reads: the texts as they stand and the slider positions.
    MovementLoopParams params() const;

    void Button1Click(); // "Simulate"

private:
    std::unique_ptr<LoopHead> head_; // Edit1, Edit2, Edit3 / TrackBar1, ComboBox2
    QComboBox* ComboBox1;            // the command, switching the axes
    QLineEdit* Edit13;
    LoopAxisPanel* axes_;
};

} // namespace brelmont
