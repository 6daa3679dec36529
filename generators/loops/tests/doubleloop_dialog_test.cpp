// The double command loop window driven through its real controls.
#include "generators/loops/doubleloopdialog.h"
#include "generators/loops/movementloop.h"
#include "generators/loops/tests/loopsui.h"

#include <QCheckBox>
#include <QPushButton>

using namespace brelmont;

namespace {

// Each row is one displacement axis of command 1, in the order X, Z, Y: start edit and slider,
// step edit and slider, then the "rev" box. RotatedCall disables them and TransformCall enables
// them.
const char* const kPanel1[] = {"Edit7", "TrackBar5", "Edit14", "TrackBar11", "CheckBox1",
                               "Edit8", "TrackBar6", "Edit15", "TrackBar12", "CheckBox2",
                               "Edit9", "TrackBar7", "Edit16", "TrackBar13", "CheckBox3"};
// The same layout for the displacements of command 2, so Edit26 is the X start and Edit11 the Z
// step.
const char* const kPanel2[] = {"Edit26", "TrackBar23", "Edit10", "TrackBar8",  "CheckBox7",
                               "Edit27", "TrackBar24", "Edit11", "TrackBar9",  "CheckBox8",
                               "Edit28", "TrackBar25", "Edit12", "TrackBar10", "CheckBox9"};
// The rotation controls of both panels, never disabled.
const char* const kRotations[] = {"Edit4",  "TrackBar2",  "Edit17", "TrackBar14", "CheckBox4",
                                  "Edit23", "TrackBar20", "Edit20", "TrackBar17", "CheckBox10",
                                  "Edit6",  "TrackBar4",  "Edit19", "TrackBar16", "CheckBox6",
                                  "Edit25", "TrackBar22", "Edit22", "TrackBar19", "CheckBox12"};

// Compared character for character with the message box, so blanks and line breaks count too.
const QString kNote = QStringLiteral("Note: \n\n The type of both commands \n has to be equal in this type\n of loop! "
                                     "\n\n You can substitute \n every RotatedCall with \n a TransformCall! ");

} // namespace

