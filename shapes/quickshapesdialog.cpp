/*
 * Turns the controls of four box pages into preview text and lets each page's write button paste
 * it. A size change passes the slider pairing, then a refresh reads the sliders and the texture
 * field, has the box built and replaces the preview. The cube and block pages add a step: a new
 * size or height first sets the reference point to half of it, with cubeZ_ or blockZ_ holding the
 * accepted value and writingRefPoint_ silencing the field's own handler. The handlers read members
 * that the page makers assign, so none may fire before its page is complete.
 */
#include "shapes/quickshapesdialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"
#include "shapes/noveltypage.h"
#include "shapes/quickshapes.h"
#include "shapes/shapefields.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace brelmont {
namespace {

// A size field with its slider, paired by the pairing rule, and the page's reaction to every
// change that the pairing accepted, typed or slid (a text that is no integer has shown its
// error and changes nothing).
SliderRow MakeSizeRow(QWidget* page, QWidget* window, const SliderSpec& spec, std::function<void()> changed)
{
    // The row is made first so that the pairing's handlers come before the one below: Qt runs
    // slots in the order of their connection, and the reaction reads the slider, which must
    // already hold the new value.
    SliderRow row = MakeSliderRow(page, spec);
    ConnectGuarded(row.edit, &QLineEdit::textChanged, window, [changed](const QString& text) {
        try {
            if (!TypedValue(text))
                return;
        } catch (const ConversionError&) {
            // The pairing has already reported this text; letting the exception reach the guard
            // would report it a second time.
            return;
        }
        changed();
    });
    return row;
}

QAction* MakeAction(QWidget* window, const char* name, std::function<void()> handler)
{
    // The window owns the action as its parent; addAction below only lists it there and takes no
    // ownership.
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    ConnectGuarded(action, &QAction::triggered, window, std::move(handler));
    window->addAction(action);
    return action;
}

// A vertical slider that only shows a reference point: its maximum at the top.
QSlider* MakeRefPointBar(QWidget* parent, const char* name)
{
    auto* bar = new QSlider(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(name));
    // The range stays empty until a size arrives; cubeSizeChanged and blockHeightChanged then set
    // the maximum to the box's height.
    bar->setRange(0, 0);
    // Inverted, a vertical slider draws its value 0 at the upper end. The handlers store height
    // minus RefPoint Z, so at height 100 a Z of 0 gives 100, drawn at the bottom, and a Z of 100
    // gives 0, drawn at the top.
    bar->setInvertedAppearance(true);
    // Disabling keeps only the user from moving it; setValue from the handlers still works.
    bar->setEnabled(false);
    bar->setMinimumHeight(120);
    return bar;
}

// What sets one shape page's lower part apart from the others'.
struct PageTail {
    // The texts are object names, except standard, which is a file name, and writeCaption, which
    // the user sees.
    const char* texture;    // the texture field
    const char* standard;   // its default texture
    const char* useDefault; // "Use default texture"
    const char* preview;
    const char* write; // the write button
    const char* writeCaption;
    // Object name of the "Texture" caption; only the cube page gives one.
    const char* textureLabel = nullptr;
};

// The lower part that every shape page shares: the texture field with "Use default texture",
// the page's preview and its write button, which pastes the preview and closes the window.
// Every change of the texture regenerates the page.
void AddPageTail(Workbench& bench, QDialog* window, QWidget* page, QVBoxLayout* layout, const PageTail& names,
                 QLineEdit*& texture, TextPane*& preview, const std::function<void()>& refresh)
{
    // Held as a QString of its own because the button's handler outlives names, which the callers
    // pass as a temporary.
    const QString standard = QString::fromLatin1(names.standard);
    QLineEdit* edit = MakeEdit(page, names.texture, standard);
    TextPane* pane = MakePreview(page, QString::fromLatin1(names.preview));
    auto* useDefault =
        MakeButton(page, names.useDefault, QStringLiteral("Use default texture"), [edit, standard, refresh] {
            edit->setText(standard);
            // setText emits nothing when the field already shows the default, so the refresh is
            // called as well; on a fresh page this is what fills the empty preview.
            refresh();
        });
    const ButtonRow buttons = MakeButtonRow(
        bench, window, pane,
        {.write = names.write, .followUp = FollowUp::Close, .writeCaption = QString::fromLatin1(names.writeCaption)});
    // Connected after the field got its default text, so that building the page generates nothing.
    RegenerateOnChange(window, {edit}, refresh);

    auto* row = new QHBoxLayout;
    row->addWidget(MakeLabel(page, QStringLiteral("Texture"), names.textureLabel));
    row->addWidget(edit, 1);
    row->addWidget(useDefault);
    layout->addLayout(row);
    layout->addWidget(pane, 1);
    layout->addLayout(buttons.layout);
    // The refresh methods reach the field and the pane through these members, so neither a size
    // nor the texture may change before both are set.
    texture = edit;
    preview = pane;
}

QString OutsideMessage(const char* shape)
{
    return QStringLiteral("Hum...\n A RefPoint outside the %1? \n I will implement it later \n \n Tivvo ")
        .arg(QLatin1String(shape));
}

} // namespace

