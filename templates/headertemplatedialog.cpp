/*
 * Sets up two windows that differ only in caption, label, built-in text and side file; one helper
 * builds both. Text flows from the built-in lines into the pane, is replaced by the side file if
 * that loads, and goes back to the same file through Button2Click. The pane is the only copy of
 * the user's edits until then.
 */
#include "templates/headertemplatedialog.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "base/textfile.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefiles_ui.h"
#include "generators/common/workbench.h"
#include "templates/headertemplate.h"

#include <QLabel>
#include <QVBoxLayout>

namespace brelmont {
namespace {

// Labels above the pane, the buttons below it. The pane starts with the built-in template;
// the side file, read without looking whether it exists, replaces it. A missing or
// unreadable file is reported and the built-in template stays. "Write to source" inserts the
// whole pane and the window stays open.
TextPane* BuildTemplateWindow(Workbench& bench, QDialog* window, const char* caption, const QString& label1,
                              const std::vector<std::string>& builtIn, const char* sideFile, std::function<void()> save)
{
    InitWindow(window, QString::fromUtf8(caption));
    TextPane* pane = MakePreview(window);
    pane->setUtf8Text(JoinLines(builtIn));
    // Loading and joining finish before setUtf8Text is called, so a failure on the way leaves the
    // text from the line above untouched.
    Guarded(window, [&] { pane->setUtf8Text(JoinLines(UList(LoadEntries(QString::fromLatin1(sideFile))))); });

    const ButtonRow buttons =
        MakeButtonRow(bench, window, pane,
                      {.write = "Button1",
                       .close = "Button3",
                       .followUp = FollowUp::Nothing,
                       .trailing = {MakeButton(window, "Button2", QStringLiteral("Save to drive"), std::move(save))}});

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(MakeLabel(window, label1, "Label1"));
    layout->addWidget(MakeLabel(window, QStringLiteral("You may change it and save it as default template"), "Label2"));
    // The stretch factor gives the pane the spare height when the window grows.
    layout->addWidget(pane, 1);
    layout->addLayout(buttons.layout);
    window->resize(560, 560);
    return pane;
}

} // namespace

TNormalHeader::TNormalHeader(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    // RichEdit1 is assigned only after the helper returns, so the callback captures this and reads
    // the member at click time; it must not run during construction.
    RichEdit1 = BuildTemplateWindow(bench_, this, kNormalTemplateCaption, QStringLiteral("Template for objects"),
                                    NormalTemplateLines(), kNormalTemplateFile, [this] { Button2Click(); });
}

void TNormalHeader::Button2Click()
{
    // Writes the whole pane, unsaved edits included, under the name the constructor loads from;
    // the two must stay the same.
    SaveEntries(this, QString::fromLatin1(kNormalTemplateFile), QStrings(RichEdit1->lines()),
                QString::fromLatin1(kTemplateSavedMessage));
}

TAirportHeaderForm::TAirportHeaderForm(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    RichEdit1 = BuildTemplateWindow(bench_, this, kAirportTemplateCaption,
                                    QStringLiteral("Template with Airport 2.6 header for objects"),
                                    AirportHeaderTemplateLines(), kAirportTemplateFile, [this] { Button2Click(); });
}

void TAirportHeaderForm::Button2Click()
{
    // A separate file from the normal template, so saving here leaves the other window's version
    // alone.
    SaveEntries(this, QString::fromLatin1(kAirportTemplateFile), QStrings(RichEdit1->lines()),
                QString::fromLatin1(kTemplateSavedMessage));
}

} // namespace brelmont
