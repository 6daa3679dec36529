// Printing from the main window's "Print" and "Setup Printer": the print dialog answers
// through the recording prompter and prints to a PDF file, which pdftotext reads back.
#include "app/mainwindow.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <Qsci/qsciprinter.h>

using namespace brelmont;

namespace {

// The output of a poppler tool on `pdf`; fails the test when the tool does not run.
QString Run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    // A tool that cannot be started, runs longer than 30 seconds, crashes or exits with a code
    // other than 0 ends in the exception, with whatever it wrote to standard error as the reason.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() + " failed: " + p.readAllStandardError().toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The "-" sends the text to standard output, where Run collects it, and "-layout" keeps the words
// of a printed line together, so callers can search for whole lines.
QString PdfText(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Returns the value after "field:" in the pdfinfo output, so "Pages:   4" gives "4". A field that
// is not listed gives a null string, which compares equal to an empty one. The field name goes
// into the pattern unescaped, so it must hold no regular expression characters.
QString PdfInfo(const QString& pdf, const QString& field)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression re(QStringLiteral("^") + field + QStringLiteral(":[ ]*(.*)$"),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// A missing or unreadable count becomes 0, which fails both the "at least 2" and the "exactly 1"
// checks.
int Pages(const QString& pdf)
{
    return PdfInfo(pdf, QStringLiteral("Pages")).toInt();
}

// "Line 001" ... "Line 200": enough for several pages.
std::string Numbered(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "Line " + QString::number(i).rightJustified(3, QLatin1Char('0')).toStdString() + " ; RefPoint\n";
    return text;
}

} // namespace

// Each test queues an answer for the print dialog, triggers the menu action and then examines the
// recorded offers and the PDF. One running program serves all tests, so what init does not reset
// carries over from test to test.
class PrintingTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

    // The path is absolute, so the name given to the printer and the one read back mean the same
    // file.
    QString pdf(const char* name) const { return QDir::current().absoluteFilePath(QString::fromLatin1(name)); }

    // Triggering a disabled action does nothing, and the test would then look at stale results; a
    // missing or disabled action therefore throws.
    void trigger(const char* action)
    {
        auto* a = main->findChild<QAction*>(QString::fromLatin1(action));
        if (!a || !a->isEnabled())
            throw std::runtime_error(std::string("no enabled action ") + action);
        a->trigger();
    }

    // Only builds the answer; the caller has to queue it before triggering the print. The page
    // numbers matter for PageRange alone.
    RecordingPrompter::PrintAnswer toFile(const char* name, QPrinter::PrintRange range = QPrinter::AllPages,
                                          int from = 0, int to = 0)
    {
        RecordingPrompter::PrintAnswer a;
        a.range = range;
        a.fromPage = from;
        a.toPage = to;
        a.outputFile = pdf(name);
        return a;
    }

private slots:
    void initTestCase() { main = StartProgram(); }

    // Runs before every test function and data row. Clearing the recorder makes printOffers[0] the
    // first offer of the current test and drops unused answers.
    void init()
    {
        Prompts().clear();
        main->editor()->setUtf8Text(Numbered(200));
    }

    void entries()
    {
        auto* setup = main->findChild<QAction*>(QStringLiteral("SetUpPrinter"));
        auto* print = main->findChild<QAction*>(QStringLiteral("PrintDialog2Execute"));
        QVERIFY(setup && print);
        QCOMPARE(setup->text(), QStringLiteral("Setup Printer"));
        QCOMPARE(print->text(), QStringLiteral("Print"));
        QVERIFY(setup->isEnabled() && print->isEnabled());
    }

    // No selection: all pages are preset, the selection choice is not offered, the whole
    // text is printed under the document's name.
    void printsTheWholeText()
    {
        Prompts().printAnswers.push_back(toFile("all.pdf"));
        trigger("PrintDialog2Execute");
        QCOMPARE(Prompts().printOffers.size(), std::size_t(1));
        QCOMPARE(Prompts().printOffers[0].presetRange, QPrinter::AllPages);
        QVERIFY(!Prompts().printOffers[0].selectionAvailable);
        QVERIFY(Prompts().errors().isEmpty());
        const QString text = PdfText(pdf("all.pdf"));
        for (const char* line : {"Line 001 ; RefPoint", "Line 100 ; RefPoint", "Line 200 ; RefPoint"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(Pages(pdf("all.pdf")) >= 2);
        // The document of a fresh start has no name yet.
        QCOMPARE(PdfInfo(pdf("all.pdf"), QStringLiteral("Title")), QString());
    }

    // Qt Test runs the slots in the order declared, and the new document keeps its name
    // afterwards. This test must therefore stay below printsTheWholeText, which expects an empty
    // title.
    void jobTitleIsTheDocumentName()
    {
        main->document()->FileNewExecute();
        main->editor()->setUtf8Text("Area( 5 &1 %2 22 )\n");
        Prompts().printAnswers.push_back(toFile("titled.pdf"));
        trigger("PrintDialog2Execute");
        QCOMPARE(PdfInfo(pdf("titled.pdf"), QStringLiteral("Title")), QStringLiteral("Untitled.tap"));
        QVERIFY(PdfText(pdf("titled.pdf")).contains(QLatin1String("Area( 5 &1 %2 22 )")));
    }

    // With a selection the selection range is offered and preset, only the selected lines
    // are printed, and the clipboard keeps them.
    void printsTheSelection()
    {
        main->editor()->setSelection(9, 0, 12, 0); // lines 10 to 12
        Prompts().printAnswers.push_back(toFile("selection.pdf", QPrinter::Selection));
        trigger("PrintDialog2Execute");
        QCOMPARE(Prompts().printOffers[0].presetRange, QPrinter::Selection);
        QVERIFY(Prompts().printOffers[0].selectionAvailable);
        const QString text = PdfText(pdf("selection.pdf"));
        QVERIFY(text.contains(QLatin1String("Line 010")));
        QVERIFY(text.contains(QLatin1String("Line 012")));
        QVERIFY(!text.contains(QLatin1String("Line 009")));
        QVERIFY(!text.contains(QLatin1String("Line 013")));
        QCOMPARE(Pages(pdf("selection.pdf")), 1);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Line 010 ; RefPoint\nLine 011 ; RefPoint\nLine 012 ; RefPoint\n"));
        QCOMPARE(main->editor()->utf8Text(), Numbered(200));
        // The next print without a selection offers all pages again.
        main->editor()->setSelection(0, 0, 0, 0);
        // No further answer is queued, since only the offer made to the dialog is checked.
        trigger("PrintDialog2Execute");
        QCOMPARE(Prompts().printOffers[1].presetRange, QPrinter::AllPages);
        QVERIFY(!Prompts().printOffers[1].selectionAvailable);
    }

    // A page range prints those pages of the whole text.
    void printsAPageRange()
    {
        // The whole text is printed first to learn the page count, which depends on the printer's
        // page and font.
        Prompts().printAnswers.push_back(toFile("whole.pdf"));
        trigger("PrintDialog2Execute");
        const int pages = Pages(pdf("whole.pdf"));
        QVERIFY(pages >= 2);
        Prompts().printAnswers.push_back(toFile("page2.pdf", QPrinter::PageRange, 2, 2));
        trigger("PrintDialog2Execute");
        QCOMPARE(Pages(pdf("page2.pdf")), 1);
        const QString text = PdfText(pdf("page2.pdf"));
        QVERIFY(!text.contains(QLatin1String("Line 001")));
        QVERIFY(!text.contains(QLatin1String("Line 200")) || pages == 2);
        // Without this an empty page would pass the two negative checks above.
        QVERIFY(text.contains(QLatin1String("Line")));
        QVERIFY(Prompts().errors().isEmpty());
    }

    void cancelPrintsNothing()
    {
        // An earlier test prints to this same file; left in place, it would fail the check at the
        // end. With no answer queued, the dialog counts as cancelled.
        QFile::remove(pdf("all.pdf"));
        trigger("PrintDialog2Execute");
        QCOMPARE(Prompts().printOffers.size(), std::size_t(1));
        QVERIFY(Prompts().boxes.empty());
        QVERIFY(!QFile::exists(pdf("all.pdf")));
    }

    // A printer that cannot be used is reported; the text stays.
    void unusablePrinterIsReported()
    {
        Prompts().printAnswers.push_back(toFile("missing-folder/out.pdf"));
        trigger("PrintDialog2Execute");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot print to " + pdf("missing-folder/out.pdf")});
        QCOMPARE(main->editor()->utf8Text(), Numbered(200));
    }

    // The real print dialog offers the selection only when there is one, with the range the
    // printer was preset to; the real set-up dialog opens on the same printer. Both are
    // cancelled here.
    void realDialogsShowThePrinterAndItsChoices_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::newRow("no selection") << false;
        QTest::newRow("selection") << true;
    }
    void realDialogsShowThePrinterAndItsChoices()
    {
        QFETCH(bool, selection);
        main->editor()->setSelection(0, 0, selection ? 2 : 0, 0);
        // With the recording prompter taken out, the actions open the real dialogs.
        Prompter::install(nullptr);
        // The starting values are ones that neither data row expects, so the comparisons fail if
        // the print dialog never appears.
        bool offered = !selection;
        QPrinter::PrintRange preset = QPrinter::PageRange;
        QPrinter* shownOn = nullptr;
        QTimer driver;
        // A modal dialog holds up trigger() in its own event loop, so only a timer firing inside
        // that loop can inspect and close it.
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                offered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
                preset = dialog->printer()->printRange();
                shownOn = dialog->printer();
                // The rejection waits for the next turn of the event loop, and is dropped if the
                // dialog is destroyed before then.
                QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            } else if (auto* setup = qobject_cast<QPageSetupDialog*>(modal)) {
                shownOn = setup->printer();
                QTimer::singleShot(0, setup, [setup] { setup->reject(); });
            }
        });
        driver.start(20);
        trigger("PrintDialog2Execute");
        QCOMPARE(offered, selection);
        QCOMPARE(preset, selection ? QPrinter::Selection : QPrinter::AllPages);
        QPrinter* printedOn = shownOn;
        // Cleared so that the set-up dialog has to report its printer itself; the pointer left by
        // the print dialog would pass the comparison unnoticed.
        shownOn = nullptr;
        trigger("SetUpPrinter");
        driver.stop();
        Prompter::install(&Prompts());
        // Two null pointers would compare equal, so the first is checked on its own.
        QVERIFY(printedOn);
        QCOMPARE(shownOn, printedOn);
        QVERIFY(Prompts().boxes.empty());
    }

    // "Setup Printer" works on the printer that "Print" then uses, so its choice applies.
    void setupPrinterChoiceAppliesToTheNextPrint()
    {
        Prompts().pageSetupAnswers.push_back(true);
        trigger("SetUpPrinter");
        QCOMPARE(Prompts().pageSetups, 1);
        QVERIFY(Prompts().setUpOn);
        // Stands in for a choice made in the set-up dialog, by changing the printer the prompter
        // was handed.
        Prompts().setUpOn->setPageOrientation(QPageLayout::Landscape);
        Prompts().printAnswers.push_back(toFile("landscape.pdf"));
        trigger("PrintDialog2Execute");
        QCOMPARE(Prompts().printedOn, Prompts().setUpOn);
        const QString size = PdfInfo(pdf("landscape.pdf"), QStringLiteral("Page size"));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("([0-9.]+) x ([0-9.]+)")).match(size);
        QVERIFY2(m.hasMatch(), qPrintable(size));
        // Width comes first: "842 x 595" is landscape, "595 x 842" is not.
        QVERIFY2(m.captured(1).toDouble() > m.captured(2).toDouble(), qPrintable(size));
        // The printer outlives this test, so its orientation is put back.
        Prompts().setUpOn->setPageOrientation(QPageLayout::Portrait);
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
