// The transform matrix window, opened from its menu entry and driven through its fields,
// list, buttons and the real colour dialog; the command list in its side file.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/matrices/transformmat.h"
#include "generators/matrices/transformmatdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace brelmont;

namespace {

// Text of the command box before a command is chosen or typed. It is not a list item, and reset()
// hands it to the model so that both sides start with the same command line.
const QString kStart = QStringLiteral(";<----- Insert command here !");

QByteArray ShippedList()
{
    QFile f(QStringLiteral(BRELMONT_DATA_DIR "/transmatcom.ini"));
    // QVERIFY returns without a value and so cannot be used in a function that returns one; the
    // failure is thrown instead, or an unreadable file would pass for an empty list.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the shipped transmatcom.ini cannot be read");
    return f.readAll();
}

} // namespace

// Drives the transform matrix window and a TransformMatModel side by side with the same input and
// compares them. Edit4 to Edit6 hold the move, Edit7 to Edit9 the scale, and Edit10 to Edit21
// three groups of four angles, with Edit25 to Edit27 as their fill fields. Edit1 to Edit3 and
// Edit22 to Edit24 belong to the experiments. Qt Test runs the slots in order of declaration, and
// the first case needs the program's own window as the start left it, so it must stay first.
class TransformMatDialogTest : public QObject {
    Q_OBJECT

    QStringList startErrors;
    // Points at the program's own window until the first reset(), afterwards at the window owned
    // by fresh. A reset() destroys the window before it, so widget pointers must not be kept
    // across the call.
    QWidget* form = nullptr;
    std::unique_ptr<TTransformMatForm> fresh;
    QStringList createErrors;   // what the last fresh window reported while it was created
    TransformMatModel expected; // fed the same edits as the window

    // The widgets are looked up by name on each use, because form changes with reset().
    TextPane* preview() const { return Child<TextPane>(form, "RichEdit1"); }
    QComboBox* combo() const { return Child<QComboBox>(form, "ComboBox1"); }
    QLineEdit* edit(int n) const { return Child<QLineEdit>(form, ("Edit" + QByteArray::number(n)).constData()); }
    QStringList lines() const { return PaneLines(preview()); }
    QString indicators() const
    {
        // One digit per checkbox, CheckBox1 first, so a failed comparison shows the whole state:
        // 11100 means the first three are on.
        QString s;
        for (int i = 1; i <= 5; ++i)
            s += Child<QCheckBox>(form, ("CheckBox" + QByteArray::number(i)).constData())->isChecked() ? '1' : '0';
        return s;
    }

    // Types into the window's field and gives the model the same keystrokes.
    void type(int n, const QString& text)
    {
        TypeInto(edit(n), text);
        // The loop below does not run for an empty text, yet clearing a field is a change the
        // model has to hear of.
        if (text.isEmpty())
            expected.editField(n, "");
        // The window sees a change for each key, so the model gets each prefix: 30 arrives as 3
        // and then as 30. Some rules react to the way a value came about, such as a fill going
        // back to 0, so the final text alone might not lead to the same state.
        for (qsizetype i = 1; i <= text.size(); ++i)
            expected.editField(n, U(text.left(i)));
    }
    // The window mirrors the model: every field, its state and the block.
    void compareWithModel()
    {
        // A failed QCOMPARE leaves this helper but not the case that called it; the case carries
        // on and is still reported as failed.
        for (int n = 1; n <= TransformMatModel::kFields; ++n) {
            QCOMPARE(edit(n)->text(), Q(expected.field(n)));
            QCOMPARE(edit(n)->isEnabled(), expected.enabled(n));
        }
        // The checkboxes count from 1 and the model's indicators from 0, so position i of the
        // string is CheckBox i + 1.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(indicators()[i] == '1', expected.indicator(i));
        QCOMPARE(lines(), QStrings(expected.lines()));
    }
    // A window created as at start, after the list file was laid out, and shown: all fields
    // "0", rotations open, experiments closed. The program's own window stays as it is.
    void reset()
    {
        // The window reads transmatcom.ini while it is created, so a case that needs a certain
        // list must write the file before it calls reset(). Otherwise the window meets whatever
        // earlier cases left in the folder.
        fresh = SecondWindow<TTransformMatForm>();
        form = fresh.get();
        expected = TransformMatModel();
        ShowAndRaise(form);
        expected.editCommand(U(kStart));
        // Kept before the clear, so a case can still check how the loading went while its own
        // message checks start from nothing.
        createErrors = Prompts().errors();
        Prompts().clear();
    }

