// Start-up and the main window: what a freshly started program shows and offers.
#include "app/icons.h"
#include "app/mainwindow.h"
#include "app/windowtable.h"
#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"
#include "generators/common/workbench.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>

using namespace brelmont;

namespace {

// A menu as text: one entry per item, "-" for a separator.
QStringList Entries(const QMenu* menu)
{
    // The text is taken raw, mnemonic ampersands included, so "&Save" and "Save" count as
    // different entries. Disabled items are listed like enabled ones, because only the order and
    // the wording are compared here.
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Finds a top-level menu by its exact title, ampersand included: "&File" matches where "File"
// would not. The result is null when no title matches, which menus() turns into a failure before
// it reads the entries.
QMenu* MenuNamed(QMainWindow* w, const QString& title)
{
    for (QAction* a : w->menuBar()->actions())
        if (a->text() == title)
            return a->menu();
    return nullptr;
}

} // namespace

// The tests share one main window, and Qt Test runs the slots in the order they are declared.
// Text, clipboard contents and search state therefore carry over from one test to the next, so a
// test that depends on them sets them itself or relies on its place in the class. Moving a slot
// can change what it finds.
class MainWindowTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

    // Throws instead of returning null, so callers can chain a call onto the result and a renamed
    // action is reported by its name rather than by a crash.
    QAction* action(const char* name) const
    {
        auto* a = main->findChild<QAction*>(QString::fromLatin1(name));
        if (!a)
            throw std::runtime_error(std::string("no action ") + name);
        return a;
    }

private slots:
    // Runs once, before the first test. The tests after it use this same window and do not start a
    // fresh one.
    void initTestCase() { main = StartProgram(); }
    // Runs before each test and before each data row, so the exact counts in standardKeys() start
    // from nothing recorded.
    void init() { Prompts().clear(); }