TQuickDirty::TQuickDirty(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Quick 'n' dirty"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(makeCubePage(), QStringLiteral("Quick cube"));
    PageControl1->addTab(makePlatePage(), QStringLiteral("Quick plate"));
    PageControl1->addTab(makeBlockPage(), QStringLiteral("Quick block"));
    PageControl1->addTab(makePlatformPage(), QStringLiteral("Quick platform"));
    TabSheet5 = new NoveltyPage(bench_, this);
    PageControl1->addTab(TabSheet5, QStringLiteral("3D bikini girl"));
    // QTabWidget makes the first added tab the current one, so the page to start on has to be
    // chosen after the tabs exist.
    PageControl1->setCurrentWidget(TabSheet5);

    // The actions run the same methods as the fields do, so a preview can be regenerated without
    // changing a control.
    MakeAction(this, "CubeRefresh", [this] { CubeRefreshExecute(); });
    MakeAction(this, "PlateRefresh", [this] { PlateRefreshExecute(); });
    MakeAction(this, "BlockRefresh", [this] { BlockRefreshExecute(); });
    MakeAction(this, "PlatformRefresh", [this] { PlatformRefreshExecute(); });
    MakeAction(this, "GirlRefresh", [this] { TabSheet5->GirlRefreshExecute(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(560, 560);
}

QWidget* TQuickDirty::makeCubePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet1"));
    // The size goes through cubeSizeChanged and not straight to the refresh, because the reference
    // point has to follow it.
    const SliderRow size = MakeSizeRow(page, this, {"Edit1", "TrackBar1", 0, 500, 0, QStringLiteral("Size in units")},
                                       [this] { cubeSizeChanged(); });
    Edit1 = size.edit;
    TrackBar1 = size.slider;
    size.caption->setObjectName(QStringLiteral("Label1"));
    Edit2 = MakeNumberEdit(page, "Edit2");
    TrackBar2 = MakeRefPointBar(page, "TrackBar2");
    TrackBar2->setToolTip(QStringLiteral("RefPoint ( Z = 0 )"));
    TrackBar2->setAccessibleName(QStringLiteral("RefPoint Z")); // the label above it shows its value
    Label6 = MakeLabel(page, QStringLiteral("0"), "Label6");
    Label6->setAlignment(Qt::AlignCenter);
    // Four digits are more than the slider's end of 500 needs, so the column keeps its width while
    // the number changes.
    Label6->setMinimumWidth(Label6->fontMetrics().horizontalAdvance(QStringLiteral("5000")));
    // This field has no slider and no pairing, so a text that is no integer leaves Edit2Change as
    // an exception and is reported by the guard.
    ConnectGuarded(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });

    auto* sizes = new QGridLayout;
    PlaceSliderRow(sizes, 0, 0, size);
    sizes->addWidget(MakeSliderScale(page, QStringLiteral("0"), QString(), QStringLiteral("500")), 1, 2);
    sizes->addWidget(MakeLabel(page, QStringLiteral("RefPoint Z"), "Label4"), 2, 0);
    sizes->addWidget(Edit2, 2, 1);
    auto* refPoint = new QVBoxLayout;
    refPoint->addWidget(Label6, 0, Qt::AlignHCenter);
    refPoint->addWidget(TrackBar2, 1, Qt::AlignHCenter);
    refPoint->addWidget(MakeLabel(page, QStringLiteral("0"), "Label5"), 0, Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    top->addLayout(sizes, 1);
    top->addLayout(refPoint);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    AddPageTail(bench_, this, page, layout,
                {"Edit3", kCubeTexture, "Button1", "RichEdit1", "Button2", "Beam me up!", "Label7"}, Edit3, RichEdit1,
                [this] { CubeRefreshExecute(); });
    return page;
}

QWidget* TQuickDirty::makePlatePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet2"));
    // No other control depends on a plate's sizes, so all three rows regenerate directly.
    const auto refresh = [this] { PlateRefreshExecute(); };
    const SliderRow height =
        MakeSizeRow(page, this, {"Edit4", "TrackBar3", 0, 500, 0, QStringLiteral("Height")}, refresh);
    const SliderRow width =
        MakeSizeRow(page, this, {"Edit5", "TrackBar4", 0, 500, 0, QStringLiteral("Width")}, refresh);
    const SliderRow depth =
        MakeSizeRow(page, this, {"Edit6", "TrackBar5", 0, 500, 0, QStringLiteral("Depth")}, refresh);
    // Only the sliders are kept, since plateParams reads the sizes from them and not from the
    // fields.
    TrackBar3 = height.slider;
    TrackBar4 = width.slider;
    TrackBar5 = depth.slider;

    auto* sizes = new QGridLayout;
    PlaceSliderRow(sizes, 0, 0, height);
    PlaceSliderRow(sizes, 1, 0, width);
    PlaceSliderRow(sizes, 2, 0, depth);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(sizes);
    layout->addWidget(MakeLabel(page, QStringLiteral("The RefPoint Z of a plate is always 0."), "Label8"));
    AddPageTail(bench_, this, page, layout,
                {"Edit7", kStandardTexture, "Button3", "RichEdit2", "Button4", "Do something"}, Edit7, RichEdit2,
                [this] { PlateRefreshExecute(); });
    return page;
}

QWidget* TQuickDirty::makeBlockPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet3"));
    const auto refresh = [this] { BlockRefreshExecute(); };
    // Only the height resets the reference point; width and depth leave blockZ_ alone and just
    // regenerate.
    const SliderRow height = MakeSizeRow(page, this, {"Edit8", "TrackBar6", 0, 500, 0, QStringLiteral("Height")},
                                         [this] { blockHeightChanged(); });
    const SliderRow width =
        MakeSizeRow(page, this, {"Edit9", "TrackBar7", 0, 500, 0, QStringLiteral("Width")}, refresh);
    const SliderRow depth =
        MakeSizeRow(page, this, {"Edit10", "TrackBar8", 0, 500, 0, QStringLiteral("Depth")}, refresh);
    Edit8 = height.edit;
    TrackBar6 = height.slider;
    TrackBar7 = width.slider;
    TrackBar8 = depth.slider;
    Edit12 = MakeNumberEdit(page, "Edit12");
    TrackBar9 = MakeRefPointBar(page, "TrackBar9");
    TrackBar9->setAccessibleName(QStringLiteral("RefPoint Z")); // the slider beside that field
    ConnectGuarded(Edit12, &QLineEdit::textChanged, this, [this] { Edit12Change(); });

    auto* sizes = new QGridLayout;
    PlaceSliderRow(sizes, 0, 0, height);
    PlaceSliderRow(sizes, 1, 0, width);
    PlaceSliderRow(sizes, 2, 0, depth);
    sizes->addWidget(MakeLabel(page, QStringLiteral("RefPoint Z")), 3, 0);
    sizes->addWidget(Edit12, 3, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(sizes, 1);
    top->addWidget(TrackBar9);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    AddPageTail(bench_, this, page, layout,
                {"Edit11", kStandardTexture, "Button5", "RichEdit3", "Button6", "Take me home"}, Edit11, RichEdit3,
                [this] { BlockRefreshExecute(); });
    return page;
}

QWidget* TQuickDirty::makePlatformPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet4"));
    const auto refresh = [this] { PlatformRefreshExecute(); };
    // Both platform sliders end at 250, half the range of the other pages; a larger typed number
    // is cut to that.
    const SliderRow width =
        MakeSizeRow(page, this, {"Edit13", "TrackBar10", 0, 250, 0, QStringLiteral("Width")}, refresh);
    const SliderRow depth =
        MakeSizeRow(page, this, {"Edit14", "TrackBar11", 0, 250, 0, QStringLiteral("Depth")}, refresh);
    TrackBar10 = width.slider;
    TrackBar11 = depth.slider;

    auto* sizes = new QGridLayout;
    PlaceSliderRow(sizes, 0, 0, width);
    PlaceSliderRow(sizes, 1, 0, depth);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(sizes);
    AddPageTail(bench_, this, page, layout,
                {"Edit15", kStandardTexture, "Button7", "RichEdit4", "Button8", "Push it..."}, Edit15, RichEdit4,
                [this] { PlatformRefreshExecute(); });
    return page;
}

