/*
 * Builds the novelty page and handles its events. Accepted field texts go into params_, from which
 * GirlRefreshExecute makes the preview; the "Intellect" field and the check boxes merely trigger
 * that refresh, since the lines depend on params_ alone. Writing to the source pastes the comment
 * block, the preview and the block again, then hides the dialog.
 */
#include "shapes/noveltypage.h"

#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"
#include "shapes/shapefields.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// The page's pictures are resources of this static library: register them once.
static void InitNoveltyPictures()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, which is why this function stands
    // outside brelmont. The static local makes the lambda run once, however many pages are
    // created.
    static const bool done = [] {
        Q_INIT_RESOURCE(novelty);
        return true;
    }();
    (void)done;
}

namespace brelmont {

NoveltyPage::NoveltyPage(Workbench& bench, QDialog* window) : QWidget(window), bench_(bench), window_(window)
{
    // Must come before the pixmaps below: until the resources are registered, the ":/novelty/"
    // paths find nothing.
    InitNoveltyPictures();
    setObjectName(QStringLiteral("TabSheet5"));
    QWidget* page = this;

    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/novelty/image1.png")));
    Image2 = new QLabel(page);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap(QStringLiteral(":/novelty/image2.png")));
    Image2->hide();

    struct Field {
        const char* name;
        const char* label;
        // Points into params_, so the handler below can store a number without knowing which field
        // it serves.
        int* value;
    };
    const Field fields[] = {{"Edit16", "Bosom", &params_.bosom},
                            {"Edit17", "Waist", &params_.waist},
                            {"Edit18", "Upper tight", &params_.upperTight},
                            {"Edit19", "RefPoint", &params_.refPoint}};
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Field& f : fields) {
        QLineEdit* edit = MakeNumberEdit(page, f.name);
        // Copied out because the handler outlives the constructor, while `fields` and `f` don't;
        // the pointer itself stays valid as long as the page.
        int* value = f.value;
        ConnectGuarded(edit, &QLineEdit::textChanged, window_, [this, value](const QString& text) {
            std::optional<int> typed = TypedValue(text);
            // Text that yields no number leaves the last accepted value and the preview as they
            // are.
            if (!typed)
                return;
            *value = *typed;
            GirlRefreshExecute();
        });
        grid->addWidget(MakeLabel(page, QString::fromLatin1(f.label), nullptr), row, 0);
        grid->addWidget(edit, row++, 1);
    }
    // One way: the slider writes the field; typing does not move the slider.
    const SliderRow intellect =
        MakeSliderRow(page, {"Edit20", "TrackBar12", 0, 5, 0, QStringLiteral("Intellect")}, std::nullopt);
    Edit20 = intellect.edit;
    TrackBar12 = intellect.slider;
    ConnectGuarded(TrackBar12, &QSlider::valueChanged, window_, [this](int position) {
        // A changed text runs Edit20Change as well, through the connection below. If the field
        // already holds this number, Qt sends no textChanged, and the refresh on the next line is
        // the only one.
        Edit20->setText(QString::number(position));
        GirlRefreshExecute();
    });
    ConnectGuarded(Edit20, &QLineEdit::textChanged, window_, [this] { Edit20Change(); });
    PlaceSliderRow(grid, row, 0, intellect);

    const struct {
        const char* name;
        const char* caption;
        bool checked;
    } boxes[] = {{"CheckBox1", "Add Cheshire cheese", false},
                 {"CheckBox2", "Rissole style", false},
                 {"CheckBox3", "Crash detection", false},
                 {"CheckBox4", "SenseBorder", true},
                 {"CheckBox5", "Uncover", false},
                 {"CheckBox6", "Use highest LOD", false},
                 {"CheckBox7", "RotateToPlane", true}};
    auto* checks = new QGridLayout;
    QList<QObject*> checkBoxes;
    for (const auto& b : boxes) {
        QCheckBox* box = MakeCheckBox(page, b.name, QString::fromLatin1(b.caption), b.checked);
        // The list's size before the append is the box's index, which fills two columns row by
        // row: the fifth box has index 4 and lands in row 2, column 0.
        checks->addWidget(box, static_cast<int>(checkBoxes.size()) / 2, static_cast<int>(checkBoxes.size()) % 2);
        checkBoxes << box;
    }
    // A click only regenerates: none of them changes the text.
    RegenerateOnChange(window_, checkBoxes, [this] { GirlRefreshExecute(); });

    RichEdit5 = MakePreview(page, QStringLiteral("RichEdit5"));
    RichEdit5->setEnabled(false);
    RichEdit6 = MakePreview(page, QStringLiteral("RichEdit6"));
    RichEdit6->hide();

    auto* simulate = MakeButton(page, "Button9", QStringLiteral("Simulate"), [this] { Button9Click(); });
    auto* write = MakeButton(page, "Button10", QStringLiteral("Write to source"), [this] { Button10Click(); });

    // With this policy Qt emits customContextMenuRequested on a right click, which here brings
    // back the first picture in place of a menu.
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(page, &QWidget::customContextMenuRequested, window_, [this] { TabSheet5ContextPopup(); });

    auto* pictures = new QVBoxLayout;
    pictures->addWidget(Image1);
    pictures->addWidget(Image2);
    pictures->addStretch();
    auto* fieldsColumn = new QVBoxLayout;
    fieldsColumn->addLayout(grid);
    fieldsColumn->addLayout(checks);
    fieldsColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(pictures);
    top->addLayout(fieldsColumn, 1);
    const ButtonRow buttons = MakeButtonRow(bench_, window_, nullptr, {.leading = {simulate, write}});
    // Installs the layout on the page; the nested layouts added to it are then owned through it
    // and need no delete.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(RichEdit5, 1);
    layout->addWidget(RichEdit6);
    layout->addLayout(buttons.layout);
}

