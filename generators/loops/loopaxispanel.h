// What the movement loop and the double loop dialogs share: the head of a loop (name, step
// name, number of steps, variable) and the panel of the six animated axes of one loop
// command (start value, step per loop step, "reversed" box for each), with the command
// switch that enables and resets it.
#pragma once

#include "generators/loops/movementloop.h"

#include <QGroupBox>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QGridLayout;
class QLineEdit;
class QSlider;
class QVBoxLayout;
class QWidget;

namespace brelmont {

class Workbench;

// The head of a loop dialog: `Edit1` the loop's name, `Edit2` the name of its steps, `Edit3`
// paired with `TrackBar1` (1 to 1000 steps, ticks every 100) and the variable `ComboBox2`.
// The first three rows are placed at once; the dialog adds its own rows and then the
// variable row where it wants them.
class LoopHead {
public:
    LoopHead(QWidget* parent, const QString& nameCaption, const QString& start);

    QGridLayout* layout() const { return grid_; }
    // A caption and a field spanning the edit and slider columns, as the next row.
    void addRow(const QString& caption, QWidget* field);
    void addVariableRow(const QString& caption);

    // Into the parameters of either loop: name, step name, steps and variable.
    template <class Params>
    void read(Params& p) const
    {
        p.loopName = loopName();
        p.stepName = stepName();
        p.steps = steps();
        p.variable = variable();
    }

    QLineEdit* name;
    QLineEdit* stepNameEdit;
    QLineEdit* stepsEdit;
    QSlider* stepsBar;
    QComboBox* variableBox;

private:
    std::string loopName() const;
    std::string stepName() const;
    int steps() const;
    std::string variable() const;

    QWidget* parent_;
    QGridLayout* grid_;
    int rows_ = 0;
};

// The command box of a loop: "TransformCall" or "RotatedCall", editable, starting as
// "RotatedCall".
QComboBox* MakeLoopCommandBox(QWidget* parent, const char* name);

// The buttons of a loop dialog: "Notes" (the loop notes window), "Simulate" (`Button1`,
// runs `simulate`) and "Close" (`Button3`).
QHBoxLayout* MakeLoopButtonRow(Workbench& bench, QDialog* dialog, std::function<void()> simulate);

// The controls of one axis.
struct LoopAxisControls {
    QLineEdit* startEdit = nullptr;
    QSlider* startBar = nullptr;
    QLineEdit* stepEdit = nullptr;
    QSlider* stepBar = nullptr;
    QCheckBox* reversed = nullptr;
};

// The objectNames of one axis's controls.
struct LoopAxisNames {
    const char* startEdit;
    const char* startBar;
    const char* stepEdit;
    const char* stepBar;
    const char* reversed;
};

// The objectNames of the axes of the movement loop's panel, which are also those of the
// double loop's first panel.
extern const std::array<LoopAxisNames, 6> kFirstLoopPanelNames;

// The texts of a panel.
struct LoopPanelTexts {
    QString title;
    QString instructions;      // above the axes (may be empty)
    QString displacementStart; // "Startvalues Delta (TransformCall) :"
    QString displacementStep;  // "Movement per step. ..."
    QString rotationStart;     // "Startvalues of rotating axes:"
    QString rotationStep;      // "Rotation in deg per step. ..."
    QString reversedCaption;   // "reversed" or "rev"
};

class LoopAxisPanel : public QGroupBox {
public:
    // Axes in the order of LoopAxes: displacement X, Z, Y, rotation X, Y, Z.
    LoopAxisPanel(QWidget* parent, const LoopPanelTexts& texts, const std::array<LoopAxisNames, 6>& names);

    // A row above the axes (and above the instructions): a caption and its field. Rows
    // appear in the order they are added.
    void addHeadRow(const QString& caption, QWidget* field);

    const LoopAxisControls& axis(int index) const { return axes_[static_cast<std::size_t>(index)]; }

    // The values the generator reads: the slider positions and the boxes.
    LoopAxes values() const;

    // The command switch: for "RotatedCall" or "TransformCall" every start and step value goes
    // to 0, every "reversed" box is cleared, and the displacement fields are disabled for
    // RotatedCall and enabled for TransformCall. Any other text changes nothing.
    void switchCommand(const QString& command);

    // Runs the switch for the command box's text now and whenever it changes; picking an
    // entry from its list is a choice even when it is the one already shown.
    void followCommand(QComboBox* command);

private:
    QGridLayout* head_;
    int headRows_ = 0;
    std::array<LoopAxisControls, 6> axes_;
};

} // namespace brelmont
