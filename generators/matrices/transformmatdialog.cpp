/*
 * Shows a TransformMatModel as a dialog and feeds user input back into it. A change in a number
 * field or the command line goes to the model through fieldEdited or commandEdited, the model runs
 * its rules and refreshes, and showModel then copies field texts, enabled states, indicators and
 * the generated block to the widgets. Code that changes the model therefore has to call showModel
 * afterwards. The command list lives in the combo box; chosen_ remembers which entry the text came
 * from, and deleting depends on it.
 */
#include "generators/matrices/transformmatdialog.h"

#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace brelmont {

namespace {

const QString kCommandsFile = QString::fromLatin1(kTransformCommandsFile);

// One small matrix of a group: the caption row "X Z Y", then three rows of cells (a cell
// is a field number, or 0 for a fixed cell shown as `fixed`), then the rotation's fill field
// in its panel "Fill" / "values" if it has one.
struct Cell {
    int field;
    const char* fixed;
};

// Cells are given row by row, so row r and column c is cells[r * 3 + c]: row 1, column 2 is entry
// 5. The edits must exist before the call; adding them to the grid makes the group box their
// parent, while the pointers in the form's array stay usable.
QGroupBox* SmallMatrix(QWidget* parent, const QString& caption, const std::array<Cell, 9>& cells,
                       const std::array<QLineEdit*, TransformMatModel::kFields + 1>& edits, QLineEdit* fill = nullptr)
{
    auto* box = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(3);
    const char* axes[3] = {"X", "Z", "Y"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(MakeLabel(box, QString::fromLatin1(axes[c])), 0, c, Qt::AlignHCenter);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Cell& cell = cells[static_cast<std::size_t>(r * 3 + c)];
            if (cell.field > 0) {
                QLineEdit* edit = edits[static_cast<std::size_t>(cell.field)];
                // Read out by its place: the caption above it would be a fixed cell or an axis.
                edit->setAccessibleName(QStringLiteral("%1 row %2, column %3")
                                            .arg(caption.trimmed(), QLatin1String(axes[r]), QLatin1String(axes[c])));
                grid->addWidget(edit, r + 1, c);
            } else
                grid->addWidget(MakeLabel(box, QString::fromLatin1(cell.fixed)), r + 1, c, Qt::AlignHCenter);
        }
    if (fill) {
        auto* panel = new QWidget(box);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(MakeLabel(panel, QStringLiteral("Fill\nvalues")));
        row->addWidget(fill);
        grid->addWidget(panel, 4, 0, 1, 3);
    }
    // The empty row below takes the spare height, which keeps the cells together at the top when a
    // neighbouring group is taller through its fill panel.
    grid->setRowStretch(5, 1);
    return box;
}

} // namespace

