// The movement loop window driven through its real controls.
#include "generators/loops/movementloop.h"
#include "generators/loops/movementloopdialog.h"
#include "generators/loops/tests/loopsui.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>

using namespace brelmont;

namespace {

// The controls the command switch resets, per axis: start edit and slider, step edit and
// slider, "reversed" box (displacement X, Z, Y, rotation X, Y, Z).
struct AxisNames {
    const char* startEdit;
    const char* startBar;
    const char* stepEdit;
    const char* stepBar;
    const char* box;
};
// Rows 0 to 2 are displacements and rows 3 to 5 rotations. CheckEnabled() relies on that split, so
// the order must stay.
const AxisNames kAxes[6] = {
    {"Edit7", "TrackBar5", "Edit14", "TrackBar11", "CheckBox1"},
    {"Edit8", "TrackBar6", "Edit15", "TrackBar12", "CheckBox2"},
    {"Edit9", "TrackBar7", "Edit16", "TrackBar13", "CheckBox3"},
    {"Edit4", "TrackBar2", "Edit17", "TrackBar14", "CheckBox4"},
    {"Edit5", "TrackBar3", "Edit18", "TrackBar15", "CheckBox5"},
    {"Edit6", "TrackBar4", "Edit19", "TrackBar16", "CheckBox6"},
};

} // namespace

