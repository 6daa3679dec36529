// Bitmap command substitution through the real program: "5. Substitute Bitmap Command" opens
// the bitmap replace dialog, its search selects a Bitmap line and shows the substitution
// window, whose buttons replace the line in the main editor.
#include "app/mainwindow.h"
#include "base/qtext.h"
#include "editor/sourcesearch.h"
#include "editor/textpane.h"
#include "generators/bitmaps/replacebitmap.h"
#include "generators/bitmaps/replacebitmapdialog.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <Qsci/qsciscintillabase.h>

using namespace brelmont;

// Runs the whole path from the menu entry to the changed source text: a search selects a line
// containing the word, the name found in it fills the substitution window, and a button there, or
// Replace in the search dialog, puts new text in place of the line. The main window and the search
// dialog live through the whole run, whereas init() supplies a new substitution window before each
// case. The cases share the editor, the match flag and the replacement field, so each loads its
// own text first. Expected lines are built with the same functions the generator offers, or
// written out where the exact text matters.
class ReplaceBitmapDialogTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QWidget* search = nullptr;       // the bitmap replace dialog
    QWidget* substitution = nullptr; // TReplaceBitmapForm2

    TextPane* editor() const { return main->editor(); }
    std::string source() const { return editor()->utf8Text(); }
    QString found() const { return main->search()->foundNameField()->text(); }
    QString text(const char* edit) const { return Child<QLineEdit>(substitution, edit)->text(); }
    QString selected() const { return editor()->selectedText(); }

    void openSearch() { OpenFromMenu("ReplaceDialog", QStringLiteral("5. Substitute Bitmap Command")); }

    // The caret is set after the text because the search runs forward from it; the default 0 makes
    // the first line eligible.
    void load(const char* text, int caret = 0)
    {
        editor()->setUtf8Text(text);
        editor()->setCaretOffset(caret);
    }

    // Opens the search dialog only when it is hidden, since going through the menu again would
    // reset its search text.
    void findNext()
    {
        if (!search->isVisible())
            openSearch();
        Click(search, "FindNext");
    }

    void pick(const QColor& colour)
    {
        // Queued before the click that asks for it; std::nullopt is the answer of a cancelled
        // picker.
        Prompts().colorAnswers.push_back(colour.isValid() ? std::optional<QColor>(colour) : std::nullopt);
        Click(substitution, "Button5");
        QVERIFY(Prompts().colorAnswers.empty());
    }

    // Clicks the boxes that differ from the wanted state and leaves the others, so no regeneration
    // happens when nothing changes. The order is night, winter, autumn, spring for CheckBox1 to
    // CheckBox4.
    void setChecks(bool night, bool winter, bool autumn, bool spring)
    {
        const bool want[] = {night, winter, autumn, spring};
        const char* names[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
        for (int i = 0; i < 4; ++i)
            if (Child<QCheckBox>(substitution, names[i])->isChecked() != want[i])
                Click(substitution, names[i]);
    }

    // What the substitution window offers for `name` with its controls at their defaults.
    static QString defaultLine(const std::string& name)
    {
        LoadBitmapParams p;
        p.classNumber = "6";
        // The colour fields start as "0", so the expected line has 0x0 three times.
        p.red = p.green = p.blue = "0";
        // The name found in the source has no extension; the file offered for it has one, as
        // "tree" becomes "tree.bmp".
        p.bitmap = FoundBitmapFile(name);
        // WithFoundName() puts the found name into the comment part as well, and
        // SubstitutionLine() returns the text with the line feed that replaces the old line's own.
        return Q(SubstitutionLine(WithFoundName(p, name)));
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        search = Window("ReplaceDialog");
        substitution = Window("TReplaceBitmapForm2");
    }
    void init()
    {
        // Every case starts with a substitution window of its own, as the start made it, shown,
        // and from the defaults of its controls.
        substitution = FreshWindow<TReplaceBitmapForm2>();
        // Shown so that its controls can be typed into and clicked, then hidden again below,
        // because the cases check that the search is what brings it up.
        substitution->show();
        setChecks(false, false, false, false);
        TypeIntoCombo(substitution, "ComboBox2", QStringLiteral("building"));
        TypeIntoCombo(substitution, "ComboBox1", QStringLiteral("EF"));
        for (const char* e : {"Edit3", "Edit4", "Edit5"})
            TypeInto(substitution, e, QStringLiteral("0"));
        TypeInto(substitution, "Edit8", QStringLiteral(";deleted command"));
        substitution->hide();
        // Comes last, so that messages and answers from the setup or an earlier case do not count
        // in the next one.
        Prompts().clear();
    }

    void theMenuEntryOpensTheSearchWithBitmapEveryTime()
    {
        openSearch();
        QCOMPARE(search->windowTitle(), QStringLiteral("Replace"));
        QCOMPARE(Child<QLineEdit>(search, "FindText")->text(), QStringLiteral("Bitmap"));
        // Both options are switched off for this search, which ignores case: "bitmap" and "BITMAP"
        // are found by other cases here.
        QVERIFY(!Child<QCheckBox>(search, "MatchCase")->isEnabled());
        QVERIFY(!Child<QCheckBox>(search, "WholeWord")->isEnabled());
        QVERIFY(Child<QRadioButton>(search, "Down")->isVisible());
        QVERIFY(!Child<QRadioButton>(search, "Down")->isEnabled());
        QVERIFY(Child<QRadioButton>(search, "Down")->isChecked());
        // Changes the search text so that the second opening has something to reset.
        TypeInto(search, "FindText", QStringLiteral("other"));
        openSearch(); // open already: still reset
        QCOMPARE(Child<QLineEdit>(search, "FindText")->text(), QStringLiteral("Bitmap"));
        QVERIFY(!substitution->isVisible());
    }

    void findNextSelectsTheWholeLineAndOffersALoadBitmapLine()
    {
        load("; head\n   bitmap( tree.bmp 0 0 )\nReturn\n");
        findNext();
        // The selection covers the whole line, from its leading blanks to its line feed, and not
        // just the word found.
        QCOMPARE(selected(), QStringLiteral("   bitmap( tree.bmp 0 0 )\n"));
        QCOMPARE(found(), QStringLiteral("tree"));
        QVERIFY(main->search()->matchFlag());
        QVERIFY(substitution->isVisible());
        QCOMPARE(substitution->windowTitle(), QStringLiteral("Replace Bitmap command with LoadBitmap"));
        QCOMPARE(text("Edit1"), QStringLiteral("tree.bmp"));
        // The window was filled by the search alone; no control of it was touched after init().
        QCOMPARE(text("Edit2"), defaultLine("tree"));
        QCOMPARE(text("Edit8"), QStringLiteral(";deleted command"));
        QVERIFY(Prompts().boxes.empty());
    }

    void replaceFoundLineWithCommand()
    {
        // The source names a .r8 file, yet the offered command uses stone.bmp: the old extension
        // is dropped with the name.
        load("; head\nBitmap( stone.r8 0 0 0 0 )\nReturn\n");
        findNext();
        pick(QColor(255, 128, 0));
        setChecks(true, false, false, false);
        ChooseItem(substitution, "ComboBox2", QStringLiteral("water"));
        LoadBitmapParams expected;
        expected.night = true;
        expected.classNumber = "3";
        expected.red = "FF";
        expected.green = "80";
        expected.blue = "00";
        expected.bitmap = "stone.bmp";
        // The expected line is built from the same values as were set in the window, with the
        // comment part filled in from the found name "stone".
        const QString offered = Q(SubstitutionLine(WithFoundName(expected, "stone")));
        QCOMPARE(text("Edit2"), offered);
        QCOMPARE(text("Edit6"), QStringLiteral("_LM.bmp, "));
        Click(substitution, "Button1");
        // The old line went together with its line feed, and the offered text brings its own, so
        // "Return" stays on a line of its own.
        QCOMPARE(Q(source()), QStringLiteral("; head\n") + offered + QStringLiteral("Return\n"));
        QVERIFY(!substitution->isVisible());
        // Replacing ends the match, so the flag that findNext() set is cleared again.
        QVERIFY(!main->search()->matchFlag());
        // The substitution window hands its text to the search's replacement field, where a later
        // Replace in the search dialog will find it.
        QCOMPARE(main->search()->replacementField()->text(), offered);
        QCOMPARE(Child<QLineEdit>(search, "ReplaceText")->text(), offered);
    }

    void replaceAndDeleteButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("replaceWith");
        QTest::addColumn<QString>("result");
        QTest::newRow("replace") << "Button3"
                                 << ";deleted command"
                                 << "a\n;deleted command\nb\n";
        QTest::newRow("replace with own text") << "Button3"
                                               << "; was a bitmap"
                                               << "a\n; was a bitmap\nb\n";
        // With an empty text Button3 still hands over a line feed, so a blank line remains in
        // place of the command.
        QTest::newRow("replace with nothing") << "Button3"
                                              << ""
                                              << "a\n\nb\n";
        // Button2 pays no heed to Edit8: it leaves a blank line although that field holds text.
        QTest::newRow("delete") << "Button2"
                                << ";deleted command"
                                << "a\n\nb\n";
    }
    void replaceAndDeleteButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, replaceWith);
        QFETCH(QString, result);
        // The two leading blanks do not show up in any expected result, because the whole line is
        // replaced.
        load("a\n  Bitmap( x.bmp )\nb\n");
        findNext();
        TypeInto(substitution, "Edit8", replaceWith);
        // The temporary byte array lives until the end of this full expression, so the pointer
        // stays valid during the call.
        Click(substitution, button.toLatin1().constData());
        QCOMPARE(Q(source()), result);
        QVERIFY(!substitution->isVisible());
    }

    void handEditsAreTakenAndALostLineBreakComesBack()
    {
        load("Bitmap( a.bmp )\nnext\n");
        findNext();
        auto* edit2 = Child<QLineEdit>(substitution, "Edit2");
        edit2->setFocus();
        // Puts the cursor behind the last character without selecting; that character is the line
        // feed ending the offered line.
        edit2->end(false);
        QTest::keyClick(edit2, Qt::Key_Backspace); // the line feed
        QTest::keyClicks(edit2, QStringLiteral("; mine"));
        QVERIFY(!edit2->text().endsWith(QLatin1Char('\n')));
        Click(substitution, "Button1");
        // chopped(1) removes the line feed from the default line, the typed text follows, and the
        // line feed behind it is the one added on replacing. Without it "next" would have run on
        // into the command.
        QCOMPARE(Q(source()), defaultLine("a").chopped(1) + QStringLiteral("; mine\nnext\n"));
    }

    void aRegenerationOverwritesAHandEdit()
    {
        load("Bitmap( a.bmp )\n");
        findNext();
        TypeInto(substitution, "Edit2", QStringLiteral("by hand"));
        // Any regeneration builds Edit2 anew from the controls, so text typed there must come
        // after the last change to a box or field.
        Click(substitution, "CheckBox4");
        QVERIFY(text("Edit2").endsWith(QStringLiteral("a_SP.bmp\n")));
    }

    void aLineWithoutADotStillOpensTheWindowWithTheLastName()
    {
        // The first line supplies a name, the second has no dot from which one could be taken.
        load("Bitmap( wall.bmp )\nBitmap( 0 0 0 )\n");
        findNext();
        QCOMPARE(found(), QStringLiteral("wall"));
        findNext();
        QCOMPARE(Prompts().messages(), QStringList{"Bitmapcommand without dot - Probably obsolete BitmapMode!"});
        QCOMPARE(Prompts().boxes.front().title, main->windowTitle());
        QCOMPARE(selected(), QStringLiteral("Bitmap( 0 0 0 )\n"));
        // The name of the line before is kept, and so wall.bmp is still offered below, although
        // the flag says that this line gave no match.
        QCOMPARE(found(), QStringLiteral("wall"));
        QVERIFY(!main->search()->matchFlag());
        QVERIFY(substitution->isVisible());
        QCOMPARE(text("Edit1"), QStringLiteral("wall.bmp"));
    }

    void nothingFoundGivesTheGermanMessage()
    {
        // Offset 3 lies inside the only "Bitmap", so a forward search misses it. It does not wrap
        // round to the start of the text.
        load("Bitmap( a.bmp )\nReturn\n", 3);
        findNext();
        QCOMPARE(Prompts().messages(), QStringList{"Der gesuchte Text konnte nicht gefunden werden!"});
        QVERIFY(!substitution->isVisible());
        QVERIFY(!main->search()->matchFlag());
    }

    void theSearchStopsAtLoadBitmapLinesAndComments()
    {
        // The word is also found inside "LoadBitmap" and in a comment, so the search stops at
        // lines that hold no old command.
        load("LoadBitmap( 0 6 EF 0x0 0x0 0x0 old.bmp )\n; a bitmap.here\n");
        findNext();
        QCOMPARE(selected(), QStringLiteral("LoadBitmap( 0 6 EF 0x0 0x0 0x0 old.bmp )\n"));
        findNext();
        QCOMPARE(selected(), QStringLiteral("; a bitmap.here\n"));
        // The name reaches up to the dot, and the blank inside it is kept.
        QCOMPARE(found(), QStringLiteral("a bitmap"));
    }

    void anOpenWindowIsRefreshedForTheNextLine()
    {
        load("Bitmap( one.bmp )\nBitmap( two.bmp )\n");
        // Checked before the first search, so that the second one shows the box surviving and the
        // new name taking the suffix.
        setChecks(true, false, false, false);
        findNext();
        QCOMPARE(text("Edit1"), QStringLiteral("one.bmp"));
        QVERIFY(substitution->isVisible());
        // The open window is refilled in place: Edit1 and the generated line both move on to the
        // second name.
        findNext(); // the window is still open
        QCOMPARE(text("Edit1"), QStringLiteral("two.bmp"));
        QVERIFY(text("Edit2").contains(QStringLiteral("used bitmap: two additional bitmaps: two_LM.bmp")));
    }

    void bitmapReplaceTakesTheNextLinesName()
    {
        load("Bitmap( one.bmp )\nBitmap( two.bmp )\nBitmap( 0 0 )\n");
        findNext();
        // Set on the field behind the dialogs, with its own line feed, since the selected line is
        // replaced including its break.
        main->search()->replacementField()->setText(QStringLiteral(";gone\n"));
        // Replace does two things in turn: it puts the text over the selected line and then
        // searches on, which selects the next line and refreshes the substitution window.
        Click(search, "Replace");
        QCOMPARE(source(), std::string(";gone\nBitmap( two.bmp )\nBitmap( 0 0 )\n"));
        QCOMPARE(selected(), QStringLiteral("Bitmap( two.bmp )\n"));
        QCOMPARE(found(), QStringLiteral("two"));
        QCOMPARE(text("Edit1"), QStringLiteral("two.bmp"));
        QVERIFY(main->search()->matchFlag());
        // The next line has no dot, so the message appears and the name "two" stays.
        Click(search, "Replace");
        QCOMPARE(Prompts().messages(), QStringList{"Bitmapcommand without dot - Probably obsolete BitmapMode!"});
        QCOMPARE(found(), QStringLiteral("two"));
        // The line without a dot was still selected and is replaced like the others; the search
        // after it finds nothing and says so.
        Click(search, "Replace");
        QCOMPARE(source(), std::string(";gone\n;gone\n;gone\n"));
        QCOMPARE(Prompts().messages().back(), QStringLiteral("Der gesuchte Text konnte nicht gefunden werden!"));
    }

    void afterASubstitutionReplaceInsertsNothingAtTheCaret()
    {
        load("Bitmap( one.bmp )\nx\nBitmap( two.bmp )\n");
        findNext();
        Click(substitution, "Button3"); // ";deleted command"
        QCOMPARE(source(), std::string(";deleted command\nx\nBitmap( two.bmp )\n"));
        // The precondition for the next step: after a substitution no text is selected, so Replace
        // has nothing to overwrite.
        QVERIFY(!editor()->hasSelectedText());
        Click(search, "Replace");
        // Nothing selected: nothing put in at the caret; the search went on to the next line.
        QCOMPARE(source(), std::string(";deleted command\nx\nBitmap( two.bmp )\n"));
        QCOMPARE(selected(), QStringLiteral("Bitmap( two.bmp )\n"));
        QCOMPARE(found(), QStringLiteral("two"));
    }

    void replaceAllReplacesEveryLaterLineInOneUndoStep()
    {
        // Made so that one match lies before the caret, one line holds the word twice, and the
        // last line has no line feed.
        const std::string before = "; top Bitmap( a.bmp )\nBitmap( b.bmp )\nx\n  BITMAP( c.r8 ) Bitmap\nend";
        // The first line is 21 characters and a line feed, so 22 is the start of the second line
        // and the match before it stays untouched.
        load(before.c_str(), 22);
        findNext();
        QCOMPARE(selected(), QStringLiteral("Bitmap( b.bmp )\n"));
        Click(substitution, "Button2"); // hand over "\n"
        // Takes back the deletion, so that the text is whole again for Replace All while the
        // search dialog has already been used.
        editor()->undo();
        QCOMPARE(source(), before);
        // The second line has 15 characters and a line feed: 22 + 16 = 38, the range that
        // findNext() had selected.
        editor()->SendScintilla(QsciScintillaBase::SCI_SETSEL, 22UL, 38L); // the line again
        main->search()->replacementField()->setText(QStringLiteral(";old\n"));
        if (!search->isVisible())
            openSearch();
        Click(search, "ReplaceAll");
        // The line with two matches yields one ";old", since the first replacement removes the
        // whole line. Its leading blanks go too, and the last line keeps its missing line feed.
        QCOMPARE(source(), std::string("; top Bitmap( a.bmp )\n;old\nx\n;old\nend"));
        QVERIFY(Prompts().boxes.empty());
        QVERIFY(!search->isVisible());
        QVERIFY(!main->search()->matchFlag());
        // A single undo brings back both lines, so the replacements form one step.
        editor()->undo();
        QCOMPARE(source(), before);
    }

    void aTextReplaceAfterABitmapSearchReplacesTheSelectedLine()
    {
        load("Bitmap( a.bmp )\nReturn\n");
        findNext();
        // The flag left by the bitmap search is what the text replace below starts from.
        QVERIFY(main->search()->matchFlag());
        auto* entry = main->findChild<QAction*>(QStringLiteral("SearchReplace1"));
        entry->trigger();
        QWidget* text = Window("ReplaceDialog2");
        TypeInto(text, "FindText", QStringLiteral("Return"));
        TypeInto(text, "ReplaceText", QStringLiteral("; text replace"));
        Click(text, "Replace");
        // The selected line goes with its line feed, and the text typed has none, so it runs
        // straight into "Return". The search for "Return" then selects that word.
        QCOMPARE(source(), std::string("; text replaceReturn\n"));
        QCOMPARE(selected(), QStringLiteral("Return"));
        // This window belongs to the program and not to the case, so it is hidden for the cases
        // that follow.
        text->hide();
    }

    void variantsLeftCheckedTakeTheNewName()
    {
        load("Bitmap( old.bmp )\nBitmap( stone.bmp )\n");
        findNext();
        setChecks(true, true, false, false);
        findNext();
        // Boxes checked for the first line stay checked, and the names are built anew from
        // "stone". The two blanks before the line feed are the separators of the unchecked autumn
        // and spring variants.
        QVERIFY(text("Edit2").contains(QStringLiteral("additional bitmaps: stone_LM.bmp stone_WI.bmp  \n")));
        QVERIFY(text("Edit2").contains(QStringLiteral("used bitmap: stone additional")));
    }
};

// Supplies the main function with the QApplication that the windows need; the .moc include below
// belongs to the Q_OBJECT class defined in this source file.
QTEST_MAIN(ReplaceBitmapDialogTest)
#include "replacebitmap_dialog_test.moc"
