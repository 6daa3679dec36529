/*
 * Lets the user set an Area16N block and keeps its preview current. Changes to the elevation box
 * or the sliders, the name button and the refresh action lead to Area16NRefreshExecute(). That
 * method copies the slider positions into their fields, reads the controls through params(), shows
 * or hides the variable controls and fills the preview. It can run repeatedly, since it works out
 * everything from the current state of the controls.
 */
#include "generators/areas/area16ndialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace brelmont {

TArea16NForm::TArea16NForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Area16N"));

    QLabel* heading = MakeLabel(this, QStringLiteral("Area16N contains elevated surface"), "Label1");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    ComboBox1 = MakeCombo(this, "ComboBox1", {"%6", "%7", "%8", "%9", "Uvar"}, QStringLiteral("%6"));
    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("$uvarname"));
    Edit4 = MakeEdit(this, "Edit4", QStringLiteral("int[     ]"));
    // Edit1 and Edit4 are not among the controls watched below, so typing in them does not rebuild
    // the block. This button brings their texts in, as does any other refresh.
    Button3 = MakeButton(this, "Button3", QStringLiteral("Set name and expression"), [this] { Button3Click(); });
    nameLabel_ = MakeLabel(this, QStringLiteral("Name of uvar"), "Label3");
    expressionLabel_ = MakeLabel(this, QStringLiteral("Expression"), "Label4");

    // The factors are set with the sliders only; their fields just show them.
    SliderRow x = MakeSliderRow(
        this, {"Edit2", "TrackBar1", 1, 10000, 1, QStringLiteral("X offset to RefPoint:"), "Label5"}, std::nullopt);
    SliderRow y = MakeSliderRow(
        this, {"Edit3", "TrackBar2", 1, 10000, 1, QStringLiteral("Y offset to RefPoint:"), "Label6"}, std::nullopt);
    Edit2 = x.edit, TrackBar1 = x.slider;
    Edit3 = y.edit, TrackBar2 = y.slider;
    // Disabling stops typing but not setText(), so the refresh can still write the slider
    // positions here.
    Edit2->setEnabled(false);
    Edit3->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    grid->addWidget(MakeLabel(this, QStringLiteral("User parameter for elevation:"), "Label2"), 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(nameLabel_, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(expressionLabel_, 2, 0);
    grid->addWidget(Edit4, 2, 1);
    grid->addWidget(Button3, 2, 2, Qt::AlignLeft);
    PlaceSliderRow(grid, 3, 0, x);
    PlaceSliderRow(grid, 4, 0, y);

    RichEdit1 = MakePreview(this);

    const ButtonRow buttons =
        MakeButtonRow(bench_, this, RichEdit1,
                      {.write = "Button1", .close = "Button2", .followUp = FollowUp::Regenerate, .regenerate = [this] {
                           Area16NRefreshExecute();
                       }});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("Area16NRefresh"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { Area16NRefreshExecute(); });
    addAction(refresh);

    // Set up once the controls and the preview exist, because the refresh touches them all.
    RegenerateOnChange(this, {ComboBox1, TrackBar1, TrackBar2, Edit2, Edit3}, [this] { Area16NRefreshExecute(); });

    resize(760, 480);
    // Built once at creation, so the preview is filled when the window first shows.
    Area16NRefreshExecute();
}

// Reads the factors from the fields, not from the sliders, so the fields must be brought up to
// date first, as the refresh does.
Area16NParams TArea16NForm::params() const
{
    Area16NParams p;
    p.elevation = U(ComboBox1->currentText());
    p.uvarName = U(Edit1->text());
    p.uvarExpression = U(Edit4->text());
    p.x = U(Edit2->text());
    p.y = U(Edit3->text());
    return p;
}

void TArea16NForm::Area16NRefreshExecute()
{
    {
        // The mirrored fields follow the sliders; their own change would only refresh again
        // with the same texts.
        const QSignalBlocker block2(Edit2);
        // Both blockers end with this scope, which lets the fields signal again before the rest of
        // the refresh runs.
        const QSignalBlocker block3(Edit3);
        // With the slider at 25 the field gets "25", and the block then scales the X axis with
        // "%4*25".
        Edit2->setText(QString::number(TrackBar1->value()));
        Edit3->setText(QString::number(TrackBar2->value()));
    }
    const Area16NParams p = params();
    // The name and expression controls are there in the user-variable mode only.
    const bool uvar = IsArea16NUvarMode(p.elevation);
    // The two labels are hidden along with their fields. The start value "%6" hides the whole
    // group before the window first shows; a typed "uvar" in lower case does too, and is used as
    // the elevation text itself.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit4, Button3, nameLabel_, expressionLabel_})
        w->setVisible(uvar);
    RichEdit1->setLines(BuildArea16N(p));
}

// Stores nothing: the refresh reads the name and expression straight from their fields.
void TArea16NForm::Button3Click()
{
    Area16NRefreshExecute();
}

} // namespace brelmont
