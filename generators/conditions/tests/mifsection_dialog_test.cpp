// The mif / melse section dialog, driven through its real widgets in the started program.
#include "editor/textpane.h"
#include "generators/conditions/mifsectiondialog.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace brelmont;

namespace {

// The lines after the head line for the start labels: plain, with melse, nested.
const QStringList kPlainBody = {" ", "Jump ( :label1 )", " ", "mifend", " "};
const QStringList kMelseBody = {" ", "Jump ( :label1 )", " ", "melse", " ", "Jump ( :label2 )", " ", "mifend", " "};
// Gives 17 lines, so 18 with a head line in front, which is the number nestedForcesMelse() counts.
// The condition is wrapped exactly as passed: an empty one gives "     mif(  )" with two blanks
// between the parentheses. finalLabel goes into the last jump, while label1 and label2 are fixed
// here.
QStringList NestedBody(const QString& nestedCondition, const QString& finalLabel = QStringLiteral("label3"))
{
    return {" ", "Jump ( :label1 )",
            " ", "melse",
            " ", "     mif( " + nestedCondition + " )",
            " ", "     Jump ( :label2 )",
            " ", "     melse",
            " ", "     Jump ( :" + finalLabel + " )",
            " ", "     mifend                  ; end of melse / mif",
            " ", "mifend                       ; end of mif",
            " "};
}

// Name fields, labels and rows that come and go with the dialog's state.
const QStringList kOptional = {"Label9",  "Edit5",     "Label13",   "Edit1",     "Label6",     "Label7",
                               "Label8",  "ComboBox4", "ComboBox5", "ComboBox7", "Label12",    "Edit6",
                               "Label14", "Edit2",     "Label11",   "Edit4",     "Label15",    "Label16",
                               "Label18", "Label19",   "ComboBox8", "ComboBox9", "ComboBox10", "Label21",
                               "Edit9",   "Label17",   "Edit8",     "Label20",   "Edit7"};

} // namespace

// Qt Test calls init() before every test function and every data row, so a row can rely on the
// start texts set there and needs to list just the steps that differ. Tests act on the real
// widgets, through apply() steps or direct clicks, and read the outcome from the preview, the
// widget states, the main pane or the clipboard.
class Form7Test : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;
    // Belongs to w and is looked up again wherever w is assigned, so the two refer to the same
    // window.
    TextPane* preview = nullptr;

    // One user step: "ComboBox1=%1" chooses an entry, "ComboBox1:uvar" or "Edit5:$x" types
    // over the text, "CheckBox1" clicks.
    void apply(const QString& step)
    {
        // Finds the end of the widget name, the first character that is neither letter nor digit.
        // For "ComboBox2===" cut becomes 9: the name is "ComboBox2", the first '=' is the
        // separator and the text is "==". Nothing is trimmed, so "ComboBox1: %5 " types " %5 "
        // with both blanks.
        int cut = 0;
        while (cut < step.size() && step[cut].isLetterOrNumber())
            ++cut;
        const QByteArray name = step.left(cut).toLatin1();
        const QString text = step.mid(cut + 1);
        // A step without a separator has to be caught first, because step[cut] below would then
        // read past the end of the string.
        if (cut == step.size())
            Click(w, name);
        else if (step[cut] == '=')
            ChooseItem(Child<QComboBox>(w, name), text);
        else if (name.startsWith("ComboBox"))
            TypeInto(Child<QComboBox>(w, name), text);
        else
            TypeInto(Child<QLineEdit>(w, name), text);
    }
    // The order of steps counts. "CheckBox1" twice switches on and off again, and "Edit5:$x"
    // belongs after "ComboBox1=Uvar", since visibility() shows that Edit5 appears with that
    // choice.
    void applyAll(const QStringList& steps)
    {
        for (const QString& s : steps)
            apply(s);
    }

