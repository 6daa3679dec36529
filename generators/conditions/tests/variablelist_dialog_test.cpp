// The two variable transfer dialogs, driven through their real widgets in the started
// program, with the variable list files in the test's own working folder.
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/conditions/var2low64kdialog.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace brelmont;

namespace {

const QStringList kOffsets = {"0", "28C", "346", "282"};
const QStringList kExplanations = {"zero", "time of day", "scenery Z\u00e4hler", "running-bit timer"};
// Serves for offsets and explanations alike: without list files, the four combo boxes of a dialog
// show these same entries.
const QStringList kBuiltIn = {"0", "33A", "33B", "33C"};

// Builds the exact bytes expected on disk: one entry per line, with "\r\n" after the last one too.
// It is used both to lay out files and to compare saved ones.
QByteArray FileOf(const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& e : entries)
        bytes += e.toLatin1() + "\r\n"; // the entries here are all within Latin-1 = Windows-1252
    return bytes;
}

void PutFixture()
{
    PutFile("varlist1.ini", FileOf(kOffsets));
    PutFile("varlist2.ini", FileOf(kExplanations));
}

} // namespace

// The program is started once and its windows live on between tests, so a test must bring its
// dialog into a known state itself, usually through open(). The list files in the working folder
// are shared state too: a test that removes or blocks one affects what the next load finds. Many
// rows run the same steps on both dialogs, because they differ mainly in when they load and in the
// line they produce.
class VariableListFormTest : public QObject {
    Q_OBJECT

    QStringList startErrors;
    // Set by open() and again by missingFileKeepsTheLists() when that test creates another form;
    // cleanupTestCase() drops the pointer.
    QWidget* fresh = nullptr; // a TVar2Low64kForm created as at start, after the files were laid out

    // The dialog as a user finds it after the fixture files were written: TLow64k2varForm
    // reloads when it is shown again, TVar2Low64kForm only when it is created.
    QWidget* open(const QString& className)
    {
        // The files must be in place first, since they are read while the dialog is being shown or
        // created below.
        PutFixture();
        if (className == "TLow64k2varForm") {
            // A window that is still visible is closed first, so that the menu entry really shows
            // it again and thereby reloads the fixture. Prompts from opening are cleared
            // afterwards, which lets a test count only the boxes its own steps raise.
            QWidget* w = Window("TLow64k2varForm");
            if (w->isVisible())
                Click(w, "Button2");
            w = OpenFromMenu("TLow64k2varForm", QStringLiteral("11. Low64k2var"));
            Prompts().clear();
            return w;
        }
        fresh = ReplaceWindow<TVar2Low64kForm>();
        ShowAndRaise(fresh);
        Prompts().clear();
        return fresh;
    }

    // The generated text is a single line, so joining normally changes nothing; if more lines
    // appeared, they would show up in the comparison.
    static QString previewText(QWidget* w) { return PaneLines(Child<TextPane>(w, "RichEdit1")).join('\n'); }
    static QComboBox* combo(QWidget* w, const char* name) { return Child<QComboBox>(w, name); }

private slots:
    void initTestCase()
    {
        StartProgram();
        // Only what these dialogs report; other windows report their own side files.
        startErrors = Prompts().errors().filter(QStringLiteral("varlist"));
    }

    // Runs before every data row, so messages from an earlier row are not counted in the next.
    void init() { Prompts().clear(); }

    void cleanupTestCase() { fresh = nullptr; }