CubeParams TQuickDirty::cubeParams() const
{
    // The slider is read instead of Edit1, which may be empty or hold a lone sign, and cubeZ_
    // replaces Edit2 for the same reason. The values fill CubeParams by position, so their order
    // must match its fields.
    return {TrackBar1->value(), cubeZ_, U(Edit3->text())};
}

PlateParams TQuickDirty::plateParams() const
{
    // Height, width and depth are three ints in a row, so a swapped pair would still compile.
    return {TrackBar3->value(), TrackBar4->value(), TrackBar5->value(), U(Edit7->text())};
}

BlockParams TQuickDirty::blockParams() const
{
    return {TrackBar6->value(), TrackBar7->value(), TrackBar8->value(), blockZ_, U(Edit11->text())};
}

PlatformParams TQuickDirty::platformParams() const
{
    return {TrackBar10->value(), TrackBar11->value(), U(Edit15->text())};
}

void TQuickDirty::CubeRefreshExecute()
{
    RichEdit1->setLines(BuildCube(cubeParams()));
}

void TQuickDirty::PlateRefreshExecute()
{
    RichEdit2->setLines(BuildPlate(plateParams()));
}

void TQuickDirty::BlockRefreshExecute()
{
    RichEdit3->setLines(BuildBlock(blockParams()));
}

