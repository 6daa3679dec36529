#include "editor/printing.h"

#include "base/errors.h"
#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/scasmlexer.h"
#include "editor/textpane.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <Qsci/qsciprinter.h>

namespace brelmont {
namespace {

[[noreturn]] void CannotPrint(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw UserError(U(QStringLiteral("Cannot print to ") + target));
}

void PrintPane(TextPane* pane, QsciPrinter& printer)
{
    // The print function goes on with an inactive painter when the output file cannot be
    // made, and then reports success: try the file first.
    if (!printer.outputFileName().isEmpty()) {
        QFile out(printer.outputFileName());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
            CannotPrint(printer);
    }
    // Lines passed over on the way to the lines shown have no styles yet.
    if (pane->highlighting())
        pane->scasmLexer()->styleAll();
    // printRange() prints the printer's from/to pages when a page range was chosen.
    if (!printer.printRange(pane) || printer.printerState() == QPrinter::Error)
        CannotPrint(printer);
}

} // namespace

void PrintSource(QWidget* window, TextPane* editor, QsciPrinter& printer, const QString& jobTitle)
{
    const bool selected = editor->hasSelectedText();
    printer.setPrintRange(selected ? QPrinter::Selection : QPrinter::AllPages);
    if (!Prompter::current().print(window, printer, selected))
        return;
    printer.setDocName(jobTitle);
    // QsciPrinter::printRange() prints; the chosen range is the QPrinter one.
    if (static_cast<QPrinter&>(printer).printRange() == QPrinter::Selection && selected) {
        // The selection goes through the clipboard into a pane of its own, which is printed
        // whole; the clipboard keeps the selected text.
        editor->copy();
        TextPane selection(window, QStringLiteral("PrintSelection"));
        selection.hide();
        selection.replaceSelectionWith(QApplication::clipboard()->text());
        PrintPane(&selection, printer);
        return;
    }
    PrintPane(editor, printer);
}

void SetUpPrinter(QWidget* window, QPrinter& printer)
{
    Prompter::current().pageSetup(window, printer);
}

} // namespace brelmont
