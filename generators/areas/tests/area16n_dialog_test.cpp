// The Area16N window, opened from its menu entry and driven through its widgets.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/areas/area16n.h"
#include "generators/areas/area16ndialog.h"
#include "generators/areas/tests/areasui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brelmont;

// Drives the window through its named child widgets and compares the preview pane with what
// BuildArea16N returns for the same parameters, so the cases check the wiring between widgets and
// builder rather than the wording of the block. init() replaces `form` before each case, and the
// accessors look their child up through it on each call, so no pointer into an earlier window is
// kept. A case changes one Area16NParams object alongside the widgets and compares after the steps
// that matter.
class Area16NDialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    TextPane* preview() const { return Child<TextPane>(form, "RichEdit1"); }
    QComboBox* combo() const { return Child<QComboBox>(form, "ComboBox1"); }
    QStringList lines() const { return PaneLines(preview()); }
    // Expected({}) means the defaults of Area16NParams, so the defaults of the builder and the
    // start values of the window's fields have to agree.
    static QStringList Expected(const Area16NParams& p) { return QStrings(BuildArea16N(p)); }
    // isVisible() is true in Qt only when the parents are visible too, so the answer means
    // something only while the window itself is open.
    bool uvarControlsShown() const
    {
        // Each control clears one of the two flags. Five shown leave all = true and none = false;
        // three shown and two hidden clear both, which is the mixed state caught below.
        bool all = true, none = true;
        for (const char* n : {"Edit1", "Edit4", "Button3", "Label3", "Label4"}) {
            const bool shown = Child<QWidget>(form, n)->isVisible();
            all = all && shown;
            none = none && !shown;
        }
        // A plain return of `all` would report a half-shown group as hidden, and a case expecting
        // hidden controls would pass.
        if (!all && !none)
            throw std::runtime_error("the user-variable controls are half shown");
        return all;
    }

