/*
 * Builds a find or replace dialog and hands its button clicks to callbacks; it does no searching
 * itself. The constructor lays out the widgets for the given kind, and only the replacing kinds
 * get the replace field and its two buttons, so those pointers stay null in a Find dialog and
 * later methods test them. Each edit of the find text runs updateButtons(), which keeps the search
 * buttons in step with it. A callback receives the dialog and can read the texts, options and
 * replace-all flag back through the accessors.
 */
#include "editor/findreplacedialog.h"

#include "base/guard.h"
#include "base/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brelmont {
namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

FindReplaceDialog::FindReplaceDialog(QWidget* parent, const char* name, Kind kind) : QDialog(parent), kind_(kind)
{
    const bool replacing = kind != Kind::Find;
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    // Modeless and kept: closing only hides it, and its texts stay for the next opening.
    setModal(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    FindText = Named(new QLineEdit(this), "FindText");
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findLabel->setBuddy(FindText);
    FindText->setMinimumWidth(220);

    WholeWord = Named(new QCheckBox(QStringLiteral("Match &whole word only"), this), "WholeWord");
    MatchCase = Named(new QCheckBox(QStringLiteral("Match &case"), this), "MatchCase");

    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    direction->setObjectName(QStringLiteral("Direction"));
    Up = Named(new QRadioButton(QStringLiteral("&Up"), direction), "Up");
    Down = Named(new QRadioButton(QStringLiteral("&Down"), direction), "Down");
    Down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(Up);
    directionLayout->addWidget(Down);

    // The handler is tested at each click, so it may be assigned after construction; until then
    // the button does nothing.
    FindNext = MakeButton(this, "FindNext", QStringLiteral("&Find Next"), [this] {
        if (onFindNext)
            onFindNext(this);
    });
    // Enter in a text field then triggers Find Next.
    FindNext->setDefault(true);
    Cancel = MakeButton(this, "Cancel", QStringLiteral("Cancel"), [this] { hide(); });

    auto* grid = new QGridLayout;
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(FindText, 0, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(FindNext);
    if (replacing) {
        ReplaceText = Named(new QLineEdit(this), "ReplaceText");
        auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
        replaceLabel->setBuddy(ReplaceText);
        grid->addWidget(replaceLabel, 1, 0);
        grid->addWidget(ReplaceText, 1, 1);
        Replace = MakeButton(this, "Replace", QStringLiteral("&Replace"), [this] {
            // Set before the handler runs, because the handler learns through replaceAllChosen()
            // which button was pressed. The value stays until the next click on either button.
            replaceAll_ = false;
            if (onReplace)
                onReplace(this);
        });
        ReplaceAll = MakeButton(this, "ReplaceAll", QStringLiteral("Replace &All"), [this] {
            replaceAll_ = true;
            if (onReplace)
                onReplace(this);
        });
        buttons->addWidget(Replace);
        buttons->addWidget(ReplaceAll);
    }
    buttons->addWidget(Cancel);
    buttons->addStretch();

    auto* optionsRow = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(WholeWord);
    checks->addWidget(MatchCase);
    optionsRow->addLayout(checks);
    optionsRow->addStretch();
    optionsRow->addWidget(direction);
    // The options span both columns of row 2; in a Find dialog row 1 stays empty.
    grid->addLayout(optionsRow, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    // The dialog keeps to its size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (kind == Kind::BitmapReplace) {
        // The bitmap-line search is always downward, in any case, not only whole words.
        WholeWord->setEnabled(false);
        MatchCase->setEnabled(false);
        direction->setEnabled(false);
    } else {
        // The text searches always go downward.
        direction->hide();
    }

    // Nothing to search for: nothing to do (an empty match would never end Replace All).
    connect(FindText, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    // The signal fires only on later changes, so the empty field at the start needs this call to
    // disable the buttons.
    updateButtons();
}

void FindReplaceDialog::updateButtons()
{
    // Only a length of zero counts as empty: a single space can be searched for.
    const bool searchable = !FindText->text().isEmpty();
    FindNext->setEnabled(searchable);
    if (Replace)
        Replace->setEnabled(searchable);
    if (ReplaceAll)
        ReplaceAll->setEnabled(searchable);
}

QString FindReplaceDialog::findText() const
{
    return FindText->text();
}

void FindReplaceDialog::focusFindText()
{
    // With everything selected, the first key typed replaces the old search text.
    FindText->setFocus(Qt::OtherFocusReason);
    FindText->selectAll();
}

void FindReplaceDialog::setFindText(const QString& text)
{
    // A text that differs from the present one emits textChanged, which also updates the buttons.
    FindText->setText(text);
}

QString FindReplaceDialog::replaceText() const
{
    // A Find dialog has no replace field and gives an empty string.
    return ReplaceText ? ReplaceText->text() : QString();
}

void FindReplaceDialog::setReplaceText(const QString& text)
{
    if (ReplaceText)
        ReplaceText->setText(text);
}

SearchOptions FindReplaceDialog::options() const
{
    if (kind_ == Kind::BitmapReplace)
        return {};
    // The order must follow the fields of SearchOptions, matchCase before wholeWord: with only
    // "Match case" ticked this gives {true, false}.
    return {MatchCase->isChecked(), WholeWord->isChecked()};
}

} // namespace brelmont
