/*
 * Builds the rotate-object window and turns its state into one generated subroutine. The
 * constructor creates the controls and keeps pointers to them; params() reads them back into a
 * record, which Button3Click() passes to BuildRotation before filling the simulated coding window
 * with the result. The slider arrays hold X, Z, Y and then the three angles, an order the
 * constructor and params() share, so both must change together.
 */
#include "generators/loops/rotationdialog.h"

#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
#include "generators/common/workbench.h"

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

// Changes one colour in a copy of the label's own palette, so its other colours stay as they were.
QLabel* RedHeading(QWidget* parent, const QString& text)
{
    QLabel* l = MakeLabel(parent, text);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}

} // namespace

TForm2::TForm2(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Rotate Object (TransformCall)"));

    auto* names = new QGridLayout;
    Edit7 = MakeEdit(this, "Edit7", QStringLiteral("Label"));
    Edit8 = MakeEdit(this, "Edit8", QStringLiteral("objekt"));
    names->addWidget(MakeLabel(this, QStringLiteral("Name of label:")), 0, 0);
    names->addWidget(Edit7, 0, 1);
    names->addWidget(MakeLabel(this, QStringLiteral("Name of object:")), 1, 0);
    names->addWidget(Edit8, 1, 1);

    // Slider pairs in the operand order of TransformCall: delta X, Z, Y, then the angles.
    static const char* const kEdit[6] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    static const char* const kBar[6] = {"TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4", "TrackBar5", "TrackBar6"};
    static const char* const kCaption[6] = {"delta X:", "delta Z:", "delta Y:", "deg X:", "deg Y:", "deg Z:"};
    auto* pairs = new QGridLayout;
    // Counts grid rows apart from i, because headings and scales take rows of their own: heading
    // 0, pairs 1 to 3, scale 4, then heading 5, pairs 6 to 8, scale 9.
    int row = 0;
    for (int i = 0; i < 6; ++i) {
        const bool angle = i >= 3;
        if (i == 0 || i == 3) {
            pairs->addWidget(RedHeading(this, angle
                                                  ? QStringLiteral("Set rotation of object in deg:")
                                                  : QStringLiteral("Set linear displacement of objekt from RefPoint:")),
                             row++, 0, 1, 3);
        }
        const int limit = angle ? 360 : 1000;
        const SliderRow pair =
            MakeSliderRow(this, {kEdit[i], kBar[i], -limit, limit, 0, QString::fromLatin1(kCaption[i])});
        Edit[i] = pair.edit;
        TrackBar[i] = pair.slider;
        PlaceSliderRow(pairs, row++, 0, pair);
        if (i == 2 || i == 5)
            pairs->addWidget(MakeSliderScale(this, limit), row++, 2);
    }

    auto* variables = new QGridLayout;
    variables->addWidget(MakeLabel(this, QStringLiteral("Select type of variable:")), 0, 0, 1, 2);
    static const char* const kCombo[3] = {"ComboBox1", "ComboBox2", "ComboBox3"};
    static const char* const kAxis[3] = {"Variable for X axis:", "Variable for Y axis:", "Variable for Z axis:"};
    const QStringList items{QStringLiteral("30A"), QStringLiteral("30B"), QStringLiteral("30C")};
    for (int i = 0; i < 3; ++i) {
        ComboBox[i] = MakeCombo(this, kCombo[i], items, QStringLiteral("0"), true);
        variables->addWidget(MakeLabel(this, QString::fromLatin1(kAxis[i])), i + 1, 0);
        variables->addWidget(ComboBox[i], i + 1, 1);
    }
    // Row 4 lies below the title and the three boxes and takes the spare height, which keeps the
    // boxes together at the top.
    variables->setRowStretch(4, 1);

    StandardButtons buttons;
    buttons.close = "Button1";
    buttons.trailing = {MakeButton(this, "Button3", QStringLiteral("Simulate"), [this] { Button3Click(); })};

    auto* middle = new QHBoxLayout;
    middle->addLayout(pairs, 3);
    middle->addSpacing(16);
    middle->addLayout(variables, 1);

    // Given the dialog as parent, this becomes its layout; the nested layouts added below pass
    // into its ownership.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addLayout(middle);
    layout->addStretch(1);
    layout->addLayout(MakeButtonRow(bench_, this, nullptr, buttons).layout);
}

RotationParams TForm2::params() const
{
    RotationParams p;
    p.labelName = U(Edit7->text());
    p.objectName = U(Edit8->text());
    // The numbers come from the sliders and not from the edits, so a half-typed edit text cannot
    // reach the generator. Index 1 is Z and index 2 is Y.
    p.deltaX = TrackBar[0]->value();
    p.deltaZ = TrackBar[1]->value();
    p.deltaY = TrackBar[2]->value();
    p.degreesX = TrackBar[3]->value();
    p.degreesY = TrackBar[4]->value();
    p.degreesZ = TrackBar[5]->value();
    p.variableX = U(ComboBox[0]->currentText());
    p.variableY = U(ComboBox[1]->currentText());
    p.variableZ = U(ComboBox[2]->currentText());
    return p;
}

void TForm2::Button3Click()
{
    // The record is read anew on each click, so the text follows the controls as they stand at
    // that moment.
    bench_.simulatedCoding()->fillFresh(BuildRotation(params()));
}

} // namespace brelmont
