// The panel of the six animated axes of one loop command (start value, step per loop step,
// "reversed" box for each), as the movement loop and the double loop dialogs show it, and
// the command switch that enables and resets it.
#pragma once

#include "generators/loops/movementloop.h"

#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSlider;
class QWidget;

namespace brelmont {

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

class LoopAxisPanel {
public:
    // Axes in the order of LoopAxes: displacement X, Z, Y, rotation X, Y, Z.
    LoopAxisPanel(QWidget* parent, const LoopPanelTexts& texts, const std::array<LoopAxisNames, 6>& names);

    QGroupBox* box() const { return box_; }
    const LoopAxisControls& axis(int index) const { return axes_[static_cast<std::size_t>(index)]; }

    // The values the generator reads: the slider positions and the boxes.
    LoopAxes values() const;

    // The command switch: for "RotatedCall" or "TransformCall" every start and step value goes
    // to 0, every "reversed" box is cleared, and the displacement fields are disabled for
    // RotatedCall and enabled for TransformCall. Any other text changes nothing.
    void switchCommand(const QString& command);

private:
    QGroupBox* box_;
    std::array<LoopAxisControls, 6> axes_;
};

} // namespace brelmont
