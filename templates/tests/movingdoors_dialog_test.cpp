// The moving doors template window, driven through its menu entry.
#include "base/qtext.h"
#include "base/textfile.h"
#include "editor/textpane.h"
#include "templates/movingdoors.h"
#include "templates/movingdoorsdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>

#include <memory>

using namespace brelmont;

namespace {

TextPane* PaneOf(QWidget* w)
{
    return Child<TextPane>(w, "RichEdit1");
}

// A second window, built at the moment of the call, so it reads the side file as it is then: a
// test has to put the file in place first.
std::unique_ptr<TMovDoorTemp> Fresh()
{
    return SecondWindow<TMovDoorTemp>();
}

// A bare name, so it means the working folder, where the dialog looks for it under the same name.
const QString kFile = QStringLiteral("doormove1.ini");

} // namespace

// The tests share the one window in `doors` and depend on their order, which Qt Test takes from
// the declarations. The first ones need its pane untouched; saveWritesDoormove1 then types into
// it, and the later tests find that text there. A new test that edits this pane belongs after
// those that expect it empty.
class MovingDoorsDialogTest : public QObject {
    Q_OBJECT

    QWidget* doors = nullptr;

private slots:
    void initTestCase()
    {
        // Start-up errors have to be looked at here, because init() clears the prompts before each
        // test.
        StartProgram();
        // A missing side file is no error.
        for (const QString& e : Prompts().errors())
            QVERIFY2(!e.contains("doormove"), qPrintable(e));
        doors = OpenFromMenu("TMovDoorTemp", QStringLiteral("4. Moving doors template"));
    }

    void init()
    {
        Prompts().clear();
        // Undoes the read-only mode that the failed save test sets. Without a file this call and
        // the next simply fail, and their results are ignored.
        QFile::setPermissions(kFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(kFile);
    }

    void windowAndLabels()
    {
        QCOMPARE(doors->windowTitle(), QStringLiteral("Basic template for moving doors"));
        QCOMPARE(Child<QLabel>(doors, "Label1")->text(),
                 QStringLiteral("This template contains a subroutine called by a label "));
        QCOMPARE(Child<QLabel>(doors, "Label2")->text(), QStringLiteral("You may use it to open two parts of a door"));
        QCOMPARE(PaneOf(doors)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(PaneOf(doors)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Without the side file the pane is empty: writing inserts nothing and closes the window.
    void emptyPaneWritesNothingAndCloses()
    {
        QCOMPARE(PaneOf(doors)->utf8Text(), std::string());
        MainPane()->setUtf8Text("one\ntwo\n");
        // Offset 4 is the start of "two": three letters and one line feed come before it.
        MainPane()->setCaretOffset(4);
        Click(doors, "Button1");
        QCOMPARE(MainPane()->utf8Text(), std::string("one\ntwo\n"));
        QVERIFY(!doors->isVisible());
        QVERIFY(Prompts().boxes.empty());
    }

    // The side file fills the pane when the window is created; writing inserts the whole
    // pane, even with a part selected, and closes the window.
    void sideFileIsWrittenWholeAndTheWindowCloses()
    {
        PutFile(kFile, "Call( :DoorMove )\r\n:DoorMove\r\nReturn\r\n");
        auto fresh = Fresh();
        // Three CR LF pairs give three lines: the last pair ends "Return" and opens no fourth,
        // empty line.
        QCOMPARE(PaneLines(PaneOf(fresh.get())), (QStringList{"Call( :DoorMove )", ":DoorMove", "Return"}));
        fresh->show();
        PaneOf(fresh.get())->setSelection(1, 0, 1, 3);
        MainPane()->setUtf8Text("one\ntwo\n");
        MainPane()->setCaretOffset(4);
        Click(fresh.get(), "Button1");
        QCOMPARE(MainPane()->utf8Text(), std::string("one\nCall( :DoorMove )\n:DoorMove\nReturn\ntwo\n"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Call( :DoorMove )\n:DoorMove\nReturn\n"));
        QVERIFY(!fresh->isVisible());
        // Read once: the window shown at start still has its empty pane.
        QCOMPARE(PaneOf(doors)->utf8Text(), std::string());
    }

    // "Save changes" writes "doormove1.ini" and says so.
    void saveWritesDoormove1()
    {
        // Opened again because the empty pane test closed it through "Write to source".
        doors = OpenFromMenu("TMovDoorTemp");
        PaneOf(doors)->setFocus();
        QTest::keyClicks(PaneOf(doors), ":DoorMove");
        QTest::keyClick(PaneOf(doors), Qt::Key_Return);
        // No Return key follows, yet the file is expected to end in CR LF, as saving ends the last
        // line too. The blank after the word shows that trailing blanks survive both the save and
        // the next load.
        QTest::keyClicks(PaneOf(doors), "Return ");
        Click(doors, "Button2");
        QCOMPARE(Prompts().messages(), QStringList{"Changes saved to doormove1.ini!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Basic template for moving doors"));
        QCOMPARE(FileBytes(kFile), QByteArray(":DoorMove\r\nReturn \r\n"));
        QVERIFY(!QFile::exists(QStringLiteral("doormove.ini")));
        QVERIFY(doors->isVisible());
        auto fresh = Fresh();
        QCOMPARE(PaneLines(PaneOf(fresh.get())), (QStringList{":DoorMove", "Return "}));
    }

    void failedSaveKeepsTheOldFileAndShowsNoSuccess()
    {
        PutFile(kFile, "old\r\n");
        // The refusal comes from the file's mode, so the test needs an ordinary user: root may
        // write to a read-only file.
        QVERIFY(QFile::setPermissions(kFile, QFileDevice::ReadOwner));
        Click(doors, "Button2");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file doormove1.ini: Permission denied"});
        QVERIFY(Prompts().messages().isEmpty());
        QCOMPARE(FileBytes(kFile), QByteArray("old\r\n"));
    }

    void closeKeepsTheEdits()
    {
        // The text typed in saveWritesDoormove1. init() has removed the side file since, so a
        // newly built window would come up empty; equal text after reopening shows that the pane
        // itself kept it.
        const std::string before = PaneOf(doors)->utf8Text();
        Click(doors, "Button3");
        QVERIFY(!doors->isVisible());
        doors = OpenFromMenu("TMovDoorTemp");
        QCOMPARE(PaneOf(doors)->utf8Text(), before);
    }

    // The shipped template loads as it is.
    void shippedTemplateLoads()
    {
        // Takes the lines through the encoding and back through the window's load. They must come
        // back one for one, which holds only if no line has a line feed inside; that is why the
        // template splits the loop's items before adding them.
        PutFile(kFile, QByteArray::fromStdString(EncodeTextFile(JoinLines(MovingDoorsTemplateLines()))));
        auto fresh = Fresh();
        QCOMPARE(PaneLines(PaneOf(fresh.get())), QStrings(MovingDoorsTemplateLines()));
        QVERIFY(Prompts().boxes.empty());
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(MovingDoorsDialogTest)
#include "movingdoors_dialog_test.moc"
