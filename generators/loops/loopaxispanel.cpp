/*
 * Builds the controls that the loop dialogs share and turns their state into generator input.
 * LoopHead lays out the general settings in a grid that the dialog inserts into its own layout,
 * and its read() copies them into a parameter record. LoopAxisPanel keeps its controls in one
 * array, and the axis index ties together the captions, object names, slider limits, enabling and
 * values(). After building a panel, the dialog hands its command box to followCommand(), which
 * brings the axes into a state that fits the command and keeps them there.
 */
#include "generators/loops/loopaxispanel.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/loops/loopnotesdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

namespace {

// Axes 0 to 2 are displacements and 3 to 5 rotations; headings, slider limits and enabling all
// depend on this split.
constexpr int kFirstRotation = 3;

// Indexed by axis: the displacements run X, Z, Y but the rotations X, Y, Z, matching the member
// order of LoopAxes.
const char* const kStartCaptions[6] = {"X:", "Z:", "Y:", "X:", "Y:", "Z:"};
const char* const kStepCaptions[6] = {"Delta X:", "Delta Z:", "Delta Y:", "X- axis", "Y- axis", "Z axis"};

QLabel* Heading(QWidget* parent, const QString& text, bool wrap = false)
{
    QLabel* l = MakeLabel(parent, text);
    l->setWordWrap(wrap);
    return l;
}

} // namespace

// Row a names the controls of axis a, so the numbers do not run on: displacements start at Edit7,
// rotations at Edit4. Reordering rows would move names to other axes.
const std::array<LoopAxisNames, 6> kFirstLoopPanelNames{{{"Edit7", "TrackBar5", "Edit14", "TrackBar11", "CheckBox1"},
                                                         {"Edit8", "TrackBar6", "Edit15", "TrackBar12", "CheckBox2"},
                                                         {"Edit9", "TrackBar7", "Edit16", "TrackBar13", "CheckBox3"},
                                                         {"Edit4", "TrackBar2", "Edit17", "TrackBar14", "CheckBox4"},
                                                         {"Edit5", "TrackBar3", "Edit18", "TrackBar15", "CheckBox5"},
                                                         {"Edit6", "TrackBar4", "Edit19", "TrackBar16", "CheckBox6"}}};

// The grid starts without a parent, so the dialog must add layout() to its own layout. variableBox
// exists from here on but has no row until addVariableRow() is called.
LoopHead::LoopHead(QWidget* parent, const QString& nameCaption, const QString& start)
    : parent_(parent),
      grid_(new QGridLayout)
{
    name = MakeEdit(parent, "Edit1", start);
    stepNameEdit = MakeEdit(parent, "Edit2", QStringLiteral("Step"));
    // The minimum of 1 and maximum of 1000 match what LoopSlices() accepts; it throws for a count
    // outside them.
    const SliderRow steps =
        MakeSliderRow(parent, {"Edit3", "TrackBar1", 1, 1000, 1, QStringLiteral("Number of loopsteps")});
    stepsEdit = steps.edit;
    stepsBar = steps.slider;
    stepsBar->setTickPosition(QSlider::TicksBelow);
    stepsBar->setTickInterval(100);
    // The text goes unchanged into the IfVarRange lines, and exactly "282" lowers the top of the
    // range from 65534 to 32767.
    variableBox =
        MakeCombo(parent, "ComboBox2",
                  {QStringLiteral("30B"), QStringLiteral("30C"), QStringLiteral("30A"), QStringLiteral("282")},
                  QStringLiteral("30A"), true);
    addRow(nameCaption, name);
    addRow(QStringLiteral("Name for the steps of the loop:"), stepNameEdit);
    PlaceSliderRow(grid_, rows_++, 0, steps);
}

// rows_ is the next free row, 3 after the constructor, so the order of calls is the order on
// screen.
void LoopHead::addRow(const QString& caption, QWidget* field)
{
    grid_->addWidget(MakeLabel(parent_, caption), rows_, 0);
    grid_->addWidget(field, rows_, 1, 1, 2);
    ++rows_;
}

void LoopHead::addVariableRow(const QString& caption)
{
    addRow(caption, variableBox);
}

std::string LoopHead::loopName() const
{
    return U(name->text());
}

std::string LoopHead::stepName() const
{
    return U(stepNameEdit->text());
}

// Taken from the slider, not the edit, so the result is a number within the slider's range.
int LoopHead::steps() const
{
    return stepsBar->value();
}

std::string LoopHead::variable() const
{
    return U(variableBox->currentText());
}

// The entries must equal the texts LoopCommandOf() compares with. For other typed text the axis
// panel stays as it is and BuildMovementLoop() returns no items.
QComboBox* MakeLoopCommandBox(QWidget* parent, const char* name)
{
    return MakeCombo(parent, name, {QStringLiteral("TransformCall"), QStringLiteral("RotatedCall")},
                     QStringLiteral("RotatedCall"), true);
}