private slots:
    // Runs once, before the first init(), so the check for an empty preview sees the dialog before
    // any test step has touched it.
    void initTestCase()
    {
        StartProgram();
        w = OpenFromMenu("TForm7", QStringLiteral("3. mif / melse with Uvar"));
        preview = Child<TextPane>(w, "RichEdit1");
        QCOMPARE(w->windowTitle(), QStringLiteral("mif / melse section"));
        // Nothing is generated before the first change.
        QCOMPARE(PaneLines(preview), QStringList());
    }

    // Back to the start state, as a fresh program shows it.
    void init()
    {
        FreshWindow<TForm7>();
        w = OpenFromMenu("TForm7", QStringLiteral("3. mif / melse with Uvar"));
        preview = Child<TextPane>(w, "RichEdit1");
        // Uses setChecked() because a click would toggle whatever state the box is in. CheckBox1
        // goes first: while it is on, it holds CheckBox2 checked and disabled, as
        // nestedForcesMelse() shows.
        Child<QCheckBox>(w, "CheckBox1")->setChecked(false);
        Child<QCheckBox>(w, "CheckBox2")->setChecked(false);
        // Entry 0 is the empty text in all ten lists that combosHoldTheirChoices() checks, so this
        // empties the choices, including ones in hidden rows.
        for (QComboBox* c : w->findChildren<QComboBox*>())
            c->setCurrentIndex(0);
        // The two arrays pair up by index, and the loop bound of 9 has to match both. The field
        // numbers do not follow the text numbers: Edit5 holds "$name1" for ComboBox1, while Edit1
        // holds "$name2" for ComboBox6. The expected lines in the tables rest on these texts.
        const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};
        const char* texts[] = {"$name2", "$name4", "label1", "label2", "$name1",
                               "$name3", "$name6", "$name5", "label3"};
        for (int i = 0; i < 9; ++i)
            Child<QLineEdit>(w, names[i])->setText(QString::fromLatin1(texts[i]));
        // Button1 empties the preview. It comes last because the changes above can already have
        // generated a section, and a test should begin with an empty pane.
        Click(w, "Button1");
    }

    void combosHoldTheirChoices_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        QStringList params{""};
        // In "%%1" the marker is "%1" and the first percent sign stays, so i = 3 gives "%3". With
        // the empty text in front and "Uvar" behind, params has 16 entries.
        for (int i = 1; i <= 14; ++i)
            params << QStringLiteral("%%1").arg(i);
        params << "Uvar";
        // The comparison is entry by entry, so the extra empty entries at the end of some lists
        // count too: ComboBox2 has eight entries, ComboBox9 has nine.
        const QStringList ops{"", "==", "!=", "<", "<=", ">", ">="};
        QTest::newRow("first parameter") << "ComboBox1" << params;
        QTest::newRow("first operator") << "ComboBox2" << ops + QStringList{""};
        QTest::newRow("first value") << "ComboBox6" << params;
        QTest::newRow("logical operator") << "ComboBox3" << QStringList{"", "|", "^", "&"};
        QTest::newRow("second parameter") << "ComboBox4" << params;
        QTest::newRow("second operator") << "ComboBox5" << ops + QStringList{""};
        QTest::newRow("second value") << "ComboBox7" << params + QStringList{""};
        QTest::newRow("nested parameter") << "ComboBox8" << params + QStringList{""};
        QTest::newRow("nested operator") << "ComboBox9" << ops + QStringList{"", ""};
        QTest::newRow("nested value") << "ComboBox10" << params + QStringList{""};
    }
    void combosHoldTheirChoices()
    {
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        auto* c = Child<QComboBox>(w, combo.toLatin1());
        QCOMPARE(ComboItems(c), items);
        QVERIFY(c->isEditable());
        // A typed text stays a text; it never becomes an entry of the list.
        c->setFocus();
        TypeInto(c, QStringLiteral("%99"));
        // Return is the critical key: under Qt's default insert policy an editable combo box adds
        // the typed text to its list at this point. "%99" is not in any of the expected lists, so
        // an added entry would show up in the comparison.
        QTest::keyClick(c->lineEdit(), Qt::Key_Return);
        QCOMPARE(ComboItems(c), items);
    }

    void controlsGiveSection_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines");
        // Edit3 already holds "label1" and ends with the same text, yet typing it counts as the
        // first change and brings up the whole section.
        QTest::newRow("first change, all empty") << QStringList{"Edit3:label1"} << QStringList{"mif(  )"} + kPlainBody;
        QTest::newRow("one condition") << QStringList{"ComboBox1=%1", "ComboBox2===", "ComboBox6=%2"}
                                       << QStringList{"mif( %1==%2 )"} + kPlainBody;
        QTest::newRow("Uvar value") << QStringList{"ComboBox1=%1", "ComboBox2=<", "ComboBox6=Uvar"}
                                    << QStringList{"mif( %1<$name2 )"} + kPlainBody;
        QTest::newRow("Uvar parameter renamed")
            << QStringList{"ComboBox1=Uvar", "Edit5:$H1", "ComboBox2=>=", "ComboBox6=%14"}
            << QStringList{"mif( $H1>=%14 )"} + kPlainBody;
        QTest::newRow("typed uvar is kept") << QStringList{"ComboBox1:uvar", "ComboBox2===", "ComboBox6=%2"}
                                            << QStringList{"mif( uvar==%2 )"} + kPlainBody;
        // The parts are joined without trimming: "mif( " + " %5 " + "!=" + an empty value + " )"
        // gives "mif(  %5 != )".
        QTest::newRow("typed texts untrimmed")
            << QStringList{"ComboBox1: %5 ", "ComboBox2:!="} << QStringList{"mif(  %5 != )"} + kPlainBody;
        QTest::newRow("and with empty second")
            << QStringList{"ComboBox1=%1", "ComboBox2===", "ComboBox6=%2", "ComboBox3=&"}
            << QStringList{"mif( [%1==%2] & [] )"} + kPlainBody;
        QTest::newRow("or with Uvar in second")
            << QStringList{"ComboBox1=%1", "ComboBox3=|", "ComboBox4=%3", "ComboBox5=!=", "ComboBox7=Uvar", "Edit2:$v"}
            << QStringList{"mif( [%1] | [%3!=$v] )"} + kPlainBody;
        // "ComboBox3=" has an empty text after the separator and so chooses the empty entry.
        // ComboBox4 still holds "%3", but without a logical operator neither the second condition
        // nor the brackets reach the head line.
        QTest::newRow("second condition dropped again")
            << QStringList{"ComboBox1=%1", "ComboBox3=^", "ComboBox4=%3", "ComboBox3="}
            << QStringList{"mif( %1 )"} + kPlainBody;
        QTest::newRow("jump label") << QStringList{"Edit3:Start"}
                                    << QStringList{"mif(  )", " ", "Jump ( :Start )", " ", "mifend", " "};
        QTest::newRow("melse") << QStringList{"CheckBox2"} << QStringList{"mif(  )"} + kMelseBody;
        QTest::newRow("melse label") << QStringList{"CheckBox2", "Edit4:Persp"}
                                     << QStringList{"mif(  )",         " ", "Jump ( :label1 )", " ", "melse", " ",
                                                    "Jump ( :Persp )", " ", "mifend",           " "};
        QTest::newRow("nested") << QStringList{"CheckBox1"} << QStringList{"mif(  )"} + NestedBody("");
        QTest::newRow("nested condition with Uvar")
            << QStringList{"ComboBox1=%1", "CheckBox1", "ComboBox8=Uvar", "ComboBox9=<=", "ComboBox10=%7"}
            << QStringList{"mif( %1 )"} + NestedBody("$name5<=%7");
        // Two clicks end with the nested box off, but the melse box that it switched on stays on,
        // so the expected body is the melse one and not the plain one.
        QTest::newRow("nested unchecked leaves melse")
            << QStringList{"CheckBox1", "CheckBox1"} << QStringList{"mif(  )"} + kMelseBody;
        // The final jump label regenerates like every other field.
        QTest::newRow("final label typed last")
            << QStringList{"CheckBox1", "Edit9:End"} << QStringList{"mif(  )"} + NestedBody("", "End");
    }
    void controlsGiveSection()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        applyAll(steps);
        QCOMPARE(PaneLines(preview), lines);
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    // Follows the coupling of the two boxes by line counts: 18 for the nested section, then 6 for
    // the plain one after both boxes are off. Between the two, switching nested off releases the
    // melse box without clearing it.
    void nestedForcesMelse()
    {
        auto* melse = Child<QCheckBox>(w, "CheckBox2");
        Click(w, "CheckBox1");
        QVERIFY(melse->isChecked());
        QVERIFY(!melse->isEnabled());
        QCOMPARE(PaneLines(preview).size(), 18);
        Click(w, "CheckBox1");
        QVERIFY(melse->isChecked());
        QVERIFY(melse->isEnabled());
        Click(w, "CheckBox2");
        QCOMPARE(PaneLines(preview).size(), 6);
    }

    void visibility_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("start") << QStringList{"Edit3:x"} << QStringList{};
        QTest::newRow("first Uvars") << QStringList{"ComboBox1=Uvar", "ComboBox6=Uvar"}
                                     << QStringList{"Label9", "Edit5", "Label13", "Edit1"};
        QTest::newRow("typed uvar shows no name") << QStringList{"ComboBox1:uvar"} << QStringList{};
        QTest::newRow("Uvar chosen then left") << QStringList{"ComboBox1=Uvar", "ComboBox1=%2"} << QStringList{};
        QTest::newRow("second row") << QStringList{"ComboBox3=&"}
                                    << QStringList{"Label6", "Label7", "Label8", "ComboBox4", "ComboBox5", "ComboBox7"};
        QTest::newRow("second Uvars") << QStringList{"ComboBox3=|", "ComboBox4=Uvar", "ComboBox7=Uvar"}
                                      << QStringList{"Label6",    "Label7",  "Label8", "ComboBox4", "ComboBox5",
                                                     "ComboBox7", "Label12", "Edit6",  "Label14",   "Edit2"};
        // The hidden combo boxes keep "Uvar" as their choice, so the name fields must depend on
        // the row being in use as well as on the chosen text.
        QTest::newRow("second Uvars hidden with the row")
            << QStringList{"ComboBox3=|", "ComboBox4=Uvar", "ComboBox7=Uvar", "ComboBox3="} << QStringList{};
        QTest::newRow("melse") << QStringList{"CheckBox2"} << QStringList{"Label11", "Edit4"};
        QTest::newRow("nested") << QStringList{"CheckBox1", "ComboBox8=Uvar", "ComboBox10=Uvar"}
                                << QStringList{"Label11", "Edit4",     "Label15",   "Label16",    "Label18",
                                               "Label19", "ComboBox8", "ComboBox9", "ComboBox10", "Label21",
                                               "Edit9",   "Label17",   "Edit8",     "Label20",    "Edit7"};
        QTest::newRow("nested Uvars hidden with the row")
            << QStringList{"CheckBox1", "ComboBox8=Uvar", "ComboBox10=Uvar", "CheckBox1"}
            << QStringList{"Label11", "Edit4"};
    }
    void visibility()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, visible);
        applyAll(steps);
        QStringList shown;
        for (const QString& name : kOptional) {
            QWidget* c = Child<QWidget>(w, name.toLatin1());
            // isVisible() is true only when the parents are shown too, so this relies on init()
            // having opened the dialog. A control that is shown must also be usable, hence the
            // check of isEnabled().
            if (c->isVisible()) {
                shown << name;
                QVERIFY2(c->isEnabled(), qPrintable(name));
            }
        }
        QStringList expected = visible;
        // The tables list controls row by row and kOptional has its own order. Sorting both sides
        // makes the comparison one of content.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
    }

    void writeToSource_data()
    {
        QTest::addColumn<int>("selectFrom"); // -1: no selection, caret at selectTo
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString section = "mif( %1==%2 )\n \nJump ( :label1 )\n \nmifend\n \n";
        QTest::newRow("at the caret") << -1 << 1 << "ab\n"
                                      << "a" + section + "b\n";
        QTest::newRow("replaces the selection") << 1 << 3 << "abcd\n"
                                                << "a" + section + "d\n";
    }
    void writeToSource()
    {
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(QString, before);
        QFETCH(QString, after);
        applyAll({"ComboBox1=%1", "ComboBox2===", "ComboBox6=%2"});
        const QStringList previewLines = PaneLines(preview);
        TextPane* main = MainPane();
        main->setUtf8Text(before.toStdString());
        if (selectFrom >= 0)
            main->setSelection(0, selectFrom, 0, selectTo);
        else
            main->setCaretOffset(selectTo);
        Click(w, "Button2");
        QCOMPARE(QString::fromStdString(main->utf8Text()), after);
        // The expected caret stands right behind the inserted section. The section has 44
        // characters: without a selection the text grows by 44, giving 1 + 44 = 45. Replacing "bc"
        // grows it by 42, and adding back the 2 replaced characters gives 45 again. Character and
        // byte counts agree because the texts are plain ASCII.
        QCOMPARE(main->caretOffset(),
                 1 + int(after.size() - before.size()) + (selectFrom >= 0 ? selectTo - selectFrom : 0));
        // Button2 also leaves the section on the clipboard. Line ends are brought to "\n" first,
        // since a platform clipboard may hand back "\r\n".
        QCOMPARE(QApplication::clipboard()->text().replace("\r\n", "\n"),
                 QString("mif( %1==%2 )\n \nJump ( :label1 )\n \nmifend\n \n"));
        // The dialog stays open with its preview, the caret after its first character.
        QVERIFY(w->isVisible());
        QCOMPARE(PaneLines(preview), previewLines);
        QCOMPARE(preview->caretOffset(), 1);
        QVERIFY(!preview->hasSelectedText());
    }

    // With an empty preview, Button2 must leave the source as it is and stay silent: neither an
    // empty line nor a message box.
    void clearEditorThenWriteInsertsNothing()
    {
        applyAll({"ComboBox1=%1"});
        QVERIFY(!PaneLines(preview).isEmpty());
        Click(w, "Button1");
        QCOMPARE(PaneLines(preview), QStringList());
        MainPane()->setUtf8Text("keep\n");
        MainPane()->setCaretOffset(2);
        Click(w, "Button2");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("keep\n"));
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    // Reopens from the menu without init() in between and goes on using the same w, so the values
    // survive because the dialog is hidden and not destroyed.
    void closeHidesAndKeepsValues()
    {
        applyAll({"ComboBox1=%3", "Edit3:there"});
        const QStringList lines = PaneLines(preview);
        Click(w, "Button3");
        QVERIFY(!w->isVisible());
        OpenFromMenu("TForm7", QStringLiteral("3. mif / melse with Uvar"));
        QCOMPARE(Child<QComboBox>(w, "ComboBox1")->currentText(), QStringLiteral("%3"));
        QCOMPARE(PaneLines(preview), lines);
    }
};

// Supplies main() with a QApplication. The .moc file has to be included below because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(Form7Test)
#include "mifsection_dialog_test.moc"
