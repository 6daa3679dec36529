#include "generators/library/objectcataloguedialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/workbench.h"
#include "generators/library/librarycalldialog.h"
#include "generators/library/objectcatalogue.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

namespace {

const QString kObjectListFileName = QString::fromLatin1(kObjectListFile);

} // namespace

TObjektKatalogForm::TObjektKatalogForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Used object ID's"));
    RichEdit1 = MakePreview(this);

    auto* save = MakeButton(this, "Button1", QStringLiteral("Save list to drive"), [this] { Button1Click(); });
    Button2 = MakeButton(this, "Button2", QStringLiteral("Move selected ID to form"), [this] { Button2Click(); });
    const ButtonRow buttons = MakeButtonRow(bench_, this, nullptr, {.close = "Button3", .leading = {save, Button2}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    resize(520, 360);

    Guarded(this, [this] { FormCreate(); });
}

void TObjektKatalogForm::FormCreate()
{
    // Without a list file the catalogue starts empty.
    LoadPaneIfPresent(RichEdit1, kObjectListFileName);
}

void TObjektKatalogForm::Button1Click()
{
    SaveEntries(this, kObjectListFileName, QStrings(RichEdit1->lines()), QStringLiteral("List saved to drive!"));
}

void TObjektKatalogForm::Button2Click()
{
    if (!RichEdit1->hasSelectedText()) {
        ShowMessage(this, CaptionOf(this), QStringLiteral("Nothing selected!"));
        return;
    }
    auto* call = bench_.window<TCallLibraryForm2Form>();
    if (!call)
        throw UserError("The library call dialog is not available.");
    const CatalogueSelection picked = ExtractCatalogueSelection(U(RichEdit1->selectedText()));
    call->takeIdentifier(Q(picked.extracted), picked.id);
    RichEdit1->selectAll(false);
    hide();
}

void TObjektKatalogForm::showWithLine(const QString& line)
{
    Button2->hide();
    RichEdit1->addLine(U(line));
    ShowAndRaise(this);
}

void TObjektKatalogForm::showForPicking()
{
    Button2->show();
    ShowAndRaise(this);
}

} // namespace brelmont
