// The texture mapper, opened from its menu entry and driven through its widgets: clicks on
// the picture, the coordinate fields and sliders, "Simulate" and "Fasthack" into the
// "Simulated Coding" window.
#include "app/mainwindow.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/bitmaps/texpoly.h"
#include "generators/bitmaps/texpolydialog.h"
#include "generators/common/simulatedcoding.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace brelmont;

namespace {

const QColor kAqua(0, 255, 255);

QStringList Command(const TexPolyParams& p)
{
    return QStrings(BuildTexPoly(p));
}

TexPolyParams WholeBitmap()
{
    TexPolyParams p;
    SetWholeBitmap(p);
    return p;
}

} // namespace

class TexPolyDialogTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QWidget* dialog = nullptr;

    QWidget* paintBox() const { return Child<QWidget>(dialog, "PaintBox1"); }
    QLabel* image() const { return Child<QLabel>(dialog, "Image1"); }
    QString text(const char* name) const { return Child<QLineEdit>(dialog, name)->text(); }
    int slider(const char* name) const { return Child<QSlider>(dialog, name)->value(); }

    // Pastes over the whole field: one change, as when the user pastes a text.
    void paste(const char* name, const QString& text)
    {
        auto* edit = Child<QLineEdit>(dialog, name);
        edit->selectAll();
        edit->insert(text);
    }
    void click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(paintBox(), button, {}, at); }
    QColor shownAt(QPoint at) const { return image()->grab().toImage().pixelColor(at); }
    // The fields of the eight coordinates, in the order u1 v1 u2 v2 u3 v3 u4 v4.
    QStringList coordinates() const
    {
        QStringList out;
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"})
            out << text(name);
        return out;
    }
    // A picture of one colour, written into the working folder; returns its path.
    QString picture(const QString& name, QSize size, const QColor& colour)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        if (!img.save(name))
            throw std::runtime_error("cannot save the test picture");
        return QDir::current().absoluteFilePath(name);
    }
    void load(const QString& path)
    {
        Prompts().fileAnswers.push_back(path);
        Click(dialog, "Button1");
    }
    // Shows the dialog anew, as the menu entry does after it was closed.
    void reopen()
    {
        Click(dialog, "Button3");
        QVERIFY(!dialog->isVisible());
        dialog = OpenFromMenu("TTexPoly1", QStringLiteral("6. TexPoly"));
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        dialog = OpenFromMenu("TTexPoly1", QStringLiteral("6. TexPoly"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("TexPoly1"));
    }

    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        FreshWindow<TTexPoly1>();
        dialog = OpenFromMenu("TTexPoly1", QStringLiteral("6. TexPoly"));
    }

    void startsWithItsDefaults()
    {
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox1")->currentText(), QStringLiteral("a"));
        QCOMPARE(ComboItems(Child<QComboBox>(dialog, "ComboBox1")), (QStringList{"a", "at", "au", "ai"}));
        QCOMPARE(text("Edit12") + text("Edit13") + text("Edit14") + text("Edit15"), QStringLiteral("0123"));
        QCOMPARE(text("Edit10"), QStringLiteral("Edit10"));
        QCOMPARE(text("Edit11"), QStringLiteral("Edit11"));
        QCOMPARE(paintBox()->size(), QSize(256, 256));
        QVERIFY(!Child<TextPane>(dialog, "RichEdit1")->isVisible());
        for (const char* name : {"TrackBar1", "TrackBar8"}) {
            QCOMPARE(Child<QSlider>(dialog, name)->minimum(), 0);
            QCOMPARE(Child<QSlider>(dialog, name)->maximum(), 255);
        }
    }

    // Runs first among the command tests: the fields still hold their defaults.
    void simulateRightAfterOpeningWritesZeros()
    {
        Click(dialog, "Button2");
        QVERIFY(SimulatedCoding()->isVisible());
        QCOMPARE(SimulatedLines(), Command(TexPolyParams{}));
        QCOMPARE(SimulatedCoding()->pane()->caretOffset(), 0);
    }

    void fasthackAddsTheWholeBitmapAtTheCaret()
    {
        Click(dialog, "Button2"); // the window now shows only this command
        Click(dialog, "Button4");
        QStringList lines = SimulatedLines();
        QCOMPARE(lines.mid(0, 7), Command(WholeBitmap()));
        QCOMPARE(lines.size(), 14); // the earlier command is still there, below
        QCOMPARE(coordinates(), (QStringList{"0", "0", "255", "0", "255", "255", "0", "255"}));
        QCOMPARE(slider("TrackBar5"), 255);
        QCOMPARE(slider("TrackBar4"), 255);
        QCOMPARE(slider("TrackBar8"), 255);
        // The hidden pane is emptied after each hand-over.
        QVERIFY(Child<TextPane>(dialog, "RichEdit1")->lines().empty());
    }

    void typeAndPointNumbersAsTyped()
    {
        TypeIntoCombo(dialog, "ComboBox1", QStringLiteral("x1"));
        TypeInto(dialog, "Edit12", QStringLiteral("12"));
        TypeInto(dialog, "Edit13", QStringLiteral("%2"));
        TypeInto(dialog, "Edit14", QString());
        TypeInto(dialog, "Edit15", QStringLiteral("abc"));
        Click(dialog, "Button4");
        TexPolyParams typed = WholeBitmap();
        typed.type = "x1";
        typed.points = {"12", "%2", "", "abc"};
        QCOMPARE(SimulatedLines().mid(0, 7), Command(typed));
        TypeIntoCombo(dialog, "ComboBox1", QStringLiteral("a"));
        int i = 0;
        for (const char* name : {"Edit12", "Edit13", "Edit14", "Edit15"})
            TypeInto(dialog, name, QString::number(i++));
    }

    void fieldsAndSlidersFollowEachOther()
    {
        Child<QSlider>(dialog, "TrackBar3")->setSliderPosition(77);
        QCOMPARE(text("Edit5"), QStringLiteral("77"));
        Child<QSlider>(dialog, "TrackBar4")->setSliderPosition(40);
        QCOMPARE(text("Edit6"), QStringLiteral("40"));
        TypeInto(dialog, "Edit6", QStringLiteral("-"));
        QCOMPARE(slider("TrackBar4"), 40);
        TypeInto(dialog, "Edit6", QStringLiteral("300"));
        QCOMPARE(slider("TrackBar4"), 255);
        QCOMPARE(text("Edit6"), QStringLiteral("255"));
        // Pasted while the slider stands at its end: the text stays and goes into the command.
        paste("Edit6", QStringLiteral("300"));
        QCOMPARE(text("Edit6"), QStringLiteral("300"));
        QCOMPARE(slider("TrackBar4"), 255);
        Click(dialog, "Button2");
        QCOMPARE(SimulatedLines().at(4), QStringLiteral("2   77   300  ; point 2"));
        QVERIFY(Prompts().errors().isEmpty());
        paste("Edit6", QStringLiteral("1.5"));
        QCOMPARE(Prompts().errors(), QStringList{QStringLiteral("'1.5' is not a valid integer value")});
        QCOMPARE(slider("TrackBar4"), 255);
    }

    void leftClicksPlaceThePointsRightClicksTakeThemBack()
    {
        load(picture(QStringLiteral("red.png"), QSize(256, 256), Qt::red));
        QCOMPARE(Prompts().fileKinds.back(), RecordingPrompter::FileKind::Picture);
        QCOMPARE(Prompts().fileRequests.back().title, QStringLiteral("Load picture"));
        const QList<QPoint> at = {{10, 20}, {200, 30}, {210, 220}, {5, 250}};
        for (QPoint p : at)
            click(Qt::LeftButton, p);
        QCOMPARE(coordinates(), (QStringList{"10", "20", "200", "30", "210", "220", "5", "250"}));
        QCOMPARE(slider("TrackBar1"), 10);
        QCOMPARE(slider("TrackBar6"), 30);
        QCOMPARE(slider("TrackBar3"), 210);
        QCOMPARE(slider("TrackBar8"), 250);
        for (QPoint p : at)
            QCOMPARE(shownAt(p), kAqua);
        Click(dialog, "Button2");
        TexPolyParams clicked;
        clicked.u = {"10", "200", "210", "5"};
        clicked.v = {"20", "30", "220", "250"};
        QCOMPARE(SimulatedLines(), Command(clicked));

        // A fifth and a sixth click change nothing.
        click(Qt::LeftButton, {100, 100});
        click(Qt::LeftButton, {101, 101});
        QCOMPARE(coordinates(), (QStringList{"10", "20", "200", "30", "210", "220", "5", "250"}));
        QCOMPARE(shownAt({100, 100}), QColor(Qt::red));

        // One right click removes the fourth point: its mark gives way to the picture.
        click(Qt::RightButton, {128, 128});
        QCOMPARE(coordinates(), (QStringList{"10", "20", "200", "30", "210", "220", "0", "0"}));
        QCOMPARE(slider("TrackBar7"), 0);
        QCOMPARE(shownAt(at[3]), QColor(Qt::red));
        QCOMPARE(shownAt(at[2]), kAqua);
        // A left click places the fourth point again.
        click(Qt::LeftButton, {60, 70});
        QCOMPARE(text("Edit7") + "," + text("Edit8"), QStringLiteral("60,70"));
        QCOMPARE(shownAt({60, 70}), kAqua);

        // Right clicks take back point after point, and then nothing.
        for (int i = 0; i < 5; ++i)
            click(Qt::RightButton, {1, 1});
        QCOMPARE(coordinates(), QStringList(8, QStringLiteral("0")));
        for (QPoint p : at)
            QCOMPARE(shownAt(p), QColor(Qt::red));
        click(Qt::LeftButton, {33, 44});
        QCOMPARE(text("Edit1") + "," + text("Edit2"), QStringLiteral("33,44"));
    }

    void marksSurviveARepaintAndShowingAgainClearsThem()
    {
        load(picture(QStringLiteral("green.png"), QSize(256, 256), Qt::green));
        click(Qt::LeftButton, {40, 50});
        click(Qt::LeftButton, {90, 95});
        image()->repaint();
        QCOMPARE(shownAt({40, 50}), kAqua);
        reopen();
        QCOMPARE(shownAt({40, 50}), QColor(Qt::green));
        QCOMPARE(shownAt({90, 95}), QColor(Qt::green));
        // The count started again: the next click is point 1 once more; the fields kept their values.
        QCOMPARE(text("Edit3") + "," + text("Edit4"), QStringLiteral("90,95"));
        click(Qt::LeftButton, {7, 8});
        QCOMPARE(text("Edit1") + "," + text("Edit2"), QStringLiteral("7,8"));
        QCOMPARE(text("Edit3") + "," + text("Edit4"), QStringLiteral("90,95"));
    }

    void clicksCountOnlyOnTheShownPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("counts");
        QTest::newRow("large picture, last shown pixel") << QSize(512, 400) << QPoint(255, 255) << true;
        QTest::newRow("small picture, inside") << QSize(64, 32) << QPoint(63, 31) << true;
        QTest::newRow("small picture, beside it") << QSize(64, 32) << QPoint(64, 10) << false;
        QTest::newRow("small picture, below it") << QSize(64, 32) << QPoint(10, 100) << false;
    }
    void clicksCountOnlyOnTheShownPicture()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(bool, counts);
        load(picture(QStringLiteral("sized.png"), size, Qt::blue));
        QVERIFY(Prompts().errors().isEmpty());
        TypeInto(dialog, "Edit1", QStringLiteral("9"));
        TypeInto(dialog, "Edit2", QStringLiteral("9"));
        click(Qt::LeftButton, at);
        QCOMPARE(text("Edit1") + "," + text("Edit2"),
                 counts ? QStringLiteral("%1,%2").arg(at.x()).arg(at.y()) : QStringLiteral("9,9"));
        QCOMPARE(paintBox()->size(), QSize(256, 256));
        // A right click beside the picture takes nothing back either.
        click(Qt::RightButton, at);
        QCOMPARE(text("Edit1") == QStringLiteral("0"), counts);
    }

    void cursorPositionIsShown()
    {
        load(picture(QStringLiteral("white.png"), QSize(256, 256), Qt::white));
        QTest::mouseMove(paintBox(), QPoint(17, 230));
        QTRY_COMPARE(text("Edit10"), QStringLiteral("17"));
        QCOMPARE(text("Edit11"), QStringLiteral("230"));
    }

    void aFileThatIsNoPictureKeepsTheOldOne()
    {
        load(picture(QStringLiteral("yellow.png"), QSize(256, 256), Qt::yellow));
        PutFile(QStringLiteral("notes.bmp"), "this is no picture\r\n");
        load(QDir::current().absoluteFilePath(QStringLiteral("notes.bmp")));
        QCOMPARE(Prompts().errors().size(), 1);
        QVERIFY2(Prompts().errors().first().contains(QStringLiteral("Unsupported image format")),
                 qPrintable(Prompts().errors().first()));
        QCOMPARE(shownAt({100, 100}), QColor(Qt::yellow));
        // A cancelled chooser changes nothing either.
        Click(dialog, "Button1");
        QCOMPARE(Prompts().fileRequests.size(), 3u);
        QCOMPARE(shownAt({100, 100}), QColor(Qt::yellow));
    }

    void leavesTheMainEditorAlone()
    {
        const std::string before = MainPane()->utf8Text();
        Click(dialog, "Button2");
        Click(dialog, "Button4");
        QCOMPARE(MainPane()->utf8Text(), before);
    }
};

QTEST_MAIN(TexPolyDialogTest)
#include "texpoly_dialog_test.moc"
