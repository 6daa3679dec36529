// The geometry dock in the running program: shown from "&View" > "Geometry" (F9), reading the
// block at the main editor's caret, painting it in its four projections (pixels of a fixed-size
// picture), putting the caret where a click or a problem points, and keeping its state.
#include "app/mainwindow.h"
#include "app/usersettings.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "geometry/geometrydock.h"
#include "geometry/geometryview.h"
#include "shapes/quickshapes.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <functional>

using namespace brelmont;

namespace {

// The view is fixed to this side too, so a pixel of picture() and a mouse position in the view are
// the same point. The fitted picture spans 200 - 2 * 24 = 152 pixels, and the platform test has
// numbers worked out by hand from that, so a change here means working them out again.
constexpr int kSize = 200;
// The fitted picture leaves this much free on every side (geometry::kFitMargin).
constexpr int kMargin = 24;

// Each line gets its own newline, the last one included, so element i of the vector becomes editor
// line i. That is why the result of FaceLine can be used directly as a caret line.
QString Joined(const std::vector<std::string>& lines)
{
    QString out;
    for (const std::string& l : lines)
        out += Q(l) + QLatin1Char('\n');
    return out;
}

// The line of the box template's face named `face`: the "TexPoly( a" above its comment.
int FaceLine(const std::vector<std::string>& lines, const char* face)
{
    // Starts at 1 because each match also looks at the line before it. Asking for both the comment
    // and the "TexPoly( a" above it keeps a face name that occurs elsewhere from matching.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find(std::string(";   ") + face) != std::string::npos && lines[i - 1] == "TexPoly( a")
            return static_cast<int>(i - 1);
    return -1;
}

// Compares channel by channel, limits included, and ignores alpha. With the default of 6, a red of
// 100 matches 94 to 106.
bool Same(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of `image` whose colour is `colour`, counted inside and outside a rectangle.
struct Count {
    int inside = 0;
    int outside = 0;
};
// An empty QRect() contains no pixel, so callers that pass one get the count for the whole picture
// in `outside`.
Count CountColour(const QImage& image, QColor colour, QRect rect)
{
    Count c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Same(image.pixelColor(x, y), colour))
                (rect.contains(x, y) ? c.inside : c.outside)++;
    return c;
}

} // namespace

