// Printing of the source: the whole text, its selection or a range of its pages, laid out
// by the editor's own print function in the pane's font, with no header or page number.
#pragma once

#include <QString>

class QPrinter;
class QWidget;
class QsciPrinter;

namespace brelmont {

class TextPane;

// "Print": the print dialog, its range preset to the selection when text is selected there
// (else to all pages), then the chosen range of `editor` is printed with `jobTitle` as the
// print job's name. A selection is printed through a temporary pane filled from the
// clipboard, which keeps the selected text afterwards. Cancelling prints nothing; a printer
// that cannot be used throws UserError.
void PrintSource(QWidget* window, TextPane* editor, QsciPrinter& printer, const QString& jobTitle);

// "Setup Printer": the printer set-up dialog on `printer`, whose choice the next print uses.
void SetUpPrinter(QWidget* window, QPrinter& printer);

} // namespace brelmont
