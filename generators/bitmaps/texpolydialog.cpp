/*
 * Builds the TexPoly window and connects its picture, fields and buttons to the command and click
 * logic. A press on the paint box is checked against the picture size, goes to the picker, and
 * comes back as a change that is written into the u and v fields; the marks are then redrawn from
 * the picker. The edit fields are the source of the command: both command buttons read them
 * through params() and pass the lines over a hidden preview to the Simulated Coding window. The
 * picker is reset at each new showing, while the fields keep their texts.
 */
#include "generators/bitmaps/texpolydialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/workbench.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace brelmont {

TexturePaintBox::TexturePaintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt sends move events only while a button is held, and the X and Y fields
    // would stand still during plain hovering.
    setMouseTracking(true);
    // One widget pixel is one texture unit, so event positions need no scaling.
    setFixedSize(kTextureSize, kTextureSize);
}

void TexturePaintBox::setMarks(const std::array<std::optional<TexturePoint>, 4>& marks)
{
    // The marks are copied, so a later change in the picker shows only after another call.
    // update() merely schedules the repaint.
    marks_ = marks;
    update();
}

void TexturePaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With a square cap, a point drawn by a pen of width 4 becomes a small square of 4 x 4.
    QPen pen(TTexPoly1::markColor(), 4, Qt::SolidLine, Qt::SquareCap);
    painter.setPen(pen);
    for (const auto& mark : marks_)
        if (mark)
            painter.drawPoint(QPointF(mark->x + 0.5, mark->y + 0.5));
}

void TexturePaintBox::mouseMoveEvent(QMouseEvent* event)
{
    // The event position is fractional and toPoint() rounds it, so a position just inside the
    // right edge can become 256; the receivers have to deal with that.
    emit moved(event->position().toPoint());
}

void TexturePaintBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->position().toPoint());
}

QColor TTexPoly1::markColor()
{
    return QColor(0, 255, 255);
}