    // The test's working folder starts empty: both dialogs report the missing file at start
    // and come up with their built-in entries.
    void missingFilesAtStartAreReported_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("className");
        QTest::newRow("Low64k2var") << "11. Low64k2var"
                                    << "TLow64k2varForm";
        QTest::newRow("Var2Low64k") << "12. Var2Low64k"
                                    << "TVar2Low64kForm";
    }
    // Depends on its place in the class: Qt Test runs the slots in the order of declaration, and
    // later tests write the list files. The two equal messages in startErrors are one from each
    // dialog. varlist2.ini is missing as well but is not reported, so a failed load gives one
    // message, for the first file.
    void missingFilesAtStartAreReported()
    {
        QFETCH(QString, entry);
        QFETCH(QString, className);
        QCOMPARE(startErrors, (QStringList{"Cannot open file varlist1.ini: No such file or directory",
                                           "Cannot open file varlist1.ini: No such file or directory"}));
        QFile::remove("varlist1.ini");
        QFile::remove("varlist2.ini");
        QWidget* w = OpenFromMenu(className.toLatin1(), entry);
        // The explanation boxes hold the offsets too, as there are no separate built-in
        // explanations.
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
            QCOMPARE(ComboItems(combo(w, name)), kBuiltIn);
        QCOMPARE(combo(w, "ComboBox2")->currentText(), QStringLiteral("0"));
        QCOMPARE(combo(w, "ComboBox1")->currentText(), QStringLiteral("0"));
        // Showing TLow64k2varForm loads again and reports again; TVar2Low64kForm does not load.
        QCOMPARE(Prompts().errors(), className == "TLow64k2varForm"
                                         ? QStringList{"Cannot open file varlist1.ini: No such file or directory"}
                                         : QStringList{});
        Click(w, "Button2");
        QVERIFY(!w->isVisible());
    }

    // The worked examples, through the program's own windows opened from their menu entries,
    // with the list the program ships (the built-in entries).
    void workedExamplesFromTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("line");
        QTest::newRow("Low64k2var") << "11. Low64k2var"
                                    << "TLow64k2varForm"
                                    << "33A"
                                    << "Low64k2var( 0 33A ) ;   imports global 33A into local 0";
        QTest::newRow("Var2Low64k") << "12. Var2Low64k"
                                    << "TVar2Low64kForm"
                                    << "33B"
                                    << "Var2Low64k( 33B 0 ) ;   exports local variable 0 into global variable 33B";
    }
    void workedExamplesFromTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, className);
        QFETCH(QString, offset);
        QFETCH(QString, line);
        // Both files get the same entries, so an offset and its explanation read alike and the
        // partner box must show the chosen offset itself. Only TLow64k2varForm reads the files on
        // opening; the other dialog still has its built-in entries from the start, which are
        // equal.
        PutFile("varlist1.ini", FileOf(kBuiltIn));
        PutFile("varlist2.ini", FileOf(kBuiltIn));
        QWidget* w = OpenFromMenu(className.toLatin1(), entry);
        ChooseItem(combo(w, "ComboBox2"), offset);
        QCOMPARE(combo(w, "ComboBox3")->currentText(), offset);
        // Starting from an empty source makes the expected text exactly the generated line and its
        // line end.
        MainPane()->setUtf8Text("");
        Click(w, "Button1");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), line + "\n");
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
        Click(w, "Button2");
    }

    void startLines_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::newRow("Low64k2var") << "TLow64k2varForm"
                                    << "Low64k2var"
                                    << "Low64k2var( 0 0 ) ;   imports global 0 into local 0";
        QTest::newRow("Var2Low64k") << "TVar2Low64kForm"
                                    << "Var2Low64k"
                                    << "Var2Low64k( 0 0 ) ;   exports local variable 0 into global variable 0";
    }
    // Covers the state right after loading: the first entry is chosen in the four boxes, the
    // preview already has its line without any user step, and the dialog is in add mode, with
    // Button3 visible and Button5 hidden.
    void startLines()
    {
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        QWidget* w = open(className);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(previewText(w), line);
        for (const char* name : {"ComboBox2", "ComboBox1"}) {
            QCOMPARE(ComboItems(combo(w, name)), kOffsets);
            QCOMPARE(combo(w, name)->currentText(), QStringLiteral("0"));
        }
        for (const char* name : {"ComboBox3", "ComboBox4"}) {
            QCOMPARE(ComboItems(combo(w, name)), kExplanations);
            QCOMPARE(combo(w, name)->currentText(), QStringLiteral("zero"));
        }
        QVERIFY(Child<QPushButton>(w, "Button3")->isVisible());
        QVERIFY(!Child<QPushButton>(w, "Button5")->isVisible());
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    // In both dialogs ComboBox2 and ComboBox3 set the global side, ComboBox1 and ComboBox4 the
    // local one. What differs is the order of the operands: ComboBox2=28C gives "( 0 28C )" in
    // Low64k2var and "( 28C 0 )" in Var2Low64k.
    void choosingMovesItsPartner_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("step"); // "ComboBoxN=entry" chooses, "ComboBoxN:text" types
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("partnerText");
        QTest::addColumn<QString>("line");
        const QString low = "TLow64k2varForm", var = "TVar2Low64kForm";
        QTest::newRow("Low global offset") << low << "ComboBox2=28C"
                                           << "ComboBox3"
                                           << "time of day"
                                           << "Low64k2var( 0 28C ) ;   imports global 28C into local 0";
        QTest::newRow("Low global explanation") << low << "ComboBox3=scenery Z\u00e4hler"
                                                << "ComboBox2"
                                                << "346"
                                                << "Low64k2var( 0 346 ) ;   imports global 346 into local 0";
        QTest::newRow("Low local offset") << low << "ComboBox1=282"
                                          << "ComboBox4"
                                          << "running-bit timer"
                                          << "Low64k2var( 282 0 ) ;   imports global 0 into local 282";
        QTest::newRow("Low local explanation") << low << "ComboBox4=time of day"
                                               << "ComboBox1"
                                               << "28C"
                                               << "Low64k2var( 28C 0 ) ;   imports global 0 into local 28C";
        QTest::newRow("Low typed known offset") << low << "ComboBox2:282"
                                                << "ComboBox3"
                                                << "running-bit timer"
                                                << "Low64k2var( 0 282 ) ;   imports global 282 into local 0";
        // "33B" is not in the fixture. The partner has no entry to show and becomes empty, but the
        // generated line still uses the typed offset.
        QTest::newRow("Low typed unknown offset") << low << "ComboBox2:33B"
                                                  << "ComboBox3"
                                                  << ""
                                                  << "Low64k2var( 0 33B ) ;   imports global 33B into local 0";
        QTest::newRow("Var local offset")
            << var << "ComboBox2=28C"
            << "ComboBox3"
            << "time of day"
            << "Var2Low64k( 28C 0 ) ;   exports local variable 0 into global variable 28C";
        QTest::newRow("Var global explanation")
            << var << "ComboBox4=scenery Z\u00e4hler"
            << "ComboBox1"
            << "346"
            << "Var2Low64k( 0 346 ) ;   exports local variable 346 into global variable 0";
    }
    void choosingMovesItsPartner()
    {
        QFETCH(QString, className);
        QFETCH(QString, step);
        QFETCH(QString, partner);
        QFETCH(QString, partnerText);
        QFETCH(QString, line);
        QWidget* w = open(className);
        // The step is cut at fixed places: nine characters for "ComboBox2", the separator at index
        // 9, the text from index 10. That works for box numbers of one digit.
        const QByteArray name = step.left(9).toLatin1();
        if (step[9] == '=')
            ChooseItem(combo(w, name), step.mid(10));
        else
            TypeInto(combo(w, name), step.mid(10));
        QCOMPARE(combo(w, partner.toLatin1())->currentText(), partnerText);
        QCOMPARE(previewText(w), line);
        // And back: choosing the first entry in the partner brings the first one back here.
        if (partnerText.isEmpty())
            return;
        ChooseItem(combo(w, partner.toLatin1()), partner == "ComboBox3" || partner == "ComboBox4" ? "zero" : "0");
        QCOMPARE(combo(w, name)->currentText(), name == "ComboBox3" || name == "ComboBox4" ? "zero" : "0");
    }

    void addSaveDeleteRoundTrip_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("lineAfterDelete");
        QTest::newRow("Low64k2var") << "TLow64k2varForm"
                                    << "Low64k2var( 33D 33D ) ;   imports global 33D into local 33D";
        QTest::newRow("Var2Low64k") << "TVar2Low64kForm"
                                    << "Var2Low64k( 33D 33D ) ;   exports local variable 33D into global variable 33D";
    }
    // Walks one dialog through adding, saving, deleting, saving again and adding once more. Each
    // part relies on the lists left by the one before, so the steps cannot be reordered or checked
    // alone.
    void addSaveDeleteRoundTrip()
    {
        QFETCH(QString, className);
        QFETCH(QString, lineAfterDelete);
        QWidget* w = open(className);
        const QString startLine = previewText(w);
        const QString caption = w->windowTitle();

        // Add with an empty explanation: "no explanation", at the top, chosen in every row.
        TypeInto(combo(w, "ComboBox5"), "33D");
        Click(w, "Button4");
        const QStringList offsets = QStringList{"33D"} + kOffsets;
        const QStringList explanations = QStringList{"no explanation"} + kExplanations;
        for (const char* name : {"ComboBox2", "ComboBox1"}) {
            QCOMPARE(ComboItems(combo(w, name)), offsets);
            QCOMPARE(combo(w, name)->currentText(), QStringLiteral("33D"));
        }
        for (const char* name : {"ComboBox3", "ComboBox4"}) {
            QCOMPARE(ComboItems(combo(w, name)), explanations);
            QCOMPARE(combo(w, name)->currentText(), QStringLiteral("no explanation"));
        }
        // Adding empties both input fields for the next entry. The preview still shows the old
        // line, although the boxes above already have "33D" chosen.
        QCOMPARE(combo(w, "ComboBox5")->currentText(), QString());
        QCOMPARE(combo(w, "ComboBox6")->currentText(), QString());
        QCOMPARE(previewText(w), startLine);

        // Save: the new entry is the first line of both files.
        Click(w, "Button6");
        // Saving writes the lists in the order of the boxes, the new entry first, and keeps the
        // two files parallel line by line.
        QCOMPARE(FileBytes("varlist1.ini"), FileOf(offsets));
        QCOMPARE(FileBytes("varlist2.ini"), FileOf(explanations));
        QVERIFY(FileBytes("varlist2.ini").contains("\r\nscenery Z\xe4hler\r\n")); // Windows-1252 on disk
        QCOMPARE(Prompts().boxes.size(), std::size_t(1));
        QCOMPARE(Prompts().boxes[0].text, QStringLiteral("List saved to harddrive!"));
        QCOMPARE(Prompts().boxes[0].title, caption);

        // Delete mode: the list to delete from, nothing chosen yet.
        Click(w, "Button3");
        QVERIFY(!Child<QPushButton>(w, "Button3")->isVisible());
        QVERIFY(Child<QPushButton>(w, "Button5")->isVisible());
        QVERIFY(!combo(w, "ComboBox5")->isEditable());
        QCOMPARE(ComboItems(combo(w, "ComboBox5")), offsets);
        QCOMPARE(ComboItems(combo(w, "ComboBox6")), explanations);
        ChooseItem(combo(w, "ComboBox5"), "346");
        QCOMPARE(combo(w, "ComboBox6")->currentText(), QStringLiteral("scenery Z\u00e4hler"));

        // Removes the box from saving, so that the message list and boxes[0] below belong to the
        // deletion.
        Prompts().clear();
        Click(w, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"Item deleted from list!"});
        QCOMPARE(Prompts().boxes[0].title, caption);
        // "346" and its explanation disappear together from the same position, so the remaining
        // entries still match by index.
        const QStringList shortOffsets{"33D", "0", "28C", "282"};
        const QStringList shortExplanations{"no explanation", "zero", "time of day", "running-bit timer"};
        for (const char* name : {"ComboBox2", "ComboBox1"})
            QCOMPARE(ComboItems(combo(w, name)), shortOffsets);
        for (const char* name : {"ComboBox3", "ComboBox4"})
            QCOMPARE(ComboItems(combo(w, name)), shortExplanations);
        QVERIFY(Child<QPushButton>(w, "Button3")->isVisible());
        QVERIFY(!Child<QPushButton>(w, "Button5")->isVisible());
        QVERIFY(combo(w, "ComboBox5")->isEditable());
        QCOMPARE(combo(w, "ComboBox5")->currentText(), QString());
        QCOMPARE(combo(w, "ComboBox5")->count(), 0);
        // Unlike adding, deleting refreshes the preview. The top entry "33D" is now in use on both
        // sides, which gives "( 33D 33D )".
        QCOMPARE(previewText(w), lineAfterDelete);
        // Nothing is saved automatically.
        QCOMPARE(FileBytes("varlist1.ini"), FileOf(offsets));

        // The second save has to shorten both files; leftover lines of the longer version would
        // fail the byte comparison.
        Click(w, "Button6");
        QCOMPARE(FileBytes("varlist1.ini"), FileOf(shortOffsets));
        QCOMPARE(FileBytes("varlist2.ini"), FileOf(shortExplanations));

        // An explanation typed with the entry is stored as typed.
        TypeInto(combo(w, "ComboBox5"), "33E");
        TypeInto(combo(w, "ComboBox6"), "my switch");
        Click(w, "Button4");
        QCOMPARE(combo(w, "ComboBox3")->itemText(0), QStringLiteral("my switch"));
        QCOMPARE(combo(w, "ComboBox2")->itemText(0), QStringLiteral("33E"));
    }

    void deleteWithNothingChosenRemovesNothing_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("Low64k2var") << "TLow64k2varForm";
        QTest::newRow("Var2Low64k") << "TVar2Low64kForm";
    }
    // Goes into delete mode and presses Button5 without choosing an entry. The dialog must answer
    // with a message, leave lists and preview alone, and still return to add mode.
    void deleteWithNothingChosenRemovesNothing()
    {
        QFETCH(QString, className);
        QWidget* w = open(className);
        const QString line = previewText(w);
        Click(w, "Button3");
        Click(w, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"No variable chosen, nothing deleted!"});
        QCOMPARE(Prompts().boxes[0].title, w->windowTitle());
        for (const char* name : {"ComboBox2", "ComboBox1"})
            QCOMPARE(ComboItems(combo(w, name)), kOffsets);
        for (const char* name : {"ComboBox3", "ComboBox4"})
            QCOMPARE(ComboItems(combo(w, name)), kExplanations);
        QCOMPARE(previewText(w), line);
        // Back in add mode, so a new entry can be typed at once.
        QVERIFY(Child<QPushButton>(w, "Button3")->isVisible());
        QVERIFY(!Child<QPushButton>(w, "Button5")->isVisible());
        QVERIFY(combo(w, "ComboBox5")->isEditable());
        TypeInto(combo(w, "ComboBox5"), "33F");
        Click(w, "Button4");
        QCOMPARE(combo(w, "ComboBox2")->itemText(0), QStringLiteral("33F"));
    }

    void unsavedAdditionAfterHideAndShow_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Low64k2var reloads") << "TLow64k2varForm" << false;
        QTest::newRow("Var2Low64k keeps") << "TVar2Low64kForm" << true;
    }
    // Adds an entry without saving, then hides and shows the dialog. TLow64k2varForm reads the
    // files again and loses the entry, while the other one keeps it because showing does not load.
    // The same w is used throughout, so the difference comes from loading and not from a new
    // window.
    void unsavedAdditionAfterHideAndShow()
    {
        QFETCH(QString, className);
        QFETCH(bool, kept);
        QWidget* w = open(className);
        TypeInto(combo(w, "ComboBox5"), "33D");
        Click(w, "Button4");
        Click(w, "Button2");
        QVERIFY(!w->isVisible());
        if (className == "TLow64k2varForm")
            OpenFromMenu("TLow64k2varForm", QStringLiteral("11. Low64k2var"));
        else
            ShowAndRaise(w);
        QCOMPARE(ComboItems(combo(w, "ComboBox2")), kept ? QStringList{"33D"} + kOffsets : kOffsets);
        // The explanation list must have followed the offsets: five entries where the addition is
        // kept, four where it is lost.
        QCOMPARE(ComboItems(combo(w, "ComboBox4")).size(), kOffsets.size() + (kept ? 1 : 0));
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    // A list file that is gone is reported; both lists keep what they had, even when the
    // other file could be read.
    void missingFileKeepsTheLists_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("Low64k2var at showing") << "TLow64k2varForm";
        QTest::newRow("Var2Low64k at creation") << "TVar2Low64kForm";
    }
    void missingFileKeepsTheLists()
    {
        QFETCH(QString, className);
        QWidget* w = open(className);
        TypeInto(combo(w, "ComboBox5"), "33D");
        Click(w, "Button4");
        const QString line = previewText(w);
        Click(w, "Button2");
        // The first file can be read and has different content, the second is gone. If the offsets
        // were taken over before the explanations had been read, "other" would appear in
        // ComboBox2.
        PutFile("varlist1.ini", "other\r\n");
        QFile::remove("varlist2.ini");
        // A failed reload leaves even the unsaved "33D" in place, whereas a successful one would
        // have dropped it, as unsavedAdditionAfterHideAndShow() shows.
        QStringList expectedOffsets = QStringList{"33D"} + kOffsets;
        if (className == "TLow64k2varForm") {
            OpenFromMenu("TLow64k2varForm", QStringLiteral("11. Low64k2var"));
        } else {
            // Needs a new form, because this dialog loads at creation. A new form has no earlier
            // lists to keep, so it falls back to the built-in entries.
            fresh = w = ReplaceWindow<TVar2Low64kForm>();
            ShowAndRaise(fresh);
            expectedOffsets = kBuiltIn;
        }
        QCOMPARE(Prompts().errors(), QStringList{"Cannot open file varlist2.ini: No such file or directory"});
        QCOMPARE(ComboItems(combo(w, "ComboBox2")), expectedOffsets);
        QCOMPARE(ComboItems(combo(w, "ComboBox1")), expectedOffsets);
        QCOMPARE(ComboItems(combo(w, "ComboBox3")).size(), expectedOffsets.size());
        if (className == "TLow64k2varForm")
            QCOMPARE(previewText(w), line);
    }

    void writeToSource_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("line");
        QTest::newRow("Low64k2var") << "TLow64k2varForm"
                                    << "Low64k2var( 0 28C ) ;   imports global 28C into local 0";
        QTest::newRow("Var2Low64k") << "TVar2Low64kForm"
                                    << "Var2Low64k( 28C 0 ) ;   exports local variable 0 into global variable 28C";
    }
    // The caret starts between "a" and "b". The line goes in there with its own line end, so "b"
    // moves to the next line and the caret is expected directly in front of it: one for "a", the
    // length of the line, and one for "\n".
    void writeToSource()
    {
        QFETCH(QString, className);
        QFETCH(QString, line);
        QWidget* w = open(className);
        ChooseItem(combo(w, "ComboBox2"), "28C");
        MainPane()->setUtf8Text("ab\n");
        MainPane()->setCaretOffset(1);
        Click(w, "Button1");
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), "a" + line + "\nb\n");
        QCOMPARE(MainPane()->caretOffset(), 1 + int(line.size()) + 1);
        QVERIFY(w->isVisible());
        QCOMPARE(previewText(w), line);
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    void failedSaveKeepsBothFilesAsTheyWere_data()
    {
        QTest::addColumn<QString>("blocked");     // side file replaced by a folder, or none
        QTest::addColumn<QString>("explanation"); // explanation of the added entry
        QTest::addColumn<QString>("error");
        QTest::newRow("offsets cannot be written") << "varlist1.ini"
                                                   << "ok"
                                                   << "Cannot create file varlist1.ini: Is a directory";
        QTest::newRow("explanations cannot be written") << "varlist2.ini"
                                                        << "ok"
                                                        << "Cannot create file varlist2.ini: Is a directory";
        QTest::newRow("explanation 8-bit text cannot hold")
            << "" << QString::fromUtf8("angle \u03B1")
            << QString::fromUtf8("Line 1 of varlist2.ini holds the character \"\u03B1\" (U+03B1), which 8-bit text "
                                 "cannot hold. Nothing was saved.");
    }
    // Saving must succeed for both files or for neither. When the second file is the one that
    // fails, the first must still have its old content, and the other way round.
    void failedSaveKeepsBothFilesAsTheyWere()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, explanation);
        QFETCH(QString, error);
        QWidget* w = open("TLow64k2varForm");
        TypeInto(combo(w, "ComboBox5"), "99");
        // Pasted: the keyboard of the test cannot type every character.
        combo(w, "ComboBox6")->lineEdit()->setText(explanation);
        Click(w, "Button4");
        // A folder of the same name makes creating the file fail with a predictable message. The
        // file has to be removed first, since mkdir() cannot create a folder where a file exists.
        if (!blocked.isEmpty()) {
            QFile::remove(blocked);
            QVERIFY(QDir().mkdir(blocked));
        }
        Click(w, "Button6");
        QCOMPARE(Prompts().errors(), QStringList{error});
        // The usual "List saved to harddrive!" must not appear after a failure.
        QCOMPARE(Prompts().messages(), QStringList());
        // Neither list changed on disk: they can never disagree.
        if (blocked != "varlist1.ini")
            QCOMPARE(FileBytes("varlist1.ini"), FileOf(kOffsets));
        if (blocked != "varlist2.ini")
            QCOMPARE(FileBytes("varlist2.ini"), FileOf(kExplanations));
        // Removes the folder and writes both files again, because later rows and tests need to be
        // able to create and read them.
        if (!blocked.isEmpty()) {
            QVERIFY(QDir().rmdir(blocked));
            PutFixture();
        }
        Click(w, "Button2");
    }

    // Button4 also works while delete mode is active: it adds the chosen entry and ends the mode.
    // "346" is already in the fixture at index 2 and now stands at index 0 as well, so duplicates
    // are accepted.
    void addInDeleteModeEndsIt()
    {
        QWidget* w = open("TLow64k2varForm");
        Click(w, "Button3");
        ChooseItem(combo(w, "ComboBox5"), QStringLiteral("346"));
        Click(w, "Button4");
        QCOMPARE(combo(w, "ComboBox2")->itemText(0), QStringLiteral("346"));
        QVERIFY(Child<QPushButton>(w, "Button3")->isVisible());
        QVERIFY(!Child<QPushButton>(w, "Button5")->isVisible());
        QVERIFY(combo(w, "ComboBox5")->isEditable());
        Click(w, "Button2");
    }
};

QTEST_MAIN(VariableListFormTest)
#include "variablelist_dialog_test.moc"
