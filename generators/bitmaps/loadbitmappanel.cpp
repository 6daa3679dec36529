/*
 * Holds the LoadBitmap parameter controls for an owner window and reports each change through the
 * callback the owner passes in. The owner is expected to answer by calling refresh, which stores
 * the class number and updates the flags text, and then to build its own line from params. Reading
 * the parameters changes nothing; the only things remembered between regenerations, besides the
 * controls themselves, are the last class number and the last picked colour.
 */
#include "generators/bitmaps/loadbitmappanel.h"

#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

LoadBitmapPanel::LoadBitmapPanel(QWidget* parent, std::function<void()> regenerate)
    : QWidget(parent),
      regenerate_(std::move(regenerate))
{
    setObjectName(QStringLiteral("LoadBitmapPanel"));
    // Each check box stands under its label, as the four variant columns of the dialog.
    CheckBox1 = MakeCheckBox(this, "CheckBox1", QString());
    CheckBox2 = MakeCheckBox(this, "CheckBox2", QString());
    CheckBox3 = MakeCheckBox(this, "CheckBox3", QString());
    CheckBox4 = MakeCheckBox(this, "CheckBox4", QString());
    QStringList classes;
    for (const std::string& c : LoadBitmapClassNames())
        classes << Q(c);
    // The starting class maps to "6", but classNumber_ stays empty until refresh runs for the
    // first time.
    ComboBox2 = MakeCombo(this, "ComboBox2", classes, QStringLiteral("building"));
    ComboBox1 = MakeCombo(this, "ComboBox1", QStrings(LoadBitmapTransparencies()), QStringLiteral("EF"));
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("0"));
    Edit4 = MakeEdit(this, "Edit4", QStringLiteral("0"));
    Edit5 = MakeEdit(this, "Edit5", QStringLiteral("0"));
    for (QLineEdit* e : {Edit3, Edit4, Edit5})
        e->setMaximumWidth(36);
    Button5 = MakeButton(this, "Button5", QStringLiteral("Pick color"), [this] { PickColorExecute(); });
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("bitmap.bmp"));
    Edit6 = MakeEdit(this, "Edit6", QString());
    // Output only: refresh fills this field, so it is also absent from the controls that trigger a
    // regeneration.
    Edit6->setReadOnly(true);

    auto* pickColor = new QAction(this);
    pickColor->setObjectName(QStringLiteral("PickColor"));
    ConnectGuarded(pickColor, &QAction::triggered, this, [this] { PickColorExecute(); });
    addAction(pickColor);

    auto* variants = new QGridLayout;
    const char* variantLabels[] = {"night", "winter", "autum", "spring"};
    QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    // Labels and boxes are paired by index, in the order night, winter, autumn, spring that params
    // relies on. The temporary byte array behind constData lives until the whole call is finished,
    // so the label name stays valid while MakeLabel runs.
    for (int i = 0; i < 4; ++i) {
        variants->addWidget(MakeLabel(this, QString::fromLatin1(variantLabels[i]),
                                      QStringLiteral("Label%1").arg(i + 1).toLatin1().constData()),
                            0, i, Qt::AlignHCenter);
        variants->addWidget(boxes[i], 1, i, Qt::AlignHCenter);
    }

    grid_ = new QGridLayout;
    grid_->addWidget(MakeLabel(this, QStringLiteral("class"), "Label5"), 0, 0);
    grid_->addWidget(ComboBox2, 1, 0);
    grid_->addWidget(MakeLabel(this, QStringLiteral("transparency"), "Label6"), 0, 1);
    grid_->addWidget(ComboBox1, 1, 1);
    auto* legend = new QVBoxLayout;
    legend->addWidget(MakeLabel(this, QStringLiteral("EF = full opaque"), "Label7"));
    legend->addWidget(MakeLabel(this, QStringLiteral("E0= full transp."), "Label8"));
    // The legend spans both rows of column 2, which leaves column 3 onwards free for the owner's
    // controls.
    grid_->addLayout(legend, 0, 2, 2, 1);

    auto* colour = new QGridLayout;
    colour->addWidget(MakeLabel(this, QStringLiteral("fallback color"), "Label12"), 0, 0, 1, 4);
    colour->addWidget(MakeLabel(this, QStringLiteral("R"), "Label9"), 1, 0, Qt::AlignHCenter);
    colour->addWidget(MakeLabel(this, QStringLiteral("G"), "Label10"), 1, 1, Qt::AlignHCenter);
    colour->addWidget(MakeLabel(this, QStringLiteral("B"), "Label11"), 1, 2, Qt::AlignHCenter);
    colour->addWidget(Edit3, 2, 0);
    colour->addWidget(Edit4, 2, 1);
    colour->addWidget(Edit5, 2, 2);
    colour->addWidget(Button5, 2, 3);

    auto* file = new QGridLayout;
    file->addWidget(MakeLabel(this, QStringLiteral("bitmap to load"), "Label13"), 0, 0);
    file->addWidget(Edit1, 0, 1);
    file->addWidget(MakeLabel(this, QStringLiteral("flags ="), "Label15"), 1, 0);
    file->addWidget(Edit6, 1, 1);
    file->addWidget(MakeLabel(this, QStringLiteral("= additional bitmaps!"), "Label16"), 1, 2);

    auto* top = new QHBoxLayout;
    top->addLayout(variants);
    top->addSpacing(16);
    top->addLayout(colour);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(grid_);
    layout->addLayout(file);

    // Connected last, after the controls have their starting values, so that filling them does not
    // call back into an owner whose own controls do not exist yet.
    RegenerateOnChange(this,
                       {CheckBox1, CheckBox2, CheckBox3, CheckBox4, ComboBox2, ComboBox1, Edit1, Edit3, Edit4, Edit5},
                       [this] { regenerate_(); });
}

