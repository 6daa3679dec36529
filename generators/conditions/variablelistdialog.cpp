/*
 * Runs a dialog that turns two chosen offsets into a one-line command preview and maintains the
 * list behind the choices. Positions in list_ tie everything together: item i of an offset combo
 * belongs to item i of its explanation combo. A user's change enters through a handler, which
 * moves the partner combo with signals blocked and then rebuilds the preview in regenerate.
 * ComboBox5 and ComboBox6 serve both for typing a new entry and for picking one to delete, and
 * whether ComboBox5 is editable records which mode is active. Adds and deletes change only list_
 * until Button6Click saves it.
 */
#include "generators/conditions/variablelistdialog.h"

#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace brelmont {

namespace {

const QString kStartOffset = QStringLiteral("0");

QComboBox* Combo(QWidget* parent, const char* name, bool editable, const QString& text = QString())
{
    QComboBox* c = MakeCombo(parent, name, {}, text, editable);
    // Without NoInsert, pressing Enter on typed text would add it as an item, and combo positions
    // would no longer match list_.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The position a combo stands on: its chosen item, or the item its typed text names, or -1.
int ChosenIndex(const QComboBox* c)
{
    // Typing in an editable combo leaves currentIndex on the old item, so the index counts only
    // while its text still matches. With "33A" chosen at 1 and "33C" typed over it, the search
    // returns 3 in the built-in list. Checking the index first also keeps the right one of two
    // equal offsets.
    const int i = c->currentIndex();
    if (i >= 0 && c->itemText(i) == c->currentText())
        return i;
    return c->findText(c->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Programmatic changes never count as the user's choice: they raise no change handler.
void ChooseQuietly(QComboBox* c, int index)
{
    const QSignalBlocker block(c);
    // The lists may differ in length, so an index without a partner item becomes -1, meaning no
    // choice: index 4 in a combo of 4 items gives -1.
    c->setCurrentIndex(index < c->count() ? index : -1);
}

void FillQuietly(QComboBox* c, const std::vector<std::string>& items)
{
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(QStrings(items));
}

// While an entry is being typed these combos have text but no items, so clear() alone would leave
// the text standing.
void EmptyQuietly(QComboBox* c)
{
    const QSignalBlocker block(c);
    c->clear();
    c->clearEditText();
}

} // namespace

VariableListForm::VariableListForm(Workbench& bench, QWidget* parent, const Design& design)
    : QDialog(parent),
      bench_(bench),
      design_(design),
      list_(BuiltInVariableList())
{
    InitWindow(this, design.caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, design.background);
    setPalette(pal);
    setAutoFillBackground(true);

    heading_ = MakeLabel(this, design.heading);
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading_->setFont(headingFont);

    ComboBox2 = Combo(this, "ComboBox2", true, kStartOffset);
    ComboBox3 = Combo(this, "ComboBox3", false);
    ComboBox1 = Combo(this, "ComboBox1", true, kStartOffset);
    ComboBox4 = Combo(this, "ComboBox4", false);
    ComboBox5 = Combo(this, "ComboBox5", true);
    ComboBox6 = Combo(this, "ComboBox6", true);

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, design.topRow), 0, 0);
    grid->addWidget(ComboBox2, 0, 1);
    grid->addWidget(ComboBox3, 0, 2);
    grid->addWidget(MakeLabel(this, design.bottomRow), 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(ComboBox4, 1, 2);
    grid->addWidget(MakeLabel(this, QStringLiteral("Add / delete variable:")), 2, 0);
    grid->addWidget(ComboBox5, 2, 1);
    grid->addWidget(ComboBox6, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 4);

    Button4 = MakeButton(this, "Button4", QStringLiteral("Add variable to local list"), [this] { Button4Click(); });
    Button3 = MakeButton(this, "Button3", QStringLiteral("Select variable to delete "), [this] { Button3Click(); });
    Button5 = MakeButton(this, "Button5", QStringLiteral("Delete variable from list"), [this] { Button5Click(); });
    // Button3 and Button5 take turns: Button3 shows in add mode, Button5 in delete mode.
    Button5->hide();
    Button6 = MakeButton(this, "Button6", QStringLiteral("Save variables to drive"), [this] { Button6Click(); });
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(Button4);
    listButtons->addWidget(Button3);
    listButtons->addWidget(Button5);
    listButtons->addWidget(Button6);
    listButtons->addStretch(1);

    // A one-line preview that scrolls sideways only.
    RichEdit1 = MakePreview(this);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int lineHeight = static_cast<int>(RichEdit1->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
    // Room for one text line, the sideways scroll bar, the frame above and below, and 2 spare
    // pixels: a 16 pixel line, a 15 pixel bar and a frame of 1 give 16 + 15 + 2 + 2 = 35.
    RichEdit1->setFixedHeight(lineHeight + RichEdit1->horizontalScrollBar()->sizeHint().height() +
                              2 * RichEdit1->frameWidth() + 2);

    StandardButtons buttons;
    buttons.write = "Button1";
    buttons.close = "Button2";
    buttons.followUp = FollowUp::Regenerate;
    buttons.regenerate = [this] { RefreshExecute(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(grid);
    layout->addLayout(listButtons);
    layout->addWidget(RichEdit1);
    layout->addLayout(MakeButtonRow(bench_, this, RichEdit1, buttons).layout);
    layout->addStretch(1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // ComboBox6 has no handler here, so a pick there does not move ComboBox5, and ComboBox5 alone
    // decides what is deleted.
    RegenerateOnChange(this, {ComboBox1, ComboBox2}, [this] { RefreshExecute(); });
    ConnectGuarded(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    ConnectGuarded(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    ConnectGuarded(ComboBox5, &QComboBox::currentIndexChanged, this, [this] { ComboBox5Change(); });

    resize(640, sizeHint().height());
    // A list that cannot be loaded at start is reported; the window still comes up with
    // its built-in entries.
    fillRows();
    Guarded(this, [this] { FormCreate(); });
}

// Refilling loses the earlier choices, so after a load, an add or a delete the caller chooses
// again.
void VariableListForm::fillRows()
{
    FillQuietly(ComboBox2, list_.offsets);
    FillQuietly(ComboBox3, list_.explanations);
    FillQuietly(ComboBox1, list_.offsets);
    FillQuietly(ComboBox4, list_.explanations);
}

void VariableListForm::chooseFirstInRows()
{
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        ChooseQuietly(c, 0);
}

void VariableListForm::FormCreate()
{
    // Both files are read before anything changes, so a missing one leaves the lists whole.
    VariableList loaded{UList(LoadEntries(QString::fromLatin1(kVariableOffsetsFile))),
                        UList(LoadEntries(QString::fromLatin1(kVariableExplanationsFile)))};
    list_ = std::move(loaded);
    // In delete mode ComboBox5 still shows the replaced list; leaving the mode keeps Button5Click
    // from using an outdated position.
    leaveDeleteMode();
    fillRows();
    for (QComboBox* c : {ComboBox2, ComboBox1}) {
        const QSignalBlocker block(c);
        c->setCurrentIndex(c->findText(kStartOffset, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // If the loaded offsets have no "0", the search gives -1 and no item is chosen, yet the
        // row still reads "0" and its explanation is left unchosen.
        c->setEditText(kStartOffset);
    }
    ChooseQuietly(ComboBox3, ChosenIndex(ComboBox2));
    ChooseQuietly(ComboBox4, ChosenIndex(ComboBox1));
    RichEdit1->setLines({design_.line(U(kStartOffset), U(kStartOffset))});
}

// A flag is false for the row whose explanation the user has just picked. With 3 offsets and 4
// explanations, picking the last explanation leaves its offset unchosen, and following the offset
// would wipe out that pick.
void VariableListForm::regenerate(bool moveTopExplanation, bool moveBottomExplanation)
{
    if (moveTopExplanation)
        ChooseQuietly(ComboBox3, ChosenIndex(ComboBox2));
    if (moveBottomExplanation)
        ChooseQuietly(ComboBox4, ChosenIndex(ComboBox1));
    // The text is used, not the item, so an offset that is not in the list goes into the command
    // as typed.
    const std::string top = U(ComboBox2->currentText());
    const std::string bottom = U(ComboBox1->currentText());
    // With "0" on top and "33A" below, localIsTop gives local "0" and global "33A"; otherwise the
    // two swap.
    const std::string& local = design_.localIsTop ? top : bottom;
    const std::string& global = design_.localIsTop ? bottom : top;
    RichEdit1->setLines({design_.line(local, global)});
}

void VariableListForm::RefreshExecute()
{
    regenerate(true, true);
}

void VariableListForm::ComboBox3Change()
{
    ChooseQuietly(ComboBox2, ComboBox3->currentIndex());
    regenerate(false, true);
}

void VariableListForm::ComboBox4Change()
{
    ChooseQuietly(ComboBox1, ComboBox4->currentIndex());
    regenerate(true, false);
}

void VariableListForm::ComboBox5Change()
{
    // An index of -1 must not be passed on, since it would clear the explanation in ComboBox6.
    if (ComboBox5->currentIndex() >= 0)
        ChooseQuietly(ComboBox6, ComboBox5->currentIndex());
}

void VariableListForm::Button4Click()
{
    // Both texts must be read before leaveDeleteMode, which can empty these combos. The entry goes
    // in at position 0, so chooseFirstInRows lands on it.
    AddVariable(list_, U(ComboBox5->currentText()), U(ComboBox6->currentText()));
    // An entry added while choosing one to delete ends the delete mode.
    leaveDeleteMode();
    fillRows();
    chooseFirstInRows();
    EmptyQuietly(ComboBox5);
    EmptyQuietly(ComboBox6);
}

void VariableListForm::Button3Click()
{
    // This is also the delete mode flag that leaveDeleteMode tests. Filling an empty combo makes
    // Qt select its first item, hence the reset to -1 below.
    ComboBox5->setEditable(false);
    FillQuietly(ComboBox5, list_.offsets);
    FillQuietly(ComboBox6, list_.explanations);
    // Nothing is chosen until the user picks an entry.
    ChooseQuietly(ComboBox5, -1);
    ChooseQuietly(ComboBox6, -1);
    Button3->hide();
    Button5->show();
}

void VariableListForm::leaveDeleteMode()
{
    // In add mode this returns at once, so a half-typed entry survives a reload.
    if (ComboBox5->isEditable())
        return;
    Button5->hide();
    Button3->show();
    EmptyQuietly(ComboBox5);
    EmptyQuietly(ComboBox6);
    ComboBox5->setEditable(true);
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    // setEditable(true) creates a new line edit with Qt's default completer, which would complete
    // typed offsets from the items.
    ComboBox5->setCompleter(nullptr);
}

void VariableListForm::Button5Click()
{
    // Read before leaveDeleteMode empties the combo. ComboBox5 was filled from list_.offsets in
    // order, so its index is the position to delete.
    const int chosen = ComboBox5->currentIndex();
    if (chosen < 0 || !DeleteVariable(list_, static_cast<std::size_t>(chosen))) {
        // Nothing chosen: nothing is removed, and the dialog leaves delete mode so that new
        // entries can be typed again.
        leaveDeleteMode();
        ShowMessage(this, CaptionOf(this), QStringLiteral("No variable chosen, nothing deleted!"));
        return;
    }
    leaveDeleteMode();
    fillRows();
    ShowMessage(this, CaptionOf(this), QStringLiteral("Item deleted from list!"));
    chooseFirstInRows();
    // The choices above were made with signals blocked, so the preview has to be rebuilt here.
    // After the last entry is deleted, both offsets are empty strings.
    RefreshExecute();
}

// Until this runs, added and deleted entries exist only in list_, and a FormCreate that succeeds
// replaces them with the contents of the files.
void VariableListForm::Button6Click()
{
    // The two files hold parallel lists: both are written, or neither.
    SaveEntryLists(this,
                   {{QString::fromLatin1(kVariableOffsetsFile), QStrings(list_.offsets)},
                    {QString::fromLatin1(kVariableExplanationsFile), QStrings(list_.explanations)}},
                   QStringLiteral("List saved to harddrive!"));
}

} // namespace brelmont
