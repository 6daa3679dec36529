/*
 * Lets the user set an Area16 block with three sliders and shows the result in a preview pane.
 * Each slider's handler calls moved(), which copies sliders and fields into an Area16Form, lets
 * MoveArea16Slider() apply the rule for that slider, then writes back the changed texts and the
 * new block. The constructor builds no block itself; the first slider move does.
 */
#include "generators/areas/area16dialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/localenumbers.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

TArea16Form::TArea16Form(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Area16"));

    // The fields have no change handler of their own: only the sliders set what is used,
    // and each slider refreshes the fields its rule names.
    const struct {
        // Page steps count slider positions: 100 on a distance row is 10.0 in its field, because
        // positions there are tenths, while 20 on the border row is 20 whole units.
        SliderSpec spec;
        int pageStep;
        int tickInterval;
    } rows[] = {{{"Edit1", "TrackBar1", 0, 5000, 0, QStringLiteral("ns dist to RefPoint"), "Label1"}, 100, 200},
                {{"Edit2", "TrackBar2", 0, 5000, 0, QStringLiteral("ew dist to RefPoint"), "Label2"}, 100, 200},
                {{"Edit3", "TrackBar3", 0, 500, 0, QStringLiteral("Value SenseBorder"), "Label3"}, 20, 20}};
    auto* grid = new QGridLayout;
    SliderRow made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = MakeSliderRow(this, rows[i].spec, std::nullopt);
        made[i].slider->setPageStep(rows[i].pageStep);
        made[i].slider->setTickPosition(QSlider::TicksBelow);
        made[i].slider->setTickInterval(rows[i].tickInterval);
        PlaceSliderRow(grid, i, 0, made[i]);
    }
    Edit1 = made[0].edit, Edit2 = made[1].edit, Edit3 = made[2].edit;
    TrackBar1 = made[0].slider, TrackBar2 = made[1].slider, TrackBar3 = made[2].slider;

    RichEdit1 = MakePreview(this);
    const ButtonRow buttons =
        MakeButtonRow(bench_, this, RichEdit1, {.write = "Button1", .close = "Button2", .followUp = FollowUp::Nothing});

    // The preview takes what the rows and buttons leave of the window.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);

    // Connected only after the field, slider and preview pointers are set: moved() uses them all,
    // and they hold no usable value before that.
    ConnectGuarded(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    ConnectGuarded(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    ConnectGuarded(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });

    resize(560, 420);
}

void TArea16Form::moved(Area16Slider slider)
{
    // The field texts go in along with the positions, because a text this slider does not refresh
    // must come back unchanged. A typed east-west distance therefore still reaches the block when
    // the north-south slider moves.
    Area16Form f;
    f.nsPosition = TrackBar1->value();
    f.ewPosition = TrackBar2->value();
    f.borderPosition = TrackBar3->value();
    f.edit1 = U(Edit1->text());
    f.edit2 = U(Edit2->text());
    f.edit3 = U(Edit3->text());
    // Changes f as well as returning the block, so the write-back below must come after it. The
    // separator shows in both field and block: with a comma, position 123 gives "12,3".
    const std::vector<std::string> lines = MoveArea16Slider(f, slider, RegionalDecimalSeparator());
    // Only the fields this slider refreshes are written, so a typed text elsewhere stays.
    for (auto [edit, text] : {std::pair{Edit1, &f.edit1}, std::pair{Edit2, &f.edit2}, std::pair{Edit3, &f.edit3}})
        if (edit->text() != Q(*text))
            edit->setText(Q(*text));
    RichEdit1->setLines(lines);
}

void TArea16Form::TrackBar1Change()
{
    moved(Area16Slider::NorthSouth);
}

void TArea16Form::TrackBar2Change()
{
    moved(Area16Slider::EastWest);
}

void TArea16Form::TrackBar3Change()
{
    moved(Area16Slider::Border);
}

} // namespace brelmont
