#include "generators/loops/doubleloopdialog.h"

#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "base/guard.h"
#include "generators/common/numberforms.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "generators/common/shell.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
#include "generators/loops/loopaxispanel.h"
#include "generators/loops/loopnotesdialog.h"

#include <QCheckBox>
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

namespace {

const QStringList& CommandItems()
{
    static const QStringList items{QStringLiteral("TransformCall"), QStringLiteral("RotatedCall")};
    return items;
}

LoopPanelTexts PanelTexts(const QString& title, const QString& number)
{
    LoopPanelTexts t;
    t.title = title;
    t.instructions = QStringLiteral("Check \"rev\" boxes to reverse axis at the middle of the loop!");
    t.displacementStart = QStringLiteral("Startvalues Delta (%1. TransformCall) :").arg(number);
    t.displacementStep = QStringLiteral("Movement per step.");
    t.rotationStart = QStringLiteral("Startvalues of rotating axes:");
    t.rotationStep = QStringLiteral("Rotation in deg per step.");
    t.reversedCaption = QStringLiteral("rev");
    return t;
}

// The command box and object name at the head of a panel.
void AddPanelHead(LoopAxisPanel& panel, const QString& commandCaption, QComboBox* command,
                  const QString& objectCaption, QLineEdit* object)
{
    auto* head = new QGridLayout;
    head->addWidget(MakeLabel(panel.box(), commandCaption), 0, 0);
    head->addWidget(command, 0, 1);
    head->addWidget(MakeLabel(panel.box(), objectCaption), 1, 0);
    head->addWidget(object, 1, 1);
    head->setColumnStretch(1, 1);
    qobject_cast<QVBoxLayout*>(panel.box()->layout())->insertLayout(0, head);
}

} // namespace