// Drives one window through its named controls and compares the simulated text. Qt Test calls
// initTestCase() once and init() before each case and each data row, so typed values do not carry
// over. The simulated coding window and the notes window are used by several cases, which is why
// cases that check their visibility or content set them up first.
class DoubleLoopDialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    // The name must belong to a child of the form, because the result of findChild is used
    // directly. isEnabled() is also false when a parent widget is disabled.
    bool Enabled(const char* name) const { return form->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(); }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(form, name); }

    // The lines of step k of a simulated loop: blank, label, test, two calls, two lines, Return, blank.
    static QStringList StepLines(const QStringList& lines, int k)
    {
        // Steps count from 0, and whole lines are compared, so :Step1 does not match :Step10.
        // Starting one line before the label puts the test at index 2, the calls at 3 and 4 and
        // the additional lines at 5 and 6.
        const int at = lines.indexOf(QStringLiteral(":Step%1").arg(k));
        if (at < 0)
            return {};
        // mid() returns fewer than nine lines near the end of the text, so callers check the size
        // or read with value().
        return lines.mid(at - 1, 9);
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        form = OpenFromMenu("TDoubleLoop");
        QCOMPARE(form->windowTitle(), QStringLiteral("Double command loop"));
    }

    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        form = FreshWindow<TDoubleLoop>();
        OpenFromMenu("TDoubleLoop");
        // Typing a command name runs the command switch of that side, which puts its axes back to
        // 0 and not reversed.
        TypeIntoCombo(form, "ComboBox1", "RotatedCall");
        TypeIntoCombo(form, "ComboBox3", "RotatedCall");
        // From here on the typed values have to equal the defaults of DoubleLoopParams, since
        // regularStepExample() sets just the fields it changes and compares the whole text.
        TypeInto(form, "Edit3", "1");
        TypeIntoCombo(form, "ComboBox2", "30A");
        TypeInto(form, "Edit30", "; Additional line 1");
        TypeInto(form, "Edit31", "; Additional line 2");
    }

    // Checks the state that init() leaves for the other cases: with RotatedCall on both sides the
    // displacements are off and the rotations stay on. The control's name is the failure message,
    // which tells which one was wrong.
    void startsWithBothPanelsInTheRotatedCallForm()
    {
        for (const char* name : kPanel1)
            QVERIFY2(!Enabled(name), name);
        for (const char* name : kPanel2)
            QVERIFY2(!Enabled(name), name);
        for (const char* name : kRotations)
            QVERIFY2(Enabled(name), name);
    }

    void regularStepExample()
    {
        TypeInto(form, "Edit3", "4");
        // The step of command 1's rotation about X; the next line sets the step of command 2's
        // rotation about Y. Each is the second value of its axis record below, after the start and
        // before the reversed flag.
        TypeInto(form, "Edit17", "10");
        TypeInto(form, "Edit21", "-5");
        Click(form, "Button1");
        QVERIFY(SimulatedCoding()->isVisible());
        // The core's output for what was typed (its own tests hold the text itself).
        DoubleLoopParams typed;
        typed.steps = 4;
        typed.axes1.rotationX = {0, 10, false};
        typed.axes2.rotationY = {0, -5, false};
        const QStringList lines = SimulatedLines();
        QCOMPARE(lines, LinesOf(BuildDoubleLoop(typed)));

        // Emptying the main editor first lets the whole text be compared with what the button
        // pastes, which ends in one more line break than the joined lines.
        MainPane()->setUtf8Text("");
        Click(SimulatedCoding(), "Button2");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), lines.join(QLatin1Char('\n')) + '\n');
    }

    void mismatchedCommandsShowTheNote_data()
    {
        QTest::addColumn<QString>("command1");
        QTest::addColumn<QString>("command2");
        QTest::newRow("transform, rotated") << "TransformCall"
                                            << "RotatedCall";
        QTest::newRow("rotated, transform") << "RotatedCall"
                                            << "TransformCall";
        // An unknown name in the first box counts as a mismatch and brings the note. The same name
        // in the second box, beside RotatedCall in the first, brings no note; see
        // unknownCommandLeavesTheWindowEmpty().
        QTest::newRow("unknown, rotated") << "Rotated"
                                          << "RotatedCall";
    }
    void mismatchedCommandsShowTheNote()
    {
        QFETCH(QString, command1);
        QFETCH(QString, command2);
        TypeIntoCombo(form, "ComboBox1", command1);
        TypeIntoCombo(form, "ComboBox3", command2);
        // Gives the click something to clear; otherwise the empty result below would prove
        // nothing.
        SimulatedCoding()->fillFresh({"earlier text"});
        Click(form, "Button1");
        QCOMPARE(Prompts().boxes.size(), size_t(1));
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Tivvo's Brelmont"));
        QCOMPARE(Prompts().boxes[0].text, kNote);
        // The note is shown as a plain message and not as an error, and afterwards the loop window
        // stays open with the typed command kept.
        QVERIFY(!Prompts().boxes[0].isError);
        QVERIFY(!SimulatedCoding()->isVisible());
        QCOMPARE(SimulatedLines(), QStringList());
        QVERIFY(form->isVisible());
        QCOMPARE(Child<QComboBox>(form, "ComboBox1")->currentText(), command1);
    }

    void unknownCommandLeavesTheWindowEmpty()
    {
        TypeIntoCombo(form, "ComboBox3", "Rotated");
        SimulatedCoding()->fillFresh({"earlier text"});
        // Hidden first, so that being visible afterwards can only come from the click.
        SimulatedCoding()->hide();
        Click(form, "Button1");
        QVERIFY(Prompts().boxes.empty());
        QVERIFY(SimulatedCoding()->isVisible());
        QCOMPARE(SimulatedLines(), QStringList());
    }

    void reversedAxisOfCommand2ChangesOnlyItsCalls()
    {
        // TransformCall has to be chosen before the displacements are typed: under RotatedCall
        // those fields are disabled, and a later switch would set them back to 0.
        ChooseItem(form, "ComboBox1", QStringLiteral("TransformCall"));
        ChooseItem(form, "ComboBox3", QStringLiteral("TransformCall"));
        TypeInto(form, "Edit3", "3");
        TypeInto(form, "Edit15", "5"); // command 1, displacement Z step
        TypeInto(form, "Edit11", "5"); // command 2, displacement Z step
        Click(form, "CheckBox8");      // command 2, displacement Z reversed
        TypeInto(form, "Edit30", "");
        TypeInto(form, "Edit31", "");
        Click(form, "Button1");
        const QStringList lines = SimulatedLines();
        const char* first[] = {"0+0", "0+5", "0+10"};
        // The regular offset in step k is k times 5, giving +0, +5, +10. The reversed one starts a
        // step later and counts down, giving +0, +0, -5.
        const char* second[] = {"0+0", "0+0", "0-5"};
        for (int k = 0; k < 3; ++k) {
            // A step count of 3 also gives a closing block :Step3, which is not compared here.
            const QStringList step = StepLines(lines, k);
            QCOMPARE(step.size(), 9);
            QCOMPARE(step[3], QStringLiteral("TransformCall( :object1 0 %1 0 0 0 0 0 0 0 )").arg(first[k]));
            QCOMPARE(step[4], QStringLiteral("TransformCall( :object2 0 %1 0 0 0 0 0 0 0 )").arg(second[k]));
            // Emptied additional lines still give two empty lines.
            QCOMPARE(step[5], QString());
            QCOMPARE(step[6], QString());
        }
        // The text ends with an empty line, so Return is the last but one.
        QCOMPARE(lines[lines.size() - 2], QStringLiteral("Return  ; End of loop (TransformCall) -> Newlabel"));
    }

    void variable282InBothForms_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("RotatedCall") << "RotatedCall";
        QTest::newRow("TransformCall") << "TransformCall";
    }
    // Variable 282 runs from 0 to 32767. Four steps need five slices: 32767 / 5 is 6553, so slices
    // start 6554 apart, at 0, 6554 and finally 4 * 6554 = 26216. The last one ends at 32767
    // itself, because 26216 + 6553 would pass the end, and it jumps to :Endloop instead of a
    // further step.
    void variable282InBothForms()
    {
        QFETCH(QString, command);
        ChooseItem(form, "ComboBox1", command);
        ChooseItem(form, "ComboBox3", command);
        ChooseItem(form, "ComboBox2", QStringLiteral("282"));
        TypeInto(form, "Edit3", "4");
        Click(form, "Button1");
        const QStringList lines = SimulatedLines();
        QCOMPARE(StepLines(lines, 0).value(2), QStringLiteral("IfVarRange( :Step1 282 0 6553 )"));
        QCOMPARE(StepLines(lines, 1).value(2), QStringLiteral("IfVarRange( :Step2 282 6554 13107 )"));
        QCOMPARE(StepLines(lines, 4).value(2), QStringLiteral("IfVarRange( :Endloop 282 26216 32767 )"));
    }

    void commandSwitchWorksOnItsOwnPanel()
    {
        ChooseItem(form, "ComboBox3", QStringLiteral("TransformCall"));
        for (const char* name : kPanel2)
            QVERIFY2(Enabled(name), name);
        for (const char* name : kPanel1)
            QVERIFY2(!Enabled(name), name);
        // Sets a displacement start and a rotation start of command 2, then a rotation start of
        // command 1, so that the switch below has values to reset on one side and to spare on the
        // other.
        TypeInto(form, "Edit27", "40");
        TypeInto(form, "Edit23", "90");
        TypeInto(form, "Edit4", "45");
        Click(form, "CheckBox12");
        ChooseItem(form, "ComboBox3", QStringLiteral("RotatedCall"));
        QCOMPARE(SliderValue(form, "TrackBar24"), 0);
        // Rotation values go back to 0 as well, although the rotation controls stay enabled in
        // both forms.
        QCOMPARE(SliderValue(form, "TrackBar20"), 0);
        QVERIFY(!Box("CheckBox12")->isChecked());
        QCOMPARE(SliderValue(form, "TrackBar2"), 45); // command 1 keeps its values
        for (const char* name : kPanel2)
            QVERIFY2(!Enabled(name), name);
    }

    // Command 1's displacement X "rev" box enables its step fields when checked, and
    // disables and zeroes them when cleared, also by a command switch, which then enables
    // them again for TransformCall.
    void checkBox1GatesTheDisplacementXStep()
    {
        ChooseItem(form, "ComboBox1", QStringLiteral("TransformCall"));
        // With TransformCall just chosen the step is enabled although the box is clear. Clearing
        // the box by hand, further down, disables it.
        QVERIFY(Enabled("Edit14"));
        Click(form, "CheckBox1");
        TypeInto(form, "Edit14", "25");
        QVERIFY(Enabled("Edit14") && Enabled("TrackBar11"));
        Click(form, "CheckBox1");
        QVERIFY(!Enabled("Edit14") && !Enabled("TrackBar11"));
        QCOMPARE(SliderValue(form, "TrackBar11"), 0);
        QCOMPARE(Child<QLineEdit>(form, "Edit14")->text(), QStringLiteral("0"));

        // Checked again because the cleared box has disabled the step edit, which must accept the
        // 30.
        Click(form, "CheckBox1");
        TypeInto(form, "Edit14", "30");
        ChooseItem(form, "ComboBox1", QStringLiteral("RotatedCall"));
        ChooseItem(form, "ComboBox1", QStringLiteral("TransformCall"));
        QVERIFY(!Box("CheckBox1")->isChecked());
        // The switch to TransformCall comes after the clearing and has the last word: the box is
        // clear and the step is 0, yet the step fields are enabled.
        QVERIFY(Enabled("Edit14") && Enabled("TrackBar11"));
        QCOMPARE(SliderValue(form, "TrackBar11"), 0);
    }

    // Command 2's displacement Z "rev" box takes the number in Edit26 into its slider.
    void checkBox8ReadsTheDisplacementXStartEdit()
    {
        // Enables the panel of command 2, whose Edit26 and CheckBox8 are disabled under
        // RotatedCall.
        ChooseItem(form, "ComboBox3", QStringLiteral("TransformCall"));
        TypeInto(form, "Edit26", "-250");
        Click(form, "CheckBox8");
        QCOMPARE(SliderValue(form, "TrackBar23"), -250);
        QVERIFY(Prompts().errors().isEmpty());
        // A lone sign is left alone by the pairing but is no number for the box.
        TypeInto(form, "Edit26", "-");
        // The first click checked the box, so this one clears it. The failed conversion reports an
        // error and leaves the slider at -250, but it does not undo the toggle.
        Click(form, "CheckBox8");
        QCOMPARE(Prompts().errors(), QStringList{"'-' is not a valid integer value"});
        QCOMPARE(SliderValue(form, "TrackBar23"), -250);
        QVERIFY(!Box("CheckBox8")->isChecked());
    }

    void notesButtonShowsTheLoopNotes()
    {
        // Hidden before the click so that the button must be what shows it, and hidden again at
        // the end for the cases that follow.
        Window("TForm6")->hide();
        Click(form, "NotesButton");
        QVERIFY(Window("TForm6")->isVisible());
        Window("TForm6")->hide();
    }

    void closeHidesTheWindow()
    {
        Click(form, "Button3");
        QVERIFY(!form->isVisible());
        // Opens the window again, so a closed window must still be reachable from the menu.
        OpenFromMenu("TDoubleLoop");
    }
};

// The test class has Q_OBJECT inside a .cpp, so its moc output has to be included after it for the
// class to link.
QTEST_MAIN(DoubleLoopDialogTest)
#include "doubleloop_dialog_test.moc"
