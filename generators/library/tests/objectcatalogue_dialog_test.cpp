// The catalogue of used object identifiers between the library object creator and the
// library call generator, driven through the real widgets of the started program.
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/library/librarycall.h"
#include "generators/library/objectcataloguedialog.h"
#include "tests/support/testsupport.h"
// After dialogkit.h: its QStrings() helper would hide Qt's QList template there.
#include "base/qtext.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace brelmont;

namespace {

const QString kLine = " 0165EC16 0034BF15 0184BF80 03625C99 name: MyObject";

// The template the call dialog should show for the identifier parts.
QStringList CallTemplate(const QStringList& id)
{
    LibraryCallParams p;
    for (int k = 0; k < 4; ++k)
        p.id[static_cast<std::size_t>(k)] = U(id[k]);
    return LinesOf(LibraryCallLines(p));
}

// Selects line `line` of the pane from its first character to `length` characters with the
// keyboard (all of it when length is -1), as a user does with Home and Shift and the arrows.
void SelectInLine(TextPane* pane, int line, int length = -1)
{
    pane->setFocus();
    pane->setCursorPosition(line, 0);
    if (length < 0) {
        QTest::keyClick(pane, Qt::Key_End, Qt::ShiftModifier);
        return;
    }
    for (int i = 0; i < length; ++i)
        QTest::keyClick(pane, Qt::Key_Right, Qt::ShiftModifier);
}

} // namespace

class ObjectCatalogueDialogTest : public QObject {
    Q_OBJECT

    QStringList startErrors;

    QWidget* catalogue() { return Window("TObjektKatalogForm"); }
    TextPane* list() { return Child<TextPane>(catalogue(), "RichEdit1"); }
    QWidget* callDialog() { return Window("TCallLibraryForm2Form"); }
    QStringList callId()
    {
        QStringList out;
        for (const char* name : {"Edit4", "Edit5", "Edit6", "Edit7"})
            out << Child<QLineEdit>(callDialog(), name)->text();
        return out;
    }
    QStringList callPreview() { return PaneLines(Child<TextPane>(callDialog(), "RichEdit1")); }

    // The catalogue opened from the call dialog, holding `lines`.
    void openFromCallDialog(const QStringList& lines)
    {
        QWidget* call = OpenFromMenu("TCallLibraryForm2Form", QStringLiteral("15. Call library"));
        Click(call, "Button4");
        QVERIFY(catalogue()->isVisible());
        std::vector<std::string> items;
        for (const QString& l : lines)
            items.push_back(l.toStdString());
        list()->setLines(items);
        Prompts().clear();
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        startErrors = Prompts().errors();
    }

    // Every case starts with a catalogue of its own, as the start made it (closed).
    void init() { FreshWindow<TObjektKatalogForm>(); }

    // No list file yet: the catalogue starts empty and says nothing.
    void startsEmptyWithoutItsFile()
    {
        for (const QString& e : startErrors)
            QVERIFY2(!e.contains("objectlist1.ini"), qPrintable(e));
        QCOMPARE(catalogue()->windowTitle(), QStringLiteral("Used object ID's"));
        QVERIFY(!catalogue()->isVisible());
        QCOMPARE(list()->utf8Text(), std::string());
    }

    void loadedAtCreation()
    {
        PutFile("objectlist1.ini", (kLine + "\r\n second\r\n").toLatin1());
        TObjektKatalogForm made(Bench(), MainWindow());
        QCOMPARE(PaneLines(Child<TextPane>(&made, "RichEdit1")), (QStringList{kLine, " second"}));
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
        QFile::remove("objectlist1.ini");
    }

    // From the creator the line is appended and the window shows without "Move selected ID".
    void creatorAppendsItsIdentifier()
    {
        QWidget* creator = OpenFromMenu("TLibraryForm1", QStringLiteral("14. Create library object"));
        list()->setLines({" earlier name: Old"});
        Click(creator, "Button1");
        QStringList id;
        for (const char* name : {"Edit4", "Edit5", "Edit6", "Edit7"})
            id << Child<QLineEdit>(creator, name)->text();
        Click(creator, "Button4");
        QVERIFY(catalogue()->isVisible());
        QVERIFY(Child<QPushButton>(catalogue(), "Button2")->isHidden());
        QCOMPARE(PaneLines(list()), (QStringList{" earlier name: Old", " " + id.join(' ') + " name: MyObject"}));
        // Only in memory until saved.
        QCOMPARE(FileBytes("objectlist1.ini"), QByteArray("<missing>"));
        Click(creator, "Button3");
        Click(catalogue(), "Button3");
        QVERIFY(!catalogue()->isVisible());
    }

