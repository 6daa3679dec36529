// The text find and replace dialogs, opened from the "&Search" menu and driven through their
// widgets against the main editor.
#include "app/mainwindow.h"
#include "editor/sourcesearch.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>

using namespace brelmont;

namespace {

// A half-open range of byte offsets in the editor's UTF-8 text. Equal ends mean that nothing is
// selected and the caret stands there, so one comparison checks both the selection and the caret.
struct Sel {
    long begin;
    long end;
    // QCOMPARE needs this operator to compare two ranges.
    bool operator==(const Sel&) const = default;
};

Sel SelectionOf(TextPane* pane)
{
    // Scintilla orders the two ends by position, not by which one holds the caret, so a match
    // found upwards reads the same as one found downwards.
    return {pane->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART),
            pane->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)};
}

// QCOMPARE finds this overload through the namespace of Sel and prints both ranges when they
// differ. The returned string is allocated, and QCOMPARE frees it.
char* toString(const Sel& s)
{
    return QTest::toString(QStringLiteral("[%1, %2)").arg(s.begin).arg(s.end));
}

} // namespace

// Drives one main window and two dialogs that are shared by all cases. Qt Test runs the slots in
// the order of their declaration, and the dialogs keep their texts and check boxes from one case
// to the next. A case therefore sets what it depends on through prepare(), and a case that turns
// options on should not count on a later one to turn them off.
class FindReplaceDialogTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    // Both pointers are set once in initTestCase(). Closing a dialog only hides it, so they stay
    // usable for the whole run.
    QWidget* find = nullptr;
    QWidget* replace = nullptr;

    TextPane* editor() const { return main->editor(); }

    // Goes through the menu entry as a user would, then looks the dialog up by name. It throws
    // because QVERIFY returns without a value on failure, which does not fit a function that hands
    // back a widget.
    QWidget* openFromSearchMenu(const char* actionName, const char* dialogName)
    {
        auto* entry = main->findChild<QAction*>(QString::fromLatin1(actionName));
        // Triggering a disabled action does nothing, so without this check a disabled entry would
        // only show up later as a missing dialog.
        if (!entry || !entry->isEnabled())
            throw std::runtime_error(std::string("no enabled entry ") + actionName);
        entry->trigger();
        QWidget* dialog = Window(dialogName);
        if (!dialog->isVisible())
            throw std::runtime_error(std::string("not shown: ") + dialogName);
        return dialog;
    }

    // A document, the caret at `caret`, nothing selected.
    void load(const char* text, int caret = 0)
    {
        // The text goes in first, because the caret offset counts in the new text.
        editor()->setUtf8Text(text);
        editor()->setCaretOffset(caret);
    }

    void setChecked(QWidget* dialog, const char* name, bool on)
    {
        // A click toggles the box, so it is clicked only when its state differs from the wanted
        // one. Calling this twice with the same value leaves the box alone.
        auto* box = Child<QCheckBox>(dialog, name);
        if (box->isChecked() != on)
            Click(dialog, name);
    }

    // Sets the find text and both options on every call. Leaving out the last two arguments
    // switches the options off, which several cases use at their end to clean up.
    void prepare(QWidget* dialog, const QString& findText, bool matchCase = false, bool wholeWord = false)
    {
        // Key clicks carry ASCII only; other text is put in as a paste would.
        bool ascii = std::all_of(findText.begin(), findText.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii)
            TypeInto(dialog, "FindText", findText);
        else
            Child<QLineEdit>(dialog, "FindText")->setText(findText);
        setChecked(dialog, "MatchCase", matchCase);
        setChecked(dialog, "WholeWord", wholeWord);
    }

    // Returns characters, while SelectionOf() counts UTF-8 bytes. The two lengths differ as soon
    // as the match holds an accented letter.
    QString selected() const { return editor()->selectedText(); }

