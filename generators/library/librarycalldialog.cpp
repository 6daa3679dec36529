#include "generators/library/librarycalldialog.h"

#include "base/errors.h"
#include "base/guard.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/workbench.h"
#include "generators/library/librarycall.h"
#include "generators/library/objectcataloguedialog.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TCallLibraryForm2Form::TCallLibraryForm2Form(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Call library"));

    Edit1 = MakeEdit(this, "Edit1", QStringLiteral("0"));
    Edit4 = MakeEdit(this, "Edit4", QStringLiteral("0"));
    Edit5 = MakeEdit(this, "Edit5", QStringLiteral("0"));
    Edit6 = MakeEdit(this, "Edit6", QStringLiteral("0"));
    Edit7 = MakeEdit(this, "Edit7", QStringLiteral("0"));
    Edit2 = MakeEdit(this, "Edit2", QStringLiteral("?"));
    Edit2->setReadOnly(true); // shows what was taken from the catalogue

    RichEdit1 = MakePreview(this);

    auto* lineOnly = MakeButton(this, "Button1", QStringLiteral("Call command line only"), [this] { Button1Click(); });
    auto* recall = MakeButton(this, "Button5", QStringLiteral("Recall template"), [this] { Button5Click(); });
    auto* fromCatalogue =
        MakeButton(this, "Button4", QStringLiteral("Get ID from cataloque"), [this] { Button4Click(); });
    auto* simulate = MakeButton(this, "Button2", QStringLiteral("Simulate"), [this] { Button2Click(); });
    const ButtonRow buttons = MakeButtonRow(bench_, this, nullptr, {.close = "Button3", .leading = {simulate}});

    auto* refresh = new QAction(this);
    refresh->setObjectName(QStringLiteral("CallLibraryForm2Refresh"));
    ConnectGuarded(refresh, &QAction::triggered, this, [this] { CallLibraryForm2RefreshExecute(); });
    addAction(refresh);
    RegenerateOnChange(this, {Edit1, Edit4, Edit5, Edit6, Edit7}, [this] { CallLibraryForm2RefreshExecute(); });

    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, QStringLiteral("Offset:"), "Label1"), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(MakeLabel(this, QStringLiteral("Object ID :"), "Label2"), 1, 0);
    grid->addWidget(Edit4, 1, 1);
    grid->addWidget(Edit5, 1, 2);
    grid->addWidget(Edit6, 1, 3);
    grid->addWidget(Edit7, 1, 4);
    grid->addWidget(fromCatalogue, 1, 5);
    grid->addWidget(MakeLabel(this, QStringLiteral("Extracted:"), "Label3"), 2, 0);
    grid->addWidget(Edit2, 2, 1, 1, 4);
    for (int c = 1; c <= 4; ++c)
        grid->setColumnStretch(c, 1);

    auto* templateButtons = new QHBoxLayout;
    templateButtons->addWidget(lineOnly);
    templateButtons->addWidget(recall);
    templateButtons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(templateButtons);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    resize(640, 560);

    Guarded(this, [this] { CallLibraryForm2RefreshExecute(); });
}

LibraryCallParams TCallLibraryForm2Form::params() const
{
    LibraryCallParams p;
    p.offset = U(Edit1->text());
    const QLineEdit* const parts[4] = {Edit4, Edit5, Edit6, Edit7};
    for (std::size_t k = 0; k < 4; ++k)
        p.id[k] = U(parts[k]->text());
    return p;
}

void TCallLibraryForm2Form::CallLibraryForm2RefreshExecute()
{
    RichEdit1->setLines(LibraryCallLines(params()));
}

void TCallLibraryForm2Form::Button1Click()
{
    RichEdit1->setLines({LibraryCallLine(params())});
}

void TCallLibraryForm2Form::Button2Click()
{
    TForm3* simulated = bench_.simulatedCoding();
    if (!simulated)
        throw UserError("The Simulated Coding window is not available.");
    simulated->copyPreviewAdded(RichEdit1);
    // At the start, so that the next text pasted there goes before this one, not into it.
    simulated->pane()->setCaretOffset(0);
    CallLibraryForm2RefreshExecute();
    ShowAndRaise(simulated);
}

void TCallLibraryForm2Form::Button4Click()
{
    auto* catalogue = bench_.window<TObjektKatalogForm>();
    if (!catalogue)
        throw UserError("The catalogue of used object ID's is not available.");
    catalogue->showForPicking();
}

void TCallLibraryForm2Form::Button5Click()
{
    CallLibraryForm2RefreshExecute();
}

void TCallLibraryForm2Form::takeIdentifier(const QString& extracted, const ObjectId& id)
{
    Edit2->setText(extracted);
    QLineEdit* const parts[4] = {Edit4, Edit5, Edit6, Edit7};
    for (std::size_t k = 0; k < 4; ++k)
        parts[k]->setText(Q(id[k]));
    CallLibraryForm2RefreshExecute();
    ShowAndRaise(this);
}

} // namespace brelmont
