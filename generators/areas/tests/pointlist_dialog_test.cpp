// The point list window, opened from its menu entry; its list goes to the "Simulated Coding"
// window.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/areas/pointlist.h"
#include "generators/areas/pointlistdialog.h"
#include "generators/areas/tests/areasui.h"
#include "generators/common/simulatedcoding.h"

#include <QLabel>
#include <QLineEdit>

using namespace brelmont;

// Drives the window whose Button1 sends the built list to the separate SimulatedCoding() window
// instead of to a preview of its own. Cases that expect a list compare that window with
// BuildPointList; cases that expect a refusal first fill it with collect() and then check that the
// text is still there. Edit2 and TrackBar1 hold the same number and follow each other, and several
// cases depend on which of the two moves first.
class PointListDialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    QLineEdit* edit(const char* name) const { return Child<QLineEdit>(form, name); }
    QSlider* slider() const { return Child<QSlider>(form, "TrackBar1"); }
    // Takes the first number both as text and as value, because the opening line repeats the text
    // while the points count from the value: "+02" goes with 2.
    static QStringList Expected(const std::string& first, int firstValue, int count)
    {
        return QStrings(BuildPointList({first, firstValue, count}));
    }
    // Something the user collected in the window before.
    void collect() { SimulatedCoding()->pane()->setUtf8Text("; collected\nPoints( 7\n"); }

