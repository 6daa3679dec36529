/*
 * Lets the user compose a LoadBitmap line and preview it before it is written to the source. The
 * shared panel holds the parameter controls and calls back on each change; the dialog then
 * refreshes the panel, shows the class name and rebuilds the preview. Loading a picture from disk
 * supplies the base name and extension, which the dialog keeps itself and adds to the panel's
 * parameters.
 */
#include "generators/bitmaps/loadbitmapdialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/bitmaps/loadbitmap.h"
#include "generators/bitmaps/loadbitmappanel.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TForm8::TForm8(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("LoadBitmap Command"));

    // The callback uses Edit7 and RichEdit1, which are created further down, so no panel control
    // may change before both exist.
    panel_ = new LoadBitmapPanel(this, [this] { RefreshRichEdit1Execute(); });
    Edit7 = MakeEdit(this, "Edit7", QString());
    Edit7->setReadOnly(true);
    auto* classIs = new QHBoxLayout;
    classIs->addWidget(MakeLabel(this, QStringLiteral("class ="), "Label14"));
    classIs->addWidget(Edit7);
    // The panel fills columns 0 to 2 of this grid; row 1, column 3 puts the class name level with
    // the two lists.
    panel_->grid()->addLayout(classIs, 1, 3);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Sunken);
    Image1 = new QLabel(bevel);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The fixed size together with scaled contents fits a picture of whatever size into the frame,
    // without keeping its proportions.
    Image1->setFixedSize(131, 130);
    Image1->setScaledContents(true);
    auto* bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(2, 2, 2, 2);
    bevelLayout->addWidget(Image1);

    auto* load = MakeButton(this, "Button1", QStringLiteral("Load bitmap from disk"), [this] { Button1Click(); });
    Label17 = MakeLabel(this, QString(), "Label17");
    Label17->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(MakeLabel(this, QStringLiteral("path:"), "Label18"));
    pathRow->addWidget(Label17, 1);

    RichEdit1 = MakePreview(this);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setMinimumSize(520, 60);
    // Until its first regeneration the preview holds one empty line, so an early "Write to
    // source" inserts an empty line.
    RichEdit1->setUtf8Text("\n");

    // "Write to source" puts the caret at the start of the source, empties the preview and
    // brings the main window to the front; the dialog stays open.
    const ButtonRow buttons =
        MakeButtonRow(bench_, this, RichEdit1,
                      {.write = "Button3", .close = "Button2", .followUp = FollowUp::CaretToStartClearAndFront});

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("RefreshRichEdit1"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { RefreshRichEdit1Execute(); });
    addAction(refresh);

    auto* picture = new QVBoxLayout;
    picture->addWidget(bevel);
    picture->addWidget(load);
    picture->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(panel_, 1);
    top->addLayout(picture);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(pathRow);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
}

LoadBitmapParams TForm8::params() const
{
    // The panel leaves these three names empty. Before the first load they stay empty here too, so
    // a checked night variant is then named just "_LM".
    LoadBitmapParams p = panel_->params();
    p.usedBitmap = loadedBase_ + loadedExtension_;
    p.variantBase = loadedBase_;
    p.variantExtension = loadedExtension_;
    return p;
}

void TForm8::RefreshRichEdit1Execute()
{
    panel_->refresh();
    // Shows the class text even when no number belongs to it; the command then carries the last
    // number that matched.
    Edit7->setText(panel_->className());
    RichEdit1->setLines(BuildLoadBitmap(params()));
}

void TForm8::Button1Click()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("FileName");
    const QString path = Prompter::current().openPictureName(this, request);
    if (path.isEmpty())
        return;
    // The picture is decoded before any control or name changes, so a file that cannot be read
    // leaves the previous picture, names and preview in place.
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw UserError(U(reader.errorString()));
    Image1->setPixmap(QPixmap::fromImage(image));
    const LoadedBitmapNames names = SplitBitmapPath(U(path));
    Label17->setText(Q(names.folder));
    // Names first: the new file name regenerates, and the line then has them all.
    loadedExtension_ = names.extension;
    loadedBase_ = names.baseName;
    panel_->bitmapToLoad()->setText(Q(names.fileName));
    // Needed when the field already holds the new file name, since an unchanged text reports no
    // change: loading a file called "bitmap.bmp" first leaves the default text as it is, although
    // the base name and extension are new.
    RefreshRichEdit1Execute();
}

} // namespace brelmont