    // Clicks "Select color for Light " and answers the colour picker (nothing cancels it);
    // returns the colour the picker opened on.
    QColor pickLight(const std::optional<QColor>& answer)
    {
        // The answer has to be queued before the click, since the picker opens and closes within
        // it.
        Prompts().colorAnswers.push_back(answer);
        const std::size_t before = Prompts().colorRequests.size();
        Click(form, "Button3");
        // Without this check back() could return the colour of an earlier pick.
        if (Prompts().colorRequests.size() != before + 1)
            throw std::runtime_error("the colour picker did not open");
        return Prompts().colorRequests.back();
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        // Copied at once, because init() clears the prompts before the first case runs.
        startErrors = Prompts().errors();
        form = Window("TTransformMatForm");
    }
    void init() { Prompts().clear(); }

    // The program's own window, as the start left it in an empty working folder.
    void atStartAMissingListIsReportedAndLeftEmpty()
    {
        QVERIFY(startErrors.contains(QStringLiteral("Cannot open file transmatcom.ini: No such file or directory")));
        QCOMPARE(combo()->count(), 0);
        QCOMPARE(combo()->currentText(), kStart);
        // The preview stays empty until the window is opened; from then on it shows the block of a
        // model that was refreshed once.
        QVERIFY(preview()->lines().empty());
        OpenFromMenu("TTransformMatForm", QStringLiteral("13. Transform Matrices"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Transform Matrices"));
        TransformMatModel start;
        start.refresh();
        QCOMPARE(lines(), QStrings(start.lines()));
        QCOMPARE(indicators(), QStringLiteral("00000"));
        for (int n : {1, 2, 3, 22, 23, 24})
            QVERIFY(!edit(n)->isEnabled());
        // Button7 opens the experiments and Button8 closes them; they take turns being visible.
        QVERIFY(Child<QPushButton>(form, "Button7")->isVisible());
        QVERIFY(!Child<QPushButton>(form, "Button8")->isVisible());
        // The checkboxes show which matrices are in use and cannot be clicked.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!Child<QCheckBox>(form, ("CheckBox" + QByteArray::number(i)).constData())->isEnabled());
        QCOMPARE(edit(4)->toolTip(), QStringLiteral("in_x"));
        QCOMPARE(edit(9)->toolTip(), QStringLiteral("scale Y"));
        QCOMPARE(combo()->toolTip(), QStringLiteral("Select command from list"));
        Click(form, "Button6");
        QVERIFY(!form->isVisible());
    }

    void workedExample()
    {
        reset();
        // Edit6 belongs to the move and turns on the first indicator, Edit7 to Edit9 to the scale
        // and the second, Edit25 to the X rotation and the third.
        type(6, "10");
        type(7, "1");
        type(8, "1");
        type(9, "1");
        type(25, "30");
        QCOMPARE(indicators(), QStringLiteral("11100"));
        // Together with a scale just one rotation is left: the X angle closes the Z and Y groups
        // along with their fill fields.
        for (int n : {14, 15, 16, 17, 26, 18, 19, 20, 21, 27})
            QVERIFY(!edit(n)->isEnabled());
        // The fill field has copied its text into the four angles of its group.
        for (int n : {10, 11, 12, 13})
            QCOMPARE(edit(n)->text(), QStringLiteral("30"));
        compareWithModel();
    }

    void rotationWithoutScale()
    {
        reset();
        type(25, "30");
        compareWithModel();
        // The same angle as in the worked example but no scale, so the other two groups stay open.
        QCOMPARE(indicators(), QStringLiteral("00100"));
        for (int n : {14, 18, 26, 27})
            QVERIFY(edit(n)->isEnabled());
    }

    // Sequences of typing, each compared field by field with the model.
    void sequences_data()
    {
        // The rows hold input and no expected values; those come from the model after each step.
        QTest::addColumn<QStringList>("steps"); // "field=text"
        QTest::newRow("factor on the rotated cells") << QStringList{"7=2", "8=3", "9=0", "25=45"};
        QTest::newRow("cleared field becomes 0") << QStringList{"5=7", "5=", "9=", "25="};
        QTest::newRow("angle overwritten after the fill") << QStringList{"25=30", "12=10", "8=2"};
        // The fill puts 30 into Edit10 to Edit13 and Edit11 is then overwritten; going back from
        // 30 to 0 resets the group, the overwritten angle included.
        QTest::newRow("fill back to 0 resets the angles") << QStringList{"25=30", "11=45", "25=0"};
        // The fill is already 0 when Edit10 gets its 45, so entering 0 once more is no way back
        // from a value and the 45 stays.
        QTest::newRow("0 again resets nothing") << QStringList{"25=30", "25=0", "10=45", "25=0"};
        QTest::newRow("Z with scale") << QStringList{"7=1", "9=1", "26=30"};
        QTest::newRow("Y with scale") << QStringList{"7=1", "8=1", "27=30", "19=5"};
        QTest::newRow("X and Z then the scale") << QStringList{"25=30", "26=45", "9=2"};
        // The fields take free text: a letter, an operator or a blank goes through without a
        // message box, which the end of the case checks.
        QTest::newRow("texts that are no numbers") << QStringList{"4=a", "7=b*", "25=x y"};
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        reset();
        for (const QString& step : steps) {
            // Split at the first equals sign, so "5=" means field 5 with an empty text.
            const int n = step.section('=', 0, 0).toInt();
            const QString text = step.section('=', 1);
            // type() feeds the model without asking whether the window's field is open, so a row
            // that reaches a closed field must end here and not in a confusing mismatch.
            if (!edit(n)->isEnabled())
                QFAIL(qPrintable("field closed: Edit" + QString::number(n)));
            type(n, text);
            compareWithModel();
        }
        QVERIFY(Prompts().boxes.empty());
    }

    void twoRotationsWithTheScaleCloseAllRotationFields()
    {
        reset();
        type(25, "30");
        type(26, "45");
        // The scale has to come last: with a scale already set, the first angle would close the
        // field the second one needs.
        type(9, "2");
        for (int n = 10; n <= 21; ++n)
            QVERIFY(!edit(n)->isEnabled());
        for (int n : {25, 26, 27})
            QVERIFY(!edit(n)->isEnabled());
        compareWithModel();
        type(9, "0"); // the scale gone again opens nothing
        QVERIFY(!edit(10)->isEnabled());
    }

    void experimentMode()
    {
        reset();
        type(25, "30");
        // Rotation plus scale closes the Z and Y groups before the experiments open; the end of
        // the case shows that leaving the mode opens them again.
        type(7, "2");
        Click(form, "Button7");
        QCOMPARE(Prompts().boxes.size(), std::size_t(1));
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Transform Matrices"));
        QCOMPARE(Prompts().boxes[0].text, QStringLiteral("Note: \n \n Opens all fields of the scaling matrix \n The "
                                                         "logic behind the other matrices is disabled !"));
        // The button reaches the window alone, so the model is switched by hand here and again
        // after Button8.
        expected.openExperiments();
        QVERIFY(!Child<QPushButton>(form, "Button7")->isVisible());
        QVERIFY(Child<QPushButton>(form, "Button8")->isVisible());
        compareWithModel();
        // Six different letters for the six experiment fields, so a text that lands in the wrong
        // matrix cell shows.
        type(22, "a");
        type(3, "b");
        type(23, "c");
        type(2, "d");
        type(24, "e");
        type(1, "f");
        compareWithModel();
        Click(form, "Button8");
        expected.closeExperiments();
        QVERIFY(Child<QPushButton>(form, "Button7")->isVisible());
        QVERIFY(!Child<QPushButton>(form, "Button8")->isVisible());
        compareWithModel();
        // Leaves out 22 to 24, the experiment fields in the middle of the range, whose state the
        // comparison with the model covers.
        for (int n = 10; n <= 27; ++n)
            if (n <= 21 || n >= 25)
                QVERIFY(edit(n)->isEnabled());
    }

    void theListRoundTripsByteForByte()
    {
        // Holds what a round trip can easily lose: trailing blanks, an empty line, CR LF line ends
        // and a byte above 127. The byte E4 appears in the list as U+00E4 and has to be saved as a
        // single byte again. The escape ends before the h, which is not a hex digit.
        const QByteArray fixture = "Call( :object )\r\nLight( p 5 0 0 0 60 0.1 0.001 F8 255 255 255    0 0 ) \r\n"
                                   "; Z\xE4hler  \r\n\r\nShadowCall( :object )\r\n";
        PutFile(QStringLiteral("transmatcom.ini"), fixture);
        reset();
        QVERIFY(createErrors.isEmpty());
        QCOMPARE(ComboItems(combo()),
                 (QStringList{"Call( :object )", "Light( p 5 0 0 0 60 0.1 0.001 F8 255 255 255    0 0 ) ",
                              QStringLiteral("; Z\u00e4hler  "), "", "ShadowCall( :object )"}));
        QCOMPARE(combo()->currentText(), kStart); // nothing chosen at start
        Click(form, "Button2");
        QCOMPARE(Prompts().messages(), QStringList{"Commands saved to harddrive!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Transform Matrices"));
        QCOMPARE(FileBytes(QStringLiteral("transmatcom.ini")), fixture);
    }

    void theShippedListLoads()
    {
        const QByteArray shipped = ShippedList();
        QVERIFY(shipped.endsWith("\r\n"));
        // Equal counts mean that no line feed stands without its carriage return, the same form as
        // in the round trip fixture.
        QCOMPARE(shipped.count('\n'), shipped.count("\r\n"));
        // A copy in the working folder, so saving does not touch the shipped file.
        PutFile(QStringLiteral("transmatcom.ini"), shipped);
        reset();
        QVERIFY(createErrors.isEmpty());
        QVERIFY(ComboItems(combo()).contains(QStringLiteral("Call( :object )")));
        QVERIFY(ComboItems(combo()).contains(QStringLiteral("Light( p 5 0 0 0 60 0.1 0.001 F8 255 255 255    0 0 ) ")));
        Click(form, "Button2");
        QCOMPARE(FileBytes(QStringLiteral("transmatcom.ini")), shipped);
    }

    void chosenCommandGoesIntoTheBlock()
    {
        PutFile(QStringLiteral("transmatcom.ini"), "Call( :object )\r\nShadowCall( :object )\r\n");
        reset();
        ChooseItem(combo(), QStringLiteral("ShadowCall( :object )"));
        // Index 8 is the command line of the block. value() returns an empty string for an index
        // past the end instead of asserting.
        QCOMPARE(lines().value(8), QStringLiteral("ShadowCall( :object )"));
        TypeInto(combo(), QStringLiteral("Call( :lamp )"));
        QCOMPARE(lines().value(8), QStringLiteral("Call( :lamp )"));
        TypeInto(combo(), QString());
        QCOMPARE(lines().value(8), QString());
    }

    void addThenDelete()
    {
        PutFile(QStringLiteral("transmatcom.ini"), "Call( :object )\r\nShadowCall( :object )\r\n");
        reset();
        TypeInto(combo(), QStringLiteral("Call( :lamp )"));
        Click(form, "Button4");
        QCOMPARE(ComboItems(combo()), (QStringList{"Call( :lamp )", "Call( :object )", "ShadowCall( :object )"}));
        // Adding puts the typed text at the top of the list and makes it the chosen item, without
        // a message.
        QCOMPARE(combo()->currentIndex(), 0);
        QVERIFY(Prompts().boxes.empty());
        // Adding changes the list in the window; the file stays as it was until Button2 saves.
        QCOMPARE(FileBytes(QStringLiteral("transmatcom.ini")),
                 QByteArray("Call( :object )\r\nShadowCall( :object )\r\n"));
        // The added command is the chosen one: Delete removes it and the first item follows.
        Click(form, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"Item deleted from list!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Transform Matrices"));
        QCOMPARE(ComboItems(combo()), (QStringList{"Call( :object )", "ShadowCall( :object )"}));
        QCOMPARE(combo()->currentText(), QStringLiteral("Call( :object )"));
        QCOMPARE(lines().value(8), QStringLiteral("Call( :object )"));
        // A command picked from the list.
        Prompts().clear();
        ChooseItem(combo(), QStringLiteral("ShadowCall( :object )"));
        Click(form, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"Item deleted from list!"});
        QCOMPARE(ComboItems(combo()), QStringList{"Call( :object )"});
        // The last one: the list and the command line are empty.
        Prompts().clear();
        // No pick is needed, since the delete before left the remaining command chosen.
        Click(form, "Button5");
        QCOMPARE(ComboItems(combo()), QStringList{});
        QCOMPARE(combo()->currentText(), QString());
        QCOMPARE(lines().value(8), QString());
    }

