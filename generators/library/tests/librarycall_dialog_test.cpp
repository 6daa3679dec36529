// The library call generator, driven through its real widgets in the started program.
#include "editor/textpane.h"
#include "generators/common/shell.h"
#include "generators/common/simulatedcoding.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace brelmont;

namespace {

QStringList Template(const QString& callLine)
{
    return {
        "Area( 5 %1 %2 %3 ) ;   Start of library call",
        " ",
        " IfVarRange( : 346 %12 5 )",
        " PerspectiveCall( :Persp )",
        " Jump( : )",
        " ",
        ":Persp",
        " Perspective",
        " ",
        "     mif( %11 )",
        "         RefPoint 2 :EndC %4 %1 %2 v1= %10 E= %11 %13 %14 )",
        "     melse",
        "         RefPoint 7 :EndC %4 %1 %2 v1= %10 %13 %14 )",
        "     mifend",
        " ",
        " RotatedCall( :objcall 0 0 %5 ) ; rotate object to user preset",
        " ",
        ":EndC",
        "Return",
        " ",
        ":objcall ",
        callLine,
        " ",
        "Return ",
        " ",
        ":EndP ",
        " ",
        "EndA ",
        " ",
    };
}

const QString kDefaultCall = "   CallLibObj( 0 0 0 0 0 ) ; call library object ";

} // namespace

class LibraryCallDialogTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;

    QStringList preview() { return PaneLines(Child<TextPane>(w, "RichEdit1")); }

private slots:
    void initTestCase()
    {
        StartProgram();
        w = OpenFromMenu("TCallLibraryForm2Form", QStringLiteral("15. Call library"));
    }

    void init()
    {
        Prompts().clear();
        for (const char* name : {"Edit1", "Edit4", "Edit5", "Edit6", "Edit7"})
            Child<QLineEdit>(w, name)->setText("0");
    }

    void startsWithTheDefaultTemplate()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Call library"));
        QCOMPARE(preview(), Template(kDefaultCall));
        auto* extracted = Child<QLineEdit>(w, "Edit2");
        QCOMPARE(extracted->text(), QStringLiteral("?"));
        QVERIFY(extracted->isReadOnly());
        const QStringList labels{"Offset:", "Object ID :", "Extracted:"};
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(Child<QWidget>(w, QByteArray("Label" + QByteArray::number(i + 1)).constData())
                         ->property("text")
                         .toString(),
                     labels[i]);
        QCOMPARE(Child<QPushButton>(w, "Button1")->text(), QStringLiteral("Call command line only"));
        QCOMPARE(Child<QPushButton>(w, "Button2")->text(), QStringLiteral("Simulate"));
        QCOMPARE(Child<QPushButton>(w, "Button4")->text(), QStringLiteral("Get ID from cataloque"));
        QCOMPARE(Child<QPushButton>(w, "Button5")->text(), QStringLiteral("Recall template"));
    }

    void fieldsReachTheCallLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("callLine");
        QTest::newRow("offset") << "Edit1" << "12" << "   CallLibObj( 12 0 0 0 0 ) ; call library object ";
        QTest::newRow("empty offset") << "Edit1" << "" << "   CallLibObj(  0 0 0 0 ) ; call library object ";
        QTest::newRow("part 1") << "Edit4" << "0165EC16" << "   CallLibObj( 0 0165EC16 0 0 0 ) ; call library object ";
        QTest::newRow("part 3 empty") << "Edit6" << "" << "   CallLibObj( 0 0 0  0 ) ; call library object ";
        QTest::newRow("part 4") << "Edit7" << "03625C99" << "   CallLibObj( 0 0 0 0 03625C99 ) ; call library object ";
    }
    void fieldsReachTheCallLine()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, callLine);
        TypeInto(w, field.toLatin1().constData(), text);
        QCOMPARE(preview(), Template(callLine));
    }

    void commandLineOnlyAndRecall()
    {
        TypeInto(w, "Edit4", "0165EC16");
        const QString callLine = "   CallLibObj( 0 0165EC16 0 0 0 ) ; call library object ";
        Click(w, "Button1");
        QCOMPARE(preview(), QStringList{callLine});
        Click(w, "Button5");
        QCOMPARE(preview(), Template(callLine));
        QCOMPARE(Child<QLineEdit>(w, "Edit4")->text(), QStringLiteral("0165EC16"));
        // The next change of a field brings the template back too.
        Click(w, "Button1");
        TypeInto(w, "Edit5", "0034BF15");
        QCOMPARE(preview(), Template("   CallLibObj( 0 0165EC16 0034BF15 0 0 ) ; call library object "));
    }

    // Each Simulate puts its text at the start of the window, before what is there; nothing
    // is pasted into the middle of an earlier text.
    void simulateTwice()
    {
        TForm3* simulated = SimulatedCoding();
        Click(simulated, "Button3");
        QCOMPARE(SimulatedLines(), QStringList());
        Click(w, "Button2");
        QVERIFY(simulated->isVisible());
        QCOMPARE(SimulatedLines(), Template(kDefaultCall));
        QCOMPARE(simulated->pane()->caretOffset(), 0);
        QCOMPARE(preview(), Template(kDefaultCall));

        TypeInto(w, "Edit1", "5");
        const QString fiveCall = "   CallLibObj( 5 0 0 0 0 ) ; call library object ";
        Click(w, "Button2");
        QCOMPARE(SimulatedLines(), Template(fiveCall) + Template(kDefaultCall));
        QCOMPARE(simulated->pane()->caretOffset(), 0);

        // The line alone goes there too; the preview then holds the template again.
        Click(w, "Button1");
        Click(w, "Button2");
        QCOMPARE(SimulatedLines(), QStringList{fiveCall} + Template(fiveCall) + Template(kDefaultCall));
        QCOMPARE(preview(), Template(fiveCall));

        // And on into the main editor.
        MainPane()->setUtf8Text("");
        Click(simulated, "Button2");
        QCOMPARE(PaneLines(MainPane()), QStringList{fiveCall} + Template(fiveCall) + Template(kDefaultCall));
        QVERIFY(!simulated->isVisible());
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    void close()
    {
        Click(w, "Button3");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(LibraryCallDialogTest)
#include "librarycall_dialog_test.moc"
