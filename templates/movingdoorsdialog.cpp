#include "templates/movingdoorsdialog.h"

#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "base/guard.h"
#include "base/qtext.h"
#include "generators/common/sidefiles_ui.h"
#include "base/textfile.h"
#include "generators/common/writetosource.h"
#include "templates/movingdoors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TMovDoorTemp::TMovDoorTemp(QWidget* parent) : QDialog(parent)
{
    InitWindow(this, "TMovDoorTemp", QString::fromLatin1(kMovingDoorsCaption));
    RichEdit1 = MakePreview(this);
    // No built-in text: without the side file the pane holds nothing, and nothing is reported.
    Guarded(this, [this] {
        if (const std::optional<QStringList> saved = LoadEntriesIfPresent(QString::fromLatin1(kMovingDoorsFile)))
            RichEdit1->setUtf8Text(JoinLines(UList(*saved)));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Write to source"), [this] { Button1Click(); }));
    buttons->addWidget(MakeButton(this, "Button2", QStringLiteral("Save changes"), [this] { Button2Click(); }));
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(this, "Button3", QStringLiteral("Close"), [this] { Button3Click(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, QString::fromLatin1(kMovingDoorsLabel1), "Label1"));
    layout->addWidget(MakeLabel(this, QString::fromLatin1(kMovingDoorsLabel2), "Label2"));
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons);
    resize(640, 560);
}

void TMovDoorTemp::Button1Click()
{
    WriteToSource(RichEdit1, this, FollowUp::Close);
}

void TMovDoorTemp::Button2Click()
{
    SaveEntries(this, QString::fromLatin1(kMovingDoorsFile), QList(RichEdit1->lines()),
                QString::fromLatin1(kMovingDoorsSavedMessage), QString::fromLatin1(kMovingDoorsCaption));
}

void TMovDoorTemp::Button3Click()
{
    hide();
}

} // namespace brelmont
