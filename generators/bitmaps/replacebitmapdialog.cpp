/*
 * Replaces the source line selected by the main editor's search with a LoadBitmap line, a comment
 * or an empty line. Showing the dialog reads the found name from the search, derives the file name
 * and regenerates the offered line; later panel changes regenerate it again. The three buttons
 * differ only in the text they choose, and all end in replaceFoundLine, which hands it to the
 * search and hides the window.
 */
#include "generators/bitmaps/replacebitmapdialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/qtext.h"
#include "editor/sourcesearch.h"
#include "generators/bitmaps/loadbitmappanel.h"
#include "generators/bitmaps/replacebitmap.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {
namespace {

// Throws instead of returning null, so callers can use the result without a check of their own.
SourceSearch* MainSearch(const Workbench& bench)
{
    SourceSearch* search = bench.search();
    if (!search)
        throw UserError("The main editor's search is not available.");
    return search;
}

} // namespace

TReplaceBitmapForm2::TReplaceBitmapForm2(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Replace Bitmap command with LoadBitmap"));

    // The callback writes to Edit2, so the panel must not report a change before that field is
    // created just below.
    panel_ = new LoadBitmapPanel(this, [this] { ReplaceBitmapFormRefreshInternalExecute(); });

    Edit2 = MakeEdit(this, "Edit2", QString());
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    Edit2->setFont(arial);
    Edit2->setMinimumWidth(560);
    Edit2->setAccessibleName(QStringLiteral("replacement line")); // it has no caption
    Edit8 = MakeEdit(this, "Edit8", QStringLiteral(";deleted command"));
    Edit9 = MakeEdit(this, "Edit9", QString());
    Edit9->hide();

    auto* replaceWithCommand = MakeButton(this, "Button1", QStringLiteral("Replace found line with command"),
                                          [this] { ReplaceBitmapFormRefreshExecute(); });
    auto* replace = MakeButton(this, "Button3", QStringLiteral("Replace"), [this] { Button3Click(); });
    auto* remove = MakeButton(this, "Button2", QStringLiteral("Delete found command"),
                              [this] { ReplaceBitmapFormRefresh2Execute(); });

    struct NamedAction {
        const char* name;
        void (TReplaceBitmapForm2::*handler)();
    };
    for (const NamedAction& a :
         {NamedAction{"ReplaceBitmapFormRefreshInternal",
                      &TReplaceBitmapForm2::ReplaceBitmapFormRefreshInternalExecute},
          NamedAction{"ReplaceBitmapFormRefresh", &TReplaceBitmapForm2::ReplaceBitmapFormRefreshExecute},
          NamedAction{"ReplaceBitmapFormRefresh2", &TReplaceBitmapForm2::ReplaceBitmapFormRefresh2Execute}}) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(a.name));
        // The handler is copied for the lambda because the table row it comes from is gone by the
        // time the action is triggered.
        auto handler = a.handler;
        ConnectGuarded(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        addAction(action);
    }

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(replaceWithCommand);
    commandRow->addStretch();
    auto* replaceRow = new QHBoxLayout;
    replaceRow->addWidget(MakeLabel(this, QStringLiteral("Replace with:"), "Label14"));
    replaceRow->addWidget(Edit8, 1);
    replaceRow->addWidget(replace);
    replaceRow->addSpacing(16);
    replaceRow->addWidget(remove);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addWidget(Edit2);
    layout->addLayout(commandRow);
    layout->addLayout(replaceRow);
    layout->addWidget(Edit9);
}

void TReplaceBitmapForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow throws when the search is missing, and an exception must not travel through Qt's
    // event handling, hence the guard.
    Guarded(this, [this] { FormShow(); });
}

void TReplaceBitmapForm2::showForFoundLine()
{
    // A window that is open already gets no show event: refresh it here.
    if (isVisible())
        FormShow();
    ShowAndRaise(this);
}

void TReplaceBitmapForm2::FormShow()
{
    // The name is stored before the file field is set, because that change already regenerates the
    // line through params and would otherwise use the previous name.
    foundName_ = U(MainSearch(bench_)->foundNameField()->text());
    panel_->bitmapToLoad()->setText(Q(FoundBitmapFile(foundName_)));
    // Still needed when the same name is found twice in a row: the file field then does not
    // change, yet a line edited by hand has to be replaced by a fresh one.
    ReplaceBitmapFormRefreshInternalExecute();
}

LoadBitmapParams TReplaceBitmapForm2::params() const
{
    // The found name decides the used bitmap and the variant names, so editing the file to load in
    // the panel affects neither.
    return WithFoundName(panel_->params(), foundName_);
}

void TReplaceBitmapForm2::ReplaceBitmapFormRefreshInternalExecute()
{
    panel_->refresh();
    // Overwrites the field, so edits made by hand in the offered line are lost with the next
    // change in the panel.
    Edit2->setText(Q(SubstitutionLine(params())));
}

void TReplaceBitmapForm2::ReplaceBitmapFormRefreshExecute()
{
    replaceFoundLine(AsReplacementLine(U(Edit2->text())));
}

void TReplaceBitmapForm2::Button3Click()
{
    replaceFoundLine(U(Edit8->text()) + "\n");
}

void TReplaceBitmapForm2::ReplaceBitmapFormRefresh2Execute()
{
    // With the hidden field empty this is a single line feed: the command goes, but a blank line
    // stays and the lines below keep their numbers.
    replaceFoundLine(U(Edit9->text()) + "\n");
}

void TReplaceBitmapForm2::replaceFoundLine(const std::string& text)
{
    SourceSearch* search = MainSearch(bench_);
    // The search takes the text from its replacement field and not as an argument, so the field
    // has to be filled before the call.
    search->replacementField()->setText(Q(text));
    // Not a find dialog as the sender: the main window replaces the one line and stops.
    search->ReplaceDialogReplace(this);
    // Reached only if nothing above threw, so the window stays open when the search is missing.
    // Hiding keeps the panel's settings for the next found line.
    hide();
}

} // namespace brelmont
