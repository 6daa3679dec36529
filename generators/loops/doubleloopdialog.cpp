/*
 * Builds the window for a loop that issues two commands per step and hands its settings to the
 * loop generator. Each command has its own LoopAxisPanel, whose form follows the command chosen in
 * its combo box, while the head and the two free lines apply to the loop as a whole. On a button
 * click params() collects everything into one record, the two commands are compared, and only a
 * pair that is not a mismatch goes on to BuildDoubleLoop and the simulation window.
 */
#include "generators/loops/doubleloopdialog.h"

#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
#include "generators/common/workbench.h"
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

// The number is text because it is pasted into the caption: "1" gives "Startvalues Delta (1.
// TransformCall) :". The instructions quote the checkbox caption "rev", so the two have to change
// together.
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

} // namespace

// The widget pointers have no value until the body assigns them, so params() and the click
// handlers must not run before that. Widgets belong to Qt's parent tree, which is why nothing is
// deleted by hand.
TDoubleLoop::TDoubleLoop(Workbench& bench, QWidget* parent)
    : QDialog(parent),
      bench_(bench),
      head_(this, QStringLiteral("Name of procedure:"), QStringLiteral("Newlabel"))
{
    InitWindow(this, QStringLiteral("Double command loop"));

    head_.addVariableRow(QStringLiteral("Variable "));

    command1_ =
        new LoopAxisPanel(this, PanelTexts(QStringLiteral("Command 1"), QStringLiteral("1")), kFirstLoopPanelNames);
    // One row of names for each of the six axes: two pairs of edit and slider, then the checkbox.
    // The names must stay distinct within the window, or a lookup by object name becomes
    // ambiguous.
    command2_ = new LoopAxisPanel(this, PanelTexts(QStringLiteral("Command 2"), QStringLiteral("2")),
                                  {{{"Edit26", "TrackBar23", "Edit10", "TrackBar8", "CheckBox7"},
                                    {"Edit27", "TrackBar24", "Edit11", "TrackBar9", "CheckBox8"},
                                    {"Edit28", "TrackBar25", "Edit12", "TrackBar10", "CheckBox9"},
                                    {"Edit23", "TrackBar20", "Edit20", "TrackBar17", "CheckBox10"},
                                    {"Edit24", "TrackBar21", "Edit21", "TrackBar18", "CheckBox11"},
                                    {"Edit25", "TrackBar22", "Edit22", "TrackBar19", "CheckBox12"}}});

    // These controls sit inside the panels but are kept as members here, because params() reads
    // them directly and followCommand needs the combo boxes.
    ComboBox1 = MakeLoopCommandBox(command1_, "ComboBox1");
    Edit13 = MakeEdit(command1_, "Edit13", QStringLiteral("object1"));
    command1_->addHeadRow(QStringLiteral("1. Scasm command "), ComboBox1);
    command1_->addHeadRow(QStringLiteral("Name of the object 1"), Edit13);
    ComboBox3 = MakeLoopCommandBox(command2_, "ComboBox3");
    Edit29 = MakeEdit(command2_, "Edit29", QStringLiteral("object2"));
    command2_->addHeadRow(QStringLiteral("2. Scasm command "), ComboBox3);
    command2_->addHeadRow(QStringLiteral("Name of the object 2"), Edit29);

    Edit30 = MakeEdit(this, "Edit30", QStringLiteral("; Additional line 1"));
    Edit31 = MakeEdit(this, "Edit31", QStringLiteral("; Additional line 2"));
    auto* extra = new QGridLayout;
    extra->addWidget(MakeLabel(this, QStringLiteral("Insert additional lines:")), 0, 0);
    extra->addWidget(Edit30, 0, 1);
    extra->addWidget(Edit31, 1, 1);
    extra->setColumnStretch(1, 1);

    auto* panels = new QHBoxLayout;
    panels->addWidget(command1_, 1);
    panels->addWidget(command2_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head_.layout());
    // The panels take all spare height; the head, the free lines and the buttons keep their
    // natural size.
    layout->addLayout(panels, 1);
    layout->addLayout(extra);
    layout->addLayout(MakeLoopButtonRow(bench_, this, [this] { Button1Click(); }));

    // Both panels start in the RotatedCall form.
    command1_->followCommand(ComboBox1);
    // Both calls come before the connections below, so a checkbox they change during setup does
    // not run a click handler.
    command2_->followCommand(ComboBox3);
    // Like a click handler, these also run when a command switch clears the box.
    ConnectGuarded(command1_->axis(0).reversed, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    ConnectGuarded(command2_->axis(1).reversed, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

// Returns a copy, so later edits in the window do not affect a record already taken. Nothing is
// checked here: an empty field becomes an empty string, and the command texts are judged only in
// Button1Click.
DoubleLoopParams TDoubleLoop::params() const
{
    DoubleLoopParams p;
    head_.read(p);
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

// Takes the record once, so the comparison and the generator work on the same values. For example,
// RotatedCall paired with TransformCall ends in the message and never reaches BuildDoubleLoop.
void TDoubleLoop::Button1Click()
{
    const DoubleLoopParams p = params();
    TForm3* simulated = bench_.simulatedCoding();
    if (CheckDoubleLoopCommands(p.command1, p.command2) == DoubleLoopCommands::Mismatch) {
        // Nothing is generated: the window is emptied and closed, and the user told why.
        simulated->pane()->clearLines();
        // Emptying and hiding come before the message, so a listing from an earlier run is not
        // left on show beside the refusal.
        simulated->hide();
        ShowMessage(this, QStringLiteral("Tivvo's Brelmont"),
                    QStringLiteral("Note: \n\n The type of both commands \n has to be equal in this type\n of loop! "
                                   "\n\n You can substitute \n every RotatedCall with \n a TransformCall! "));
        return;
    }
    // Any other text than the two command names leaves the window empty.
    simulated->fillFresh(BuildDoubleLoop(p));
}

// Qt emits toggled only when the state changes, so the box's initial state does not trigger this.
// Unchecking discards the step: a value of 5 becomes 0 in both slider and text, and checking again
// enables the controls without bringing the 5 back.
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

} // namespace brelmont