// Qt Test calls initTestCase() once and init() before each test function and each data row, all on
// one running program. What a test leaves behind is therefore there for the next one: init() puts
// back the dock, the view's size, the conditional switch and the parameter table, but not the
// projection or the source, which a test sets for itself where it depends on them.
class GeometryDockTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    // Begins as true so that the check for a hidden dock can pass only after initTestCase() has
    // recorded the real state.
    bool shownAtStart = true;

    // Looked up by object name on each call, as are the widgets below. Renaming an object in the
    // program breaks these lookups at run time, not at compile time.
    GeometryDock* dock() const { return main->findChild<GeometryDock*>(QStringLiteral("GeometryDock")); }
    GeometryView* view() const { return Child<GeometryView>(dock(), "GeometryView"); }
    QAction* entry() const { return main->findChild<QAction*>(QStringLiteral("ViewGeometry")); }
    QListWidget* problems() const { return Child<QListWidget>(dock(), "GeometryProblems"); }
    QTableWidget* parameters() const { return Child<QTableWidget>(dock(), "GeometryParameters"); }

    void showDock()
    {
        // The entry toggles, so triggering it while the dock is visible would close it.
        if (!dock()->isVisible())
            entry()->trigger();
        // A failed QVERIFY returns from this helper only; the test is marked as failed, but its
        // caller runs on.
        QVERIFY(dock()->isVisible());
    }
    // Lets the program handle what is pending: the editor paints, then the dock reads.
    static void settle()
    {
        // Handling one event can post another, so a single round could stop between the editor's
        // painting and the dock's reading.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The source in the main editor and the caret at the start of `line`, as after typing.
    void source(const QString& text, int line)
    {
        MainPane()->setText(text);
        MainPane()->setCursorPosition(line, 0);
        settle();
    }
    void project(const char* name) { ChooseItem(dock(), "GeometryProjection", QString::fromLatin1(name)); }
    // Draws into an image of its own, so the checks don't depend on what has been painted on the
    // screen.
    QImage picture() const { return view()->render(QSize(kSize, kSize)); }
    int caretLine() const
    {
        int line = 0, index = 0;
        MainPane()->getCursorPosition(&line, &index);
        return line;
    }
    QStringList problemTexts() const
    {
        QStringList out;
        for (int i = 0; i < problems()->count(); ++i)
            out << problems()->item(i)->text();
        return out;
    }
    void clickCentre()
    {
        // The fitted picture is centred in the view, so this position hits the middle of whatever
        // the source describes.
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(view()->width() / 2, view()->height() / 2));
        settle();
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        // Has to be read here, before the first init() opens the dock.
        shownAtStart = dock()->isVisible();
    }
    void init()
    {
        Prompts().clear();
        showDock();
        view()->setFixedSize(kSize, kSize);
        // The test of the conditional parts leaves this switch off. A click toggles it, hence the
        // check first.
        QCheckBox* conditional = Child<QCheckBox>(dock(), "GeometryConditional");
        if (!conditional->isChecked())
            conditional->click();
        // Row n holds the value of parameter %(n + 1), so row 2 is %3. A value left by an earlier
        // test would give later sources points they are meant to lack.
        for (int n = 0; n < parameters()->rowCount(); ++n)
            parameters()->item(n, 0)->setText(QString());
    }

    void viewMenuFollowsSearchAndHoldsTheCheckableEntry()
    {
        QStringList menus;
        for (QAction* a : main->menuBar()->actions())
            menus << a->text();
        const qsizetype search = menus.indexOf(QStringLiteral("&Search"));
        QVERIFY(search >= 0);
        // value() gives an empty string past the end, so a missing menu shows up as a failed
        // comparison and not as an index out of range.
        QCOMPARE(menus.value(search + 1), QStringLiteral("&View"));
        QVERIFY(entry()->isCheckable());
        QCOMPARE(entry()->text(), QStringLiteral("Geometry"));
        QCOMPARE(entry()->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(dock()->windowTitle(), QStringLiteral("Geometry"));
        QCOMPARE(ComboItems(Child<QComboBox>(dock(), "GeometryProjection")),
                 (QStringList{"Plan", "Front", "Side", "Oblique"}));
        // F9 in the editor hides and shows it.
        main->activateWindow();
        // Shortcuts are matched only in the active window, so the key presses below have to wait
        // for it.
        QVERIFY(QTest::qWaitForWindowActive(main));
        MainPane()->setFocus();
        QTest::keyClick(MainPane(), Qt::Key_F9);
        QVERIFY(!dock()->isVisible());
        QVERIFY(!entry()->isChecked());
        QTest::keyClick(MainPane(), Qt::Key_F9);
        QVERIFY(dock()->isVisible());
    }

    void offAtTheFirstStartAndKeptInTheSettings()
    {
        // The settings of this test's fresh start said nothing: the dock began hidden.
        QVERIFY(!shownAtStart);
        // init() has opened the dock, so this trigger closes it.
        entry()->trigger();
        QVERIFY(!dock()->isVisible());
        dock()->saveSettings();
        QCOMPARE(UserSettings()->value(QStringLiteral("geometry/visible")).toBool(), false);
        dock()->restoreSettings();
        QVERIFY(!dock()->isVisible());
        entry()->trigger();
        project("Side");
        // Saved while visible and on "Side". Both are then changed, so the checks after
        // restoreSettings() can pass only if it brings both back.
        dock()->saveSettings();
        project("Plan");
        dock()->hide();
        dock()->restoreSettings();
        QVERIFY(dock()->isVisible());
        QCOMPARE(Child<QComboBox>(dock(), "GeometryProjection")->currentText(), QStringLiteral("Side"));
    }

    void frontOfTheQuickCubeFillsItsSquareInTheVisibleColour()
    {
        const std::vector<std::string> cube = BuildCube({10, 0, kCubeTexture});
        source(Joined(cube), 0); // the caret on the label: nothing of the faces is highlighted
        project("Front");
        const QImage image = picture();
        const QRect square(kMargin, kMargin, kSize - 2 * kMargin, kSize - 2 * kMargin);
        // Inside (a pixel in from the edges) all of it is the visible side's colour ...
        const QRect inner = square.adjusted(2, 2, -2, -2);
        // The square starts at 24 and is 152 wide; taking 2 off each side leaves 148 × 148 = 21904
        // pixels, and every one must match.
        const Count visible = CountColour(image, GeometryView::visibleColor(), inner);
        QCOMPARE(visible.inside, inner.width() * inner.height());
        // ... and no face colour shows anywhere else.
        const QRect outer = square.adjusted(-2, -2, 2, 2);
        for (QColor c : {GeometryView::visibleColor(), GeometryView::backColor(), GeometryView::highlightColor()})
            QCOMPARE(CountColour(image, c, outer).outside, 0);
        // The cube's far side faces away from the viewer, and none of its colour may show through
        // the front.
        QCOMPARE(CountColour(image, GeometryView::backColor(), outer).inside, 0);
    }

    void theFaceAtTheCaretTakesTheHighlightColour()
    {
        const std::vector<std::string> cube = BuildCube({10, 0, kCubeTexture});
        const int front = FaceLine(cube, "front");
        // Also catches the -1 that FaceLine returns when the template has no such face.
        QVERIFY(front > 0);
        source(Joined(cube), front + 2); // inside its list
        project("Front");
        const QRect inner(kMargin + 2, kMargin + 2, kSize - 2 * kMargin - 4, kSize - 2 * kMargin - 4);
        const QImage image = picture();
        QCOMPARE(CountColour(image, GeometryView::highlightColor(), inner).inside, inner.width() * inner.height());
        QCOMPARE(CountColour(image, GeometryView::visibleColor(), inner).inside, 0);
        // The caret moves on to the next face: the front is plain again, at once.
        MainPane()->setCursorPosition(FaceLine(cube, "left"), 0);
        // Only the caret has moved and the text is the same, so this shows that the highlight
        // follows the caret without an edit.
        settle();
        QCOMPARE(CountColour(picture(), GeometryView::visibleColor(), inner).inside, inner.width() * inner.height());
    }

    void aQuadSeenFromBehindShowsTheBackColour()
    {
        // Clockwise seen from the north: the front view sees its back.
        source(QStringLiteral("Points( 0 -3 0 0  3 0 0  3 12 0  -3 12 0 )\nPoly( a 0 1 2 3 )\n"), 0);
        // The second number of a point is its height, so this is an upright quad, 6 wide and 12
        // high, around the middle of the picture. The centre pixel lies well inside it.
        project("Front");
        QImage image = picture();
        const QPoint centre(kSize / 2, kSize / 2);
        QVERIFY(Same(image.pixelColor(centre), GeometryView::backColor()));
        project("Side"); // edge on: nothing to fill
        image = picture();
        QCOMPARE(CountColour(image, GeometryView::backColor(), QRect()).outside, 0);
        QCOMPARE(CountColour(image, GeometryView::visibleColor(), QRect()).outside, 0);
    }

    void aTexturedFaceShowsItsBitmapWhenItLiesBesideTheSource()
    {
        const std::vector<std::string> cube = BuildCube({10, 0, "green.bmp"});
        PutFile(QStringLiteral("textured.sca"), Joined(cube).toLatin1());
        // Queued before opening, because the editor may still hold changed text from an earlier
        // test and ask whether to save it.
        Prompts().saveAnswers.push_back(Prompter::SaveAnswer::Discard);
        main->openFile(QDir::current().absoluteFilePath(QStringLiteral("textured.sca")));
        MainPane()->setCursorPosition(0, 0);
        project("Front");
        settle();
        // Not there yet: the flat colour.
        QVERIFY(Same(picture().pixelColor(kSize / 2, kSize / 2), GeometryView::visibleColor()));
        QImage green(64, 64, QImage::Format_RGB32);
        // One colour all over, so the expected pixel doesn't depend on how the bitmap is laid on
        // the face.
        green.fill(QColor(0, 200, 0));
        // The relative name puts it in the current directory, the same one that textured.sca was
        // opened from.
        QVERIFY(green.save(QStringLiteral("green.bmp")));
        dock()->refresh(); // a file that appeared is found on the next reading
        QVERIFY(Same(picture().pixelColor(kSize / 2, kSize / 2), QColor(0, 200, 0)));
        // Left in place, it would spoil the check for the flat colour if the test ran again in
        // this directory.
        QFile::remove(QStringLiteral("green.bmp"));
    }

    void planOfTheQuickPlatformShowsItsSenseBorder()
    {
        const std::vector<std::string> platform = BuildPlatform({40, 20, kStandardTexture});
        int senseBorder = 0;
        // rfind() with position 0 tests for a prefix, so this stops at the first line that begins
        // with the word.
        while (platform[static_cast<std::size_t>(senseBorder)].rfind("SenseBorder", 0) != 0)
            ++senseBorder;
        source(Joined(platform), senseBorder - 2); // the RefPoint line of the hardened surface
        project("Plan");
        // The border expected below follows from the scale: 40 * 3.8 = 152 wide from x = 24, and
        // 20 * 3.8 = 76 high, which centred leaves (200 - 76) / 2 = 62 above it.
        const QImage image = picture();
        // 40 × 20 fitted into 152 pixels: 3.8 a unit, centred.
        const QRect border(kMargin, 62, kSize - 2 * kMargin, 76);
        const QColor green(30, 150, 60);
        // Measures the distance to four endless lines, not to the rectangle's sides. A pixel far
        // above the border but in line with its left side also passes, so the loop checks the
        // grown rectangle as well.
        auto near = [&](int x, int y) {
            return std::abs(x - border.left()) <= 2 || std::abs(x - border.right()) <= 2 ||
                   std::abs(y - border.top()) <= 2 || std::abs(y - border.bottom()) <= 2;
        };
        int onBorder = 0, elsewhere = 0;
        int sides[4] = {};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // The wide tolerance of 40 lets pixels count in which the thin line is blended
                // with what lies under it.
                if (!Same(image.pixelColor(x, y), green, 40))
                    continue;
                if (!near(x, y) || !border.adjusted(-3, -3, 3, 3).contains(x, y)) {
                    ++elsewhere;
                    continue;
                }
                ++onBorder;
                // A pixel near a corner counts for both sides that meet there.
                sides[0] += std::abs(x - border.left()) <= 2;
                sides[1] += std::abs(x - border.right()) <= 2;
                sides[2] += std::abs(y - border.top()) <= 2;
                sides[3] += std::abs(y - border.bottom()) <= 2;
            }
        QCOMPARE(elsewhere, 0);
        // Each side is counted alone, so a border with one side missing fails even if the total is
        // large. More than 20 pixels are asked for, not an unbroken line.
        for (int side : sides)
            QVERIFY2(side > 20, qPrintable(QString::number(side)));
        QVERIFY(problemTexts().isEmpty());
    }

    void aClickPutsTheCaretOnTheFaceTowardTheViewer_data()
    {
        // Each row pairs a projection with the face of the cube that is nearest to the viewer in
        // it.
        QTest::addColumn<QString>("projection");
        QTest::addColumn<QString>("face");
        QTest::newRow("front") << "Front"
                               << "front";
        QTest::newRow("plan") << "Plan"
                              << "top";
        QTest::newRow("side") << "Side"
                              << "right";
    }
    void aClickPutsTheCaretOnTheFaceTowardTheViewer()
    {
        QFETCH(QString, projection);
        QFETCH(QString, face);
        const std::vector<std::string> cube = BuildCube({10, 0, kCubeTexture});
        source(Joined(cube), 0);
        project(projection.toLatin1().constData());
        MainPane()->setFocus();
        // The near and the far face of the cube both cover the centre, so the click has to pick
        // the nearer one.
        clickCentre();
        QCOMPARE(caretLine(), FaceLine(cube, face.toLatin1().constData()));
        // The editor keeps the keyboard, and the face takes the highlight.
        QVERIFY(MainPane()->hasFocus());
        // highlight() is an index into the scene's statements. The click moves the caret, and the
        // highlighted statement must begin on the line where the caret landed.
        const geometry::Scene* scene = dock()->scene();
        QCOMPARE(scene->statements[static_cast<std::size_t>(view()->highlight())].nameSpan.line,
                 std::size_t(caretLine()));
    }

    void aClickOnAPointGoesToItsRow()
    {
        source(QStringLiteral("Points( 0\n 0 0 0\n 10 0 10\n)\nDot( 5 0 5 )\n"), 4);
        project("Plan");
        // Plan: (0,0) at the lower left corner of the fitted square, (10,10) at the upper right.
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(kMargin, kSize - kMargin));
        settle();
        QCOMPARE(caretLine(), 1);
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(kSize - kMargin, kMargin));
        settle();
        QCOMPARE(caretLine(), 2);
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(kSize / 2, kSize / 2));
        settle();
        QCOMPARE(caretLine(), 4);
    }

    void problemsAreListedAndAClickGoesToTheirLine()
    {
        source(QStringLiteral("Area( 5 N1 E1 22 )\nPoints( 0 0 0 0 1 0 0 )\nPoly( a 0 1 7 )\nFrobnicate( 2 )\n"
                              "Poly( a 0 %3 1 )\nEndA\n"),
               1);
        // One mistake can give two problems: without point 7, "Poly( a 0 1 7 )" has only points 0
        // and 1 left, which is fewer than three. The same happens where %3 has no value.
        QCOMPARE(problemTexts(),
                 (QStringList{"Line 3: point 7 is not in the point list", "Line 3: Poly has fewer than three points",
                              "Line 4: unknown command Frobnicate", "Line 5: %3 has no value",
                              "Line 5: Poly has fewer than three points"}));
        // Problems go to the list only; a message box would interrupt typing.
        QVERIFY(Prompts().boxes.empty());
        problems()->setCurrentRow(2);
        QTest::mouseClick(problems()->viewport(), Qt::LeftButton, {},
                          problems()->visualItemRect(problems()->item(2)).center());
        settle();
        QCOMPARE(caretLine(), 3);
        // A value for %3 in the table: that problem goes.
        parameters()->item(2, 0)->setText(QStringLiteral("1"));
        settle();
        // Checks only the missing value. With %3 = 1 the Poly names point 1 twice, and what is
        // reported about that is left open here.
        QVERIFY(!problemTexts().contains(QStringLiteral("Line 5: %3 has no value")));
    }

    void typingReadsTheBlockAgainAndAClosedDockReadsNothing()
    {
        source(QStringLiteral("Points( 0 0 0 0 4 0 0 4 4 0 )\nPoly( a 0 1 2 )\n"), 1);
        QCOMPARE(dock()->scene()->faces.size(), std::size_t(1));
        // Typing "; " at the start of the line turns the Poly into a comment, so its face must go.
        MainPane()->setCursorPosition(1, 0);
        MainPane()->setFocus();
        QTest::keyClicks(MainPane(), "; ");
        settle();
        QVERIFY(dock()->scene()->faces.empty());
        entry()->trigger(); // closed
        // The comparison further down is between pointers: the closed dock must still hold the
        // same scene object after the edits.
        const geometry::Scene* before = dock()->scene();
        // Home and two Deletes take the "; " out again while the dock is closed. The face that is
        // back after reopening shows that the dock has read the changed text.
        QTest::keyClick(MainPane(), Qt::Key_Home);
        QTest::keyClick(MainPane(), Qt::Key_Delete);
        QTest::keyClick(MainPane(), Qt::Key_Delete);
        settle();
        QCOMPARE(dock()->scene(), before);
        entry()->trigger(); // open again: read at once
        settle();
        QCOMPARE(dock()->scene()->faces.size(), std::size_t(1));
    }

    void aLongSourceWithoutBlocksIsReadNearTheCaret()
    {
        // 120,000 lines, no Area anywhere, a point list across the line where reading starts.
        QString text;
        for (int i = 0; i < 120000; ++i) {
            if (i == 99990)
                text += QStringLiteral("Points( 0\n");
            else if (i > 99990 && i < 100010)
                text += QStringLiteral(" 1 2 3\n");
            else if (i == 100010)
                text += QStringLiteral(")\n");
            else
                text += QStringLiteral("Dot( %1 0 0 )\n").arg(i);
        }
        source(text, 119999);
        const geometry::Scene* scene = dock()->scene();
        // Guards the back() calls below, which need at least one dot.
        QVERIFY(!scene->dots.empty());
        QCOMPARE(scene->dots.back().pos.e, 119999.0);
        QCOMPARE(scene->dots.back().origin.line, std::size_t(119999));
        QCOMPARE(scene->firstLine, std::size_t(100011));
        QCOMPARE(problemTexts(), QStringList());
    }

    void conditionalPartsArePaleAndTheSwitchHidesThem()
    {
        source(QStringLiteral("Points( 0 -5 0 0 5 0 0 5 10 0 -5 10 0 )\nIfVarRange( :no 346 3 5 )\nPoly( ai 0 1 2 3 )\n"
                              ":no\n"),
               0);
        project("Front");
        QImage image = picture();
        // The pale colour is taken from the picture and not written down here, so the test asks
        // only that it differs from both the full colour and the background.
        const QColor pale = image.pixelColor(kSize / 2, kSize / 2);
        QVERIFY(!Same(pale, GeometryView::visibleColor()));
        // A tolerance of 2 is enough here: a pale face may be close to the background as long as
        // it can be told apart.
        QVERIFY(!Same(pale, view()->backgroundColor(), 2));
        QCOMPARE(dock()->scene()->faces[0].origin.condition, 1);
        Click(dock(), "GeometryConditional");
        image = picture();
        // Searches the whole picture for the sampled colour, since the rectangle is empty. init()
        // turns the switch on again for the next test.
        QCOMPARE(CountColour(image, pale, QRect()).outside, 0);
    }

    void theBackgroundFollowsTheDesktopPalette()
    {
        const std::vector<std::string> cube = BuildCube({10, 0, kCubeTexture});
        source(Joined(cube), 0);
        project("Front");
        const QPalette light = view()->palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        view()->setPalette(dark);
        const QImage image = picture();
        // Put back before the checks, because a failed one returns at once and would leave the
        // dark palette to the tests that follow.
        view()->setPalette(light);
        // Pixel (3, 3) lies in the free margin of 24, where only the background is drawn.
        QVERIFY(Same(image.pixelColor(3, 3), QColor(30, 30, 30)));
        // The faces keep their colours; the points turn light to show on the dark ground.
        QVERIFY(Same(image.pixelColor(kSize / 2, kSize / 2), GeometryView::visibleColor()));
        const QColor corner = image.pixelColor(kMargin, kSize - kMargin); // point 1, lower left
        // Lightness runs from 0 to 255, so a point drawn in a dark colour fails here.
        QVERIFY2(corner.lightness() > 150, qPrintable(corner.name()));
    }

    void hoveringOverAConditionalPartShowsItsCondition()
    {
        source(QStringLiteral("Points( 0 -5 0 0 5 0 0 5 10 0 -5 10 0 )\nIfVarRange( :no 346 3 5 )\nPoly( ai 0 1 2 3 )\n"
                              ":no\n"),
               0);
        project("Front");
        QCoreApplication::processEvents();
        const QPoint centre(view()->width() / 2, view()->height() / 2);
        // Sent straight to the view, so the test needs neither a real mouse pointer nor the delay
        // before a tool tip appears.
        QHelpEvent hover(QEvent::ToolTip, centre, view()->mapToGlobal(centre));
        QApplication::sendEvent(view(), &hover);
        QCOMPARE(QToolTip::text(), QStringLiteral("Line 3: Poly( ai 0 1 2 3 )\n"
                                                  "Drawn only when line 2 lets it: IfVarRange( :no 346 3 5 )"));
        // The tool tip belongs to the whole application and would otherwise stay up into the next
        // test.
        QToolTip::hideText();
    }

    void parameterValuesAreKeptForEachFile()
    {
        // The %1 stays in the text as a parameter of the source, since arg() isn't called on it.
        // Two of the three points need it, so the number of faces, 0 or 1, tells whether a value
        // is in force.
        const QString text = QStringLiteral("Points( 0 0 0 0 %1 0 0 0 %1 0 )\nPoly( a 0 1 2 )\n");
        PutFile(QStringLiteral("first.sca"), text.toLatin1());
        PutFile(QStringLiteral("second.sca"), text.toLatin1());
        auto open = [this](const char* name) {
            Prompts().saveAnswers.push_back(Prompter::SaveAnswer::Discard);
            main->openFile(QDir::current().absoluteFilePath(QString::fromLatin1(name)));
            settle();
        };
        open("first.sca");
        QCOMPARE(dock()->scene()->faces.size(), std::size_t(0));
        parameters()->item(0, 0)->setText(QStringLiteral("8"));
        settle();
        QCOMPARE(dock()->scene()->faces.size(), std::size_t(1));
        open("second.sca");
        // Both files have the same text, so an empty cell here means that the value is kept by
        // file and not by parameter.
        QCOMPARE(parameters()->item(0, 0)->text(), QString());
        QCOMPARE(dock()->scene()->faces.size(), std::size_t(0));
        open("first.sca");
        QCOMPARE(parameters()->item(0, 0)->text(), QStringLiteral("8"));
        QCOMPARE(dock()->scene()->faces.size(), std::size_t(1));
        // Clears the value while first.sca is still the open file, so that it isn't the one kept
        // for it.
        parameters()->item(0, 0)->setText(QString());
    }

    void obliqueTurnsWithTheArrowKeysOnlyWhileTheViewHasThem()
    {
        const std::vector<std::string> cube = BuildCube({10, 0, kCubeTexture});
        source(Joined(cube), 0);
        project("Oblique");
        const double yaw = view()->yaw();
        MainPane()->setFocus();
        QTest::keyClick(MainPane(), Qt::Key_Right); // the editor's own key
        QCOMPARE(view()->yaw(), yaw);
        // Dragging 20 pixels to the right turns the picture, and the press is also how the view
        // comes to have the keyboard.
        QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(view(), QPoint(70, 50));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(70, 50));
        QVERIFY(view()->yaw() != yaw);
        // Read again after the drag, so that the arrow key's step of 5 is measured by itself.
        const double turned = view()->yaw();
        QTest::keyClick(view(), Qt::Key_Right);
        QCOMPARE(view()->yaw(), turned + 5);
        project("Front");
        // The arrow keys turn only the oblique picture, so the view must give up the keyboard when
        // another projection is chosen.
        QVERIFY(!view()->hasFocus());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GeometryDockTest)
#include "view_dialog_test.moc"
