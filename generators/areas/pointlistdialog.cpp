#include "generators/areas/pointlistdialog.h"

#include "base/prompter.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"
#include "generators/common/workbench.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

TEmptyPointlist::TEmptyPointlist(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Pointlist"), true);

    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("0"));
    Edit1->setMaximumWidth(64);
    SliderRow count =
        MakeSliderRow(this, {"Edit2", "TrackBar1", 1, kMaxPoints, 1, QStringLiteral("number of points:"), "Label2"});
    count.slider->setMinimumWidth(240);
    Edit2 = count.edit;
    TrackBar1 = count.slider;

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, QStringLiteral("first number: "), "Label1"), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    PlaceSliderRow(grid, 1, 0, count);
    grid->addWidget(MakeLabel(this, QStringLiteral("Note: Max number of points for 32-bit = 800!"), "Label3"), 2, 0, 1,
                    3);

    const ButtonRow buttons = MakeButtonRow(
        bench_, this, nullptr,
        {.close = "Button2",
         .leading = {MakeButton(this, "Button1", QStringLiteral("Simulate"), [this] { Button1Click(); })}});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEmptyPointlist::Button1Click()
{
    // Both numbers are read before the "Simulated Coding" window is touched: a bad one ends
    // in the error box and leaves what the user collected there as it was.
    const int number = ParseInteger(U(Edit2->text()));
    const QString refusal = QStringLiteral(" Maximum number of points = 800! ");
    if (number > kMaxPoints) {
        ShowMessage(this, CaptionOf(this), refusal);
        return;
    }
    PointListParams p;
    p.firstText = U(Edit1->text());
    p.first = ParseInteger(p.firstText);
    p.count = TrackBar1->value();
    // A first number far below zero would give more point lines than a list may hold.
    if (PointListTooLong(p)) {
        ShowMessage(this, CaptionOf(this), refusal);
        return;
    }
    bench_.simulatedCoding()->fillFresh(BuildPointList(p));
}

} // namespace brelmont