TDoubleLoop::TDoubleLoop(QWidget* parent) : QDialog(parent)
{
    InitWindow(this, "TDoubleLoop", QStringLiteral("Double command loop"));

    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("Newlabel"));
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("Step"));
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("1"));
    Edit3->setMaximumWidth(64);
    TrackBar1 = MakeTrackBar(this, "TrackBar1", 1, 1000, 1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(100);
    PairSlider(Edit3, TrackBar1);
    ComboBox2 = MakeCombo(this, "ComboBox2",
                          {QStringLiteral("30B"), QStringLiteral("30C"), QStringLiteral("30A"), QStringLiteral("282")},
                          QStringLiteral("30A"), true);

    auto* top = new QGridLayout;
    top->addWidget(MakeLabel(this, QStringLiteral("Name of procedure:")), 0, 0);
    top->addWidget(Edit1, 0, 1, 1, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Name for the steps of the loop:")), 1, 0);
    top->addWidget(Edit2, 1, 1, 1, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Number of loopsteps")), 2, 0);
    top->addWidget(Edit3, 2, 1);
    top->addWidget(TrackBar1, 2, 2);
    top->addWidget(MakeLabel(this, QStringLiteral("Variable ")), 3, 0);
    top->addWidget(ComboBox2, 3, 1, 1, 2);
    top->setColumnStretch(2, 1);

    command1_ = std::make_unique<LoopAxisPanel>(
        this, PanelTexts(QStringLiteral("Command 1"), QStringLiteral("1")),
        std::array<LoopAxisNames, 6>{{{"Edit7", "TrackBar5", "Edit14", "TrackBar11", "CheckBox1"},
                                      {"Edit8", "TrackBar6", "Edit15", "TrackBar12", "CheckBox2"},
                                      {"Edit9", "TrackBar7", "Edit16", "TrackBar13", "CheckBox3"},
                                      {"Edit4", "TrackBar2", "Edit17", "TrackBar14", "CheckBox4"},
                                      {"Edit5", "TrackBar3", "Edit18", "TrackBar15", "CheckBox5"},
                                      {"Edit6", "TrackBar4", "Edit19", "TrackBar16", "CheckBox6"}}});
    command2_ = std::make_unique<LoopAxisPanel>(
        this, PanelTexts(QStringLiteral("Command 2"), QStringLiteral("2")),
        std::array<LoopAxisNames, 6>{{{"Edit26", "TrackBar23", "Edit10", "TrackBar8", "CheckBox7"},
                                      {"Edit27", "TrackBar24", "Edit11", "TrackBar9", "CheckBox8"},
                                      {"Edit28", "TrackBar25", "Edit12", "TrackBar10", "CheckBox9"},
                                      {"Edit23", "TrackBar20", "Edit20", "TrackBar17", "CheckBox10"},
                                      {"Edit24", "TrackBar21", "Edit21", "TrackBar18", "CheckBox11"},
                                      {"Edit25", "TrackBar22", "Edit22", "TrackBar19", "CheckBox12"}}});

    ComboBox1 = MakeCombo(command1_->box(), "ComboBox1", CommandItems(), QStringLiteral("RotatedCall"), true);
    Edit13 = MakeEdit(command1_->box(), "Edit13", QStringLiteral("object1"));
    AddPanelHead(*command1_, QStringLiteral("1. Scasm command "), ComboBox1, QStringLiteral("Name of the object 1"),
                 Edit13);
    ComboBox3 = MakeCombo(command2_->box(), "ComboBox3", CommandItems(), QStringLiteral("RotatedCall"), true);
    Edit29 = MakeEdit(command2_->box(), "Edit29", QStringLiteral("object2"));
    AddPanelHead(*command2_, QStringLiteral("2. Scasm command "), ComboBox3, QStringLiteral("Name of the object 2"),
                 Edit29);

    Edit30 = MakeEdit(this, "Edit30", QStringLiteral("; Additional line 1"));
    Edit31 = MakeEdit(this, "Edit31", QStringLiteral("; Additional line 2"));
    auto* extra = new QGridLayout;
    extra->addWidget(MakeLabel(this, QStringLiteral("Insert additional lines:")), 0, 0);
    extra->addWidget(Edit30, 0, 1);
    extra->addWidget(Edit31, 1, 1);
    extra->setColumnStretch(1, 1);

    auto* panels = new QHBoxLayout;
    panels->addWidget(command1_->box(), 1);
    panels->addWidget(command2_->box(), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "NotesButton", QStringLiteral("Notes"), [this] { NotesButtonClick(); }));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Simulate"), [this] { Button1Click(); }));
    buttons->addWidget(MakeButton(this, "Button3", QStringLiteral("Close"), [this] { Button3Click(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(panels, 1);
    layout->addLayout(extra);
    layout->addLayout(buttons);

    // Both panels start in the RotatedCall form.
    command1_->switchCommand(ComboBox1->currentText());
    command2_->switchCommand(ComboBox3->currentText());
    ConnectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    ConnectGuarded(ComboBox3, &QComboBox::currentTextChanged, this, [this] { ComboBox3Change(); });
    // Picking an entry from the list is a choice even when it is the one already shown.
    ConnectGuarded(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    ConnectGuarded(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    // Like a click handler, these also run when a command switch clears the box.
    ConnectGuarded(command1_->axis(0).reversed, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    ConnectGuarded(command2_->axis(1).reversed, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

TDoubleLoop::~TDoubleLoop() = default;

DoubleLoopParams TDoubleLoop::params() const
{
    DoubleLoopParams p;
    p.loopName = U(Edit1->text());
    p.stepName = U(Edit2->text());
    p.steps = TrackBar1->value();
    p.variable = U(ComboBox2->currentText());
    p.command1 = U(ComboBox1->currentText());
    p.command2 = U(ComboBox3->currentText());
    p.object1 = U(Edit13->text());
    p.object2 = U(Edit29->text());
    p.axes1 = command1_->values();
    p.axes2 = command2_->values();
    p.additionalLine1 = U(Edit30->text());
    p.additionalLine2 = U(Edit31->text());
    return p;
}

void TDoubleLoop::Button1Click()
{
    const DoubleLoopParams p = params();
    TForm3* simulated = SimulatedCoding();
    if (CheckDoubleLoopCommands(p.command1, p.command2) == DoubleLoopCommands::Mismatch) {
        // Nothing is generated: the window is emptied and closed, and the user told why.
        simulated->pane()->clearLines();
        simulated->hide();
        ShowMessage(this, QStringLiteral("Tivvo's Brelmont"),
                    QStringLiteral("Note: \n\n The type of both commands \n has to be equal in this type\n of loop! "
                                   "\n\n You can substitute \n every RotatedCall with \n a TransformCall! "));
        return;
    }
    // Any other text than the two command names leaves the window empty.
    simulated->fillFresh(BuildDoubleLoop(p));
}

void TDoubleLoop::Button3Click()
{
    hide();
}

void TDoubleLoop::ComboBox1Change()
{
    command1_->switchCommand(ComboBox1->currentText());
}

void TDoubleLoop::ComboBox3Change()
{
    command2_->switchCommand(ComboBox3->currentText());
}

void TDoubleLoop::CheckBox1Click()
{
    const LoopAxisControls& x = command1_->axis(0);
    const bool checked = x.reversed->isChecked();
    x.stepEdit->setEnabled(checked);
    x.stepBar->setEnabled(checked);
    if (!checked) {
        x.stepBar->setValue(0);
        x.stepEdit->setText(QStringLiteral("0"));
    }
}

void TDoubleLoop::CheckBox8Click()
{
    const LoopAxisControls& x = command2_->axis(0);
    x.startBar->setValue(ParseInteger(U(x.startEdit->text())));
}

void TDoubleLoop::NotesButtonClick()
{
    ShowLoopNotes();
}

} // namespace brelmont
