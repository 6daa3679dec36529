// The checker in the running program: marks in the main editor, the "CheckProblems" list and
// its clicks, the count in the status line, F8 / Shift+F8, a check again after typing and a
// whole file checked in slices after an open.
#include "app/mainwindow.h"
#include "editor/scasmcheck.h"
#include "editor/scasmlexer.h"
#include "editor/sourcecheck.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace brelmont;

namespace {

using Sci = QsciScintillaBase;

// An error on line 3 (a jump to nowhere) and a warning on line 5 (a second EndA).
const char* const kFaulty = "; test\n"                      // 0
                            "Area( 5 N51:28 E000:27 22 )\n" // 1
                            "  Jump( :nowhere )\n"          // 2
                            "EndA\n"                        // 3
                            "EndA\n"                        // 4
                            "Return\n";                     // 5

long Pos(TextPane* pane, int line, int column)
{
    return pane->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) + column;
}

bool Marked(TextPane* pane, int indicator, int line, int column)
{
    return pane->SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator),
                               Pos(pane, line, column)) != 0;
}

QStringList Rows(QListView* list)
{
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        out << list->model()->index(r, 0).data().toString();
    return out;
}

QPoint Caret(TextPane* pane)
{
    int line = 0, column = 0;
    pane->getCursorPosition(&line, &column);
    return {column, line};
}

} // namespace

// The tests share one running program, and init() gives each test and each data row the same
// start: kFaulty in the editor, already checked. Results are then read in one of two ways:
// checkNow() has the check done before it returns, while the tests of the timed check run the
// event loop until SourceCheck::finished arrives. A test that loads another text need not put
// anything back.
class CheckProblemsTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    TextPane* pane = nullptr;
    // Holds the outcome the tests read. They expect busy() to be true right after an edit or an
    // open, and poll checking() to catch a check in the middle of its work.
    SourceCheck* check = nullptr;
    QListView* list = nullptr;