// The order of construction matters: the fields are made first because the matrix groups take them
// from Edit, the preview exists before the button row that is given it, and the list is loaded
// last, once the combo box is in place.
TTransformMatForm::TTransformMatForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Transform Matrices"));

    for (int n = 1; n <= TransformMatModel::kFields; ++n) {
        const QByteArray name = "Edit" + QByteArray::number(n);
        QLineEdit* e = MakeEdit(this, name.constData(), Q(model_.field(n)));
        e->setMaximumWidth(n >= 10 && n <= 21 ? 44 : 52);
        e->setMinimumWidth(36);
        Edit[static_cast<std::size_t>(n)] = e;
        // Connected after the starting text is in, so that text is not taken for an edit.
        // textChanged fires for setText as well as for typing, which is why showModel has to block
        // it.
        ConnectGuarded(e, &QLineEdit::textChanged, this, [this, n](const QString& text) { fieldEdited(n, text); });
    }
    const char* hints[][2] = {{"Edit4", "in_x"},    {"Edit5", "in_z"},    {"Edit6", "in_y"},
                              {"Edit7", "scale X"}, {"Edit8", "scale Z"}, {"Edit9", "scale Y"}};
    for (const auto& [name, hint] : hints)
        findChild<QLineEdit*>(QString::fromLatin1(name))->setToolTip(QString::fromLatin1(hint));

    auto* translate = new QGroupBox(QStringLiteral("Translate (move to..):"), this);
    {
        auto* grid = new QGridLayout(translate);
        const char* axes[3] = {"X", "Z", "Y"};
        for (int c = 0; c < 3; ++c) {
            grid->addWidget(MakeLabel(translate, QString::fromLatin1(axes[c])), 0, c, Qt::AlignHCenter);
            grid->addWidget(Edit[static_cast<std::size_t>(4 + c)], 1, c);
        }
        grid->setRowStretch(2, 1);
    }
    // Fields 7, 8 and 9 form the diagonal, in the order X, Z, Y. The other six cells are the
    // off-diagonal fields that the experiment buttons open and close.
    QGroupBox* scale =
        SmallMatrix(this, QStringLiteral("Scale: "),
                    {{{7, ""}, {22, ""}, {3, ""}, {23, ""}, {8, ""}, {2, ""}, {24, ""}, {1, ""}, {9, ""}}}, Edit);
    // A rotation leaves its own axis alone, so that row and column are fixed at 1 and 0. The
    // remaining cells take the fields in the order cos, sin, -sin, cos, here 10 to 13, with 25 as
    // fill field. Z uses 14 to 17 and 26, Y uses 18 to 21 and 27.
    QGroupBox* rotX = SmallMatrix(
        this, QStringLiteral("Rotate on X axis:"),
        {{{0, "1"}, {0, "0"}, {0, "0"}, {0, "0"}, {10, ""}, {11, ""}, {0, "0"}, {12, ""}, {13, ""}}}, Edit, Edit[25]);
    QGroupBox* rotZ = SmallMatrix(
        this, QStringLiteral("Rotate on Z axis:"),
        {{{14, ""}, {0, "0"}, {15, ""}, {0, "0"}, {0, "1"}, {0, "0"}, {16, ""}, {0, "0"}, {17, ""}}}, Edit, Edit[26]);
    QGroupBox* rotY = SmallMatrix(
        this, QStringLiteral("Rotate on Y axis:"),
        {{{18, ""}, {19, ""}, {0, "0"}, {20, ""}, {21, ""}, {0, "0"}, {0, "0"}, {0, "0"}, {0, "1"}}}, Edit, Edit[27]);
    auto* indicators = new QHBoxLayout;
    for (int i = 0; i < TransformMatModel::kIndicators; ++i) {
        const QByteArray name = "CheckBox" + QByteArray::number(i + 1);
        QCheckBox* c = MakeCheckBox(this, name.constData(), QStringLiteral("Mat %1").arg(i + 1));
        c->setEnabled(false);
        CheckBox[static_cast<std::size_t>(i)] = c;
        indicators->addWidget(c);
    }
    indicators->addStretch(1);

    auto* matrices = new QHBoxLayout;
    for (QGroupBox* box : {translate, scale, rotX, rotZ, rotY})
        matrices->addWidget(box);

    ComboBox1 = MakeCombo(this, "ComboBox1", {}, QString::fromLatin1(TransformMatModel::kStartCommand));
    ComboBox1->setToolTip(QStringLiteral("Select command from list"));
    ComboBox1->setMinimumWidth(420);
    ConnectGuarded(ComboBox1, &QComboBox::editTextChanged, this, [this](const QString& t) { commandEdited(t); });
    // A command picked from the list (with the mouse, the arrow keys or Enter on its text).
    auto choose = [this](int index) {
        // An index can change without the text following it, for example when an entry inserted
        // above the current one shifts its row while typed text stays in the line. The comparison
        // keeps such a shift from counting as a choice.
        if (index >= 0 && index < ComboBox1->count() && ComboBox1->itemText(index) == ComboBox1->currentText())
            chosen_ = index;
    };
    // Both signals are needed: currentIndexChanged stays silent when the entry already current is
    // picked again, and activated does not fire for a change made by code.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, choose);
    connect(ComboBox1, &QComboBox::activated, this, choose);

    auto* commands = new QGridLayout;
    commands->addWidget(ComboBox1, 0, 0, 1, 4);
    commands->addWidget(MakeButton(this, "Button4", QStringLiteral("Add command to list"), [this] { Button4Click(); }),
                        1, 0);
    commands->addWidget(
        MakeButton(this, "Button5", QStringLiteral("Delete command from list"), [this] { Button5Click(); }), 1, 1);
    commands->addWidget(
        MakeButton(this, "Button2", QStringLiteral("Save command to drive"), [this] { Button2Click(); }), 1, 2);
    commands->addWidget(
        MakeButton(this, "Button3", QStringLiteral("Select color for Light "), [this] { Button3Click(); }), 1, 3);

    // The two experiment buttons share one place; exactly one of them shows.
    Button7 = MakeButton(this, "Button7", QStringLiteral("Open fields for experiments"), [this] { Button7Click(); });
    Button8 = MakeButton(this, "Button8", QStringLiteral("Close additional fields"), [this] { Button8Click(); });
    Button8->hide();

    RichEdit1 = MakePreview(this);

    const ButtonRow bottom = MakeButtonRow(bench_, this, RichEdit1,
                                           {.write = "Button1",
                                            .close = "Button6",
                                            .followUp = FollowUp::Regenerate,
                                            .regenerate = [this] { TransFormMatRefreshExecute(); },
                                            .trailing = {Button7, Button8}});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(matrices);
    layout->addLayout(indicators);
    layout->addLayout(commands);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(bottom.layout);

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("TransFormMatRefresh"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { TransFormMatRefreshExecute(); });
    addAction(refresh);

    resize(980, 640);
    // A list that cannot be loaded at start is reported; the window comes up with an empty list.
    Guarded(this, [this] { FormCreate(); });
}

