#include "generators/areas/setscalexdialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace brelmont {

TSetScaleXForm::TSetScaleXForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("SetScaleX with RefPoint 3"));

    ComboBox1 = MakeCombo(this, "ComboBox1", QStrings(BinaryScaleItems()), QStringLiteral("16"));
    Edit1 = MakeEdit(this, "Edit1", Q(*RealScaleText("16")));
    Edit1->setMinimumWidth(260);

    auto* shapes = new QGroupBox(this);
    shapes->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = MakeRadio(shapes, "RadioButton1", QStringLiteral("SetScaleX with Area"), true);
    RadioButton2 = MakeRadio(shapes, "RadioButton2", QStringLiteral("SetScaleX with RefPoint"));
    RadioButton3 = MakeRadio(shapes, "RadioButton3", QStringLiteral("SetScaleX"));
    auto* shapeLayout = new QVBoxLayout(shapes);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        shapeLayout->addWidget(r);

    auto* top = new QGridLayout;
    top->addWidget(MakeLabel(this, QStringLiteral("binary scale"), "Label1"), 0, 0);
    top->addWidget(ComboBox1, 1, 0);
    top->addWidget(Edit1, 1, 1);
    top->addWidget(shapes, 0, 2, 3, 1);
    top->setColumnStretch(1, 1);

    RichEdit1 = MakePreview(this);

    const ButtonRow buttons = MakeButtonRow(bench_, this, RichEdit1,
                                            {.write = "Button1",
                                             .clear = "Button3",
                                             .close = "Button2",
                                             .followUp = FollowUp::Regenerate,
                                             .regenerate = [this] { SetScaleXRefreshExecute(); },
                                             .clearCaption = QStringLiteral("Clear")});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("SetScaleXRefresh"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { SetScaleXRefreshExecute(); });
    addAction(refresh);

    RegenerateOnChange(this, {ComboBox1, RadioButton1, RadioButton2, RadioButton3},
                       [this] { SetScaleXRefreshExecute(); });

    resize(720, 560);
}

void TSetScaleXForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown by the program (a menu entry), not restored from a minimised state by the desktop.
    if (event->spontaneous())
        return;
    Guarded(this, [this] { SetScaleXRefreshExecute(); });
}

void TSetScaleXForm::SetScaleXRefreshExecute()
{
    SetScaleXParams p;
    p.binaryScale = U(ComboBox1->currentText());
    // Only an offered scale updates the real-scale text; any other keeps what stands there.
    if (std::optional<std::string> real = RealScaleText(p.binaryScale))
        Edit1->setText(Q(*real));
    p.realScale = U(Edit1->text());
    p.shape = RadioButton2->isChecked()   ? ScaleShape::WithRefPoint
              : RadioButton3->isChecked() ? ScaleShape::Alone
                                          : ScaleShape::WithArea;
    RichEdit1->setLines(BuildSetScaleX(p));
}

} // namespace brelmont
