// The local varbase dialog, driven through its real buttons in the started program.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/conditions/localvarbase.h"
#include "tests/support/testsupport.h"

#include <QTest>

using namespace brelmont;

// The slots share one window and one preview, and Qt Test runs them in the order declared. Each
// starts from the preview the previous one left, so moving or removing a slot changes what later
// ones see.
class LocalVarbase1FormTest : public QObject {
    Q_OBJECT

    QWidget* w = nullptr;
    TextPane* preview = nullptr;
    const QStringList skeleton = QStrings(LocalVarbaseLines());

private slots:
    void initTestCase()
    {
        StartProgram();
        Prompts().clear(); // the start-up's own reports belong to other windows
        w = OpenFromMenu("TLocalVarbase1Form", QStringLiteral("10. Local Varbase"));
        preview = Child<TextPane>(w, "RichEdit1");
        QCOMPARE(w->windowTitle(), QStringLiteral("Local Varbase"));
    }

    // Runs first, while the preview still holds what a fresh start gives it.
    void writeBeforeAnyPressInsertsTheEmptyLine()
    {
        QCOMPARE(PaneLines(preview), QStringList{""});
        MainPane()->setUtf8Text("ab\n");
        MainPane()->setCaretOffset(1);
        Click(w, "Button3");
        // The preview's text is a single line end. Inserted at offset 1 of "ab", it splits the
        // line and moves the caret from 1 to 2.
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), QStringLiteral("a\nb\n"));
        QCOMPARE(MainPane()->caretOffset(), 2);
        QCOMPARE(PaneLines(preview), QStringList{""});
    }

    void pressesAppendBelowWhatThePreviewHolds()
    {
        Click(w, "Button1");
        QCOMPARE(skeleton.size(), 23);
        QCOMPARE(PaneLines(preview), QStringList{""} + skeleton);
        Click(w, "Button1");
        QCOMPARE(PaneLines(preview), QStringList{""} + skeleton + skeleton);
    }

    // The preview still holds 47 lines here: one empty and two copies of 23.
    void writeInsertsEverythingAndKeepsThePreview()
    {
        const QStringList lines = PaneLines(preview);
        MainPane()->setUtf8Text("x\n");
        MainPane()->setCaretOffset(2);
        Click(w, "Button3");
        const QString inserted = lines.join('\n') + '\n';
        QCOMPARE(QString::fromStdString(MainPane()->utf8Text()), "x\n" + inserted);
        // Offset 2 is the end of "x" and its line end, so the text is appended. It is plain ASCII,
        // so its QString length equals its byte count.
        QCOMPARE(MainPane()->caretOffset(), 2 + int(inserted.size()));
        QVERIFY(w->isVisible());
        QCOMPARE(PaneLines(preview), lines);
        // Covers everything since initTestCase cleared the list, not just this slot.
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    void handEditsAreKeptAndAddedTo()
    {
        preview->setUtf8Text("; mine\n");
        Click(w, "Button1");
        QCOMPARE(PaneLines(preview), QStringList{"; mine"} + skeleton);
    }

    // Closing must hide the window without destroying it, as w and preview are used again
    // afterwards.
    void closeHidesAndKeepsThePreview()
    {
        const QStringList lines = PaneLines(preview);
        Click(w, "Button2");
        QVERIFY(!w->isVisible());
        OpenFromMenu("TLocalVarbase1Form", QStringLiteral("10. Local Varbase"));
        QCOMPARE(PaneLines(preview), lines);
    }
};

QTEST_MAIN(LocalVarbase1FormTest)
#include "localvarbase_dialog_test.moc"