// Reading comes before the list is touched, so when LoadEntries throws, the old entries and the
// old choice are still there. The command text is kept aside because clearing and filling the
// combo box can replace it.
void TTransformMatForm::FormCreate()
{
    const QStringList items = LoadEntries(kCommandsFile);
    const QString text = ComboBox1->currentText();
    {
        // Filling the list is no choice and no edit of the command line.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(items);
        // Adding entries to an empty combo box can make the first one current and put its text in
        // the line. Index -1 undoes that, and the saved text goes back afterwards because
        // resetting the index clears the line.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(text);
    }
    chosen_ = -1;
}

void TTransformMatForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown by the program (a menu entry), not restored from a minimised state by the desktop.
    if (event->spontaneous())
        return;
    Guarded(this, [this] { TransFormMatRefreshExecute(); });
}

// Covers the whole window because one edit may alter other fields through the model's rules. A
// field is written only when its text differs, since setText would move the cursor to the end
// while the user types. With the signal unblocked, fieldEdited would hand the model its own text
// back as a new edit.
void TTransformMatForm::showModel()
{
    for (int n = 1; n <= TransformMatModel::kFields; ++n) {
        QLineEdit* e = Edit[static_cast<std::size_t>(n)];
        const QString text = Q(model_.field(n));
        if (e->text() != text) {
            const QSignalBlocker block(e);
            e->setText(text);
        }
        e->setEnabled(model_.enabled(n));
    }
    for (int i = 0; i < TransformMatModel::kIndicators; ++i)
        CheckBox[static_cast<std::size_t>(i)]->setChecked(model_.indicator(i));
    Button7->setVisible(!model_.experimentMode());
    Button8->setVisible(model_.experimentMode());
    // The preview is rebuilt only when a refresh ran, so text the user typed there stays
    // until then.
    if (model_.refreshCount() != shownRefresh_) {
        // The count is stored as it stands, not raised by one, because nested refreshes can move
        // it on by several: from 4 to 7 for a single edit, say, which still rebuilds the preview
        // once.
        shownRefresh_ = model_.refreshCount();
        RichEdit1->setLines(model_.lines());
    }
}

void TTransformMatForm::fieldEdited(int n, const QString& text)
{
    model_.editField(n, U(text));
    showModel();
}