    void applicationAndWindow()
    {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Tivvo'S Brelmont"));
        QCOMPARE(main->objectName(), QStringLiteral("TForm1"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Tivvo's Brelmont V.1.0 beta"));
        // The start-up size and texts hold only while nothing has touched the window yet, which is
        // why this test comes first.
        QCOMPARE(main->size(), QSize(679, 619));
        QCOMPARE(main->statusText(), QStringLiteral(" Filename: "));
        QVERIFY(main->isVisible());
        QCOMPARE(main->editor()->objectName(), QStringLiteral("RichEdit1"));
        QCOMPARE(main->editor()->frameShape(), QFrame::NoFrame);
        QCOMPARE(main->editor()->wrapMode(), QsciScintilla::WrapNone);
    }

    // Every window of the table is handed the main window's workbench, which reaches it by its
    // type; its objectName is its class name.
    void everyWindowIsReachedByItsType()
    {
        Workbench& bench = main->workbench();
        // QCOMPARE needs both sides to have the same type, hence the casts to QWidget* here and
        // below.
        QCOMPARE(bench.mainWindow(), static_cast<QWidget*>(main));
        QCOMPARE(bench.mainEditor(), main->editor());
        QCOMPARE(bench.search(), main->search());
        QCOMPARE(static_cast<QWidget*>(bench.simulatedCoding()), Window("TForm3"));
        for (const WindowEntry& e : WindowTable()) {
            // A row without a create function has no window behind it, so there is nothing to look
            // up for it.
            if (!e.create)
                continue;
            QWidget* w = bench.window(*e.type);
            // The class name is passed as the failure message, so a failing run tells which row of
            // the table was at fault.
            QVERIFY2(w, e.className);
            QCOMPARE(w->objectName(), QString::fromLatin1(e.className));
            // The main window as parent is also what lets windowsAreCreatedHiddenInTheirOrder()
            // find these windows among its direct children.
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(main));
        }
    }

    void windowsAreCreatedHiddenInTheirOrder()
    {
        QStringList created;
        // children() lists objects in the order they were added to the parent, which makes it a
        // record of the creation order. The isWindow() test drops embedded widgets such as the
        // menu bar and the editor.
        for (QObject* child : main->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow())
                created << w->objectName();
        // First the main window's own find and replace dialogs, then the window table.
        QStringList expected{"FindDialog2", "ReplaceDialog2", "ReplaceDialog"};
        // Expected names follow the table's own order, so reordering its rows needs no change here
        // as long as the windows are created in that same order.
        for (const WindowEntry& e : WindowTable())
            if (e.create)
                expected << QString::fromLatin1(e.className);
        QCOMPARE(created, expected);
        // Since the expected list is built from the table, a row lost from the table would vanish
        // from both sides and the comparison would still pass. These four names are spelled out so
        // that their loss is noticed.
        for (const char* always : {"TForm3", "TForm5", "TInfoForm", "TRGBSColor1"})
            QVERIFY2(expected.contains(QString::fromLatin1(always)), always);
        for (const QString& name : created)
            QVERIFY2(!Window(name.toLatin1().constData())->isVisible(), qPrintable(name));
        QCOMPARE(Window("TForm5")->windowTitle(), QStringLiteral("Generate Rotation II"));
    }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("file") << "&File" << QStringList{"&New", "&Open",         "&Save", "Save &as", "Recent files",
                                                        "-",    "Setup Printer", "Print", "-",        "&Exit"};
        QTest::newRow("edit") << "&Edit" << QStringList{"&Cut", "&Copy", "&Paste", "-", "&Undo", "&Redo"};
        QTest::newRow("search") << "&Search"
                                << QStringList{
                                       "&Find", "&Replace",         "Find &next",        "Find pre&vious",
                                       "-",     "Go to line\u2026", "Go to label\u2026", "Go to label definition",
                                       "-",     "Next problem",     "Previous problem"};
        QTest::newRow("view") << "&View" << QStringList{"&Problems", "Geometry"};
        QTest::newRow("commands") << "Scasm Commands"
                                  << QStringList{"1. Rotation Type I",
                                                 "-",
                                                 "2a. Rotation / Movement",
                                                 "2b. Loop with two commands",
                                                 "-",
                                                 "3. mif / melse with Uvar",
                                                 "-",
                                                 "4. LoadBitmap",
                                                 "5. Substitute Bitmap Command",
                                                 "6. RGBS / RGBL Color",
                                                 "-",
                                                 "7. Area16",
                                                 "8. Area16N (elevated surface)",
                                                 "-",
                                                 "9. SetScaleX using RefPoint3",
                                                 "-",
                                                 "10. Local Varbase",
                                                 "11. Low64k2var",
                                                 "12. Var2Low64k",
                                                 "-",
                                                 "13. Transform Matrices",
                                                 "-",
                                                 "14. Create library object",
                                                 "15. Call library"};
        QTest::newRow("templates") << "Scasm Templates"
                                   << QStringList{"1. Normal object template",
                                                  "2. Object template with Airport 2.6 header",
                                                  "3. Create own template",
                                                  "4. Moving doors template",
                                                  "-",
                                                  "5. Pointlist 1",
                                                  "-",
                                                  "6. TexPoly",
                                                  "-",
                                                  "7. Quick 'n' dirty"};
        QTest::newRow("help") << "&Help" << QStringList{"&Index", "&Contents", "I&nfo"};
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        QMenu* m = MenuNamed(main, menu);
        // A failed QVERIFY leaves the function at once, so Entries() is not handed a null menu.
        QVERIFY(m);
        QCOMPARE(Entries(m), entries);
    }

    void menuBarOrder()
    {
        QStringList titles;
        for (QAction* a : main->menuBar()->actions())
            titles << a->text();
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE(titles,
                 (QStringList{"&File", "&Edit", "&Search", "&View", "Scasm Commands", "Scasm Templates", "&Help"}));
    }

