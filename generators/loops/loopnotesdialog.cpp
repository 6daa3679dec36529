#include "generators/loops/loopnotesdialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "base/textfile.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/workbench.h"
#include "generators/loops/loopnotes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TForm6::TForm6(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Tivvo's Brelmont Doc's"));
    RichEdit1 = MakePreview(this);
    // The user's note when one was saved, else the built-in one; either is the pane's
    // starting content, not an edit that could be undone. A note file that exists but cannot
    // be read is reported, and the window still comes up with the built-in note.
    RichEdit1->setUtf8Text(JoinLines(LoopNotesBuiltInLines()));
    Guarded(this, [this] {
        if (const std::optional<QStringList> saved = LoadEntriesIfPresent(QString::fromLatin1(kLoopNotesFile)))
            RichEdit1->setUtf8Text(JoinLines(UList(*saved)));
    });

    StandardButtons buttons;
    buttons.trailing = {MakeButton(this, "Button2", QStringLiteral("Save changes"), [this] { Button2Click(); })};
    buttons.close = "Button3";

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(MakeButtonRow(bench_, this, nullptr, buttons).layout);
    resize(720, 420);
}

void TForm6::Button2Click()
{
    SaveEntries(this, QString::fromLatin1(kLoopNotesFile), QStrings(RichEdit1->lines()),
                QStringLiteral("Document saved!"), QStringLiteral("Tivvo's Brelmont Doc's: loopdoc.ini "));
}

void ShowLoopNotes(const Workbench& bench)
{
    if (TForm6* notes = bench.window<TForm6>())
        ShowAndRaise(notes);
}

} // namespace brelmont
