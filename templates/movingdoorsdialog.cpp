/*
 * Shows the moving doors text in an editable pane that starts from the side file and can be saved
 * back to it. The constructor loads the file once, wires the buttons to the pane and lays
 * everything out; from then on the pane alone holds the text. Edits reach the side file only
 * through Button2Click, and a window built later starts from what it wrote.
 */
#include "templates/movingdoorsdialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "base/textfile.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/workbench.h"
#include "templates/movingdoors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace brelmont {

TMovDoorTemp::TMovDoorTemp(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QString::fromLatin1(kMovingDoorsCaption));
    // Must come first: the load below and the button row both use this pane.
    RichEdit1 = MakePreview(this);
    // No built-in text: without the side file the pane holds nothing, and nothing is reported.
    Guarded(this, [this] {
        if (const std::optional<QStringList> saved = LoadEntriesIfPresent(QString::fromLatin1(kMovingDoorsFile)))
            RichEdit1->setUtf8Text(JoinLines(UList(*saved)));
    });

    // "Write to source" inserts the whole pane, then the window closes.
    const ButtonRow buttons = MakeButtonRow(
        bench_, this, RichEdit1,
        {.write = "Button1",
         .close = "Button3",
         .followUp = FollowUp::Close,
         .trailing = {MakeButton(this, "Button2", QStringLiteral("Save changes"), [this] { Button2Click(); })}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, QString::fromLatin1(kMovingDoorsLabel1), "Label1"));
    layout->addWidget(MakeLabel(this, QString::fromLatin1(kMovingDoorsLabel2), "Label2"));
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    resize(640, 560);
}

void TMovDoorTemp::Button2Click()
{
    // The name must stay the one the constructor loads, or a saved text would not come back at the
    // next start.
    SaveEntries(this, QString::fromLatin1(kMovingDoorsFile), QStrings(RichEdit1->lines()),
                QString::fromLatin1(kMovingDoorsSavedMessage), QString::fromLatin1(kMovingDoorsCaption));
}

} // namespace brelmont