    void editShortcuts()
    {
        QCOMPARE(action("EditCut1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
        QCOMPARE(action("EditCopy1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(action("EditPaste1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
        // Undo is compared with the platform's standard key, while the three above are fixed to
        // literal keys.
        QCOMPARE(action("EditUndo1")->shortcut(), QKeySequence(QKeySequence::Undo));
    }

    // The desktop's standard keys, shown in the menus, and what each does when pressed in
    // the editor of a modified document.
    void standardKeys_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QKeySequence>("keys");
        // The effect is either a kind of prompt or the objectName of a dialog. standardKeys()
        // checks it against each possible outcome, so a row also states what must not happen:
        // "save chooser" expects one save chooser, no save question, no print offer and both
        // dialogs hidden.
        QTest::addColumn<QString>("effect");
        QTest::newRow("new") << "FileNew" << QKeySequence(QStringLiteral("Ctrl+N")) << "save question";
        QTest::newRow("open") << "FileOpen" << QKeySequence(QStringLiteral("Ctrl+O")) << "save question";
        QTest::newRow("save") << "FileSave" << QKeySequence(QStringLiteral("Ctrl+S")) << "save chooser";
        QTest::newRow("save as") << "FileSaveAs" << QKeySequence(QStringLiteral("Ctrl+Shift+S")) << "save chooser";
        QTest::newRow("print") << "PrintDialog2Execute" << QKeySequence(QStringLiteral("Ctrl+P")) << "print dialog";
        QTest::newRow("quit") << "FileExit" << QKeySequence(QStringLiteral("Ctrl+Q")) << "save question";
        QTest::newRow("find") << "SearchFind1" << QKeySequence(QStringLiteral("Ctrl+F")) << "FindDialog2";
        QTest::newRow("replace") << "SearchReplace1" << QKeySequence(QStringLiteral("Ctrl+H")) << "ReplaceDialog2";
        // Before any search there is nothing to repeat: the find dialog opens.
        QTest::newRow("find next") << "SearchFindNext1" << QKeySequence(QStringLiteral("F3")) << "FindDialog2";
        QTest::newRow("find previous") << "SearchFindPrevious1" << QKeySequence(QStringLiteral("Shift+F3"))
                                       << "FindDialog2";
    }
    void standardKeys()
    {
        QFETCH(QString, actionName);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        QAction* a = action(actionName.toLatin1().constData());
        // An action may carry several shortcuts, so the key only has to be among them and need not
        // be the first.
        QVERIFY(a->shortcuts().contains(keys));
        // A dialog left open by an earlier row or test would otherwise be taken for the effect of
        // this row's key.
        for (const char* dialog : {"FindDialog2", "ReplaceDialog2"})
            main->findChild<QWidget*>(QString::fromLatin1(dialog))->hide();
        main->activateWindow();
        main->editor()->setFocus();
        // Activation goes through the window system and may arrive late. The key must wait for it,
        // because a window's shortcuts respond only while that window is active.
        QTRY_COMPARE(QApplication::activeWindow(), main);
        // Setting the text leaves the document unmodified with the caret at the start. The typed
        // "x" is what makes it modified, and it lands in front, giving "xReturn".
        main->editor()->setUtf8Text("Return\n");
        QTest::keyClicks(main->editor(), "x");
        QVERIFY(main->editor()->isModified());
        // Cancel stops New, Open and Exit at the save question, so the text and the window survive
        // for the checks at the end.
        Prompts().saveAnswers = {Prompter::SaveAnswer::Cancel};

        // The keys are sent to the editor rather than to the action, so the test fails if the
        // editor keeps them for itself.
        QTest::keySequence(main->editor(), keys);

        // The exact count also catches a key that acts twice, which would ask two questions.
        QCOMPARE(Prompts().saveQuestions, effect == QLatin1String("save question") ? 1 : 0);
        // Only choosers of the Save kind are counted. The cast gives QCOMPARE an int on both
        // sides, as std::count returns a wider signed type.
        const int saveChoosers = static_cast<int>(
            std::count(Prompts().fileKinds.begin(), Prompts().fileKinds.end(), RecordingPrompter::FileKind::Save));
        QCOMPARE(saveChoosers, effect == QLatin1String("save chooser") ? 1 : 0);
        QCOMPARE(Prompts().printOffers.size(), std::size_t(effect == QLatin1String("print dialog") ? 1 : 0));
        for (const char* dialog : {"FindDialog2", "ReplaceDialog2"})
            QCOMPARE(main->findChild<QWidget*>(QString::fromLatin1(dialog))->isVisible(),
                     effect == QLatin1String(dialog));
        // Nothing was typed into the text, and the window is still there.
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("xReturn\n"));
        QVERIFY(main->isVisible());
        for (const char* dialog : {"FindDialog2", "ReplaceDialog2"})
            main->findChild<QWidget*>(QString::fromLatin1(dialog))->hide();
    }

    // Right of the document's name: the caret's line and column, the modified mark and the
    // file format, kept up to date as the user types and moves.
    void statusSectionsFollowTheEditor()
    {
        auto* status = Child<QStatusBar>(main, "StatusBar1");
        auto* caret = Child<QLabel>(status, "CaretPosition");
        auto* modified = Child<QLabel>(status, "ModifiedMark");
        auto* format = Child<QLabel>(status, "FileFormat");
        // Checked before any text is set, so this is the format shown for the document the program
        // starts with.
        QCOMPARE(format->text(), QStringLiteral("Windows-1252 \u00B7 CR LF"));
        QCOMPARE(Child<QLabel>(status, "Panel0")->text(), main->statusText());
        QVERIFY(Child<QLabel>(status, "Panel0")->x() < caret->x());
        // An empty mark takes part in no visible order, so its position counts only when it has
        // text.
        QVERIFY(caret->x() < modified->x() || modified->text().isEmpty());
        QVERIFY(caret->x() < format->x());

        main->editor()->setUtf8Text("Return\n\tab\n");
        // The caret label may lag behind the editor, so it is polled; the modified mark is
        // compared directly because it has to change at once.
        QTRY_COMPARE(caret->text(), QStringLiteral("Line 1, Column 1"));
        QCOMPARE(modified->text(), QString());
        main->editor()->setFocus();
        main->editor()->setCursorPosition(1, 0);
        // End puts the caret behind "b". Editor positions count from 0 but the label counts from
        // 1, and the tab is counted by its width: with a tab width of 4, the column is 4 + 2 + 1 =
        // 7.
        QTest::keyClick(main->editor(), Qt::Key_End);
        // A tab reaches to the next stop of the pane's tab width. (The pane tells of caret
        // moves when it repaints.)
        QTRY_COMPARE(caret->text(), QStringLiteral("Line 2, Column %1").arg(main->editor()->tabWidth() + 2 + 1));
        QTest::keyClicks(main->editor(), "c");
        QCOMPARE(modified->text(), QStringLiteral("Modified"));
        // Undoing the only edit brings the text back to its unmodified state, so the mark must go
        // out again and not merely stay on after the first change.
        QTest::keyClick(main->editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(modified->text(), QString());
        // A new text (New, Open, a reload) is unmodified, whatever was typed before.
        QTest::keyClicks(main->editor(), "d");
        QCOMPARE(modified->text(), QStringLiteral("Modified"));
        main->editor()->setUtf8Text("Return\n");
        QCOMPARE(modified->text(), QString());
        QTRY_COMPARE(caret->text(), QStringLiteral("Line 1, Column 1"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Tivvo's Brelmont V.1.0 beta"));
    }

    void toolBar()
    {
        auto* bar = main->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QVERIFY(bar);
        QStringList tips;
        for (QAction* a : bar->actions()) {
            tips << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
            // An icon is required on each button, but not on separators, which have none.
            if (!a->isSeparator())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->toolTip()));
        }
        QCOMPARE(tips, (QStringList{"Open file", "New file", "Save file", "Exit editor", "-", "Cut", "Copy", "Paste",
                                    "-", "Show help"}));
    }

    void dialogEntriesAreEnabledExactlyWhenTheirWindowExists()
    {
        for (QMenu* m : {MenuNamed(main, "Scasm Commands"), MenuNamed(main, "Scasm Templates")})
            for (QAction* a : m->actions()) {
                if (a->isSeparator())
                    continue;
                // For example, "ShowTRGBSColor1" gives "TRGBSColor1", which is then looked up
                // among the class names of the table.
                QString windowClass = a->objectName().mid(4); // "Show" + class
                // "5. Substitute Bitmap Command" opens the main window's bitmap replace dialog.
                bool exists = windowClass == QLatin1String("ReplaceDialog");
                for (const WindowEntry& e : WindowTable())
                    exists |= windowClass == QLatin1String(e.className) && e.create;
                // Equality checks both directions: an entry without a window must be disabled, and
                // one with a window must not be.
                QCOMPARE(a->isEnabled(), exists);
            }
        QVERIFY(action("Index1")->isEnabled());
        QVERIFY(action("Contents1")->isEnabled());
    }

    void cutAndCopyNeedASelectionPasteNeedsClipboardText()
    {
        main->editor()->setUtf8Text("abc\n");
        // Start and end are the same position, which leaves the selection empty.
        main->editor()->setSelection(0, 0, 0, 0);
        QVERIFY(!action("EditCut1")->isEnabled());
        QVERIFY(!action("EditCopy1")->isEnabled());
        // The end column is exclusive, so columns 0 to 2 cover "ab", the text expected on the
        // clipboard below.
        main->editor()->setSelection(0, 0, 0, 2);
        QVERIFY(action("EditCut1")->isEnabled());
        QVERIFY(action("EditCopy1")->isEnabled());
        action("EditCopy1")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
        QVERIFY(action("EditPaste1")->isEnabled());
        // Pasting has to follow the clipboard itself: the action goes off when the clipboard is
        // emptied and on again when text arrives, with no edit in between.
        QApplication::clipboard()->clear();
        QVERIFY(!action("EditPaste1")->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("XY"));
        QVERIFY(action("EditPaste1")->isEnabled());
        // Selects the "b", so pasting "XY" replaces it and "abc" becomes "aXYc".
        main->editor()->setSelection(0, 1, 0, 2);
        action("EditPaste1")->trigger();
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("aXYc\n"));
        // A single undo must bring back "abc", so removing the selection and inserting the new
        // text have to form one undo step.
        action("EditUndo1")->trigger();
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("abc\n"));
    }

    // These keys could be handled by both the editor and the menu action. Handled twice, the paste
    // would give "one twooneone" instead of "one twoone".
    void editKeysInTheEditorActOnce()
    {
        main->activateWindow();
        main->editor()->setFocus();
        main->editor()->setUtf8Text("one two\n");
        main->editor()->setSelection(0, 0, 0, 3);
        QTest::keyClick(main->editor(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one"));
        // Offset 7 is the end of "one two" (3 + 1 + 3), just before the line break, so the pasted
        // word joins the first line.
        main->editor()->setCaretOffset(7);
        QTest::keyClick(main->editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("one twoone\n"));
        QTest::keyClick(main->editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("one two\n"));
        // Columns 4 to 7 hold "two"; the space before it is not selected and stays in the text
        // after the cut.
        main->editor()->setSelection(0, 4, 0, 7);
        QTest::keyClick(main->editor(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()), QStringLiteral("one \n"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("two"));
    }

    void infoBoxClosesWithItsButton()
    {
        // trigger() has to return while the box is still open. A box run by a blocking exec()
        // would hold the test here, and the click below would not be reached.
        action("Info1")->trigger();
        QWidget* info = Window("TInfoForm");
        QVERIFY(info->isVisible());
        QCOMPARE(Child<QPushButton>(info, "Button1")->text(), QStringLiteral("ok,ok,ok..."));
        Click(info, "Button1");
        QVERIFY(!info->isVisible());
    }

    void iconsShowEvenWithoutADesktopTheme()
    {
        // Goes through IconFor(), so with or without a theme icon each of these must yield
        // something to draw.
        for (ToolIcon i : {ToolIcon::New, ToolIcon::Open, ToolIcon::Save, ToolIcon::Exit, ToolIcon::Cut, ToolIcon::Copy,
                           ToolIcon::Paste, ToolIcon::Help})
            QVERIFY(!IconFor(i).pixmap(22, 22).isNull());
    }

    // Last: closing the main window ends the program with every open dialog.
    void closingTheMainWindowClosesTheDialogs()
    {
        // Earlier tests leave edited text behind. Clearing the modified state lets Exit close the
        // window without stopping at the save question.
        main->editor()->setModified(false);
        action("ShowTRGBSColor1")->trigger();
        // The pointer is fetched before the exit and read after it, so closing may hide the dialog
        // but must not delete it.
        QWidget* dialog = Window("TRGBSColor1");
        QVERIFY(dialog->isVisible());
        action("FileExit")->trigger();
        QVERIFY(!main->isVisible());
        QVERIFY(!dialog->isVisible());
    }
};

// Creates the QApplication the widgets need and runs the slots in order. The .moc include must
// stay below, because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