void NoveltyPage::GirlRefreshExecute()
{
    RichEdit5->setLines(BuildGirl(params_));
}

void NoveltyPage::Edit20Change()
{
    // An empty text or a lone "-" returns without a refresh, so a number can be typed from its
    // first character on. Other text that is no integer leaves through CheckQuotient's exception.
    switch (CheckQuotient(U(Edit20->text()))) {
    case QuotientCheck::Ignore:
        return;
    case QuotientCheck::NiceTry:
        ShowMessage(window_, QStringLiteral("Internal intelligence-check #355"),
                    QStringLiteral("ROTFL! \n Nice try! "));
        return;
    case QuotientCheck::TooHigh:
        ShowMessage(window_, QStringLiteral("Error1"),
                    QStringLiteral("Scasmerror #01669\n Stackoverflow \nThis quotient can't be higher \n than your "
                                   "personal"));
        // Setting the text calls this method again through textChanged. That inner call finds 33,
        // accepts it and refreshes, so the recursion ends after one step. A replacement above 50
        // would bring the message back without end.
        Edit20->setText(QStringLiteral("33"));
        break;
    case QuotientCheck::Accept:
        break;
    }
    GirlRefreshExecute();
}

void NoveltyPage::Button9Click()
{
    Image1->hide();
    Image2->show();
}

void NoveltyPage::TabSheet5ContextPopup()
{
    Image1->show();
    Image2->hide();
}

void NoveltyPage::Button10Click()
{
    // The hidden pane keeps what it had, so every use adds the block once more.
    RichEdit6->addLines(NoveltyCommentBlock());
    // The order makes the frame: block, box, block. The hidden pane's growth shows on both sides:
    // 56 lines each on the first use, 112 on the second.
    PastePreviewIntoMainEditor(bench_, RichEdit6);
    // Pastes the preview as the last refresh left it; nothing is rebuilt here.
    PastePreviewIntoMainEditor(bench_, RichEdit5);
    PastePreviewIntoMainEditor(bench_, RichEdit6);
    // Hidden, not destroyed, so the fields and the hidden pane keep their contents for the next
    // showing.
    window_->hide();
}

} // namespace brelmont
