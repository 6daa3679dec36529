/*
 * Builds the mif / melse window and keeps its preview in step with its controls. The constructor
 * makes three condition rows from tables of names, places them in one grid and registers every
 * input control for regeneration. A change then runs RefreshRichEdit1Execute, which settles the
 * melse check box, reads all controls through params, and passes that one snapshot to the
 * visibility and the text functions. The controls themselves hold the state; no copy of the
 * parameters is kept between changes.
 */
#include "generators/conditions/mifsectiondialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace brelmont {

namespace {

// "", "%1" ... "%14", "Uvar" and what follows: the choices of a parameter or value combo.
QStringList ParameterItems(const QStringList& tail = {})
{
    // The list has 16 entries before the tail: one blank, 14 numbered and "Uvar". In "%%1" the
    // first percent sign is literal and "%1" is the place marker, so 7 gives "%7".
    QStringList items{QString()};
    for (int i = 1; i <= 14; ++i)
        items << QStringLiteral("%%1").arg(i);
    items << QStringLiteral("Uvar") << tail;
    return items;
}

// Seven entries, the first blank, and then the tail. A tail of one empty string therefore adds a
// second blank entry at the end.
QStringList OperatorItems(const QStringList& tail)
{
    return QStringList{QString(), "==", "!=", "<", "<=", ">", ">="} + tail;
}

// Every combo of this dialog is editable; typed texts never become items of the list.
QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items)
{
    QComboBox* c = MakeCombo(parent, name, items, QString(), true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// QLabel hands out its font as a constant reference, so a copy is made bold and set back.
QLabel* BoldLabel(QWidget* parent, const QString& text, const char* name, bool red)
{
    QLabel* l = MakeLabel(parent, text, name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    if (red)
        l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}

// A "Uvar " label with its name field in one cell.
QWidget* NameCell(QWidget* parent, QLabel* label, QLineEdit* edit)
{
    // Adding the label and the field to this layout makes the cell their parent widget. The cell
    // stays in the grid while applyVisibility hides or shows its two contents.
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(edit, 1);
    return cell;
}

// The objectNames, captions and list tails of one condition row.
struct ConditionDesign {
    const char* mif; // null: no "mif" caption
    // The arrays of three run parameter, operator, value; the arrays of two below run parameter,
    // value, because an operator has no name field. The rows are filled by position, so the member
    // order must match the braces in the constructor.
    const char* captions[3];
    QString parameterCaption;
    const char* boxes[3];
    QStringList tails[3];
    const char* uvarLabels[2];
    const char* nameEdits[2];
    QString names[2];
};

// Creates the controls of one row without placing them; PlaceConditionRow does that afterwards.
// r.mif stays null when the design names no such caption, and the code that uses it tests for
// this.
MifConditionRow MakeConditionRow(QWidget* parent, const ConditionDesign& d)
{
    MifConditionRow r;
    if (d.mif)
        r.mif = BoldLabel(parent, QStringLiteral("mif"), d.mif, true);
    r.parameterCaption = MakeLabel(parent, d.parameterCaption, d.captions[0]);
    r.operatorCaption = MakeLabel(parent, QStringLiteral("operator "), d.captions[1]);
    r.valueCaption = MakeLabel(parent, QStringLiteral("value "), d.captions[2]);
    r.parameter = Combo(parent, d.boxes[0], ParameterItems(d.tails[0]));
    r.op = Combo(parent, d.boxes[1], OperatorItems(d.tails[1]));
    r.value = Combo(parent, d.boxes[2], ParameterItems(d.tails[2]));
    r.parameterUvar = MakeLabel(parent, QStringLiteral("Uvar "), d.uvarLabels[0]);
    r.parameterName = MakeEdit(parent, d.nameEdits[0], d.names[0]);
    r.valueUvar = MakeLabel(parent, QStringLiteral("Uvar "), d.uvarLabels[1]);
    r.valueName = MakeEdit(parent, d.nameEdits[1], d.names[1]);
    return r;
}

// Three grid rows from `row` on: captions, boxes, name fields; returns the row after them.
int PlaceConditionRow(QGridLayout* grid, int row, QWidget* parent, const MifConditionRow& r)
{
    if (r.mif)
        grid->addWidget(r.mif, row, 0);
    grid->addWidget(r.parameterCaption, row, 1);
    grid->addWidget(r.operatorCaption, row, 2);
    grid->addWidget(r.valueCaption, row, 3);
    grid->addWidget(r.parameter, row + 1, 1);
    grid->addWidget(r.op, row + 1, 2);
    grid->addWidget(r.value, row + 1, 3);
    grid->addWidget(NameCell(parent, r.parameterUvar, r.parameterName), row + 2, 1);
    grid->addWidget(NameCell(parent, r.valueUvar, r.valueName), row + 2, 3);
    // A row that starts at 0 fills grid rows 0 to 2 and returns 3, where the logical operator
    // goes. The second condition then starts at 4 and returns 7.
    return row + 3;
}

} // namespace

// Takes the current text, so typed entries count as well as chosen ones. The name fields are read
// even when hidden; MifConditionText decides whether they are used. The values are in the member
// order of MifCondition.
MifCondition MifConditionRow::read() const
{
    return MifCondition{U(parameter->currentText()), U(parameterName->text()), U(op->currentText()),
                        U(value->currentText()), U(valueName->text())};
}

// The name fields are left out because each pair has its own visibility flag, which depends on the
// text in its box.
std::vector<QWidget*> MifConditionRow::captionsAndBoxes() const
{
    std::vector<QWidget*> widgets{parameterCaption, operatorCaption, valueCaption, parameter, op, value};
    if (mif)
        widgets.push_back(mif);
    return widgets;
}

// The order matters: the controls and the preview must exist before the change handler is
// registered, since it reads the former and writes to the latter. The start visibility is applied
// last.
TForm7::TForm7(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("mif / melse section"));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);

    // The empty string in the middle tail gives this operator box eight entries, the last one
    // blank.
    first_ = MakeConditionRow(GroupBox1, {"Label1",
                                          {"Label2", "Label3", "Label4"},
                                          QStringLiteral("parameter "),
                                          {"ComboBox1", "ComboBox2", "ComboBox6"},
                                          {{}, {QString()}, {}},
                                          {"Label9", "Label13"},
                                          {"Edit5", "Edit1"},
                                          {QStringLiteral("$name1"), QStringLiteral("$name2")}});
    Label5 = BoldLabel(GroupBox1, QStringLiteral("operator"), "Label5", false);
    // The blank entry stands for a single condition: it hides the second row and keeps that row's
    // contents out of the text.
    ComboBox3 = Combo(GroupBox1, "ComboBox3", {QString(), "|", "^", "&"});
    second_ = MakeConditionRow(GroupBox1, {nullptr,
                                           {"Label6", "Label7", "Label8"},
                                           QStringLiteral("parameter"),
                                           {"ComboBox4", "ComboBox5", "ComboBox7"},
                                           {{}, {QString()}, {QString()}},
                                           {"Label12", "Label14"},
                                           {"Edit6", "Edit2"},
                                           {QStringLiteral("$name3"), QStringLiteral("$name4")}});

    Label10 = MakeLabel(GroupBox1, QStringLiteral("jump to label :"), "Label10");
    Edit3 = MakeEdit(GroupBox1, "Edit3", QStringLiteral("label1"));
    CheckBox2 = MakeCheckBox(GroupBox1, "CheckBox2", QStringLiteral("melse"));
    Label11 = MakeLabel(GroupBox1, QStringLiteral("jump to label :"), "Label11");
    Edit4 = MakeEdit(GroupBox1, "Edit4", QStringLiteral("label2"));
    CheckBox1 = MakeCheckBox(GroupBox1, "CheckBox1", QStringLiteral("nested mif:  "));

    // Two empty strings in the operator tail make nine entries here, and each of the other two
    // boxes gets one extra blank.
    nested_ = MakeConditionRow(GroupBox1, {"Label15",
                                           {"Label16", "Label18", "Label19"},
                                           QStringLiteral("parameter "),
                                           {"ComboBox8", "ComboBox9", "ComboBox10"},
                                           {{QString()}, {QString(), QString()}, {QString()}},
                                           {"Label17", "Label20"},
                                           {"Edit8", "Edit7"},
                                           {QStringLiteral("$name5"), QStringLiteral("$name6")}});
    Label21 = MakeLabel(GroupBox1, QStringLiteral("finally jump to label :"), "Label21");
    Edit9 = MakeEdit(GroupBox1, "Edit9", QStringLiteral("label3"));

    // Columns: 0 the "mif" / "operator" captions, 1 parameter, 2 operator, 3 value.
    int r = PlaceConditionRow(grid, 0, GroupBox1, first_);
    grid->addWidget(Label5, r, 0);
    grid->addWidget(ComboBox3, r, 1);
    r = PlaceConditionRow(grid, r + 1, GroupBox1, second_);
    grid->addWidget(Label10, r, 0, 1, 1, Qt::AlignRight);
    grid->addWidget(Edit3, r, 1);
    ++r;
    grid->addWidget(CheckBox2, r, 0, Qt::AlignLeft);
    grid->addWidget(NameCell(GroupBox1, Label11, Edit4), r, 1, 1, 2);
    ++r;
    grid->addWidget(CheckBox1, r, 0, Qt::AlignLeft);
    r = PlaceConditionRow(grid, r + 1, GroupBox1, nested_);
    grid->addWidget(Label21, r, 0, 1, 1, Qt::AlignRight);
    grid->addWidget(Edit9, r, 1);
    // The three box columns share spare width equally, while column 0 with the captions and check
    // boxes gets no stretch.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    RichEdit1 = MakePreview(this);
    StandardButtons buttons;
    buttons.write = "Button2";
    buttons.clear = "Button1";
    buttons.close = "Button3";
    buttons.followUp = FollowUp::PreviewCaretToStart;
    buttons.clearBeforeWrite = true;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(MakeButtonRow(bench_, this, RichEdit1, buttons).layout);
    layout->addWidget(RichEdit1, 1);

    // Every parameter control regenerates on change, the final jump label included, so the
    // preview never holds a label that the field no longer shows.
    QList<QObject*> controls{ComboBox3, Edit3, Edit4, Edit9, CheckBox1, CheckBox2};
    // Five controls from each of three rows join the six above, 21 in all. Hidden ones are
    // included, as they can be shown later.
    for (const MifConditionRow* row : {&first_, &second_, &nested_})
        controls << row->parameter << row->op << row->value << row->parameterName << row->valueName;
    RegenerateOnChange(this, controls, [this] { RefreshRichEdit1Execute(); });

    // Until the first change the preview stays empty; the controls show the start state.
    MifSectionParams start = params();
    // Only the visibility step runs here, because RefreshRichEdit1Execute would also write lines
    // into the preview.
    applyVisibility(MifSectionVisibility(start));
    resize(620, 720);
}

