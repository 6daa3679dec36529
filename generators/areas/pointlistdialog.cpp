#include "generators/areas/pointlistdialog.h"

#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "generators/common/shell.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/sliderpair.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

TEmptyPointlist::TEmptyPointlist(QWidget* parent) : QDialog(parent)
{
    InitWindow(this, "TEmptyPointlist", QStringLiteral("Pointlist"), true);

    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("0"));
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("1"));
    TrackBar1 = MakeTrackBar(this, "TrackBar1", 1, kMaxPoints, 1);
    PairSlider(Edit2, TrackBar1);
    for (QLineEdit* e : {Edit1, Edit2})
        e->setMaximumWidth(80);
    TrackBar1->setMinimumWidth(240);

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, QStringLiteral("first number: "), "Label1"), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(MakeLabel(this, QStringLiteral("number of points:"), "Label2"), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(TrackBar1, 1, 2);
    grid->addWidget(MakeLabel(this, QStringLiteral("Note: Max number of points for 32-bit = 800!"), "Label3"), 2, 0,
                    1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Simulate"), [this] { Button1Click(); }));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(this, "Button2", QStringLiteral("Close"), [this] { Button2Click(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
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
    SimulatedCoding()->fillFresh(BuildPointList(p));
}

void TEmptyPointlist::Button2Click()
{
    hide();
}

} // namespace brelmont
