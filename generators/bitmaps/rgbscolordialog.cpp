/*
 * Composes an RGBSColor or RGBLColor command from a command type, an attribute and a picked
 * colour, with a preview that can be written to the source. Picking a colour packs it into one
 * value, splits that into three stored components and regenerates. Changes of the type or
 * attribute regenerate too, using the components already stored, so params reads those and never
 * the picker.
 */
#include "generators/bitmaps/rgbscolordialog.h"

#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/bitmaps/rgbscolor.h"
#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brelmont {

TRGBSColor1::TRGBSColor1(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("RGBS / RGBL color"), true);

    auto* kindBox = new QGroupBox(QStringLiteral("Select type of command"), this);
    kindBox->setObjectName(QStringLiteral("GroupBox1"));
    // Both buttons are children of the group box, and Qt lets only one radio button of the same
    // parent be checked, so params needs to test just one of them.
    RadioButton1 = MakeRadio(kindBox, "RadioButton1", QStringLiteral("RGB surface color"), true);
    RadioButton2 = MakeRadio(kindBox, "RadioButton2", QStringLiteral("RGB line color"));
    auto* kindLayout = new QVBoxLayout(kindBox);
    kindLayout->addWidget(RadioButton1);
    kindLayout->addWidget(RadioButton2);

    ComboBox1 = MakeCombo(this, "ComboBox1",
                          {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "EA", "EB", "EC", "ED", "EE", "EF"},
                          QStringLiteral("EF"));
    auto* attributeLabel = MakeLabel(this, QStringLiteral("color attributes (EF = opaque) :"), "Label1");
    attributeLabel->setBuddy(ComboBox1);

    RichEdit1 = MakePreview(this);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setMinimumSize(420, 70);

    auto* pick = MakeButton(this, "Button1", QStringLiteral("Pick color"), [this] { Button1Click(); });
    // The row receives the regeneration as a callback because its follow-up to writing is to
    // regenerate, not to clear the preview as the LoadBitmap dialog does.
    const ButtonRow buttons =
        MakeButtonRow(bench_, this, RichEdit1,
                      {.write = "Button2", .close = "Button3", .followUp = FollowUp::Regenerate, .regenerate = [this] {
                           RefreshRGB1Execute();
                       }});

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("RefreshRGB1"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { RefreshRGB1Execute(); });
    addAction(refresh);

    // Regenerate on a click of either radio button and on every change of the attribute text.
    RegenerateOnChange(this, {RadioButton1, RadioButton2, ComboBox1}, [this] { RefreshRGB1Execute(); });

    auto* top = new QGridLayout;
    top->addWidget(kindBox, 0, 0, 2, 1);
    top->addWidget(attributeLabel, 0, 1);
    top->addWidget(ComboBox1, 1, 1);
    top->addWidget(pick, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::uint32_t TRGBSColor1::colorValue() const
{
    // Red goes into the lowest byte, green into the next and blue above it, the layout GetColor
    // expects; changing one side alone would swap or lose components. The colour 255, 128, 0
    // becomes 255 + 128 * 256 = 33023, or 0x000080FF.
    return static_cast<std::uint32_t>(picked_.red()) | static_cast<std::uint32_t>(picked_.green()) << 8 |
           static_cast<std::uint32_t>(picked_.blue()) << 16;
}

void TRGBSColor1::Button1Click()
{
    // Confirmed or cancelled, the picker's colour is then taken: a cancel keeps the last pick.
    if (const std::optional<QColor> chosen = Prompter::current().pickColor(this, picked_))
        picked_ = *chosen;
    // All three components are stored before the single regeneration, so the preview never shows a
    // mix of the old and the new colour.
    std::uint32_t value = colorValue();
    red_ = GetColor(value, 0);
    green_ = GetColor(value, 1);
    blue_ = GetColor(value, 2);
    RefreshRGB1Execute();
}

RgbsColorParams TRGBSColor1::params() const
{
    RgbsColorParams p;
    // Surface is the fallback: whenever the line button is not checked, the command is RGBSColor.
    p.kind = RadioButton2->isChecked() ? ColorCommandKind::Line : ColorCommandKind::Surface;
    p.attribute = U(ComboBox1->currentText());
    // The components are written as decimal texts here, unlike the hexadecimal ones of the
    // LoadBitmap command.
    p.red = FormatInt(red_);
    p.green = FormatInt(green_);
    p.blue = FormatInt(blue_);
    return p;
}

void TRGBSColor1::RefreshRGB1Execute()
{
    // For a surface colour of 255, 128, 0 with attribute EF the first line reads "RGBSColor( EF
    // 255 128 0 ) ; set surface color ", and the second is one blank.
    RichEdit1->setLines(BuildRgbsColor(params()));
}

} // namespace brelmont