QString LoadBitmapPanel::className() const
{
    return ComboBox2->currentText();
}

LoadBitmapParams LoadBitmapPanel::params() const
{
    LoadBitmapParams p;
    p.night = CheckBox1->isChecked();
    p.winter = CheckBox2->isChecked();
    p.autumn = CheckBox3->isChecked();
    p.spring = CheckBox4->isChecked();
    // The stored number bridges texts that match no class: after "water" was regenerated as "3",
    // typing "wat" still yields "3". Without an earlier match the result is an empty text.
    p.classNumber = LoadBitmapClassNumber(U(ComboBox2->currentText())).value_or(classNumber_);
    p.transparency = U(ComboBox1->currentText());
    p.red = U(Edit3->text());
    p.green = U(Edit4->text());
    p.blue = U(Edit5->text());
    p.bitmap = U(Edit1->text());
    return p;
}

void LoadBitmapPanel::refresh()
{
    const LoadBitmapParams p = params();
    // Storing the number here, and not in params, keeps params const. Repeating the call is
    // harmless, because an unmatched name just stores the number that was already there.
    classNumber_ = p.classNumber;
    Edit6->setText(Q(LoadBitmapFlags(p)));
}

void LoadBitmapPanel::PickColorExecute()
{
    // The picker opens on the last picked colour; a cancel keeps it, and it is written all
    // the same.
    if (const std::optional<QColor> chosen = Prompter::current().pickColor(this, picked_))
        picked_ = *chosen;
    // Each field's change regenerates: the preview shows the new colour once all three are set.
    Edit3->setText(Q(LoadBitmapHexComponent(picked_.red())));
    Edit4->setText(Q(LoadBitmapHexComponent(picked_.green())));
    Edit5->setText(Q(LoadBitmapHexComponent(picked_.blue())));
    // Picking the same colour again changes no field and so triggers nothing; this call makes sure
    // that a pick regenerates in that case as well.
    regenerate_();
}

} // namespace brelmont
