// Edits typed into the main editor: every listener hears of them once the key is handled
// (the line-number margin, the edit actions), edits made by code are announced at once,
// and assistive technology, once it listens, reads the text as typed.
#include "app/mainwindow.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QKeySequence>
#include <QTest>

using namespace brelmont;
using Sci = QsciScintillaBase;

namespace {

struct Heard {
    QList<QString> texts; // the pane's text each time textChanged() was emitted
    int lineChanges = 0;
};

} // namespace

class TypingTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    TextPane* pane = nullptr;
    Heard heard;

    void listen()
    {
        heard = {};
        connect(pane, &QsciScintilla::textChanged, this,
                [this] { heard.texts.append(QString::fromStdString(pane->utf8Text())); });
        connect(pane, &QsciScintilla::linesChanged, this, [this] { ++heard.lineChanges; });
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        pane = main->editor();
    }
    void init()
    {
        Prompts().clear();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        pane->setFocus();
    }
    void cleanup() { disconnect(pane, nullptr, this, nullptr); }

    void typedEditsAreHeardOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("textChanges");
        QTest::addColumn<int>("lineChanges");
        QTest::newRow("a letter") << "EndA" << 4 << QKeySequence(Qt::Key_X) << "EndAx" << 1 << 0;
        QTest::newRow("Enter") << "EndA" << 4 << QKeySequence(Qt::Key_Return) << "EndA\n" << 1 << 1;
        QTest::newRow("Backspace joins two lines")
            << "ab\ncd" << 3 << QKeySequence(Qt::Key_Backspace) << "abcd" << 1 << 1;
        QTest::newRow("Delete") << "ab" << 0 << QKeySequence(Qt::Key_Delete) << "b" << 1 << 0;
        QTest::newRow("a letter over a selection of two lines")
            << "ab\ncd" << -1 << QKeySequence(Qt::Key_X) << "x" << 1 << 1;
        QTest::newRow("a letter, then undo by key")
            << "ab" << 2 << QKeySequence(QKeyCombination(Qt::Key_X), Qt::CTRL | Qt::Key_Z) << "ab" << 2 << 0;
        QTest::newRow("an arrow only moves") << "ab" << 0 << QKeySequence(Qt::Key_Right) << "ab" << 0 << 0;
    }
    void typedEditsAreHeardOnce()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, after);
        QFETCH(int, textChanges);
        QFETCH(int, lineChanges);
        pane->setUtf8Text(before.toStdString());
        if (caret < 0)
            pane->selectAll();
        else
            pane->setCaretOffset(caret);
        listen();
        QTest::keySequence(pane, keys);
        QCOMPARE(QString::fromStdString(pane->utf8Text()), after);
        QCOMPARE(heard.texts.size(), textChanges);
        // Each listener reads the text as it is after the key.
        if (textChanges > 0)
            QCOMPARE(heard.texts.last(), after);
        QCOMPARE(heard.lineChanges, lineChanges);
    }

    void enterGrowsTheLineNumberMargin()
    {
        std::string text;
        for (int i = 1; i < 999; ++i)
            text += "; line\n";
        pane->setUtf8Text(text + "EndA");
        pane->SendScintilla(Sci::SCI_DOCUMENTEND);
        const int threeDigits = pane->marginWidth(0);
        QVERIFY(threeDigits > 0);
        QTest::keyClick(pane, Qt::Key_Return);
        QCOMPARE(pane->SendScintilla(Sci::SCI_GETLINECOUNT), 1000L);
        QVERIFY2(pane->marginWidth(0) > threeDigits, "the margin holds four digits");
        QTest::keyClick(pane, Qt::Key_Backspace);
        QCOMPARE(pane->marginWidth(0), threeDigits);
    }

    void anEditByCodeIsHeardAtOnce()
    {
        pane->setUtf8Text("EndA");
        pane->setCaretOffset(4);
        QTest::keyClick(pane, Qt::Key_X);
        listen();
        pane->replaceSelectionWith(std::string_view("\nEndA"));
        QCOMPARE(heard.texts, QList<QString>{QStringLiteral("EndAx\nEndA")});
        QCOMPARE(heard.lineChanges, 1);
    }

    void assistiveTechnologyReadsTheTypedText()
    {
        pane->setUtf8Text("Area\n\xc3\xa4 EndA");
        pane->setCaretOffset(7); // after "ä " on the second line
        // An accessible asked for before anybody listened must not stay in the way.
        QVERIFY(QAccessible::queryAccessibleInterface(pane));
        QAccessible::setActive(true);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pane);
        QVERIFY(iface);
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY2(text, "a pane offers its text once assistive technology listens");
        listen();
        QTest::keyClick(pane, Qt::Key_X);
        pane->viewport()->repaint(); // the caret's offset is passed on as the pane is painted
        const QString read = text->text(0, text->characterCount());
        const int caret = text->cursorPosition();
        QAccessible::setActive(false);
        // And once nobody listens, the pane stops telling.
        QAccessibleInterface* quiet = QAccessible::queryAccessibleInterface(pane);
        QVERIFY(quiet && !quiet->textInterface());
        QCOMPARE(read, QStringLiteral("Area\n\u00e4 xEndA"));
        // Offsets count characters: the two bytes of "ä" count once.
        QCOMPARE(caret, 8);
        QCOMPARE(heard.texts.size(), 1);
    }
};

QTEST_MAIN(TypingTest)
#include "typing_test.moc"
