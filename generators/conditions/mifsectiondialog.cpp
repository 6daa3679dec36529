#include "generators/conditions/mifsectiondialog.h"

#include "generators/common/dialogkit.h"
#include "base/guard.h"
#include "base/qtext.h"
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
    QStringList items{QString()};
    for (int i = 1; i <= 14; ++i)
        items << QStringLiteral("%%1").arg(i);
    items << QStringLiteral("Uvar") << tail;
    return items;
}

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
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(edit, 1);
    return cell;
}

} // namespace

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    InitWindow(this, "TForm7", QStringLiteral("mif / melse section"));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);

    Label1 = BoldLabel(GroupBox1, QStringLiteral("mif"), "Label1", true);
    Label2 = MakeLabel(GroupBox1, QStringLiteral("parameter "), "Label2");
    Label3 = MakeLabel(GroupBox1, QStringLiteral("operator "), "Label3");
    Label4 = MakeLabel(GroupBox1, QStringLiteral("value "), "Label4");
    ComboBox1 = Combo(GroupBox1, "ComboBox1", ParameterItems());
    ComboBox2 = Combo(GroupBox1, "ComboBox2", OperatorItems({QString()}));
    ComboBox6 = Combo(GroupBox1, "ComboBox6", ParameterItems());
    Label9 = MakeLabel(GroupBox1, QStringLiteral("Uvar "), "Label9");
    Edit5 = MakeEdit(GroupBox1, "Edit5", QStringLiteral("$name1"));
    Label13 = MakeLabel(GroupBox1, QStringLiteral("Uvar "), "Label13");
    Edit1 = MakeEdit(GroupBox1, "Edit1", QStringLiteral("$name2"));

    Label5 = BoldLabel(GroupBox1, QStringLiteral("operator"), "Label5", false);
    ComboBox3 = Combo(GroupBox1, "ComboBox3", {QString(), "|", "^", "&"});

    Label6 = MakeLabel(GroupBox1, QStringLiteral("parameter"), "Label6");
    Label7 = MakeLabel(GroupBox1, QStringLiteral("operator "), "Label7");
    Label8 = MakeLabel(GroupBox1, QStringLiteral("value "), "Label8");
    ComboBox4 = Combo(GroupBox1, "ComboBox4", ParameterItems());
    ComboBox5 = Combo(GroupBox1, "ComboBox5", OperatorItems({QString()}));
    ComboBox7 = Combo(GroupBox1, "ComboBox7", ParameterItems({QString()}));
    Label12 = MakeLabel(GroupBox1, QStringLiteral("Uvar "), "Label12");
    Edit6 = MakeEdit(GroupBox1, "Edit6", QStringLiteral("$name3"));
    Label14 = MakeLabel(GroupBox1, QStringLiteral("Uvar "), "Label14");
    Edit2 = MakeEdit(GroupBox1, "Edit2", QStringLiteral("$name4"));

    Label10 = MakeLabel(GroupBox1, QStringLiteral("jump to label :"), "Label10");
    Edit3 = MakeEdit(GroupBox1, "Edit3", QStringLiteral("label1"));
    CheckBox2 = MakeCheckBox(GroupBox1, "CheckBox2", QStringLiteral("melse"));
    Label11 = MakeLabel(GroupBox1, QStringLiteral("jump to label :"), "Label11");
    Edit4 = MakeEdit(GroupBox1, "Edit4", QStringLiteral("label2"));
    CheckBox1 = MakeCheckBox(GroupBox1, "CheckBox1", QStringLiteral("nested mif:  "));

    Label15 = BoldLabel(GroupBox1, QStringLiteral("mif"), "Label15", true);
    Label16 = MakeLabel(GroupBox1, QStringLiteral("parameter "), "Label16");
    Label18 = MakeLabel(GroupBox1, QStringLiteral("operator "), "Label18");
    Label19 = MakeLabel(GroupBox1, QStringLiteral("value "), "Label19");
    ComboBox8 = Combo(GroupBox1, "ComboBox8", ParameterItems({QString()}));
    ComboBox9 = Combo(GroupBox1, "ComboBox9", OperatorItems({QString(), QString()}));
    ComboBox10 = Combo(GroupBox1, "ComboBox10", ParameterItems({QString()}));
    Label17 = MakeLabel(GroupBox1, QStringLiteral("Uvar "), "Label17");
    Edit8 = MakeEdit(GroupBox1, "Edit8", QStringLiteral("$name5"));
    Label20 = MakeLabel(GroupBox1, QStringLiteral("Uvar "), "Label20");
    Edit7 = MakeEdit(GroupBox1, "Edit7", QStringLiteral("$name6"));
    Label21 = MakeLabel(GroupBox1, QStringLiteral("finally jump to label :"), "Label21");
    Edit9 = MakeEdit(GroupBox1, "Edit9", QStringLiteral("label3"));

    // Columns: 0 the "mif" / "operator" captions, 1 parameter, 2 operator, 3 value.
    int r = 0;
    grid->addWidget(Label1, r, 0);
    grid->addWidget(Label2, r, 1);
    grid->addWidget(Label3, r, 2);
    grid->addWidget(Label4, r, 3);
    ++r;
    grid->addWidget(ComboBox1, r, 1);
    grid->addWidget(ComboBox2, r, 2);
    grid->addWidget(ComboBox6, r, 3);
    ++r;
    grid->addWidget(NameCell(GroupBox1, Label9, Edit5), r, 1);
    grid->addWidget(NameCell(GroupBox1, Label13, Edit1), r, 3);
    ++r;
    grid->addWidget(Label5, r, 0);
    grid->addWidget(ComboBox3, r, 1);
    ++r;
    grid->addWidget(Label6, r, 1);
    grid->addWidget(Label7, r, 2);
    grid->addWidget(Label8, r, 3);
    ++r;
    grid->addWidget(ComboBox4, r, 1);
    grid->addWidget(ComboBox5, r, 2);
    grid->addWidget(ComboBox7, r, 3);
    ++r;
    grid->addWidget(NameCell(GroupBox1, Label12, Edit6), r, 1);
    grid->addWidget(NameCell(GroupBox1, Label14, Edit2), r, 3);
    ++r;
    grid->addWidget(Label10, r, 0, 1, 1, Qt::AlignRight);
    grid->addWidget(Edit3, r, 1);
    ++r;
    grid->addWidget(CheckBox2, r, 0, Qt::AlignLeft);
    grid->addWidget(NameCell(GroupBox1, Label11, Edit4), r, 1, 1, 2);
    ++r;
    grid->addWidget(CheckBox1, r, 0, Qt::AlignLeft);
    ++r;
    grid->addWidget(Label15, r, 0);
    grid->addWidget(Label16, r, 1);
    grid->addWidget(Label18, r, 2);
    grid->addWidget(Label19, r, 3);
    ++r;
    grid->addWidget(ComboBox8, r, 1);
    grid->addWidget(ComboBox9, r, 2);
    grid->addWidget(ComboBox10, r, 3);
    ++r;
    grid->addWidget(NameCell(GroupBox1, Label17, Edit8), r, 1);
    grid->addWidget(NameCell(GroupBox1, Label20, Edit7), r, 3);
    ++r;
    grid->addWidget(Label21, r, 0, 1, 1, Qt::AlignRight);
    grid->addWidget(Edit9, r, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Clear Editor"), [this] { Button1Click(); }));
    buttons->addWidget(MakeButton(this, "Button2", QStringLiteral("Write to source"), [this] { Button2Click(); }));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(this, "Button3", QStringLiteral("Close"), [this] { Button3Click(); }));

    RichEdit1 = MakePreview(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    layout->addWidget(RichEdit1, 1);

    // Every parameter control regenerates on change, the final jump label included, so the
    // preview never holds a label that the field no longer shows.
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8,
                         ComboBox9, ComboBox10})
        ConnectGuarded(c, &QComboBox::currentTextChanged, this, [this] { RefreshRichEdit1Execute(); });
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9})
        ConnectGuarded(e, &QLineEdit::textChanged, this, [this] { RefreshRichEdit1Execute(); });
    for (QCheckBox* b : {CheckBox1, CheckBox2})
        ConnectGuarded(b, &QCheckBox::toggled, this, [this] { RefreshRichEdit1Execute(); });

    // Until the first change the preview stays empty; the controls show the start state.
    MifSectionParams start = params();
    applyVisibility(MifSectionVisibility(start));
    resize(620, 720);
}