// The choice lasts while the line reads exactly like the chosen entry. If that entry is "abc",
// typing a d gives "abcd" and chosen_ becomes -1; deleting the d again does not bring the choice
// back.
void TTransformMatForm::commandEdited(const QString& text)
{
    if (chosen_ >= 0 && (chosen_ >= ComboBox1->count() || ComboBox1->itemText(chosen_) != text))
        chosen_ = -1;
    model_.editCommand(U(text));
    showModel();
}

// Takes the command from the combo box first, so the model catches up with the line even after a
// change made while signals were blocked. editCommand brings the refresh with it.
void TTransformMatForm::TransFormMatRefreshExecute()
{
    model_.editCommand(U(ComboBox1->currentText()));
    showModel();
}

// Saves the entries in list order. Text that stands in the command line but was not added to the
// list is not saved.
void TTransformMatForm::Button2Click()
{
    QStringList items;
    for (int i = 0; i < ComboBox1->count(); ++i)
        items << ComboBox1->itemText(i);
    SaveEntries(this, kCommandsFile, items, QStringLiteral("Commands saved to harddrive!"));
    TransFormMatRefreshExecute();
}

void TTransformMatForm::Button3Click()
{
    // The picker opens on the colour chosen last; a cancel keeps it.
    if (const std::optional<QColor> chosen = Prompter::current().pickColor(this, lightColor_))
        lightColor_ = *chosen;
    // Red goes in the lowest byte, as TransformLightCommand expects: red 255, green 128, blue 0
    // gives 0x000080FF. Swapping the shifts would exchange red and blue in the command.
    const std::uint32_t value = static_cast<std::uint32_t>(lightColor_.red()) |
                                static_cast<std::uint32_t>(lightColor_.green()) << 8 |
                                static_cast<std::uint32_t>(lightColor_.blue()) << 16;
    ComboBox1->setEditText(Q(TransformLightCommand(value)));
    // Needed when the same colour is picked again: the text then stays as it was and no change
    // signal starts a refresh.
    TransFormMatRefreshExecute();
}

// The new entry becomes the chosen one, so a delete right after an add removes it again. chosen_
// is set by hand because the index signal may not come, and an older choice would be off by one
// row after the insertion.
void TTransformMatForm::Button4Click()
{
    ComboBox1->insertItem(0, ComboBox1->currentText());
    ComboBox1->setCurrentIndex(0);
    chosen_ = 0;
    TransFormMatRefreshExecute();
}

// Goes by chosen_ and not by the combo box's current index, which can still point at an entry
// after the user has typed something else.
void TTransformMatForm::Button5Click()
{
    if (chosen_ < 0 || chosen_ >= ComboBox1->count()) {
        // Nothing chosen from the list: nothing is removed, and the list and preview stay.
        ShowMessage(this, CaptionOf(this), QStringLiteral("No command chosen, nothing deleted!"));
        return;
    }
    const int index = chosen_;
    // Cleared before the removal, as removeItem can change the current entry and run the handlers
    // that read and set chosen_. The index is kept in a local for that reason.
    chosen_ = -1;
    ComboBox1->removeItem(index);
    ShowMessage(this, CaptionOf(this), QStringLiteral("Item deleted from list!"));
    if (ComboBox1->count() > 0) {
        // The first entry takes over as the choice: with the second of three deleted, the line
        // shows the first, and another click deletes that one. chosen_ is set directly since no
        // signal comes when index 0 is already current.
        ComboBox1->setCurrentIndex(0);
        chosen_ = 0;
    } else {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->clearEditText();
    }
    TransFormMatRefreshExecute();
}

void TTransformMatForm::Button7Click()
{
    ShowMessage(this, CaptionOf(this),
                QStringLiteral("Note: \n \n Opens all fields of the scaling matrix \n The logic behind the other "
                               "matrices is disabled !"));
    model_.openExperiments();
    showModel();
}

void TTransformMatForm::Button8Click()
{
    model_.closeExperiments();
    showModel();
}

} // namespace brelmont