    // The whole road: an identifier drawn in the creator, moved to the catalogue, taken back
    // from there into the call dialog.
    void fromTheCreatorThroughTheCatalogueIntoTheCall()
    {
        QWidget* creator = OpenFromMenu("TLibraryForm1", QStringLiteral("14. Create library object"));
        list()->setLines({});
        Click(creator, "Button1");
        QStringList id;
        for (const char* name : {"Edit4", "Edit5", "Edit6", "Edit7"})
            id << Child<QLineEdit>(creator, name)->text();
        Click(creator, "Button4");
        Click(catalogue(), "Button3");

        QWidget* call = OpenFromMenu("TCallLibraryForm2Form", QStringLiteral("15. Call library"));
        Click(call, "Button4");
        QVERIFY(!Child<QPushButton>(catalogue(), "Button2")->isHidden());
        SelectInLine(list(), 0);
        Click(catalogue(), "Button2");
        QCOMPARE(callId(), id);
        QCOMPARE(Child<QLineEdit>(call, "Edit2")->text(), id.join(' ') + " ");
        QCOMPARE(callPreview(), CallTemplate(id));
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
        Click(creator, "Button3");
    }

    void saveListToDrive()
    {
        openFromCallDialog({kLine, " 00000001 00000002 00000003 00000004 name: \"Big Shed\""});
        Click(catalogue(), "Button1");
        QCOMPARE(FileBytes("objectlist1.ini"),
                 (kLine + "\r\n 00000001 00000002 00000003 00000004 name: \"Big Shed\"\r\n").toLatin1());
        QCOMPARE(Prompts().messages(), QStringList{"List saved to drive!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Used object ID's"));
    }

    void saveThatFailsLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("error");
        QTest::newRow("file cannot be written")
            << kLine << true << "Cannot create file objectlist1.ini: Permission denied";
        QTest::newRow("character 8-bit text cannot hold")
            << QString::fromUtf8(" 1 2 3 4 name: \u03B1") << false
            << QString::fromUtf8("Line 2 of objectlist1.ini holds the character \"\u03B1\" (U+03B1), which 8-bit text "
                                 "cannot hold. Nothing was saved.");
    }
    void saveThatFailsLeavesTheOldFileWhole()
    {
        QFETCH(QString, line);
        QFETCH(bool, readOnly);
        QFETCH(QString, error);
        const QByteArray old = (kLine + "\r\n").toLatin1();
        PutFile("objectlist1.ini", old);
        if (readOnly)
            QFile::setPermissions("objectlist1.ini", QFileDevice::ReadOwner);
        openFromCallDialog({kLine, line});
        Click(catalogue(), "Button1");
        QCOMPARE(Prompts().errors(), QStringList{error});
        QCOMPARE(Prompts().messages(), QStringList());
        QCOMPARE(FileBytes("objectlist1.ini"), old);
        QFile::setPermissions("objectlist1.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove("objectlist1.ini");
    }

    void nothingSelected()
    {
        openFromCallDialog({kLine});
        QVERIFY(!Child<QPushButton>(catalogue(), "Button2")->isHidden());
        const QStringList before = callId();
        list()->setCursorPosition(0, 3);
        Click(catalogue(), "Button2");
        QCOMPARE(Prompts().messages(), QStringList{"Nothing selected!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Used object ID's"));
        QCOMPARE(callId(), before);
        QVERIFY(catalogue()->isVisible());
    }

    // A selection goes back into the call dialog: the whole line, a line without its
    // leading blank, a short piece.
    void moveSelectedIdToTheCallDialog_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("extracted");
        QTest::addColumn<QStringList>("id");
        const QStringList example{"0165EC16", "0034BF15", "0184BF80", "03625C99"};
        QTest::newRow("whole line") << QStringList{kLine} << 0 << -1 << "0165EC16 0034BF15 0184BF80 03625C99 "
                                    << example;
        QTest::newRow("second line") << QStringList{" other", kLine} << 1 << -1
                                     << "0165EC16 0034BF15 0184BF80 03625C99 " << example;
        QTest::newRow("short piece") << QStringList{kLine} << 0 << 15 << "0165EC16 0034B"
                                     << QStringList{"0165EC16", "0034B", "", ""};
    }
    void moveSelectedIdToTheCallDialog()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, line);
        QFETCH(int, length);
        QFETCH(QString, extracted);
        QFETCH(QStringList, id);
        openFromCallDialog(lines);
        SelectInLine(list(), line, length);
        QVERIFY(list()->hasSelectedText());
        Click(catalogue(), "Button2");
        QCOMPARE(Child<QLineEdit>(callDialog(), "Edit2")->text(), extracted);
        QCOMPARE(callId(), id);
        QCOMPARE(callPreview(), CallTemplate(id));
        QVERIFY(!list()->hasSelectedText());
        QVERIFY(!catalogue()->isVisible());
        QVERIFY(callDialog()->isVisible());
        QCOMPARE(PaneLines(list()), lines); // the list itself is untouched
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }
};

QTEST_MAIN(ObjectCatalogueDialogTest)
#include "objectcatalogue_dialog_test.moc"
