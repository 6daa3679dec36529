// "Create Template": a small file editor for personal templates and variable lists, whose
// text goes into the source like any generator's.
#pragma once

#include "templates/owntemplate.h"

#include <QDialog>

class QLabel;

namespace brelmont {

class Workbench;

class TextPane;

class TCreateOwnTemplateForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TCreateOwnTemplateForm(Workbench& bench, QWidget* parent);

    TextPane* pane() const { return RichEdit1; }
    QString currentFileName() const;
    QString statusText() const;

    void TemplateNeuExecute();    // "New"
    void DateiLadenExecute();     // "Load "
    void SpeichernUnterExecute(); // "Save "
    // "Clear " (Button5), "Write to source" (Button1; the window stays open) and "Close"
    // (Button3) are the standard buttons.

private:
    void showFileName();

    TextPane* RichEdit1;
    QLabel* statusPanel_;
    OwnTemplateFile file_;
};

} // namespace brelmont