private slots:
    void initTestCase() { StartProgram(); }
    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        form = FreshWindow<TArea16NForm>();
        OpenFromMenu("TArea16NForm", QStringLiteral("8. Area16N (elevated surface)"));
    }

    void filledAtStartWithTheWorkedExample()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Area16N"));
        QCOMPARE(Child<QLabel>(form, "Label1")->text(), QStringLiteral("Area16N contains elevated surface"));
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ComboItems(combo()), (QStringList{"%6", "%7", "%8", "%9", "Uvar"}));
        QCOMPARE(combo()->currentText(), QStringLiteral("%6"));
        QVERIFY(!uvarControlsShown());
        // The two factor fields cannot be typed into; they follow the sliders, as
        // slidersSetTheFactors() checks.
        QVERIFY(!Child<QLineEdit>(form, "Edit2")->isEnabled());
        QVERIFY(!Child<QLineEdit>(form, "Edit3")->isEnabled());
        QCOMPARE(lines(), Expected({}));
    }

    void userVariableMode()
    {
        ChooseItem(combo(), QStringLiteral("Uvar"));
        QVERIFY(uvarControlsShown());
        Area16NParams p;
        // The name and expression stay at their defaults here, so this also checks that the
        // untouched Edit1 and Edit4 hold the same texts as the builder's defaults.
        p.elevation = "Uvar";
        QCOMPARE(lines(), Expected(p));
        // A new name and expression count only once they are set.
        TypeInto(form, "Edit1", QStringLiteral("$h"));
        TypeInto(form, "Edit4", QStringLiteral("int[ 5 ]"));
        QCOMPARE(lines(), Expected(p));
        Click(form, "Button3");
        p.uvarName = "$h";
        p.uvarExpression = "int[ 5 ]";
        QCOMPARE(lines(), Expected(p));
        // Empty name and expression keep their blanks.
        TypeInto(form, "Edit1", QString());
        TypeInto(form, "Edit4", QString());
        Click(form, "Button3");
        // With both texts empty the declaration reads "Uvar(   )": the blanks around the name and
        // the expression stay.
        p.uvarName.clear();
        p.uvarExpression.clear();
        QCOMPARE(lines(), Expected(p));
        // Leaving the mode hides the controls and drops the declaration.
        ChooseItem(combo(), QStringLiteral("%8"));
        QVERIFY(!uvarControlsShown());
        // The empty name and expression left in p do not matter now, because outside the
        // user-variable mode the declaration line is just "; ".
        p.elevation = "%8";
        QCOMPARE(lines(), Expected(p));
        TypeInto(form, "Edit1", QStringLiteral("$h"));
        TypeInto(form, "Edit4", QStringLiteral("int[ 5 ]"));
    }

    // The flag says whether the typed text must switch to the user-variable mode. An empty text is
    // a valid reference and leaves the mode off.
    void typedElevationReference_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("uvar");
        QTest::newRow("%12") << "%12" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("lower case uvar") << "uvar" << false;
        QTest::newRow("Uvar typed") << "Uvar" << true;
        QTest::newRow("empty") << "" << false;
    }
    void typedElevationReference()
    {
        QFETCH(QString, typed);
        QFETCH(bool, uvar);
        // A name and an expression typed but not set yet.
        TypeInto(form, "Edit1", QStringLiteral("$h"));
        TypeInto(form, "Edit4", QStringLiteral("int[ 5 ]"));
        TypeInto(combo(), typed);
        // An editable combo box in Qt can complete typed text to an item that differs only in
        // case, so this makes sure "uvar" has not become "Uvar" before the mode is judged.
        QCOMPARE(combo()->currentText(), typed);
        QCOMPARE(uvarControlsShown(), uvar);
        Area16NParams p;
        p.elevation = U(typed);
        // Unlike in userVariableMode(), Button3 is not clicked: a change of the elevation text
        // picks up the fields as they stand. In the "Uvar typed" row the declaration therefore
        // carries $h and int[ 5 ]; in the other rows these two values leave no trace in the block.
        p.uvarName = "$h";
        p.uvarExpression = "int[ 5 ]";
        QCOMPARE(lines(), Expected(p));
        ChooseItem(combo(), QStringLiteral("%6"));
    }

    void slidersSetTheFactors()
    {
        QSlider* x = Child<QSlider>(form, "TrackBar1");
        QSlider* y = Child<QSlider>(form, "TrackBar2");
        QCOMPARE(x->minimum(), 1);
        QCOMPARE(x->maximum(), 10000);
        x->setFocus();
        // End and Home take a slider to its maximum and minimum, so these keys reach 10000 and 1
        // without counting steps.
        QTest::keyClick(x, Qt::Key_End);
        QCOMPARE(Child<QLineEdit>(form, "Edit2")->text(), QStringLiteral("10000"));
        Area16NParams p;
        p.x = "10000";
        QCOMPARE(lines(), Expected(p));
        Drag(y, 250);
        QCOMPARE(Child<QLineEdit>(form, "Edit3")->text(), QStringLiteral("250"));
        // p still holds x = "10000", so the comparison also shows that moving the second slider
        // leaves the first factor alone.
        p.y = "250";
        QCOMPARE(lines(), Expected(p));
        x->setFocus();
        QTest::keyClick(x, Qt::Key_Home);
        p.x = "1";
        QCOMPARE(lines(), Expected(p));
        Drag(y, 1);
    }

    void writeToSourceThenSaveWritesTheAccentAsOneByte()
    {
        MainPane()->setUtf8Text("");
        preview()->setCaretOffset(0);
        // The extra line makes the preview differ from anything the builder returns, so pasting
        // the pane's text can be told apart from pasting a newly built block.
        preview()->insert(QStringLiteral("; by hand\n"));
        // The text has to be read before the click, because Button1 also rebuilds the preview and
        // the added line is gone afterwards.
        const std::string written = preview()->linesText();
        Click(form, "Button1");
        QCOMPARE(MainPane()->utf8Text(), written);
        QCOMPARE(QApplication::clipboard()->text(), Q(written));
        QCOMPARE(lines(), Expected({}));
        QVERIFY(!lines().contains(QStringLiteral("; by hand")));
        QVERIFY(form->isVisible());

        // The answer for the file prompt must be queued before the action is triggered, since the
        // prompt comes up while the action runs.
        Prompts().fileAnswers.push_back(QDir::current().absoluteFilePath(QStringLiteral("area.tap")));
        MainWindow()->findChild<QAction*>(QStringLiteral("FileSave"))->trigger();
        const QByteArray bytes = FileBytes(QStringLiteral("area.tap"));
        // In memory the accent is the UTF-8 pair C3 AD; in the saved file it must be the single
        // byte ED, and the line must end in CR LF. The escape stops at "n", which is no hex digit.
        QVERIFY(bytes.contains("Uvar( $dist1 int[ %4*1 ] ) ; scal\xEDng for  X axis\r\n"));
        QVERIFY(!bytes.contains("\xC3\xAD"));
        QVERIFY(Prompts().errors().isEmpty());
    }

    void refreshActionAndReopen()
    {
        // Emptying the pane first proves that the thirteen lines come from the refresh action and
        // not from the start.
        preview()->clearLines();
        form->findChild<QAction*>(QStringLiteral("Area16NRefresh"))->trigger();
        QCOMPARE(lines().size(), 13);
        Click(form, "Button2");
        QVERIFY(!form->isVisible());
        // The choice is made while the window is hidden, so reopening has to show "%9" and its
        // block instead of going back to the start value "%6".
        ChooseItem(combo(), QStringLiteral("%9"));
        OpenFromMenu("TArea16NForm");
        QCOMPARE(combo()->currentText(), QStringLiteral("%9"));
        Area16NParams p;
        p.elevation = "%9";
        QCOMPARE(lines(), Expected(p));
    }
};

// QTEST_MAIN supplies main() with the application object and runs the private slots as cases. The
// .moc include after it is needed because a class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(Area16NDialogTest)
#include "area16n_dialog_test.moc"