TTexPoly1::TTexPoly1(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("TexPoly1"), true);

    ComboBox1 = MakeCombo(this, "ComboBox1", {"a", "at", "au", "ai"}, QStringLiteral("a"));
    auto* typeLabel = MakeLabel(this, QStringLiteral("Type:"), "Label1");
    typeLabel->setBuddy(ComboBox1);

    auto* pointsLabel = MakeLabel(this, QStringLiteral("Pointnumbers:"), "Label2");
    auto* pointsRow = new QHBoxLayout;
    pointsRow->addWidget(pointsLabel);
    const char* pointNames[] = {"Edit12", "Edit13", "Edit14", "Edit15"};
    for (int i = 0; i < 4; ++i) {
        auto* number = MakeLabel(this, QString::number(i + 1));
        number->setStyleSheet(QStringLiteral("color: red"));
        // The red label counts from 1 but the field starts with the index, so the corner labelled
        // 1 begins with point number "0".
        pointEdits_[i] = MakeEdit(this, pointNames[i], QString::number(i));
        pointEdits_[i]->setMaximumWidth(50);
        pointsRow->addWidget(number);
        pointsRow->addWidget(pointEdits_[i]);
    }
    pointsRow->addStretch();

    // The four texture points, each a box of two field-and-slider pairs (u above v).
    const SliderSpec pairs[4][2] = {
        {{"Edit1", "TrackBar1", 0, kTextureSize - 1}, {"Edit2", "TrackBar2", 0, kTextureSize - 1}},
        {{"Edit3", "TrackBar5", 0, kTextureSize - 1}, {"Edit4", "TrackBar6", 0, kTextureSize - 1}},
        {{"Edit5", "TrackBar3", 0, kTextureSize - 1}, {"Edit6", "TrackBar4", 0, kTextureSize - 1}},
        {{"Edit7", "TrackBar7", 0, kTextureSize - 1}, {"Edit8", "TrackBar8", 0, kTextureSize - 1}}};
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QGroupBox(QString::number(i + 1), this);
        box->setObjectName(QStringLiteral("GroupBox%1").arg(i + 1));
        auto* grid = new QGridLayout(box);
        // The first entry of a pair is u and the second v. The slider names do not run in the
        // order of the boxes, so the table, not the number in a name, decides what belongs
        // together.
        const SliderRow u = MakeSliderRow(box, pairs[i][0]);
        const SliderRow v = MakeSliderRow(box, pairs[i][1]);
        PlaceSliderRow(grid, 0, 0, u);
        PlaceSliderRow(grid, 1, 0, v);
        // Only the edits are kept, since reading and setting a coordinate both go through its
        // text.
        uEdits_[i] = u.edit;
        vEdits_[i] = v.edit;
        // Boxes 1 and 2 form the upper row, 3 and 4 the lower: i = 2 lands in row 1, column 0.
        // Around the picture the corners run clockwise instead, with 3 at the bottom right.
        boxes->addWidget(box, i / 2, i % 2);
    }

    Edit10 = MakeEdit(this, "Edit10", QStringLiteral("Edit10"));
    Edit11 = MakeEdit(this, "Edit11", QStringLiteral("Edit11"));
    for (QLineEdit* e : {Edit10, Edit11}) {
        e->setReadOnly(true);
        e->setMaximumWidth(60);
    }
    auto* cursorRow = new QHBoxLayout;
    cursorRow->addWidget(MakeLabel(this, QStringLiteral("X"), "Label3"));
    cursorRow->addWidget(Edit10);
    cursorRow->addWidget(MakeLabel(this, QStringLiteral("Y"), "Label4"));
    cursorRow->addWidget(Edit11);
    cursorRow->addStretch();

    // The picture shows its first 256 x 256 pixels unscaled; the paint box lies on top of it.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kTextureSize, kTextureSize);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The selector matches the object name set above; renaming the label without changing it here
    // would lose the white ground.
    Image1->setStyleSheet(QStringLiteral("QLabel#Image1 { background: white; }"));
    // As a child of the label, the paint box is drawn over the picture and shares its top-left
    // corner, so both use the same coordinates.
    PaintBox1 = new TexturePaintBox(Image1);
    PaintBox1->move(0, 0);
    connect(PaintBox1, &TexturePaintBox::moved, this,
            [this](QPoint at) { Guarded(this, [&] { PaintBox1MouseMove(at); }); });
    connect(PaintBox1, &TexturePaintBox::pressed, this,
            [this](Qt::MouseButton b, QPoint at) { Guarded(this, [&] { PaintBox1MouseDown(b, at); }); });
    auto* picture = new QGridLayout;
    picture->addWidget(MakeLabel(this, QStringLiteral("1")), 0, 0, Qt::AlignLeft);
    picture->addWidget(MakeLabel(this, QStringLiteral("2")), 0, 1, Qt::AlignRight);
    picture->addWidget(Image1, 1, 0, 1, 2);
    picture->addWidget(MakeLabel(this, QStringLiteral("4")), 2, 0, Qt::AlignLeft);
    picture->addWidget(MakeLabel(this, QStringLiteral("3")), 2, 1, Qt::AlignRight);

    RichEdit1 = MakePreview(this);
    RichEdit1->hide();

    auto* load = MakeButton(this, "Button1", QStringLiteral("Load picture"), [this] { Button1Click(); });
    auto* simulate = MakeButton(this, "Button2", QStringLiteral("Simulate"), [this] { Button2Click(); });
    auto* fasthack = MakeButton(this, "Button4", QStringLiteral("Fasthack"), [this] { Button4Click(); });
    // MakeButtonRow accepts a null preview only while neither a write nor a clear button is asked
    // for.
    const ButtonRow buttons =
        MakeButtonRow(bench_, this, nullptr, {.close = "Button3", .leading = {simulate, fasthack}});

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(ComboBox1);
    typeRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(typeRow);
    right->addLayout(pointsRow);
    right->addLayout(boxes);
    right->addLayout(cursorRow);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(picture);
    left->addWidget(load);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(RichEdit1);
    layout->addLayout(buttons.layout);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TTexPoly1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // the window came back from being minimised: not a new showing
    // Only the picker starts afresh. The coordinate fields and the picture remain, and the next
    // left click overwrites the fields of corner 1.
    picker_.reset();
    PaintBox1->setMarks(picker_.placedPoints());
}