private slots:
    void initTestCase() { StartProgram(); }
    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        form = FreshWindow<TEmptyPointlist>();
        OpenFromMenu("TEmptyPointlist", QStringLiteral("5. Pointlist 1"));
    }

    void startsWithOnePointFromZero()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Pointlist"));
        QCOMPARE(Child<QLabel>(form, "Label1")->text(), QStringLiteral("first number: "));
        QCOMPARE(Child<QLabel>(form, "Label2")->text(), QStringLiteral("number of points:"));
        QCOMPARE(Child<QLabel>(form, "Label3")->text(), QStringLiteral("Note: Max number of points for 32-bit = 800!"));
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("0"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("1"));
        QCOMPARE(slider()->minimum(), 1);
        QCOMPARE(slider()->maximum(), 800);
        // The list is built on this click, which also brings up the window that receives it.
        Click(form, "Button1");
        QVERIFY(SimulatedCoding()->isVisible());
        QCOMPARE(SimulatedLines(), Expected("0", 0, 1));
    }

    void workedExample()
    {
        collect();
        TypeInto(form, "Edit2", QStringLiteral("3"));
        // Typing into Edit2 moves the slider along, without leaving the field or pressing a
        // button.
        QCOMPARE(slider()->value(), 3);
        Click(form, "Button1");
        QCOMPARE(SimulatedLines(), Expected("0", 0, 3));
    }

    void pointsRunFromTheFirstNumberBelowTheCount_data()
    {
        // "number" is the bound the points stay below, not how many there are: 3 and 5 give points
        // 3 and 4, and -2 and 2 give -2, -1, 0 and 1.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("firstValue");
        QTest::addColumn<int>("count");
        QTest::newRow("3 to 5") << "3"
                                << "5" << 3 << 5;
        // With first equal to or above the number, the list has just its opening and closing line.
        QTest::newRow("first equals number") << "5"
                                             << "5" << 5 << 5;
        QTest::newRow("first above number") << "9"
                                            << "5" << 9 << 5;
        // The sign and the leading zero stay in the opening line, while the points start at 2.
        QTest::newRow("first as typed") << "+02"
                                        << "4" << 2 << 4;
        QTest::newRow("below zero") << "-2"
                                    << "2" << -2 << 2;
    }
    void pointsRunFromTheFirstNumberBelowTheCount()
    {
        QFETCH(QString, first);
        QFETCH(QString, number);
        QFETCH(int, firstValue);
        QFETCH(int, count);
        TypeInto(form, "Edit1", first);
        TypeInto(form, "Edit2", number);
        Click(form, "Button1");
        QCOMPARE(SimulatedLines(), Expected(U(first), firstValue, count));
        // A list without points is accepted silently, so no box of any kind may appear.
        QVERIFY(Prompts().boxes.empty());
    }

    void eightHundredIsTheMost()
    {
        TypeInto(form, "Edit1", QStringLiteral("0"));
        // Here the slider leads and Edit2 has to follow, the opposite direction to the typing in
        // workedExample().
        Step(form, "TrackBar1", Qt::Key_End);
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("800"));
        Click(form, "Button1");
        QCOMPARE(SimulatedLines(), Expected("0", 0, 800));

        // Typed key by key, 801 is limited to 800 by the slider first.
        TypeInto(form, "Edit2", QStringLiteral("80"));
        // The slider goes from 80 towards 801 and stops at its maximum of 800. That is a change of
        // value, so 800 is written back over the typed 801.
        TypeInto(form, "Edit2", QStringLiteral("801"));
        QCOMPARE(slider()->value(), 800);
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("800"));
        // A digit added while the slider stands at 800 stays in the field: refused.
        collect();
        // Moves the cursor behind the text without selecting it, so the next key appends to 800
        // instead of replacing it.
        edit("Edit2")->end(false);
        QTest::keyClick(edit("Edit2"), Qt::Key_1);
        // 8001 is cut to 800 as well, but the slider already stands there. Its value does not
        // change, so nothing is written back and the field keeps the excess number.
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("8001"));
        QCOMPARE(slider()->value(), 800);
        // The limit is judged by the text in Edit2, 8001, and not by the slider, which shows a
        // permitted 800.
        Click(form, "Button1");
        QCOMPARE(Prompts().boxes.size(), std::size_t(1));
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Pointlist"));
        QCOMPARE(Prompts().boxes[0].text, QStringLiteral(" Maximum number of points = 800! "));
        // The refusal is a notice, not an error, so it would not be seen by a check of
        // Prompts().errors().
        QVERIFY(!Prompts().boxes[0].isError);
        QCOMPARE(SimulatedLines(), (QStringList{"; collected", "Points( 7"}));
    }

    // The limit counts point lines, the number minus the first number, so a number within the
    // slider's range can still be refused.
    void aListLongerThanEightHundredIsRefused()
    {
        collect();
        TypeInto(form, "Edit2", QStringLiteral("800"));
        // The difference is 800 + 2147483648 = 2147484448, which does not fit in a 32-bit int; a
        // wrapped result would be negative and let the list through.
        TypeInto(form, "Edit1", QStringLiteral("-2147483648"));
        Click(form, "Button1");
        QCOMPARE(Prompts().messages(), QStringList{" Maximum number of points = 800! "});
        QCOMPARE(SimulatedLines(), (QStringList{"; collected", "Points( 7"}));
        // 800 point lines from below zero are still a list.
        TypeInto(form, "Edit1", QStringLiteral("-5"));
        // 795 - (-5) = 800, exactly the permitted length.
        TypeInto(form, "Edit2", QStringLiteral("795"));
        Click(form, "Button1");
        QCOMPARE(SimulatedLines(), Expected("-5", -5, 795));
    }

    // A number that does not convert ends in the error box, and the window keeps what the
    // user collected there.
    void badNumbersLeaveTheWindowAsItWas_data()
    {
        // Holds the name of the widget that gets the bad text; the other field keeps a valid
        // number.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("first number with letters") << "Edit1"
                                                   << "x";
        QTest::newRow("first number decimal") << "Edit1"
                                              << "1.5";
        QTest::newRow("first number empty") << "Edit1"
                                            << "";
        // The text consists of digits but lies above 2147483647, the largest 32-bit int, so it has
        // to fail like letters do.
        QTest::newRow("first number too large") << "Edit1"
                                                << "99999999999";
        QTest::newRow("number of points decimal") << "Edit2"
                                                  << "1.5";
        QTest::newRow("number of points sign only") << "Edit2"
                                                    << "-";
        QTest::newRow("number of points empty") << "Edit2"
                                                << "";
    }
    void badNumbersLeaveTheWindowAsItWas()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        // Both fields get valid numbers first, so the one error expected below can come only from
        // the field under test.
        TypeInto(form, "Edit1", QStringLiteral("0"));
        TypeInto(form, "Edit2", QStringLiteral("4"));
        collect();
        TypeInto(form, field.toLatin1().constData(), typed);
        Prompts().clear(); // the pairing may already have reported the text
        Click(form, "Button1");
        // Comparing the whole list requires exactly one error. The text is quoted as typed, so an
        // empty field gives "'' is not a valid integer value".
        QCOMPARE(Prompts().errors(), QStringList{"'" + typed + "' is not a valid integer value"});
        QCOMPARE(SimulatedLines(), (QStringList{"; collected", "Points( 7"}));
    }

    void fromTheWindowIntoTheSource()
    {
        TypeInto(form, "Edit1", QStringLiteral("0"));
        TypeInto(form, "Edit2", QStringLiteral("2"));
        Click(form, "Button1");
        MainPane()->setUtf8Text("; end\n");
        // The list goes in at the caret, so at offset 0 it must come out ahead of "; end".
        MainPane()->setCaretOffset(0);
        // This Button2 belongs to the receiving window: it pastes the list and hides that window,
        // while the point list window stays open.
        Click(SimulatedCoding(), "Button2");
        QCOMPARE(Q(MainPane()->utf8Text()), Expected("0", 0, 2).join('\n') + "\n; end\n");
        QVERIFY(!SimulatedCoding()->isVisible());
        QVERIFY(form->isVisible());
    }

    void closeKeepsTheValues()
    {
        TypeInto(form, "Edit2", QStringLiteral("2"));
        Click(form, "Button2");
        QVERIFY(!form->isVisible());
        OpenFromMenu("TEmptyPointlist");
        // Reopening shows the same field and slider values as before closing, not the start value
        // of 1.
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("2"));
        QCOMPARE(slider()->value(), 2);
    }
};

QTEST_MAIN(PointListDialogTest)
#include "pointlist_dialog_test.moc"