void TQuickDirty::PlatformRefreshExecute()
{
    RichEdit4->setLines(BuildPlatform(platformParams()));
}

// Every change of the field is checked, so the text may be unfinished: an empty text or a lone
// sign returns false silently and the last accepted point stays. A text that is no integer throws
// ConversionError through here to the guard of the field's connection.
bool TQuickDirty::acceptRefPoint(QLineEdit* edit, int height, const char* shape)
{
    std::optional<int> z = TypedValue(edit->text());
    if (!z)
        return false;
    // Both ends count as inside: at height 40 the values 0 and 40 pass, while 41 and -3 do not.
    if (*z <= height && *z >= 0)
        return true;
    ShowMessage(this, QStringLiteral("Testmessage1"), OutsideMessage(shape));
    // setText runs the field's handler before it returns. That nested call accepts 0, since the
    // height is never below 0, and updates point, slider and preview; the outer call must
    // therefore stop with false.
    edit->setText(QStringLiteral("0")); // its own change puts the point at the bottom
    return false;
}

void TQuickDirty::cubeSizeChanged()
{
    // Both the maximum and the label are the size itself, odd or even.
    const int size = TrackBar1->value();
    // The maximum comes before the value, because a slider cuts setValue to its current range.
    TrackBar2->setMaximum(size);
    Label6->setText(QString::number(size));
    // Whole-number half: size 7 gives 3, and the slider below gets 7 - 3 = 4.
    cubeZ_ = size / 2;
    // Edit2's textChanged fires inside setText; without the flag Edit2Change would check the point
    // and regenerate as well.
    writingRefPoint_ = true;
    Edit2->setText(QString::number(cubeZ_));
    writingRefPoint_ = false;
    TrackBar2->setValue(size - cubeZ_);
    // The refresh can't be left to Edit2's handler: from size 6 to 7 the half stays 3, the field
    // does not change and no signal comes.
    CubeRefreshExecute();
}

void TQuickDirty::Edit2Change()
{
    // The flag is tested first, so that a value written by the program is never checked or
    // answered with a message.
    if (writingRefPoint_ || !acceptRefPoint(Edit2, TrackBar1->value(), "cube"))
        return;
    cubeZ_ = ParseInteger(U(Edit2->text()));
    // The maximum equals the cube's size, so size 100 and Z 30 put the slider at 70.
    TrackBar2->setValue(TrackBar2->maximum() - cubeZ_);
    CubeRefreshExecute();
}

// Works like cubeSizeChanged, without a label to update: height 30 gives Z 15 and slider value 15.
// A point typed earlier is replaced.
void TQuickDirty::blockHeightChanged()
{
    const int height = TrackBar6->value();
    TrackBar9->setMaximum(height);
    blockZ_ = height / 2;
    writingRefPoint_ = true;
    Edit12->setText(QString::number(blockZ_));
    writingRefPoint_ = false;
    TrackBar9->setValue(height - blockZ_);
    BlockRefreshExecute();
}

void TQuickDirty::Edit12Change()
{
    if (writingRefPoint_ || !acceptRefPoint(Edit12, TrackBar6->value(), "block"))
        return;
    blockZ_ = ParseInteger(U(Edit12->text()));
    // The height slider's value is also the maximum of TrackBar9, as blockHeightChanged keeps the
    // two equal.
    TrackBar9->setValue(TrackBar6->value() - blockZ_);
    BlockRefreshExecute();
}

} // namespace brelmont
