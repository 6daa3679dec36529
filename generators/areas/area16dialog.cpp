#include "generators/areas/area16dialog.h"

#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "base/guard.h"
#include "generators/common/localenumbers.h"
#include "base/qtext.h"
#include "generators/common/writetosource.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

namespace {

QSlider* Slider(QWidget* parent, const char* name, int maximum, int pageStep, int tickInterval)
{
    QSlider* s = MakeTrackBar(parent, name, 0, maximum, 0);
    s->setPageStep(pageStep);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(tickInterval);
    return s;
}

} // namespace

TArea16Form::TArea16Form(QWidget* parent) : QDialog(parent)
{
    InitWindow(this, "TArea16Form", QStringLiteral("Area16"));

    // The fields have no change handler of their own: only the sliders set what is used.
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("0"));
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("0"));
    Edit3 = MakeEdit(this, "Edit3", QStringLiteral("0"));
    TrackBar1 = Slider(this, "TrackBar1", 5000, 100, 200);
    TrackBar2 = Slider(this, "TrackBar2", 5000, 100, 200);
    TrackBar3 = Slider(this, "TrackBar3", 500, 20, 20);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    const struct {
        const char* label;
        const char* text;
        QLineEdit* edit;
        QSlider* slider;
    } rows[] = {{"Label1", "ns dist to RefPoint", Edit1, TrackBar1},
                {"Label2", "ew dist to RefPoint", Edit2, TrackBar2},
                {"Label3", "Value SenseBorder", Edit3, TrackBar3}};
    int row = 0;
    for (const auto& r : rows) {
        r.edit->setMaximumWidth(80);
        grid->addWidget(MakeLabel(this, QString::fromLatin1(r.text), r.label), row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(r.slider, row, 2);
        ++row;
    }

    RichEdit1 = MakePreview(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Write to source"), [this] { Button1Click(); }));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(this, "Button2", QStringLiteral("Close"), [this] { Button2Click(); }));

    // The preview takes what the rows and buttons leave of the window.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons);

    ConnectGuarded(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    ConnectGuarded(TrackBar2, &QSlider::valueChanged, this, [this] { TrackBar2Change(); });
    ConnectGuarded(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });

    resize(560, 420);
}

void TArea16Form::moved(Area16Slider slider)
{
    Area16Form f;
    f.nsPosition = TrackBar1->value();
    f.ewPosition = TrackBar2->value();
    f.borderPosition = TrackBar3->value();
    f.edit1 = U(Edit1->text());
    f.edit2 = U(Edit2->text());
    f.edit3 = U(Edit3->text());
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

void TArea16Form::Button1Click()
{
    WriteToSource(RichEdit1, this, FollowUp::Nothing);
}

void TArea16Form::Button2Click()
{
    hide();
}

} // namespace brelmont
