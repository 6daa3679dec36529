// The rotate-object window driven through its real controls.
#include "generators/loops/rotationdialog.h"
#include "generators/loops/tests/loopsui.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

using namespace brelmont;

// Types into the window, presses Button3 and reads the result back from the simulated coding
// window. Edit1 to Edit3 carry the displacements X, Z, Y and Edit4 to Edit6 the angles about X, Y,
// Z; ComboBox1 to ComboBox3 hold the variables written behind the angles. Edits and sliders share
// their numbers, as Edit5 and TrackBar5 do, and the slider holds the value that counts when a text
// is refused or limited.
class RotationDialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    QString CallLine() const
    {
        // The text has ten lines: three empty, the label, the call, two empty, Return, two empty.
        // For another count a placeholder is returned, so the comparison fails showing the number
        // of lines instead of indexing past the list.
        const QStringList lines = SimulatedLines();
        return lines.size() == 10 ? lines[4] : QStringLiteral("<%1 lines>").arg(lines.size());
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        form = OpenFromMenu("TForm2");
        QCOMPARE(form->windowTitle(), QStringLiteral("Rotate Object (TransformCall)"));
    }

    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        // Qt Test calls init() before each data row as well, so a row does not inherit what the
        // row before it typed.
        form = FreshWindow<TForm2>();
        OpenFromMenu("TForm2");
        // Back to the designed values.
        TypeInto(form, "Edit7", "Label");
        TypeInto(form, "Edit8", "objekt");
        for (const char* bar : {"TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4", "TrackBar5", "TrackBar6"})
            Child<QSlider>(form, bar)->setValue(0);
        for (const char* combo : {"ComboBox1", "ComboBox2", "ComboBox3"})
            TypeIntoCombo(form, combo, "0");
    }

    void defaultsSimulateTheWholeText()
    {
        Click(form, "Button3");
        QVERIFY(SimulatedCoding()->isVisible());
        // The items of the generated text are written with a line end of their own, so the leading
        // item of two line ends shows as three empty lines.
        QCOMPARE(SimulatedLines(),
                 (QStringList{"", "", "", ":Label",
                              "TransformCall( :objekt 0 0 0 0 0 0 0 0 0 )    ; Rotated object = :objekt", "", "",
                              "Return", "", ""}));
        QVERIFY(form->isVisible());
    }

    void typedValuesReachTheCallLine_data()
    {
        // A control may appear twice in a row's list; the texts are typed in the order given.
        QTest::addColumn<QStringList>("typed"); // pairs of control name and text
        QTest::addColumn<QString>("call");
        QTest::newRow("worked example")
            << QStringList{"Edit1", "250", "Edit5", "-90", "ComboBox1", "30A", "ComboBox2", "30B", "ComboBox3", "30C"}
            << "TransformCall( :objekt 250 0 0 0 30A -90 30B 0 30C )    ; Rotated object = :objekt";
        QTest::newRow("operand order X Z Y")
            << QStringList{"Edit1", "1", "Edit2", "2", "Edit3", "3", "Edit4", "4", "Edit6", "6"}
            << "TransformCall( :objekt 1 2 3 4 0 0 0 6 0 )    ; Rotated object = :objekt";
        // The digits arrive one at a time: 5, 50 and 500 are within the limit, and the last key
        // brings 5000, which is cut to 1000.
        QTest::newRow("delta limited to 1000")
            << QStringList{"Edit1", "5000"}
            << "TransformCall( :objekt 1000 0 0 0 0 0 0 0 0 )    ; Rotated object = :objekt";
        QTest::newRow("angle limited to -360")
            << QStringList{"Edit4", "-400"}
            << "TransformCall( :objekt 0 0 0 -360 0 0 0 0 0 )    ; Rotated object = :objekt";
        // The empty operand leaves its two separating blanks side by side; no 0 is put in.
        QTest::newRow("emptied variable box")
            << QStringList{"ComboBox2", ""}
            << "TransformCall( :objekt 0 0 0 0 0 0  0 0 )    ; Rotated object = :objekt";
        QTest::newRow("empty object name")
            << QStringList{"Edit8", ""} << "TransformCall( : 0 0 0 0 0 0 0 0 0 )    ; Rotated object = :";
        // A minus alone stands in the field whenever a negative number is being typed, so it
        // counts neither as an error nor as 0, and the 7 stays.
        QTest::newRow("lone sign keeps the value")
            << QStringList{"Edit2", "7", "Edit2", "-"}
            << "TransformCall( :objekt 0 7 0 0 0 0 0 0 0 )    ; Rotated object = :objekt";
    }
    void typedValuesReachTheCallLine()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, call);
        for (int i = 0; i + 1 < typed.size(); i += 2) {
            const QByteArray name = typed[i].toLatin1();
            if (typed[i].startsWith(QLatin1String("ComboBox")))
                TypeIntoCombo(form, name.constData(), typed[i + 1]);
            else
                TypeInto(form, name.constData(), typed[i + 1]);
        }
        Click(form, "Button3");
        QCOMPARE(CallLine(), call);
        // Limiting a value and passing over a lone sign happen without an error box, even in the
        // middle of typing -90.
        QVERIFY(Prompts().errors().isEmpty());
    }

    void limitedValueIsWrittenBackIntoTheEdit()
    {
        TypeInto(form, "Edit1", "5000");
        QCOMPARE(SliderValue(form, "TrackBar1"), 1000);
        QCOMPARE(Child<QLineEdit>(form, "Edit1")->text(), QStringLiteral("1000"));
        TypeInto(form, "Edit6", "-400");
        QCOMPARE(SliderValue(form, "TrackBar6"), -360);
        QCOMPARE(Child<QLineEdit>(form, "Edit6")->text(), QStringLiteral("-360"));
    }

    void movedSliderRewritesTheEditAndTheOutput()
    {
        auto* bar = Child<QSlider>(form, "TrackBar5");
        bar->setFocus();
        // A key press moves the slider by one, below 0 too, so two presses from 0 give -2.
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(Child<QLineEdit>(form, "Edit5")->text(), QStringLiteral("-2"));
        Click(form, "Button3");
        QCOMPARE(CallLine(),
                 QStringLiteral("TransformCall( :objekt 0 0 0 0 0 -2 0 0 0 )    ; Rotated object = :objekt"));
    }

    void notAnIntegerShowsTheErrorAndKeepsTheValue()
    {
        TypeInto(form, "Edit3", "1.5");
        // Typed key by key: "1" is taken, "1." and "1.5" are refused.
        QCOMPARE(Prompts().errors(),
                 (QStringList{"'1.' is not a valid integer value", "'1.5' is not a valid integer value"}));
        QCOMPARE(SliderValue(form, "TrackBar3"), 1);
        TypeInto(form, "Edit3", "12");
        // The errors are compared as a complete list, so the two from the typing above have to go
        // first.
        Prompts().clear();
        // setText() changes the field in one go and thus raises one error, where typing raised one
        // per refused key. The slider keeps 12, and the call line is written with it.
        Child<QLineEdit>(form, "Edit3")->setText(QStringLiteral("1.5"));
        QCOMPARE(Prompts().errors(), QStringList{"'1.5' is not a valid integer value"});
        QCOMPARE(SliderValue(form, "TrackBar3"), 12);
        Click(form, "Button3");
        QCOMPARE(CallLine(),
                 QStringLiteral("TransformCall( :objekt 0 0 12 0 0 0 0 0 0 )    ; Rotated object = :objekt"));
    }

    void simulateTwiceLeavesOnlyTheSecondText()
    {
        Click(form, "Button3");
        TypeInto(form, "Edit7", "Second");
        Click(form, "Button3");
        const QStringList lines = SimulatedLines();
        // Still ten lines: the second text has replaced the first instead of following it.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.count(QStringLiteral(":Second")), 1);
        QVERIFY(!lines.contains(QStringLiteral(":Label")));
    }

    void writeToSourcePutsTheTextIntoTheMainEditor()
    {
        TypeInto(form, "Edit7", "Turn");
        TypeInto(form, "Edit4", "45");
        Click(form, "Button3");
        MainPane()->setUtf8Text("; head\n; tail\n");
        // Offset 7 lies behind "; head" and its line end, so the text is expected between the two
        // lines.
        MainPane()->setCaretOffset(7);
        Click(SimulatedCoding(), "Button2");
        const QString text = QStringLiteral("\n\n\n:Turn\nTransformCall( :objekt 0 0 0 45 0 0 0 0 0 )    ; "
                                            "Rotated object = :objekt\n\n\nReturn\n\n\n");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("; head\n") + text + "; tail\n");
        QCOMPARE(MainPane()->caretOffset(), 0); // the start: the next paste does not split "; head"
        QCOMPARE(QApplication::clipboard()->text(), text);
        QVERIFY(!SimulatedCoding()->isVisible());
    }

    void closeHidesAndKeepsTheValues()
    {
        TypeInto(form, "Edit2", "-33");
        TypeIntoCombo(form, "ComboBox3", "$turn");
        Click(form, "Button1");
        QVERIFY(!form->isVisible());
        OpenFromMenu("TForm2");
        // Closing hides the window without resetting it: the values are there on reopening and
        // still feed the call line.
        QCOMPARE(SliderValue(form, "TrackBar2"), -33);
        Click(form, "Button3");
        QCOMPARE(CallLine(),
                 QStringLiteral("TransformCall( :objekt 0 -33 0 0 0 0 0 0 $turn )    ; Rotated object = :objekt"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the class definition it refers to.
QTEST_MAIN(RotationDialogTest)
#include "rotation_dialog_test.moc"
