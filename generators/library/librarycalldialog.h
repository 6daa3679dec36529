// "Call library" (TCallLibraryForm2Form): builds the SCASM text that places a library object,
// or the CallLibObj line alone, for an identifier typed in or taken from the catalogue.
#pragma once

#include "generators/library/librarycall.h"

#include <QDialog>

class QLineEdit;

namespace brelmont {

class Workbench;

class TextPane;

class TCallLibraryForm2Form : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TCallLibraryForm2Form(Workbench& bench, QWidget* parent);

    void CallLibraryForm2RefreshExecute(); // the full template
    void Button1Click();                   // "Call command line only"
    void Button2Click();                   // "Simulate"
    void Button4Click();                   // "Get ID from cataloque"
    void Button5Click();                   // "Recall template"

    // The record the generator reads: the offset and the identifier parts as they stand.
    LibraryCallParams params() const;

    // From the catalogue: the extracted text and the identifier parts into their fields,
    // the template rebuilt, the dialog shown.
    void takeIdentifier(const QString& extracted, const ObjectId& id);

private:
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5, *Edit6, *Edit7;
    TextPane* RichEdit1;
};

} // namespace brelmont