MifSectionParams TForm7::params() const
{
    auto cond = [](QComboBox* parameter, QLineEdit* parameterName, QComboBox* op, QComboBox* value,
                   QLineEdit* valueName) {
        return MifCondition{U(parameter->currentText()), U(parameterName->text()), U(op->currentText()),
                            U(value->currentText()), U(valueName->text())};
    };
    MifSectionParams p;
    p.first = cond(ComboBox1, Edit5, ComboBox2, ComboBox6, Edit1);
    p.logicalOp = U(ComboBox3->currentText());
    p.second = cond(ComboBox4, Edit6, ComboBox5, ComboBox7, Edit2);
    p.label1 = U(Edit3->text());
    p.melse = CheckBox2->isChecked();
    p.label2 = U(Edit4->text());
    p.nested = CheckBox1->isChecked();
    p.nestedCondition = cond(ComboBox8, Edit8, ComboBox9, ComboBox10, Edit7);
    p.label3 = U(Edit9->text());
    return p;
}

void TForm7::applyVisibility(const MifVisibility& v)
{
    auto show = [](bool on, std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) {
            w->setVisible(on);
            if (on)
                w->setEnabled(true);
        }
    };
    show(v.firstParameterName, {Label9, Edit5});
    show(v.firstValueName, {Label13, Edit1});
    show(v.secondRow, {Label6, Label7, Label8, ComboBox4, ComboBox5, ComboBox7});
    show(v.secondParameterName, {Label12, Edit6});
    show(v.secondValueName, {Label14, Edit2});
    show(v.secondLabel, {Label11, Edit4});
    show(v.nestedRow, {Label15, Label16, Label18, Label19, ComboBox8, ComboBox9, ComboBox10, Label21, Edit9});
    show(v.nestedParameterName, {Label17, Edit8});
    show(v.nestedValueName, {Label20, Edit7});
}

void TForm7::RefreshRichEdit1Execute()
{
    // The nested mif lives in the melse branch, so it sets "melse" and holds it set.
    if (CheckBox1->isChecked()) {
        const QSignalBlocker block(CheckBox2);
        CheckBox2->setChecked(true);
        CheckBox2->setEnabled(false);
    } else {
        CheckBox2->setEnabled(true);
    }
    const MifSectionParams p = params();
    applyVisibility(MifSectionVisibility(p));
    RichEdit1->setLines(MifSectionLines(p));
}

void TForm7::Button1Click()
{
    RichEdit1->clearLines();
}

void TForm7::Button2Click()
{
    WriteToSource(RichEdit1, this, FollowUp::PreviewCaretToStart);
}

void TForm7::Button3Click()
{
    hide();
}

} // namespace brelmont