private slots:
    void initTestCase()
    {
        main = StartProgram();
        pane = main->editor();
        check = main->sourceCheck();
        list = Child<QListView>(main, "CheckProblems");
    }

    void init()
    {
        Prompts().clear();
        pane->setUtf8Text(kFaulty);
        check->checkNow();
    }

    void problemsAreListedMarkedAndCounted()
    {
        QCOMPARE(Rows(list), (QStringList{"Line 3: Label :nowhere is not defined in its Area block",
                                          "Line 5: EndA closes no block: the last Area block is already closed"}));
        const int error = check->errorIndicator();
        const int warning = check->warningIndicator();
        QVERIFY(error != warning);
        QVERIFY(Marked(pane, error, 2, 8));
        QVERIFY(Marked(pane, error, 2, 15));
        QVERIFY(!Marked(pane, error, 2, 16));
        QVERIFY(!Marked(pane, warning, 2, 8));
        QVERIFY(Marked(pane, warning, 4, 0));
        QVERIFY(Marked(pane, warning, 4, 3));
        QVERIFY(!Marked(pane, error, 4, 0));
        QVERIFY(!Marked(pane, error, 1, 0));
        QCOMPARE(Child<QLabel>(main, "CheckCount")->text(), QStringLiteral("1 error, 1 warning"));
        // isVisibleTo() asks whether the dock would show once the main window does, so the result
        // does not depend on that window being on screen at this moment.
        QVERIFY(Child<QDockWidget>(main, "CheckProblemsDock")->isVisibleTo(main));
    }

    void marksFollowTheDarkPalette()
    {
        const QPalette light = pane->palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        auto colour = [&](int indicator) {
            return pane->SendScintilla(Sci::SCI_INDICGETFORE, static_cast<unsigned long>(indicator));
        };
        pane->setPalette(dark);
        const long darkError = colour(check->errorIndicator());
        const long darkWarning = colour(check->warningIndicator());
        // The light palette goes back before the first QVERIFY: a failing QVERIFY leaves the
        // function, and the pane would then stay dark for the tests that follow.
        pane->setPalette(light);
        QVERIFY(colour(check->errorIndicator()) != darkError);
        QVERIFY(colour(check->warningIndicator()) != darkWarning);
        QVERIFY(darkError != darkWarning);
    }

    void aClickOnARowPutsTheCaretThere()
    {
        pane->setCursorPosition(0, 0);
        list->show();
        const QRect row = list->visualRect(list->model()->index(1, 0));
        QVERIFY(row.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(Caret(pane), QPoint(0, 4));
        // A widget has the keyboard focus just while its window is active, and a test run may not
        // get an active window; in that case the focus is not demanded.
        QVERIFY(pane->hasFocus() || !main->isActiveWindow());
    }

    void f8WalksThroughTheProblems_data()
    {
        // The problems of kFaulty sit at (8, 2) and (0, 4), column first. The rows cover a step to
        // the nearest problem, a step from a caret that already stands on one, and the way round
        // either end of the text.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("next_from_the_top") << QPoint(0, 0) << true << QPoint(8, 2);
        QTest::newRow("next_from_a_problem") << QPoint(8, 2) << true << QPoint(0, 4);
        QTest::newRow("next_round_the_end") << QPoint(0, 5) << true << QPoint(8, 2);
        QTest::newRow("previous_from_the_end") << QPoint(0, 5) << false << QPoint(0, 4);
        QTest::newRow("previous_from_a_problem") << QPoint(0, 4) << false << QPoint(8, 2);
        QTest::newRow("previous_round_the_start") << QPoint(0, 1) << false << QPoint(0, 4);
    }
    void f8WalksThroughTheProblems()
    {
        QFETCH(QPoint, from);
        QFETCH(bool, forward);
        QFETCH(QPoint, to);
        pane->setCursorPosition(from.y(), from.x());
        QAction* action = Child<QAction>(main, forward ? "NextProblem" : "PreviousProblem");
        QCOMPARE(action->shortcut(), forward ? QKeySequence(Qt::Key_F8) : QKeySequence(Qt::SHIFT | Qt::Key_F8));
        action->trigger();
        QCOMPARE(Caret(pane), to);
    }

    void typingIsCheckedAfterAPause()
    {
        QSignalSpy finished(check, &SourceCheck::finished);
        // Define the label the jump wants: type a line after the jump.
        pane->setCursorPosition(3, 0);
        QTest::keyClicks(pane, ":nowhere");
        QTest::keyClick(pane, Qt::Key_Return);
        QVERIFY(check->busy());
        QVERIFY(finished.wait(5000));
        QCOMPARE(Rows(list), (QStringList{"Line 6: EndA closes no block: the last Area block is already closed"}));
        QVERIFY(!Marked(pane, check->errorIndicator(), 2, 8));
        QVERIFY(Marked(pane, check->warningIndicator(), 5, 0));
        QCOMPARE(Child<QLabel>(main, "CheckCount")->text(), QStringLiteral("1 warning"));
        QCOMPARE(QString::fromStdString(pane->utf8Text()).count(QStringLiteral(":nowhere")), 2);
    }

    void anEditInALaterBlockKeepsTheEarlierProblems()
    {
        std::string text;
        for (int i = 0; i < 50; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( :b" + std::to_string(i) + " )\nEndA\n";
        pane->setUtf8Text(text);
        check->checkNow();
        QCOMPARE(check->errorCount(), 50);
        // Line 148 holds the last block's jump: point it at ":".
        pane->setCursorPosition(148, 0);
        // In "  Jump( :b49 )" columns 9 to 11 hold "b49". The selection ends before column 12, so
        // Delete leaves the bare colon.
        pane->SendScintilla(Sci::SCI_SETSEL, Pos(pane, 148, 9), Pos(pane, 148, 12));
        QTest::keyClick(pane, Qt::Key_Delete);
        check->checkNow();
        QCOMPARE(check->errorCount(), 49);
        QCOMPARE(check->problems().back().span.line, 145u);
        for (int block : {0, 20, 48})
            QVERIFY2(Marked(pane, check->errorIndicator(), block * 3 + 1, 9), qPrintable(QString::number(block)));
        QVERIFY(!Marked(pane, check->errorIndicator(), 148, 8));
        std::vector<scasm::Problem> whole = scasm::CheckSource(pane->utf8Text(), ScasmLexer::Commands());
        QCOMPARE(check->problems().size(), whole.size());
    }

    void anEditGivesTheProblemsOfACheckFromTheTop_data()
    {
        QTest::addColumn<bool>("openMif");
        QTest::addColumn<QPoint>("at"); // column, line
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("startLine");
        QTest::newRow("label_defined_in_the_last_block") << true << QPoint(0, 90) << ":b29\n" << 88;
        QTest::newRow("first_block_closed_early") << true << QPoint(0, 2) << "EndA\n" << 1;
        QTest::newRow("label_defined_in_a_middle_block") << false << QPoint(0, 47) << ":b15\n" << 45;
        QTest::newRow("open_block_added_at_the_end")
            << true << QPoint(0, 91) << "Area( 5 N51:28 E000:27 22 )\n  Jump( :z )\n"
            << 88;
    }
    void anEditGivesTheProblemsOfACheckFromTheTop()
    {
        QFETCH(bool, openMif);
        QFETCH(QPoint, at);
        QFETCH(QString, typed);
        QFETCH(int, startLine);
        std::string text = openMif ? "Mif( %1 )\n" : "";
        for (int i = 0; i < 30; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( :b" + std::to_string(i) + " )\nEndA\n";
        pane->setUtf8Text(text);
        check->checkNow();
        pane->setCursorPosition(at.y(), at.x());
        // A trailing line break gives an empty last piece: the first row's text splits into ":b29"
        // and "", so the loop types the label, presses Return and then types nothing more.
        const QStringList lines = typed.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(pane, Qt::Key_Return);
            QTest::keyClicks(pane, lines[i]);
        }
        check->checkNow();
        // Matching problems would also come from a check of the whole text; the start line shows
        // that the check really began at the edited block.
        QCOMPARE(check->lastStartLine(), static_cast<std::size_t>(startLine));
        const std::vector<scasm::Problem> whole = scasm::CheckSource(pane->utf8Text(), ScasmLexer::Commands());
        auto describe = [](const std::vector<scasm::Problem>& problems) {
            QStringList out;
            for (const scasm::Problem& p : problems)
                out << QStringLiteral("%1:%2-%3:%4 %5 %6")
                           .arg(p.span.line)
                           .arg(p.span.column)
                           .arg(p.span.endLine)
                           .arg(p.span.endColumn)
                           .arg(p.severity == scasm::Severity::Error ? "error" : "warning",
                                QString::fromStdString(p.message));
            return out;
        };
        QCOMPARE(describe(check->problems()), describe(whole));
        QCOMPARE(Rows(list).size(), static_cast<int>(whole.size()));
        for (const scasm::Problem& p : whole) {
            const int indicator =
                p.severity == scasm::Severity::Error ? check->errorIndicator() : check->warningIndicator();
            QVERIFY2(Marked(pane, indicator, static_cast<int>(p.span.line), static_cast<int>(p.span.column)),
                     p.message.c_str());
        }
    }

    void aLoadRightAfterTypingIsCheckedWhole()
    {
        std::string text;
        for (int i = 0; i < 10; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( :b" + std::to_string(i) + " )\nEndA\n";
        pane->setUtf8Text(text);
        check->checkNow();
        QCOMPARE(check->errorCount(), 10);
        // A key on the last line, then at once another text (an open, a recovery).
        pane->setCursorPosition(29, 0);
        QTest::keyClick(pane, Qt::Key_Space);
        pane->setUtf8Text("Jump( x )\n");
        check->checkNow();
        QCOMPARE(Rows(list), (QStringList{"Line 1: Jump parameter 1 must be a label (:name), \"x\" given"}));
    }

    void aLoadDropsTheOldProblemsAtOnce()
    {
        QCOMPARE(check->problems().size(), 2u);
        pane->setUtf8Text("Jump( x )\n");
        // Rows of the old text would put the caret on lines that mean nothing now.
        QVERIFY(Rows(list).isEmpty());
        QCOMPARE(Child<QLabel>(main, "CheckCount")->text(), QStringLiteral("Checking\u2026"));
        QVERIFY(!Marked(pane, check->errorIndicator(), 0, 6));
        check->checkNow();
        QCOMPARE(Rows(list), (QStringList{"Line 1: Jump parameter 1 must be a label (:name), \"x\" given"}));
        QCOMPARE(Child<QLabel>(main, "CheckCount")->text(), QStringLiteral("1 error"));
    }

    // What the check of the old text held (its copy of the text, its problem lists) is
    // handed back to the heap when another text comes, not only emptied: after a whole check,
    // and in the middle of one.
    void aLoadLetsGoOfTheOldChecksMemory_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::newRow("after the check") << true;
        QTest::newRow("while it copies the text") << false;
    }

    void aLoadLetsGoOfTheOldChecksMemory()
    {
#ifdef __GLIBC__
        QFETCH(bool, whole);
        const int blocks = 100000;
        std::string text;
        // A block is 28 + 12 + 5 = 45 bytes, so the text has 4,500,000 bytes, and the growth
        // allowed below, a quarter of that, is 1,125,000.
        for (int i = 0; i < blocks; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( x )\nEndA\n";
        const std::size_t size = text.size();
        const std::size_t before = mallinfo2().uordblks;
        pane->setUtf8Text(text);
        // Swapping with an empty temporary frees the buffer at once, where clear() may keep it.
        // The test's own copy of the text would otherwise blur the figure taken later.
        std::string().swap(text);
        if (whole) {
            check->checkNow();
            QCOMPARE(check->errorCount(), blocks);
        } else {
            QElapsedTimer clock;
            clock.start();
            // qWait() runs the event loop, which the check needs to get going. The time limit
            // turns a check that does not start into a failure below instead of a hang.
            while (!check->checking() && clock.elapsed() < 20000)
                QTest::qWait(1);
            QVERIFY(check->checking());
        }
        pane->setUtf8Text("Jump( x )\n");
        check->checkNow();
        QCOMPARE(check->errorCount(), 1);
        // The old check held a copy of the text and, when done, more than 150 bytes a block;
        // what the pane may keep of the old lines is far less.
        const std::size_t after = mallinfo2().uordblks;
        QVERIFY2(after < before + size / 4,
                 qPrintable(QStringLiteral("%1 bytes more in use after a text of %2 bytes")
                                .arg(static_cast<double>(after) - static_cast<double>(before))
                                .arg(size)));
#else
        QSKIP("needs the C library's heap figures");
#endif
    }

    void aLoadIsCheckedWhileKeysKeepComingAndTheKeysFromTheirBlock()
    {
        std::string text;
        for (int i = 0; i < 50; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( :b" + std::to_string(i) + " )\nEndA\n";
        pane->setUtf8Text(text);
        pane->setCursorPosition(150, 0);
        // A key every 100 ms, well within the pause after which typing is checked: the loaded
        // text is checked all the same.
        QSignalSpy finished(check, &SourceCheck::finished);
        QTimer typist;
        typist.setInterval(100);
        connect(&typist, &QTimer::timeout, pane, [this] { QTest::keyClick(pane, Qt::Key_Space); });
        typist.start();
        QVERIFY(finished.wait(20000));
        typist.stop();
        QCOMPARE(check->lastStartLine(), 0u);
        QCOMPARE(check->errorCount(), 50);
        // The keys typed at the end are checked from the last block on, not from the top.
        QTest::keyClick(pane, Qt::Key_Space);
        check->checkNow();
        QCOMPARE(check->lastStartLine(), 147u);
        QCOMPARE(check->errorCount(), 50);
        QVERIFY(Marked(pane, check->errorIndicator(), 1, 9));
        QVERIFY(Marked(pane, check->errorIndicator(), 148, 9));
        QCOMPARE(Rows(list).first(), QStringLiteral("Line 2: Label :b0 is not defined in its Area block"));
        QCOMPARE(Rows(list).last(), QStringLiteral("Line 149: Label :b49 is not defined in its Area block"));
    }

    void aTextLoadedWhileACheckRunsIsCheckedWhole()
    {
        std::string text;
        for (int i = 0; i < 20000; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( x )\nEndA\n";
        pane->setUtf8Text(text);
        QSignalSpy finished(check, &SourceCheck::finished);
        QElapsedTimer clock;
        clock.start();
        while (!check->checking() && clock.elapsed() < 20000)
            QTest::qWait(1);
        QVERIFY(check->checking());
        // Another text replaces the one in the middle of its check.
        pane->setUtf8Text(kFaulty);
        while (finished.isEmpty() && clock.elapsed() < 20000)
            QTest::qWait(1);
        // One signal for two loads: the check that was cut off must not report itself as finished.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(Rows(list), (QStringList{"Line 3: Label :nowhere is not defined in its Area block",
                                          "Line 5: EndA closes no block: the last Area block is already closed"}));
        QVERIFY(Marked(pane, check->errorIndicator(), 2, 8));
        QVERIFY(Marked(pane, check->warningIndicator(), 4, 0));
    }

    void anOpenedFileIsCheckedInSlices()
    {
        std::string text = "mif( %1 )\n";
        for (int i = 0; i < 20000; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( x )\nEndA\n";
        PutFile(QStringLiteral("big.sca"), QByteArray::fromStdString(text));
        QSignalSpy finished(check, &SourceCheck::finished);
        main->openFile(QStringLiteral("big.sca"));
        QVERIFY(check->busy());
        // Events are handled between the slices of the check.
        int slices = 0;
        QElapsedTimer clock;
        clock.start();
        while (finished.isEmpty() && clock.elapsed() < 20000) {
            QTest::qWait(1);
            // Control comes back here between the slices. A check done in one piece would be over
            // by the time qWait() returned, and checking() would not be seen true.
            slices += check->checking() ? 1 : 0;
        }
        QCOMPARE(finished.size(), 1);
        QVERIFY2(slices > 1, "the check ran in one piece");
        QCOMPARE(check->errorCount(), 20001);
        QCOMPARE(Rows(list).first(), QStringLiteral("Line 1: Mif is not closed by MifEnd"));
        QCOMPARE(Rows(list).last(),
                 QStringLiteral("Line 60000: Jump parameter 1 must be a label (:name), \"x\" given"));
    }

    // Tens of thousands of marks go above the lines shown (the end of the file), a slice at
    // a time: the view is repainted for the marks among its lines and a few times for the
    // lexer's work on them, not once for each slice (Scintilla repaints it whole for a mark
    // anywhere; that was over thirty times here).
    void marksAwayFromTheViewLeaveItAlone()
    {
        std::string text;
        for (int i = 0; i < 60000; ++i)
            text += "Area( 5 N51:28 E000:27 22 )\n  Jump( x )\nEndA\n";
        PutFile(QStringLiteral("marks.sca"), QByteArray::fromStdString(text));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QSignalSpy finished(check, &SourceCheck::finished);
        main->openFile(QStringLiteral("marks.sca"));
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Paints still due from opening and scrolling are done before the counter exists, so they
        // do not add to its figure.
        pane->viewport()->repaint();
        PaintCounter counter(pane->viewport());
        int turns = 0;
        QElapsedTimer clock;
        clock.start();
        while (finished.isEmpty() && clock.elapsed() < 20000) {
            QCoreApplication::processEvents();
            turns += check->checking() ? 1 : 0;
        }
        QCOMPARE(finished.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(check->errorCount(), 60000);
        QVERIFY(Marked(pane, check->errorIndicator(), 1, 8));
        QVERIFY(Marked(pane, check->errorIndicator(), 3 * 60000 - 2, 8));
        // Shows that the check did run in many slices; with few turns, a low number of paints
        // would prove nothing.
        QVERIFY2(turns > 10, qPrintable(QStringLiteral("%1 turns").arg(turns)));
        // At least one paint is due because the lines in view get marks too. The ceiling of ten
        // lies below the number of turns just verified, so there cannot have been a paint for each
        // turn.
        QVERIFY2(counter.paints() >= 1 && counter.paints() <= 10,
                 qPrintable(QStringLiteral("%1 paints in %2 turns").arg(counter.paints()).arg(turns)));
    }
};

QTEST_MAIN(CheckProblemsTest)
#include "checkproblems_test.moc"
