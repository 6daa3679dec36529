/*
 * Collects the settings for a loop that animates one object and passes them to the generator. The
 * constructor combines a LoopHead, a command box and a LoopAxisPanel, then links the box to the
 * panel. Pressing "Simulate" runs Button1Click(), which reads the controls through params(), has
 * BuildMovementLoop() turn them into text items and hands those to the simulated coding window.
 */
#include "generators/loops/movementloopdialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
#include "generators/common/workbench.h"
#include "generators/loops/loopaxispanel.h"
#include "generators/loops/loopnotesdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

TForm4::TForm4(Workbench& bench, QWidget* parent)
    : QDialog(parent),
      bench_(bench),
      head_(this, QStringLiteral("Name of new procedure:"), QStringLiteral("Newlabel"))
{
    InitWindow(this, QStringLiteral("Generated loop for object movement"));

    head_.name->setToolTip(QStringLiteral("Name of procedure ( label of the loop )"));
    ComboBox1 = MakeLoopCommandBox(this, "ComboBox1");
    ComboBox1->setToolTip(QStringLiteral("RtatedCall( :label xdeg ydeg zdeg )"));
    Edit13 = MakeEdit(this, "Edit13", QStringLiteral("object"));
    Edit13->setToolTip(QStringLiteral("Objectlabel of the object to move without \":\""));
    // These three calls take grid rows 3, 4 and 5, below the rows LoopHead placed itself.
    head_.addRow(QStringLiteral("Scasm command to use"), ComboBox1);
    head_.addVariableRow(QStringLiteral("Variable to use:"));
    head_.addRow(QStringLiteral("Name of the objectlabel ( object to move )"), Edit13);

    LoopPanelTexts texts;
    texts.title = QStringLiteral("Parameters for rotation / movement:");
    texts.instructions =
        QStringLiteral("Select variables for movement / rotation and  select if the values should be reversed in the "
                       "middle of the loop:\nCheck boxes to reverse axis at the middle of the loop!         Unchecked "
                       "= normal movement / rotation!");
    texts.displacementStart = QStringLiteral("Startvalues Delta (TransformCall) :");
    texts.displacementStep = QStringLiteral(
        "Movement per step. Check \"reversed\" to change direction of movement in the middle of the loop!");
    texts.rotationStart = QStringLiteral("Startvalues of rotating axes:");
    texts.rotationStep = QStringLiteral(
        "Rotation in deg per step. Check \"reversed\" to change direction of the turning in the middle of the loop!");
    texts.reversedCaption = QStringLiteral("reversed");
    axes_ = new LoopAxisPanel(this, texts, kFirstLoopPanelNames);
    // "Delta Y:" moves 1000 per arrow key.
    axes_->axis(2).stepBar->setSingleStep(1000);

    auto* layout = new QVBoxLayout(this);
    // This gives the head's grid, created without a parent, its place and owner.
    layout->addLayout(head_.layout());
    layout->addWidget(axes_, 1);
    layout->addLayout(MakeLoopButtonRow(bench_, this, [this] { Button1Click(); }));

    // The initial state is the RotatedCall form.
    axes_->followCommand(ComboBox1);
}

// The command is copied as typed and not checked here; BuildMovementLoop() decides whether it
// names a call form.
MovementLoopParams TForm4::params() const
{
    MovementLoopParams p;
    head_.read(p);
    p.command = U(ComboBox1->currentText());
    p.objectName = U(Edit13->text());
    p.axes = axes_->values();
    return p;
}

void TForm4::Button1Click()
{
    // An unknown command passes on an empty list. With 4 steps on "30A" the slice width is 65534 /
    // 5 = 13106, so step 1 covers 13107 to 26213 and the final step 52428 to 65534.
    bench_.simulatedCoding()->fillFresh(BuildMovementLoop(params()));
}

} // namespace brelmont
