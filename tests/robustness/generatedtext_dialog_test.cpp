// Every text a generator window writes passes the SCASM checker: each window of the window
// table is opened at its defaults, its preview (and the "Simulated Coding" window it fills)
// is checked, and so is the text after its generate buttons are clicked. A checker that
// flagged what the program itself writes would teach users to ignore it; the few real faults
// of the program's own texts are listed with the window that writes them.
#include "app/mainwindow.h"
#include "app/windowtable.h"
#include "editor/scasmcheck.h"
#include "editor/scasmlexer.h"
#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QTest>

using namespace brelmont;

namespace {

// The problems the checker finds in `pane`'s text, one "line: message" each.
QStringList Problems(const TextPane* pane)
{
    QStringList out;
    for (const scasm::Problem& p : scasm::CheckSource(pane->utf8Text(), ScasmLexer::Commands()))
        out << QStringLiteral("%1: %2").arg(p.span.line + 1).arg(QString::fromStdString(p.message));
    return out;
}

// Buttons that build text into the preview, by their captions; those that write, clear,
// close, load or save are left alone.
bool Generates(const QPushButton* b)
{
    const QString t = b->text().remove(QLatin1Char('&')).toLower();
    for (const char* word : {"write", "clear", "close", "load", "save", "delete", "remove", "help", "cancel", "pick",
                             "browse", "open", "add", "edit", "new", "rename"})
        if (t.contains(QLatin1String(word)))
            return false;
    return true;
}

} // namespace

class GeneratedTextTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

private slots:
    void initTestCase() { main = StartProgram(); }
    void init() { Prompts().clear(); }

    void previewsPassTheChecker_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("known");
        // What the checker rightly finds in the program's own texts, as "when pane line: message":
        // the object templates' "IfVarRange( :346 %12 4 )" lacks the blank of ": 346" (a jump to
        // the block's end) and so a value; the library call's two RefPoint lines have a ")" but
        // no "("; a library object's ObjId is empty until an ID is made.
        const QStringList templates{
            QStringLiteral("defaults RichEdit1 3: IfVarRange takes 4 parameters, 3 given"),
            QStringLiteral("defaults RichEdit1 3: Label :346 is not defined in its Area block")};
        QStringList libraryCall;
        for (const char* when : {"defaults", "Recall template", "Get ID from cataloque", "Simulate", "simulated"})
            for (int line : {11, 13})
                libraryCall << QStringLiteral("%1 RichEdit1 %2: \")\" closes no parameter list")
                                   .arg(QString::fromLatin1(when))
                                   .arg(line);
        const QHash<QString, QStringList> known{
            {QStringLiteral("TNormalHeader"), templates},
            {QStringLiteral("TAirportHeaderForm"),
             QStringList(templates).replaceInStrings(QStringLiteral(" 3: "), QStringLiteral(" 13: "))},
            {QStringLiteral("TCallLibraryForm2Form"), libraryCall},
            {QStringLiteral("TLibraryForm1"),
             {QStringLiteral("defaults RichEdit1 5: ObjId takes 4 parameters, 0 given")}},
        };
        for (const WindowEntry& e : WindowTable())
            if (e.create)
                QTest::newRow(e.className)
                    << QString::fromLatin1(e.className) << known.value(QString::fromLatin1(e.className));
    }
    void previewsPassTheChecker()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, known);
        QWidget* w = Window(window.toLatin1().constData());
        // What another window simulated is not this one's.
        for (TextPane* pane : SimulatedCoding()->findChildren<TextPane*>())
            pane->clearLines();
        w->show();
        QApplication::processEvents();
        QStringList found;
        auto checkPanes = [&](QWidget* in, const QString& when) {
            for (const TextPane* pane : in->findChildren<TextPane*>())
                for (const QString& p : Problems(pane))
                    found << when + QStringLiteral(" ") + pane->objectName() + QStringLiteral(" ") + p;
        };
        checkPanes(w, QStringLiteral("defaults"));
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (!b->isEnabled() || !b->isVisibleTo(w) || !Generates(b))
                continue;
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            if (!w->isVisible())
                w->show();
            checkPanes(w, b->text().remove(QLatin1Char('&')));
        }
        checkPanes(SimulatedCoding(), QStringLiteral("simulated"));
        w->hide();
        found.removeDuplicates();
        QVERIFY2(found == known, qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(GeneratedTextTest)
#include "generatedtext_dialog_test.moc"