// The Notes handler holds bench by reference, so bench must outlive the dialog.
QHBoxLayout* MakeLoopButtonRow(Workbench& bench, QDialog* dialog, std::function<void()> simulate)
{
    StandardButtons b;
    b.close = "Button3";
    b.leading = {MakeButton(dialog, "NotesButton", QStringLiteral("Notes"), [&bench] { ShowLoopNotes(bench); })};
    b.trailing = {MakeButton(dialog, "Button1", QStringLiteral("Simulate"), std::move(simulate))};
    return MakeButtonRow(bench, dialog, nullptr, b).layout;
}

LoopAxisPanel::LoopAxisPanel(QWidget* parent, const LoopPanelTexts& texts, const std::array<LoopAxisNames, 6>& names)
    : QGroupBox(texts.title, parent),
      head_(new QGridLayout)
{
    auto* outer = new QVBoxLayout(this);
    head_->setColumnStretch(1, 1);
    // Added first and still empty, so that rows from later addHeadRow() calls appear above
    // everything else.
    outer->addLayout(head_);
    if (!texts.instructions.isEmpty())
        outer->addWidget(Heading(this, texts.instructions, true));

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Columns: start caption, start edit, start slider, step caption, step edit, step slider, box.
    int row = 0;
    // row runs ahead of a because headings and scales take rows too: heading 0, axes 1 to 3,
    // scales 4, heading 5, axes 6 to 8, scales 9.
    for (int a = 0; a < 6; ++a) {
        const bool rotation = a >= kFirstRotation;
        if (a == 0 || a == kFirstRotation) {
            grid->addWidget(Heading(this, rotation ? texts.rotationStart : texts.displacementStart), row, 0, 1, 3);
            grid->addWidget(Heading(this, rotation ? texts.rotationStep : texts.displacementStep), row, 3, 1, 4);
            ++row;
        }
        const int limit = rotation ? 360 : 1000;
        const LoopAxisNames& n = names[static_cast<std::size_t>(a)];
        const SliderRow start =
            MakeSliderRow(this, {n.startEdit, n.startBar, -limit, limit, 0, QString::fromLatin1(kStartCaptions[a])});
        const SliderRow step =
            MakeSliderRow(this, {n.stepEdit, n.stepBar, -limit, limit, 0, QString::fromLatin1(kStepCaptions[a])});
        LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        // Filled by position, so this order must follow the members of LoopAxisControls.
        c = {start.edit, start.slider, step.edit, step.slider, MakeCheckBox(this, n.reversed, texts.reversedCaption)};
        PlaceSliderRow(grid, row, 0, start);
        PlaceSliderRow(grid, row, 3, step);
        grid->addWidget(c.reversed, row, 6);
        ++row;
        if (a == 2 || a == 5) {
            grid->addWidget(MakeSliderScale(this, limit), row, 2);
            grid->addWidget(MakeSliderScale(this, limit), row, 5);
            ++row;
        }
    }
}

// Reparenting makes the panel own the field, whichever parent it was created with.
void LoopAxisPanel::addHeadRow(const QString& caption, QWidget* field)
{
    field->setParent(this);
    head_->addWidget(MakeLabel(this, caption), headRows_, 0);
    head_->addWidget(field, headRows_, 1);
    ++headRows_;
}

// The read() calls fill LoopAxes by position, so index 1 becomes displacementZ and index 2
// displacementY.
LoopAxes LoopAxisPanel::values() const
{
    auto read = [this](int a) {
        const LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        return LoopAxis{c.startBar->value(), c.stepBar->value(), c.reversed->isChecked()};
    };
    return LoopAxes{read(0), read(1), read(2), read(3), read(4), read(5)};
}

// The command box is editable, so half-typed text such as "Rotated" arrives here too; it returns
// early and leaves the user's values alone.
void LoopAxisPanel::switchCommand(const QString& command)
{
    const std::optional<LoopCommand> form = LoopCommandOf(U(command));
    if (!form)
        return;
    // Values first, then the boxes (whose handlers may read the values), then the enabling.
    for (LoopAxisControls& c : axes_) {
        // A slider already at 0 emits no valueChanged, so the edit is written as well to clear any
        // differing text.
        c.startBar->setValue(0);
        c.startEdit->setText(QStringLiteral("0"));
        c.stepBar->setValue(0);
        c.stepEdit->setText(QStringLiteral("0"));
    }
    for (LoopAxisControls& c : axes_)
        c.reversed->setChecked(false);
    const bool displacements = *form == LoopCommand::TransformCall;
    for (int a = 0; a < 6; ++a) {
        const LoopAxisControls& c = axes_[static_cast<std::size_t>(a)];
        const bool enabled = a >= kFirstRotation || displacements;
        for (QWidget* w :
             {static_cast<QWidget*>(c.startEdit), static_cast<QWidget*>(c.startBar), static_cast<QWidget*>(c.stepEdit),
              static_cast<QWidget*>(c.stepBar), static_cast<QWidget*>(c.reversed)})
            w->setEnabled(enabled);
    }
}

// Picking a different entry emits both signals and runs the switch twice, which does no harm
// because the second pass sets the same state again.
void LoopAxisPanel::followCommand(QComboBox* command)
{
    switchCommand(command->currentText());
    auto run = [this, command] { switchCommand(command->currentText()); };
    ConnectGuarded(command, &QComboBox::currentTextChanged, this, run);
    ConnectGuarded(command, &QComboBox::activated, this, run);
}

} // namespace brelmont