    // Nothing chosen: nothing removed, no success claimed, list and preview as they were.
    void deleteWithNothingChosen_data()
    {
        QTest::addColumn<bool>("editAfterChoosing");
        QTest::newRow("none chosen at start") << false;
        QTest::newRow("choice dropped by an edit") << true;
    }
    void deleteWithNothingChosen()
    {
        QFETCH(bool, editAfterChoosing);
        PutFile(QStringLiteral("transmatcom.ini"), "Call( :object )\r\nShadowCall( :object )\r\n");
        reset();
        if (editAfterChoosing) {
            ChooseItem(combo(), QStringLiteral("ShadowCall( :object )"));
            // end(false) drops the selection, so the blank goes behind the text instead of
            // replacing it. The text then differs from the chosen item and nothing counts as
            // chosen.
            combo()->lineEdit()->end(false);
            QTest::keyClick(combo()->lineEdit(), Qt::Key_Space);
        }
        preview()->setCaretOffset(0);
        // Marks the preview by hand. Building the block anew would remove this line, so the
        // comparison at the end shows that the refused delete regenerated nothing.
        preview()->insert(QStringLiteral("; by hand\n"));
        const std::string before = preview()->utf8Text();
        const QString text = combo()->currentText();
        Click(form, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"No command chosen, nothing deleted!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Transform Matrices"));
        QCOMPARE(ComboItems(combo()), (QStringList{"Call( :object )", "ShadowCall( :object )"}));
        QCOMPARE(combo()->currentText(), text);
        QCOMPARE(preview()->utf8Text(), before);
    }

    void failedSaveKeepsTheOldFileWhole()
    {
        const QByteArray old = "Call( :object )\r\n";
        PutFile(QStringLiteral("transmatcom.ini"), old);
        reset();
        // Pasted: a character no key of this keyboard gives.
        combo()->lineEdit()->selectAll();
        combo()->lineEdit()->insert(QStringLiteral("Call( :\u4e2d )"));
        Click(form, "Button4");
        Click(form, "Button2");
        QCOMPARE(Prompts().errors().size(), 1);
        QVERIFY(Prompts().errors()[0].contains(QStringLiteral("8-bit text cannot hold")));
        QVERIFY(Prompts().messages().isEmpty());
        // The failure must be noticed before the file on disk is replaced, or the old list would
        // be lost along with the new one.
        QCOMPARE(FileBytes(QStringLiteral("transmatcom.ini")), old);
        QCOMPARE(ComboItems(combo()), (QStringList{QStringLiteral("Call( :\u4e2d )"), "Call( :object )"}));
        // A list file that cannot be replaced at all.
        Prompts().clear();
        QFile::remove(QStringLiteral("transmatcom.ini"));
        // A directory under the list's name makes the save fail whatever rights the test runs
        // with.
        QVERIFY(QDir().mkdir(QStringLiteral("transmatcom.ini")));
        Click(form, "Button5"); // the unsavable command goes
        // Drops the message of the delete, so that the check for no message below speaks of the
        // save.
        Prompts().clear();
        Click(form, "Button2");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file transmatcom.ini: Is a directory"});
        QVERIFY(Prompts().messages().isEmpty());
        // The working folder is shared by the cases, and the directory would be in the way of the
        // next list file.
        QVERIFY(QDir().rmdir(QStringLiteral("transmatcom.ini")));
    }

    void lightCommandFromThePickedColour()
    {
        reset();
        // The first pick opens on black; cancelled, black it is.
        QCOMPARE(pickLight(std::nullopt), QColor(Qt::black));
        QCOMPARE(combo()->currentText(), Q(TransformLightCommand(0x000000)));
        QCOMPARE(pickLight(QColor(255, 0, 0)), QColor(Qt::black));
        // The colour number holds blue, green and red from the high byte down. Pure red is
        // 0x0000FF, and the pick of 16, 32, 200 further down is 0xC82010, with C8 = 200, 20 = 32
        // and 10 = 16.
        QCOMPARE(combo()->currentText(), Q(TransformLightCommand(0x0000FF)));
        expected.editCommand(TransformLightCommand(0x0000FF));
        QCOMPARE(lines(), QStrings(expected.lines()));
        // Cancelled: opened on the last colour, which stays.
        QCOMPARE(pickLight(std::nullopt), QColor(255, 0, 0));
        QCOMPARE(lines(), QStrings(expected.lines()));
        QCOMPARE(pickLight(QColor(16, 32, 200)), QColor(255, 0, 0));
        QCOMPARE(combo()->currentText(), Q(TransformLightCommand(0xC82010)));
        // A Light command is typed text, not a chosen item: Delete removes nothing.
        Prompts().clear();
        Click(form, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"No command chosen, nothing deleted!"});
    }

    void writeToSourcePastesAndRegenerates()
    {
        reset();
        type(6, "10");
        MainPane()->setUtf8Text("; a\n; b\n");
        // Offset 4 lies behind "; a" and its line end, so the block goes between the two lines.
        MainPane()->setCaretOffset(4);
        preview()->setCaretOffset(0);
        preview()->insert(QStringLiteral("; by hand\n"));
        // Taken before the click, because writing to the source builds the preview anew.
        const std::string written = preview()->linesText();
        Click(form, "Button1");
        QCOMPARE(MainPane()->utf8Text(), "; a\n" + written + "; b\n");
        QCOMPARE(QApplication::clipboard()->text(), Q(written));
        // The model knows nothing of the line added by hand. The paste carried that line, while
        // the rebuilt preview no longer has it.
        QCOMPARE(lines(), QStrings(expected.lines()));
        QVERIFY(form->isVisible());
    }

    void closeAndReopenKeepsTheFields()
    {
        // The program's own window keeps what it had between showings.
        QWidget* own = Window("TTransformMatForm");
        OpenFromMenu("TTransformMatForm");
        // Typed directly and not through type(), which works on form and would feed the model that
        // belongs to another window.
        TypeInto(Child<QLineEdit>(own, "Edit5"), QStringLiteral("3"));
        Click(own, "Button6");
        QVERIFY(!own->isVisible());
        OpenFromMenu("TTransformMatForm");
        QCOMPARE(Child<QLineEdit>(own, "Edit5")->text(), QStringLiteral("3"));
        // Edit5 is the second operand of the move, its z value, so the 3 stands in the middle.
        QCOMPARE(PaneLines(Child<TextPane>(own, "RichEdit1")).value(2),
                 QStringLiteral("Transform_Mat( 0 3 0 ; move to x, z, y"));
        QCOMPARE(Child<QCheckBox>(own, "CheckBox1")->isChecked(), true);
    }
};

QTEST_MAIN(TransformMatDialogTest)
#include "transformmat_dialog_test.moc"