// Drives the single-command loop window and compares the simulated text. Typical cases type
// values, click Button1 and read the lines back. The form pointer is set again by init(), since
// each case and each data row gets a window of its own; the simulated coding window and the main
// editor are shared, and cases prepare them where their earlier content would matter.
class MovementLoopDialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(form, name); }

    // Whether the displacement, rotation-start and rotation-step controls are enabled.
    void CheckEnabled(bool displacements)
    {
        for (int a = 0; a < 6; ++a) {
            // Rotations are expected to be enabled in both forms; displacements follow the
            // argument.
            const bool expected = a >= 3 || displacements;
            for (const char* name :
                 {kAxes[a].startEdit, kAxes[a].startBar, kAxes[a].stepEdit, kAxes[a].stepBar, kAxes[a].box})
                QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled() == expected, name);
        }
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        form = OpenFromMenu("TForm4");
        QCOMPARE(form->windowTitle(), QStringLiteral("Generated loop for object movement"));
    }

    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        form = FreshWindow<TForm4>();
        OpenFromMenu("TForm4");
        // Typing the command name runs the switch: every axis back to 0, not reversed.
        TypeIntoCombo(form, "ComboBox1", "RotatedCall");
        // These values have to equal the defaults of MovementLoopParams, because
        // rotatedCallExampleLineByLine() sets just the fields it changes and compares the whole
        // text.
        TypeInto(form, "Edit1", "Newlabel");
        TypeInto(form, "Edit2", "Step");
        TypeInto(form, "Edit3", "1");
        TypeIntoCombo(form, "ComboBox2", "30A");
        TypeInto(form, "Edit13", "object");
    }

    void startsInTheRotatedCallForm()
    {
        QCOMPARE(Child<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("RotatedCall"));
        CheckEnabled(false);
        // TrackBar1 is the slider of the step count typed into Edit3.
        QCOMPARE(SliderValue(form, "TrackBar1"), 1);
    }

    void rotatedCallExampleLineByLine()
    {
        TypeInto(form, "Edit3", "4");
        // Rotation X gets step 10 and is reversed, Y gets start 90 without a step, and Z gets step
        // -5. In the records below that is start, step, reversed.
        TypeInto(form, "Edit17", "10");
        Click(form, "CheckBox4");
        TypeInto(form, "Edit5", "90");
        TypeInto(form, "Edit19", "-5");
        Click(form, "Button1");
        QVERIFY(SimulatedCoding()->isVisible());
        // The core's output for what was typed (its own tests hold the text itself).
        MovementLoopParams typed;
        typed.steps = 4;
        typed.axes.rotationX = {0, 10, true};
        typed.axes.rotationY = {90, 0, false};
        typed.axes.rotationZ = {0, -5, false};
        const QStringList expected = LinesOf(BuildMovementLoop(typed));
        QCOMPARE(SimulatedLines(), expected);

        // From there into the main editor, at its caret.
        MainPane()->setUtf8Text("X\n");
        Click(SimulatedCoding(), "Button2");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), expected.join(QLatin1Char('\n')) + "\nX\n");
        // At the start, so that the next paste does not split the first line.
        QCOMPARE(MainPane()->caretOffset(), 0);
        QVERIFY(!SimulatedCoding()->isVisible());
    }

    void transformCallExample()
    {
        // Chosen before any value is typed, because the switch sets the axes back to 0 and enables
        // the displacements.
        ChooseItem(form, "ComboBox1", QStringLiteral("TransformCall"));
        CheckEnabled(true);
        TypeInto(form, "Edit3", "2");
        TypeInto(form, "Edit14", "50");
        TypeInto(form, "Edit9", "100");
        TypeInto(form, "Edit16", "-20");
        Click(form, "CheckBox3");
        TypeInto(form, "Edit18", "15");
        Click(form, "Button1");
        const QStringList lines = SimulatedLines();
        const int step1 = lines.indexOf(QStringLiteral(":Step1"));
        QVERIFY(step1 > 0);
        // Operands are X, Z, Y and then each angle with its variable. In step 1 the X start 0
        // gains one step of 50, while Y is reversed and still stands at 100+0. An axis without a
        // step, such as Z, is written as its start alone, with no sum.
        QCOMPARE(lines[step1 + 2], QStringLiteral("TransformCall( :object 0+50 0 100+0 0 0 0+15 0 0 0 )"));
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines[lines.size() - 2], QStringLiteral("Return  ; End of loop (TransformCall) -> Newlabel"));
    }

    void commandSwitchResetsAndDisables()
    {
        ChooseItem(form, "ComboBox1", QStringLiteral("TransformCall"));
        // Give every axis values and reverse it.
        for (const AxisNames& a : kAxes) {
            TypeInto(form, a.startEdit, "7");
            TypeInto(form, a.stepEdit, "-3");
            Click(form, a.box);
        }
        // A text that names no command changes nothing.
        TypeIntoCombo(form, "ComboBox1", "Rotated");
        CheckEnabled(true);
        QCOMPARE(SliderValue(form, "TrackBar5"), 7);
        QVERIFY(Box("CheckBox1")->isChecked());

        ChooseItem(form, "ComboBox1", QStringLiteral("RotatedCall"));
        CheckEnabled(false);
        for (const AxisNames& a : kAxes) {
            // Slider and edit are checked separately, since a reset that moved one without the
            // other would leave the pair out of step.
            QCOMPARE(SliderValue(form, a.startBar), 0);
            QCOMPARE(SliderValue(form, a.stepBar), 0);
            QCOMPARE(Child<QLineEdit>(form, a.startEdit)->text(), QStringLiteral("0"));
            QCOMPARE(Child<QLineEdit>(form, a.stepEdit)->text(), QStringLiteral("0"));
            QVERIFY2(!Box(a.box)->isChecked(), a.box);
        }

        TypeInto(form, "Edit4", "30");
        // Switching the other way resets too: the 30 just typed into a rotation start is gone,
        // although that control was enabled throughout.
        ChooseItem(form, "ComboBox1", QStringLiteral("TransformCall"));
        CheckEnabled(true);
        QCOMPARE(SliderValue(form, "TrackBar2"), 0);

        // Picking the command already shown from the list is a choice too: it resets.
        TypeInto(form, "Edit4", "45");
        auto* combo = Child<QComboBox>(form, "ComboBox1");
        // The entry is clicked in the open list because the shown text does not change here.
        // QComboBox emits activated for such a choice but not currentIndexChanged, so a reset tied
        // to a change of index would not run.
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QModelIndex entry = list->model()->index(combo->findText(QStringLiteral("TransformCall")), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        QCOMPARE(combo->currentText(), QStringLiteral("TransformCall"));
        QCOMPARE(SliderValue(form, "TrackBar2"), 0);
        QCOMPARE(Child<QLineEdit>(form, "Edit4")->text(), QStringLiteral("0"));
    }

    // Each row gives the variable, the typed step count and the first and last range tests
    // expected. N steps make N + 1 slices, since the closing block needs one of its own.
    void slicesFollowTheVariable_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("firstTest");
        QTest::addColumn<QString>("finalTest");
        // 30A runs to 65534 and one step makes two slices: 65534 / 2 = 32767, so the first is 0 to
        // 32767 and the second starts at 32768.
        QTest::newRow("N 1") << "30A"
                             << "1"
                             << "IfVarRange( :Step1 30A 0 32767 )"
                             << "IfVarRange( :Endloop 30A 32768 65534 )";
        QTest::newRow("282, N 4") << "282"
                                  << "4"
                                  << "IfVarRange( :Step1 282 0 6553 )"
                                  << "IfVarRange( :Endloop 282 26216 32767 )";
        // The variable is compared as it stands, so "282" with a blank after it is not 282 and
        // gets the range up to 65534: 65534 / 5 is 13106, and the last slice starts at 4 * 13107 =
        // 52428. The blank also shows in the text.
        QTest::newRow("282 with a blank") << "282 "
                                          << "4"
                                          << "IfVarRange( :Step1 282  0 13106 )"
                                          << "IfVarRange( :Endloop 282  52428 65534 )";
        // 32767 / 1001 is 32, and starting the slices 33 apart would put the last one at 33000,
        // past the end. They are expected 32 apart instead: 0 to 31 first, and 1000 * 32 = 32000
        // last.
        QTest::newRow("282, N 1000 spread") << "282"
                                            << "1000"
                                            << "IfVarRange( :Step1 282 0 31 )"
                                            << "IfVarRange( :Endloop 282 32000 32767 )";
        // 5000 is cut to 1000 steps. Slices 66 apart would end up at 66000, beyond 65534, so they
        // lie 65 apart and the last one starts at 65000.
        QTest::newRow("steps limited to 1000") << "30B"
                                               << "5000"
                                               << "IfVarRange( :Step1 30B 0 64 )"
                                               << "IfVarRange( :Endloop 30B 65000 65534 )";
        // 0 is raised to 1 step, which gives the same two slices as the first row.
        QTest::newRow("steps limited to 1") << "30C"
                                            << "0"
                                            << "IfVarRange( :Step1 30C 0 32767 )"
                                            << "IfVarRange( :Endloop 30C 32768 65534 )";
    }
    void slicesFollowTheVariable()
    {
        QFETCH(QString, variable);
        QFETCH(QString, steps);
        QFETCH(QString, firstTest);
        QFETCH(QString, finalTest);
        TypeIntoCombo(form, "ComboBox2", variable);
        TypeInto(form, "Edit3", steps);
        Click(form, "Button1");
        const QStringList lines = SimulatedLines();
        // Guards the fixed positions below: index 5 is the test of the first step, and the eighth
        // line from the end is the test of the closing block.
        QVERIFY(lines.size() > 10);
        QCOMPARE(lines[5], firstTest);
        QCOMPARE(lines[lines.size() - 8], finalTest);
    }

    void unknownCommandShowsTheWindowEmpty()
    {
        SimulatedCoding()->fillFresh({"old text"});
        // Hidden first, so that the click must show the window again as well as empty it.
        SimulatedCoding()->hide();
        TypeIntoCombo(form, "ComboBox1", "RotatedCal");
        Click(form, "Button1");
        QVERIFY(SimulatedCoding()->isVisible());
        QCOMPARE(SimulatedLines(), QStringList());
        QVERIFY(Prompts().boxes.empty());
    }

    void notesButtonShowsTheLoopNotes()
    {
        // Hidden beforehand so that the button has to show it, and afterwards so that later cases
        // do not find it open.
        Window("TForm6")->hide();
        Click(form, "NotesButton");
        QVERIFY(Window("TForm6")->isVisible());
        Window("TForm6")->hide();
    }

    void closeHidesAndKeepsTheValues()
    {
        TypeInto(form, "Edit3", "12");
        Click(form, "Button3");
        QVERIFY(!form->isVisible());
        OpenFromMenu("TForm4");
        // The step count is still 12 after closing and reopening, so closing hides the window and
        // keeps its controls.
        QCOMPARE(SliderValue(form, "TrackBar1"), 12);
    }
};

QTEST_MAIN(MovementLoopDialogTest)
#include "movementloop_dialog_test.moc"
