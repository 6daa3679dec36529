// The library call generator, driven through its real widgets in the started program.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"
#include "generators/library/librarycall.h"
#include "generators/library/librarycalldialog.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace brelmont;

namespace {

// What the window should show for an offset and identifier parts.
LibraryCallParams Call(const QString& offset, const QStringList& id)
{
    LibraryCallParams p;
    p.offset = U(offset);
    for (int k = 0; k < 4; ++k)
        p.id[static_cast<std::size_t>(k)] = U(id[k]);
    return p;
}

QStringList Template(const LibraryCallParams& p)
{
    return LinesOf(LibraryCallLines(p));
}

QStringList LineOnly(const LibraryCallParams& p)
{
    return {Q(LibraryCallLine(p))};
}

const QStringList kZeros{"0", "0", "0", "0"};
const LibraryCallParams kDefaults = Call("0", kZeros);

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

    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        FreshWindow<TCallLibraryForm2Form>();
        w = OpenFromMenu("TCallLibraryForm2Form", QStringLiteral("15. Call library"));
        for (const char* name : {"Edit1", "Edit4", "Edit5", "Edit6", "Edit7"})
            Child<QLineEdit>(w, name)->setText("0");
    }

    void startsWithTheDefaultTemplate()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Call library"));
        QCOMPARE(preview(), Template(kDefaults));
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
        QTest::addColumn<QString>("offset"); // what the lines must be made of
        QTest::addColumn<QStringList>("id");
        QTest::newRow("offset") << "Edit1"
                                << "12"
                                << "12" << kZeros;
        QTest::newRow("empty offset") << "Edit1"
                                      << ""
                                      << "" << kZeros;
        QTest::newRow("part 1") << "Edit4"
                                << "0165EC16"
                                << "0" << QStringList{"0165EC16", "0", "0", "0"};
        QTest::newRow("part 3 empty") << "Edit6"
                                      << ""
                                      << "0" << QStringList{"0", "0", "", "0"};
        QTest::newRow("part 4") << "Edit7"
                                << "03625C99"
                                << "0" << QStringList{"0", "0", "0", "03625C99"};
    }
    void fieldsReachTheCallLine()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, offset);
        QFETCH(QStringList, id);
        TypeInto(w, field.toLatin1().constData(), text);
        QCOMPARE(preview(), Template(Call(offset, id)));
    }

    void commandLineOnlyAndRecall()
    {
        TypeInto(w, "Edit4", "0165EC16");
        const LibraryCallParams typed = Call("0", {"0165EC16", "0", "0", "0"});
        Click(w, "Button1");
        QCOMPARE(preview(), LineOnly(typed));
        Click(w, "Button5");
        QCOMPARE(preview(), Template(typed));
        QCOMPARE(Child<QLineEdit>(w, "Edit4")->text(), QStringLiteral("0165EC16"));
        // The next change of a field brings the template back too.
        Click(w, "Button1");
        TypeInto(w, "Edit5", "0034BF15");
        QCOMPARE(preview(), Template(Call("0", {"0165EC16", "0034BF15", "0", "0"})));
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
        QCOMPARE(SimulatedLines(), Template(kDefaults));
        QCOMPARE(simulated->pane()->caretOffset(), 0);
        QCOMPARE(preview(), Template(kDefaults));

        TypeInto(w, "Edit1", "5");
        const LibraryCallParams five = Call("5", kZeros);
        Click(w, "Button2");
        QCOMPARE(SimulatedLines(), Template(five) + Template(kDefaults));
        QCOMPARE(simulated->pane()->caretOffset(), 0);

        // The line alone goes there too; the preview then holds the template again.
        Click(w, "Button1");
        Click(w, "Button2");
        QCOMPARE(SimulatedLines(), LineOnly(five) + Template(five) + Template(kDefaults));
        QCOMPARE(preview(), Template(five));

        // And on into the main editor.
        MainPane()->setUtf8Text("");
        Click(simulated, "Button2");
        QCOMPARE(PaneLines(MainPane()), LineOnly(five) + Template(five) + Template(kDefaults));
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
