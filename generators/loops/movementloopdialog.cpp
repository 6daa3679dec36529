#include "generators/loops/movementloopdialog.h"

#include "generators/common/dialogkit.h"
#include "base/guard.h"
#include "base/qtext.h"
#include "generators/common/shell.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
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

TForm4::TForm4(QWidget* parent) : QDialog(parent)
{
    InitWindow(this, "TForm4", QStringLiteral("Generated loop for object movement"));

    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("Newlabel"));
    Edit1->setToolTip(QStringLiteral("Name of procedure ( label of the loop )"));
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("Step"));
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("1"));
    Edit3->setMaximumWidth(64);
    TrackBar1 = MakeTrackBar(this, "TrackBar1", 1, 1000, 1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(100);
    PairSlider(Edit3, TrackBar1);
    ComboBox1 = MakeCombo(this, "ComboBox1", {QStringLiteral("TransformCall"), QStringLiteral("RotatedCall")},
                          QStringLiteral("RotatedCall"), true);
    ComboBox1->setToolTip(QStringLiteral("RtatedCall( :label xdeg ydeg zdeg )"));
    ComboBox2 = MakeCombo(this, "ComboBox2",
                          {QStringLiteral("30B"), QStringLiteral("30C"), QStringLiteral("30A"), QStringLiteral("282")},
                          QStringLiteral("30A"), true);
    Edit13 = MakeEdit(this, "Edit13", QStringLiteral("object"));
    Edit13->setToolTip(QStringLiteral("Objectlabel of the object to move without \":\""));

    auto* top = new QGridLayout;
    top->addWidget(MakeLabel(this, QStringLiteral("Name of new procedure:")), 0, 0);
    top->addWidget(Edit1, 0, 1, 1, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Name for the steps of the loop:")), 1, 0);
    top->addWidget(Edit2, 1, 1, 1, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Number of loopsteps")), 2, 0);
    top->addWidget(Edit3, 2, 1);
    top->addWidget(TrackBar1, 2, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Scasm command to use")), 3, 0);
    top->addWidget(ComboBox1, 3, 1, 1, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Variable to use:")), 4, 0);
    top->addWidget(ComboBox2, 4, 1, 1, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Name of the objectlabel ( object to move )")), 5, 0);
    top->addWidget(Edit13, 5, 1, 1, 2);
    top->setColumnStretch(2, 1);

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
    axes_ = std::make_unique<LoopAxisPanel>(
        this, texts,
        std::array<LoopAxisNames, 6>{{{"Edit7", "TrackBar5", "Edit14", "TrackBar11", "CheckBox1"},
                                      {"Edit8", "TrackBar6", "Edit15", "TrackBar12", "CheckBox2"},
                                      {"Edit9", "TrackBar7", "Edit16", "TrackBar13", "CheckBox3"},
                                      {"Edit4", "TrackBar2", "Edit17", "TrackBar14", "CheckBox4"},
                                      {"Edit5", "TrackBar3", "Edit18", "TrackBar15", "CheckBox5"},
                                      {"Edit6", "TrackBar4", "Edit19", "TrackBar16", "CheckBox6"}}});
    // "Delta Y:" moves 1000 per arrow key.
    axes_->axis(2).stepBar->setSingleStep(1000);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "NotesButton", QStringLiteral("Notes"), [this] { NotesButtonClick(); }));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Simulate"), [this] { Button1Click(); }));
    buttons->addWidget(MakeButton(this, "Button3", QStringLiteral("Close"), [this] { Button3Click(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(axes_->box(), 1);
    layout->addLayout(buttons);

    // The initial state is the RotatedCall form.
    axes_->switchCommand(ComboBox1->currentText());
    ConnectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    // Picking an entry from the list is a choice even when it is the one already shown.
    ConnectGuarded(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
}

TForm4::~TForm4() = default;

MovementLoopParams TForm4::params() const
{
    MovementLoopParams p;
    p.loopName = U(Edit1->text());
    p.stepName = U(Edit2->text());
    p.steps = TrackBar1->value();
    p.command = U(ComboBox1->currentText());
    p.variable = U(ComboBox2->currentText());
    p.objectName = U(Edit13->text());
    p.axes = axes_->values();
    return p;
}

void TForm4::Button1Click()
{
    SimulatedCoding()->fillFresh(BuildMovementLoop(params()));
}

void TForm4::Button3Click()
{
    hide();
}

void TForm4::ComboBox1Change()
{
    axes_->switchCommand(ComboBox1->currentText());
}

void TForm4::NotesButtonClick()
{
    ShowLoopNotes();
}

} // namespace brelmont