void TTexPoly1::Button1Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Load picture");
    const QString path = Prompter::current().openPictureName(this, request);
    // An empty path means that no file was chosen; the present picture stays.
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    QImage image = reader.read();
    // Checked before picture_ is assigned, so a file that cannot be read leaves the earlier
    // picture and its size in force.
    if (image.isNull())
        throw FileError(U(reader.errorString()));
    // Kept beside the pixmap because the click test needs its width and height. Before the first
    // load the image is null and reports 0 x 0, which TexturePointAt takes as the whole square.
    picture_ = image;
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

void TTexPoly1::PaintBox1MouseMove(QPoint at)
{
    // While a button is held, Qt keeps sending moves from outside the widget. Clamping holds the
    // display within 0 to 255: x = -12 shows 0 and x = 300 shows 255.
    Edit10->setText(QString::number(std::clamp(at.x(), 0, kTextureSize - 1)));
    Edit11->setText(QString::number(std::clamp(at.y(), 0, kTextureSize - 1)));
}

void TTexPoly1::PaintBox1MouseDown(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // The test applies to right clicks too, so one beside a small picture removes nothing,
    // although its position is not used otherwise.
    std::optional<TexturePoint> point = TexturePointAt(at.x(), at.y(), picture_.width(), picture_.height());
    if (!point)
        return; // beside the shown picture: the click does not count
    std::optional<TexturePointPicker::Change> change =
        button == Qt::LeftButton ? picker_.leftClick(*point) : picker_.rightClick();
    if (change)
        apply(*change);
    PaintBox1->setMarks(picker_.placedPoints());
}

void TTexPoly1::apply(const TexturePointPicker::Change& change)
{
    const auto i = static_cast<std::size_t>(change.index);
    // Removing a point writes "0" into both fields, whatever they held before, including text
    // typed by hand. Clicking (63, 31) as the third point puts 63 and 31 into the fields of box 3.
    uEdits_[i]->setText(change.placed ? Q(FormatInt(change.at.x)) : QStringLiteral("0"));
    vEdits_[i]->setText(change.placed ? Q(FormatInt(change.at.y)) : QStringLiteral("0"));
}

TexPolyParams TTexPoly1::params() const
{
    TexPolyParams p;
    p.type = U(ComboBox1->currentText());
    for (std::size_t i = 0; i < 4; ++i) {
        p.points[i] = U(pointEdits_[i]->text());
        // The command takes the coordinates as the fields hold them, not the slider positions.
        p.u[i] = U(uEdits_[i]->text());
        p.v[i] = U(vEdits_[i]->text());
    }
    return p;
}

void TTexPoly1::writeCommand(bool freshWindow)
{
    TForm3* window = bench_.simulatedCoding();
    // Checked before the preview is touched, so a failure here leaves its lines as they were.
    if (!window)
        throw UserError("The Simulated Coding window is not available.");
    RichEdit1->setLines(BuildTexPoly(params()));
    // The two ways differ in what follows the copy: this one returns at once, while the added one
    // also moves the caret and empties the hidden preview.
    if (freshWindow) {
        window->copyPreviewFresh(RichEdit1);
        return;
    }
    window->copyPreviewAdded(RichEdit1);
    // As after a fresh copy: the caret at the start, so that the next paste cannot split a line.
    window->pane()->setCaretOffset(0);
    RichEdit1->clearLines();
}

void TTexPoly1::Button2Click()
{
    writeCommand(true);
}

void TTexPoly1::Button4Click()
{
    // Serves only to carry the u and v texts. Its type and point numbers are not copied, so the
    // command keeps those chosen in the window.
    TexPolyParams whole;
    SetWholeBitmap(whole);
    for (std::size_t i = 0; i < 4; ++i) {
        uEdits_[i]->setText(Q(whole.u[i]));
        vEdits_[i]->setText(Q(whole.v[i]));
    }
    // The fields must be filled before this call, because writeCommand reads them again through
    // params(). With the default point numbers, corner 3 then yields "2   255   255  ; point 2".
    writeCommand(false);
}

} // namespace brelmont