private slots:
    void initTestCase()
    {
        // The program is started once for the whole run, and both dialogs are opened side by side.
        main = StartProgram();
        find = openFromSearchMenu("SearchFind1", "FindDialog2");
        replace = openFromSearchMenu("SearchReplace1", "ReplaceDialog2");
    }
    // Runs before each case and before each data row, so every row starts with both dialogs
    // visible and no recorded messages.
    void init()
    {
        // The cases compare the complete list of messages, so one left over from an earlier case
        // would make them fail.
        Prompts().clear();
        // Replace All closes its dialog; the next case opens it again.
        for (QWidget* d : {find, replace})
            if (!d->isVisible())
                d->show();
    }

    void dialogsHaveTheirControls()
    {
        QCOMPARE(main->findChild<QAction*>(QStringLiteral("SearchFind1"))->text(), QStringLiteral("&Find"));
        QCOMPARE(main->findChild<QAction*>(QStringLiteral("SearchReplace1"))->text(), QStringLiteral("&Replace"));
        // These two use findChild() directly because the widgets are expected to be missing, and a
        // null result is the pass.
        QVERIFY(find->findChild<QLineEdit*>(QStringLiteral("ReplaceText")) == nullptr);
        QVERIFY(find->findChild<QPushButton*>(QStringLiteral("ReplaceAll")) == nullptr);
        for (QWidget* d : {find, replace}) {
            // Always downward: the direction is not offered.
            QVERIFY(!Child<QRadioButton>(d, "Up")->isVisible());
            QVERIFY(Child<QCheckBox>(d, "MatchCase")->isEnabled());
            QVERIFY(Child<QCheckBox>(d, "WholeWord")->isEnabled());
        }
        // A child widget counts as visible only while its dialog is shown, so this relies on
        // init() having shown the dialog again.
        for (const char* b : {"Replace", "ReplaceAll", "Cancel"})
            QVERIFY2(Child<QPushButton>(replace, b)->isVisible(), b);
    }

    void emptyFindTextDisablesTheSearchButtons()
    {
        // Both fields are emptied, since each dialog enables its buttons from its own find text.
        TypeInto(replace, "FindText", QString());
        TypeInto(find, "FindText", QString());
        for (const char* b : {"FindNext", "Replace", "ReplaceAll"})
            QVERIFY2(!Child<QPushButton>(replace, b)->isEnabled(), b);
        QVERIFY(!Child<QPushButton>(find, "FindNext")->isEnabled());
        // One character is enough to enable all three buttons again.
        TypeInto(replace, "FindText", QStringLiteral("x"));
        for (const char* b : {"FindNext", "Replace", "ReplaceAll"})
            QVERIFY2(Child<QPushButton>(replace, b)->isEnabled(), b);
    }

    void findNextTwiceSelectsSuccessiveMatchesThenReportsTheEnd()
    {
        // Offsets: the first line is 12 bytes plus its break, so the second starts at 13. The
        // third starts at 20, and its two blanks put the match at 22.
        load("; Return one\nReturn\n  Return\n");
        prepare(find, QStringLiteral("Return"));
        Click(find, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{2, 8}));
        Click(find, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{13, 19}));
        Click(find, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{22, 28}));
        // Three matches were found without a message. Only the fourth click, which starts at 28,
        // may bring one.
        QVERIFY(Prompts().boxes.empty());
        Click(find, "FindNext");
        QCOMPARE(Prompts().messages(), QStringList{"Find: Can't find searchstring!"});
        QCOMPARE(Prompts().boxes.front().title, main->windowTitle());
        QCOMPARE(Prompts().boxes.front().icon, Prompter::Icon::Warning);
        // The last match is no longer selected, so no stray key overwrites it; the caret
        // stays at its end.
        QCOMPARE(SelectionOf(editor()), (Sel{28, 28}));
        // The flag says whether the last search found something. Replace depends on it, so a
        // failed search has to clear it.
        QVERIFY(!main->search()->matchFlag());
    }

    // After "not found" the keyboard is the dialog's again: the Enter meant for it searches
    // once more and leaves the text alone.
    void nothingFoundGivesTheKeyboardBackToTheDialog_data()
    {
        // The two kinds of search report a miss with different texts, so each row names the
        // message it expects.
        const QString textNotFound = QStringLiteral("Find: Can't find searchstring!");
        const QString bitmapNotFound = QStringLiteral("Der gesuchte Text konnte nicht gefunden werden!");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("matchEnd"); // the first Find Next selects from 0 to here
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("enterMessage"); // Enter is the dialog's Find Next
        QTest::newRow("find") << "FindDialog2"
                              << "FindNext"
                              << "Return\nx\n"
                              << 6 << textNotFound << textNotFound;
        QTest::newRow("replace, find next") << "ReplaceDialog2"
                                            << "FindNext"
                                            << "Return\nx\n"
                                            << 6 << textNotFound << textNotFound;
        // Replace first puts the replacement in and then searches on, so its own message starts
        // with "Replace:". The Enter that follows is a Find Next and brings the "Find:" message
        // instead.
        QTest::newRow("replace") << "ReplaceDialog2"
                                 << "Replace"
                                 << "Return\nx\n"
                                 << 6 << "Replace: Can't find searchstring!" << textNotFound;
        // The bitmap-line search selects the whole line, line break included.
        QTest::newRow("bitmap line") << "ReplaceDialog"
                                     << "FindNext"
                                     << "Bitmap( a.bmp )\nx\n"
                                     << 16 << bitmapNotFound << bitmapNotFound;
    }
    void nothingFoundGivesTheKeyboardBackToTheDialog()
    {
        QFETCH(QString, dialogName);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(int, matchEnd);
        QFETCH(QString, message);
        QFETCH(QString, enterMessage);
        QWidget* dialog = Window(dialogName.toLatin1().constData());
        // init() shows only the two text dialogs, so this third one has to be opened here for its
        // row, and it is hidden again at the end.
        if (dialogName == QLatin1String("ReplaceDialog"))
            openFromSearchMenu("ShowReplaceDialog", "ReplaceDialog"); // its find text: "Bitmap"
        // The dialogs on the screen first: a window that appears takes the keyboard.
        for (QWidget* d : {find, replace, dialog})
            QVERIFY(QTest::qWaitForWindowExposed(d));
        // Gives pending activation events time to arrive, so that none of them moves the keyboard
        // in the middle of the steps below.
        QTest::qWait(100);
        load(text.toLatin1().constData());
        if (dialogName != QLatin1String("ReplaceDialog"))
            prepare(dialog, QStringLiteral("Return"));
        // The find dialog has no such field, hence the null check. Replacing "Return" by itself
        // leaves the text unchanged, so the comparison with the original text at the end holds for
        // the Replace row as well.
        if (auto* replaceText = dialog->findChild<QLineEdit*>(QStringLiteral("ReplaceText")))
            TypeInto(replaceText, QStringLiteral("Return"));
        // The first search has to succeed, so that the click under test starts from a selected
        // match and runs out of text.
        Click(dialog, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{0, matchEnd}));
        Prompts().clear();
        // The bitmap-line search shows its substitution window, which takes the keyboard once
        // it is on the screen.
        if (QWidget* substitution = Window("TReplaceBitmapForm2"); substitution->isVisible()) {
            // The window has to be on the screen before the main window is activated below, or it
            // could take the keyboard afterwards.
            QVERIFY(QTest::qWaitForWindowExposed(substitution));
            QTest::qWait(100);
        }
        // The message box hands the keyboard to the main window when it closes.
        main->activateWindow();
        // The editor gets the keyboard on purpose. Only then does the check further down show that
        // the dialog took it back.
        editor()->setFocus();
        // Window activation arrives asynchronously, so the comparison is retried until it holds or
        // times out.
        QTRY_COMPARE(QApplication::activeWindow(), main);
        Click(dialog, button.toLatin1().constData());
        QCOMPARE(Prompts().messages(), QStringList{message});
        // The caret is left at the end of the former match with nothing selected, for example [6,
        // 6) in the "Return" rows.
        QCOMPARE(SelectionOf(editor()), (Sel{matchEnd, matchEnd}));
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(dialog, "FindText"));
        // The key goes to whatever widget has the focus. Had that been the editor, Enter would
        // have put a line break into the text, and the next comparison would fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QString::fromStdString(editor()->utf8Text()), text);
        // The first message is still in the list, so two entries prove that Enter started exactly
        // one more search.
        QCOMPARE(Prompts().messages(), (QStringList{message, enterMessage}));
        Window("TReplaceBitmapForm2")->hide(); // the first bitmap search showed it
        if (dialogName == QLatin1String("ReplaceDialog"))
            dialog->hide();
    }

    // F3 and Shift+F3 repeat the last search of the dialog, with its options, after the
    // dialog was closed; at either end the message comes and the selection goes.
    void findNextAndPreviousRepeatTheLastSearch()
    {
        // Each line is 9 bytes long, so the four words begin at 0, 9, 18 and 27. With case
        // matched, the one at 9 is passed over in both directions.
        load("Return a\nRETURN b\nReturn c\nReturn d\n");
        prepare(find, QStringLiteral("Return"), true);
        Click(find, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{0, 6}));
        // Both dialogs are closed, so the keys below work from the remembered search and not from
        // an open window.
        Click(find, "Cancel");
        Click(replace, "Cancel");
        main->activateWindow();
        editor()->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(), main);
        // One key press with the selection it should leave and whether it should bring the
        // message.
        struct Step {
            Qt::KeyboardModifiers modifiers;
            Sel selection;
            bool notFound;
        };
        // The steps build on each other. After the miss at the end the caret stands at 33, and
        // Shift+F3 finds [27, 33) again because a match may end at the caret. After the miss at
        // the top it stands at 0, and F3 finds [0, 6).
        const Step steps[] = {
            {Qt::NoModifier, {18, 24}, false},    {Qt::NoModifier, {27, 33}, false},
            {Qt::NoModifier, {33, 33}, true},     {Qt::ShiftModifier, {27, 33}, false},
            {Qt::ShiftModifier, {18, 24}, false}, {Qt::ShiftModifier, {0, 6}, false},
            {Qt::ShiftModifier, {0, 0}, true},    {Qt::NoModifier, {0, 6}, false},
        };
        int step = 0;
        for (const Step& s : steps) {
            Prompts().clear();
            QTest::keyClick(editor(), Qt::Key_F3, s.modifiers);
            const Sel now = SelectionOf(editor());
            // The step number is put into the failure text, since a plain comparison in a loop
            // would not tell which step failed.
            QVERIFY2(now == s.selection,
                     qPrintable(QStringLiteral("step %1: [%2, %3)").arg(step).arg(now.begin).arg(now.end)));
            QCOMPARE(Prompts().messages(), s.notFound ? QStringList{"Find: Can't find searchstring!"} : QStringList{});
            QCOMPARE(main->search()->matchFlag(), !s.notFound);
            ++step;
        }
        // Repeating the search must not bring the dialog back.
        QVERIFY(!find->isVisible());
        QCOMPARE(QString::fromStdString(editor()->utf8Text()),
                 QStringLiteral("Return a\nRETURN b\nReturn c\nReturn d\n"));
    }

    void options_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        // A byte offset into the UTF-8 text, like those of SelectionOf().
        QTest::addColumn<int>("begin"); // -1: not found
        QTest::newRow("any case") << "x Bitmap"
                                  << "bitmap" << false << false << 2;
        QTest::newRow("match case skips") << "bitMAP Bitmap"
                                          << "Bitmap" << true << false << 7;
        QTest::newRow("match case none") << "BITMAP"
                                         << "bitmap" << true << false << -1;
        // "LoadBitmap " takes 11 bytes and "Bitmaps " another 8, so the first match that stands
        // alone begins at 19.
        QTest::newRow("whole word skips LoadBitmap") << "LoadBitmap Bitmaps Bitmap"
                                                     << "bitmap" << false << true << 19;
        QTest::newRow("whole word none") << "LoadBitmap("
                                         << "Bitmap" << false << true << -1;
        QTest::newRow("accented any case") << "GR\u00dcN"
                                           << "gr\u00fcn" << false << false << 0;
    }
    void options()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(int, begin);
        load(text.toUtf8().constData());
        prepare(find, needle, matchCase, wholeWord);
        Click(find, "FindNext");
        if (begin < 0) {
            QCOMPARE(Prompts().messages(), QStringList{"Find: Can't find searchstring!"});
            QVERIFY(!editor()->hasSelectedText());
        } else {
            QVERIFY(Prompts().boxes.empty());
            QCOMPARE(SelectionOf(editor()).begin, static_cast<long>(begin));
            QCOMPARE(selected().size(), needle.size());
        }
        prepare(find, needle); // options off again
    }

    void nothingAboveTheCaretIsFound()
    {
        // Offset 8 lies just behind the "x", so the word on the first line is above the caret and
        // the one at 9 is the first below it.
        load("Return\nx\nReturn\n", 8);
        prepare(find, QStringLiteral("Return"));
        Click(find, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{9, 15}));
        Click(find, "FindNext");
        QCOMPARE(Prompts().messages(), QStringList{"Find: Can't find searchstring!"});
        load("Return\nx\n", 3); // inside the only match: no wrap-around
        Click(find, "FindNext");
        // The message from the search before is still in the list, so the count of 2 means that
        // this search failed too.
        QCOMPARE(Prompts().messages().size(), 2);
    }

    void theReplaceDialogFindsWithItsOwnTextAndOptions()
    {
        prepare(find, QStringLiteral("one"));
        prepare(replace, QStringLiteral("TWO"), true);
        // The three words tell possible mix-ups apart: ignoring the case option would select [0,
        // 3), and taking the other dialog's text would select [8, 11).
        load("two TWO one");
        Click(replace, "FindNext");
        QCOMPARE(SelectionOf(editor()), (Sel{4, 7}));
        // Switches Match Case off again, since the dialog keeps it for the next case.
        prepare(replace, QStringLiteral("TWO"));
    }

    void replaceWithoutASearchOnlySelectsTheFirstMatch()
    {
        load("a Return b Return\n");
        prepare(find, QStringLiteral("zzz"));
        Click(find, "FindNext"); // not found: the flag is clear
        Prompts().clear();
        // The flag is clear, so Replace acts as a plain search: it selects [2, 8) and sets the
        // flag, and only the next Replace would change the text.
        prepare(replace, QStringLiteral("Return"));
        TypeInto(replace, "ReplaceText", QStringLiteral("Ret"));
        Click(replace, "Replace");
        QCOMPARE(editor()->utf8Text(), std::string("a Return b Return\n"));
        QCOMPARE(SelectionOf(editor()), (Sel{2, 8}));
        QVERIFY(main->search()->matchFlag());
    }

    void replaceAfterASearchReplacesAndSelectsTheNext()
    {
        load("a Return b Return\n");
        prepare(replace, QStringLiteral("return"));
        TypeInto(replace, "ReplaceText", QStringLiteral("Ret"));
        // Selects [2, 8) and sets the flag, which is what lets the following Replace change the
        // text.
        Click(replace, "FindNext");
        Click(replace, "Replace");
        QCOMPARE(editor()->utf8Text(), std::string("a Ret b Return\n"));
        // The replacement is 3 bytes shorter than the match, so the second word has moved from 11
        // to 8.
        QCOMPARE(SelectionOf(editor()), (Sel{8, 14}));
        Click(replace, "Replace");
        QCOMPARE(editor()->utf8Text(), std::string("a Ret b Ret\n"));
        QCOMPARE(Prompts().messages(), QStringList{"Replace: Can't find searchstring!"});
        QVERIFY(!main->search()->matchFlag());
        // Unlike Replace All, a single Replace leaves the dialog open, even when it runs out of
        // matches.
        QVERIFY(replace->isVisible());
        // A Replace with the flag clear and nothing to find changes nothing.
        Click(replace, "Replace");
        QCOMPARE(editor()->utf8Text(), std::string("a Ret b Ret\n"));
    }

    void replaceAfterTheCaretMovedInsertsNothing()
    {
        load("Return x Return\n");
        prepare(replace, QStringLiteral("Return"));
        TypeInto(replace, "ReplaceText", QStringLiteral("Ret"));
        Click(replace, "FindNext");
        QVERIFY(main->search()->matchFlag());
        // Offset 7 is just before the "x", outside the match [0, 6).
        editor()->setCaretOffset(7); // the match is no longer selected
        Click(replace, "Replace");
        // Nothing went in at the caret; the search went on from it and found the next match.
        QCOMPARE(editor()->utf8Text(), std::string("Return x Return\n"));
        QCOMPARE(SelectionOf(editor()), (Sel{9, 15}));
    }

    void replaceAllIsOneUndoStepAndClosesTheDialog()
    {
        // Covers a match in another case and one inside a longer word. With both options off
        // "RETURN" becomes "Ret" and "Returned" becomes "Reted".
        const std::string before = "Return\n; Return here\nRETURN\nReturned\n";
        load(before.c_str());
        prepare(replace, QStringLiteral("Return"));
        TypeInto(replace, "ReplaceText", QStringLiteral("Ret"));
        Click(replace, "ReplaceAll");
        QCOMPARE(editor()->utf8Text(), std::string("Ret\n; Ret here\nRet\nReted\n"));
        QVERIFY(Prompts().boxes.empty());
        QVERIFY(!replace->isVisible());
        QVERIFY(!main->search()->matchFlag());
        // One undo has to take back all four replacements together.
        editor()->undo();
        QCOMPARE(editor()->utf8Text(), before);
    }

    // Each match becomes the replacement, whatever the two share at their start or end,
    // and one undo gives the text back.
    void replaceAllOfTextsThatShareAPart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("findText");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("a shorter word, any case") << "Return ; RETURN ; return\n"
                                                  << "return"
                                                  << "Ret"
                                                  << "Ret ; Ret ; Ret\n";
        // Match and replacement both end in "ts", so only the leading "a" really goes away in each
        // word.
        QTest::newRow("the same end") << "cats hats\n"
                                      << "ats"
                                      << "ts"
                                      << "cts hts\n";
        QTest::newRow("the match inside the replacement") << "ab xab\n"
                                                          << "ab"
                                                          << "aab"
                                                          << "aab xaab\n";
        // In UTF-8 the two arrows differ only in the last of their three bytes. An edit narrowed
        // to the differing bytes must still leave whole characters behind.
        QTest::newRow("characters with the same first bytes")
            << QString::fromUtf8("a\u2190b\u2190 M\u00e4dchen\n") << QString::fromUtf8("\u2190")
            << QString::fromUtf8("\u2192") << QString::fromUtf8("a\u2192b\u2192 M\u00e4dchen\n");
        // Both letters take two bytes and share the first, so the same applies to a two-byte
        // character.
        QTest::newRow("a character for one with the same first byte")
            << QString::fromUtf8("M\u00e4dchen \u00e4\n") << QString::fromUtf8("\u00e4") << QString::fromUtf8("\u00f6")
            << QString::fromUtf8("M\u00f6dchen \u00f6\n");
        QTest::newRow("the match itself") << "same same\n"
                                          << "same"
                                          << "same"
                                          << "same same\n";
    }
    void replaceAllOfTextsThatShareAPart()
    {
        QFETCH(QString, text);
        QFETCH(QString, findText);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        const QByteArray before = text.toUtf8();
        load(before.constData());
        editor()->setModified(false);
        prepare(replace, findText);
        // Set directly, because some rows hold characters that key clicks cannot carry.
        Child<QLineEdit>(replace, "ReplaceText")->setText(replacement);
        Click(replace, "ReplaceAll");
        QCOMPARE(QString::fromStdString(editor()->utf8Text()), result);
        // In the row where the replacement equals the match, this undo must not reach back to the
        // loading of the text.
        editor()->undo();
        QCOMPARE(QString::fromStdString(editor()->utf8Text()), text);
    }

    void replaceAllFromTheCaretWithWholeWordsAndCase()
    {
        // Offset 8 is the start of the second line, so the first line stays. Below it "cats" fails
        // the whole word option and "Cat" the case option, which leaves two replacements.
        load("cat Cat\ncat cats Cat cat\n", 8);
        prepare(replace, QStringLiteral("cat"), true, true);
        TypeInto(replace, "ReplaceText", QStringLiteral("dog"));
        Click(replace, "ReplaceAll");
        QCOMPARE(editor()->utf8Text(), std::string("cat Cat\ndog cats Cat dog\n"));
        prepare(replace, QStringLiteral("cat"));
    }

    void replaceAllAfterAFindReplacesTheSelectedMatchToo()
    {
        load("x Return Return\n");
        prepare(replace, QStringLiteral("Return"));
        TypeInto(replace, "ReplaceText", QStringLiteral("Return Return"));
        // This selects [2, 8) and so moves the caret behind the first match. Replace All still has
        // to include that match, which gives four words in the result and not three.
        Click(replace, "FindNext");
        Click(replace, "ReplaceAll");
        // The replacement holds the find text; it is not searched again.
        QCOMPARE(editor()->utf8Text(), std::string("x Return Return Return Return\n"));
        editor()->undo();
        QCOMPARE(editor()->utf8Text(), std::string("x Return Return\n"));
    }

    void replaceAllWithNothingToFindClosesWithoutAMessage()
    {
        load("abc\n");
        prepare(replace, QStringLiteral("zzz"));
        // Unlike Replace and Find Next, Replace All reports no miss, and it closes the dialog all
        // the same.
        Click(replace, "ReplaceAll");
        QCOMPARE(editor()->utf8Text(), std::string("abc\n"));
        QVERIFY(Prompts().boxes.empty());
        QVERIFY(!replace->isVisible());
    }

    void cancelHidesAndTheTextsStay()
    {
        prepare(find, QStringLiteral("kept"));
        Click(find, "Cancel");
        QVERIFY(!find->isVisible());
        // The menu entry shows the same dialog again, so the text is read through the pointer kept
        // since the start.
        openFromSearchMenu("SearchFind1", "FindDialog2");
        QCOMPARE(Child<QLineEdit>(find, "FindText")->text(), QStringLiteral("kept"));
    }
};

// The generated code is included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(FindReplaceDialogTest)
#include "findreplace_dialog_test.moc"