// Hidden controls are read too, so their texts survive while out of sight and count again once
// shown. MifSectionLines leaves out what the flags and the logical operator switch off.
MifSectionParams TForm7::params() const
{
    MifSectionParams p;
    p.first = first_.read();
    p.logicalOp = U(ComboBox3->currentText());
    p.second = second_.read();
    p.label1 = U(Edit3->text());
    p.melse = CheckBox2->isChecked();
    p.label2 = U(Edit4->text());
    p.nested = CheckBox1->isChecked();
    p.nestedCondition = nested_.read();
    p.label3 = U(Edit9->text());
    return p;
}

// v.melseForced is not used here; RefreshRichEdit1Execute sets and locks the check box itself,
// from CheckBox1.
void TForm7::applyVisibility(const MifVisibility& v)
{
    auto show = [](bool on, const std::vector<QWidget*>& widgets) {
        for (QWidget* w : widgets) {
            w->setVisible(on);
            if (on)
                w->setEnabled(true);
        }
    };
    show(v.firstParameterName, {first_.parameterUvar, first_.parameterName});
    show(v.firstValueName, {first_.valueUvar, first_.valueName});
    show(v.secondRow, second_.captionsAndBoxes());
    show(v.secondParameterName, {second_.parameterUvar, second_.parameterName});
    show(v.secondValueName, {second_.valueUvar, second_.valueName});
    show(v.secondLabel, {Label11, Edit4});
    // captionsAndBoxes returns a new vector, so the final jump label and its field can be added to
    // this copy and follow the row's flag.
    std::vector<QWidget*> nestedRow = nested_.captionsAndBoxes();
    nestedRow.insert(nestedRow.end(), {Label21, Edit9});
    show(v.nestedRow, nestedRow);
    show(v.nestedParameterName, {nested_.parameterUvar, nested_.parameterName});
    show(v.nestedValueName, {nested_.valueUvar, nested_.valueName});
}

void TForm7::RefreshRichEdit1Execute()
{
    // The nested mif lives in the melse branch, so it sets "melse" and holds it set.
    if (CheckBox1->isChecked()) {
        // Without the blocker, setting the box would signal a change and start a second
        // regeneration inside this one.
        const QSignalBlocker block(CheckBox2);
        CheckBox2->setChecked(true);
        CheckBox2->setEnabled(false);
    } else {
        // Clearing the nested flag unlocks "melse" but leaves it ticked. The section then goes
        // from 18 lines to 10, and to 6 once the user unticks "melse" as well.
        CheckBox2->setEnabled(true);
    }
    // Read after the hold above, so p.melse is already true when p.nested is. Visibility and text
    // both come from this one snapshot and cannot disagree.
    const MifSectionParams p = params();
    applyVisibility(MifSectionVisibility(p));
    RichEdit1->setLines(MifSectionLines(p));
}

} // namespace brelmont
