/*
 * Edits one text at a time in a pane, with commands to start afresh, load and save. The text lives
 * in the pane and the current file name in file_; the status label does not follow that name by
 * itself, so a command that sets it ends with showFileName. Load and Save ask for a name through
 * Prompter and set the current one only after the read or write has returned. A cancelled Save
 * changes nothing.
 */
#include "templates/owntemplatedialog.h"

#include "base/prompter.h"
#include "base/qtext.h"
#include "base/textfile.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace brelmont {

TCreateOwnTemplateForm::TCreateOwnTemplateForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QString::fromLatin1(kOwnTemplateCaption));
    RichEdit1 = MakePreview(this);
    RichEdit1->setUtf8Text(JoinLines(OwnTemplateInitialLines()));

    // New, Load, Save, then the standard "Clear " and "Write to source" (the window stays
    // open), and "Close".
    const ButtonRow buttons = MakeButtonRow(
        bench_, this, RichEdit1,
        {.write = "Button1",
         .clear = "Button5",
         .close = "Button3",
         .followUp = FollowUp::Nothing,
         .clearCaption = QStringLiteral("Clear "),
         .clearBeforeWrite = true,
         .leading = {MakeButton(this, "Button6", QStringLiteral("New"), [this] { TemplateNeuExecute(); }),
                     MakeButton(this, "Button4", QStringLiteral("Load "), [this] { DateiLadenExecute(); }),
                     MakeButton(this, "Button2", QStringLiteral("Save "), [this] { SpeichernUnterExecute(); })}});

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    // The constant has a leading blank that OwnTemplateStatus does not add, so statusText() gives
    // " Filename: " until showFileName first runs.
    statusPanel_ = new QLabel(QString::fromLatin1(kOwnTemplateInitialStatus), status);
    statusPanel_->setObjectName(QStringLiteral("Panel0"));
    status->addWidget(statusPanel_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, QStringLiteral("Note: Use the following extensions for the files:"), "Label1"));
    layout->addWidget(MakeLabel(this, QStringLiteral("Object templates = *.set"), "Label2"));
    layout->addWidget(MakeLabel(this, QStringLiteral("Variblelists = *.ini"), "Label3"));
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    layout->addWidget(status);
    resize(600, 520);
}

QString TCreateOwnTemplateForm::currentFileName() const
{
    return Q(file_.currentName());
}

QString TCreateOwnTemplateForm::statusText() const
{
    return statusPanel_->text();
}

// Reads the name back from file_, so it has to run after setCurrent or newTemplate; before them it
// would show the old name.
void TCreateOwnTemplateForm::showFileName()
{
    statusPanel_->setText(Q(OwnTemplateStatus(file_.currentName())));
}

// Leaves the chooser's last answer alone: after New, Load still offers the file opened before.
void TCreateOwnTemplateForm::TemplateNeuExecute()
{
    RichEdit1->replaceLines(OwnTemplateNewLines());
    file_.newTemplate();
    showFileName();
}

void TCreateOwnTemplateForm::DateiLadenExecute()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QString::fromLatin1(kOwnTemplateOpenFilter);
    request.presetName = Q(file_.lastOpened());
    request.presetFolder = Q(FolderPartOf(file_.lastOpened()));
    const QString chosen = Prompter::current().openFileName(this, request);
    const std::optional<std::string> answer = chosen.isEmpty() ? std::nullopt : std::optional(U(chosen));
    // Records the choice before the read: if the read throws, the next Load still offers this
    // name, while the current name stays as it was.
    const std::string target = file_.loadTarget(answer);
    if (answer) {
        // Read first: a file that cannot be read leaves the pane and the name as they were.
        const std::string text = ReadTextFile(*answer);
        RichEdit1->replaceLines(SplitLines(text));
    }
    // After a cancel this is the last opened name, or empty if there is none: load a.set, choose
    // New, cancel Load, and the status shows a.set again over the unchanged pane.
    file_.setCurrent(target);
    showFileName();
}

void TCreateOwnTemplateForm::SpeichernUnterExecute()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save");
    request.filter = QString::fromLatin1(kOwnTemplateSaveFilter);
    request.presetName = Q(file_.currentName());
    request.presetFolder = Q(FolderPartOf(file_.currentName()));
    // An existing file is replaced without a question.
    request.confirmOverwrite = false;
    const QString chosen = Prompter::current().saveFileName(this, request);
    if (chosen.isEmpty())
        return;
    WriteTextFile(U(chosen), RichEdit1->linesText());
    // Comes after the write, so a write that throws leaves the former name. lastOpened() is not
    // touched: Load goes on offering the file last opened, not the one saved here.
    file_.setCurrent(U(chosen));
    showFileName();
}

} // namespace brelmont
