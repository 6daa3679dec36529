// The SetScaleX window, opened from its menu entry and driven through its widgets.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/areas/setscalex.h"
#include "generators/areas/setscalexdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace brelmont;

// Drives the window and compares its preview with BuildSetScaleX for the scale in the combo box,
// the text in Edit1 and the chosen radio button. The text in Edit1 is part of the output and is
// replaced only when the scale is one of the offered items, so a typed scale stands beside an
// older real-scale text. Several cases set up such a state before they look at the preview.
class SetScaleXDialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    TextPane* preview() const { return Child<TextPane>(form, "RichEdit1"); }
    QComboBox* combo() const { return Child<QComboBox>(form, "ComboBox1"); }
    // Returns the whole field including the words "real scale: ", since the builder puts that text
    // into its comment unchanged.
    QString realScale() const { return Child<QLineEdit>(form, "Edit1")->text(); }
    QStringList lines() const { return PaneLines(preview()); }
    static QStringList Expected(const std::string& b, const std::string& s, ScaleShape shape)
    {
        return QStrings(BuildSetScaleX({b, s, shape}));
    }

private slots:
    void initTestCase() { StartProgram(); }
    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        form = FreshWindow<TSetScaleXForm>();
        OpenFromMenu("TSetScaleXForm", QStringLiteral("9. SetScaleX using RefPoint3"));
    }

    void showingBuildsTheAreaShape()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("SetScaleX with RefPoint 3"));
        QCOMPARE(Child<QLabel>(form, "Label1")->text(), QStringLiteral("binary scale"));
        // The one-digit items start with a blank, and that blank belongs to the item: "9" without
        // it does not match.
        QCOMPARE(ComboItems(combo()), (QStringList{"16", "15", "14", "13", "12", "11", "10", " 9", " 8", " 7", " 6"}));
        QVERIFY(Child<QRadioButton>(form, "RadioButton1")->isChecked());
        QCOMPARE(realScale(), QStringLiteral("real scale: 1.0  ( 1.0 )"));
        QCOMPARE(lines(), Expected("16", "real scale: 1.0  ( 1.0 )", ScaleShape::WithArea));
        QCOMPARE(lines().size(), 26);
    }

    void chosenScales_data()
    {
        QTest::addColumn<QString>("item");
        // "16" is what a new window already shows, so its row covers choosing the current item
        // again.
        for (const char* item : {"12", " 9", " 6", "16"})
            QTest::newRow(item) << item;
    }
    void chosenScales()
    {
        QFETCH(QString, item);
        ChooseItem(combo(), item);
        // value() throws for a text that is not an offered item, so a wrong row ends the case
        // instead of being compared with an empty text.
        const std::string real = RealScaleText(U(item)).value();
        QCOMPARE(realScale(), Q(real));
        QCOMPARE(lines(), Expected(U(item), real, ScaleShape::WithArea));
    }

    void typedScaleKeepsTheLastRealScale_data()
    {
        QTest::addColumn<QString>("typed");
        // "9" is not the item " 9", so it counts as a typed scale just like 17 or abc.
        QTest::newRow("9") << "9";
        QTest::newRow("17") << "17";
        QTest::newRow("abc") << "abc";
    }
    void typedScaleKeepsTheLastRealScale()
    {
        QFETCH(QString, typed);
        // 13 is chosen first so that the text kept afterwards differs from the one a new window
        // starts with.
        ChooseItem(combo(), QStringLiteral("13"));
        TypeInto(combo(), typed);
        QCOMPARE(realScale(), QStringLiteral("real scale: 0.125000  ( 0.125 )"));
        QCOMPARE(lines(), Expected(U(typed), "real scale: 0.125000  ( 0.125 )", ScaleShape::WithArea));
    }

    void typedRealScaleStandsUntilAnOfferedScaleIsChosen()
    {
        TypeInto(combo(), QStringLiteral("17"));
        TypeInto(form, "Edit1", QStringLiteral("real scale: 2.0"));
        // The click rebuilds the preview from the fields as they stand, so the real-scale text
        // typed by hand goes into the block.
        Click(form, "RadioButton3");
        QCOMPARE(lines(), Expected("17", "real scale: 2.0", ScaleShape::Alone));
        // An offered scale overwrites the hand-typed text with its own.
        ChooseItem(combo(), QStringLiteral("15"));
        QCOMPARE(realScale(), QStringLiteral("real scale: 0.5  ( 0.5 )"));
    }

    void shapes_data()
    {
        QTest::addColumn<QString>("radio");
        // The enum travels through the data table as an int, so it needs no declaration for Qt's
        // meta-type system, and shapes() casts it back.
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("count");
        QTest::newRow("with RefPoint") << "RadioButton2" << int(ScaleShape::WithRefPoint) << 17;
        QTest::newRow("alone") << "RadioButton3" << int(ScaleShape::Alone) << 10;
        // This button is already checked in a new window, so the click changes nothing and the
        // shape must hold all the same.
        QTest::newRow("with Area") << "RadioButton1" << int(ScaleShape::WithArea) << 26;
    }
    void shapes()
    {
        QFETCH(QString, radio);
        QFETCH(int, shape);
        QFETCH(int, count);
        ChooseItem(combo(), QStringLiteral(" 8"));
        Click(form, radio.toLatin1().constData());
        QCOMPARE(lines(), Expected(" 8", "real scale: 0.003906  ( ~0.004 )", ScaleShape(shape)));
        QCOMPARE(lines().size(), count);
    }

    void clearEmptiesUntilTheNextRefresh()
    {
        Click(form, "Button3");
        // Button3 empties the pane but leaves the scale and the shape as they are.
        QVERIFY(preview()->lines().empty());
        Click(form, "RadioButton2");
        QCOMPARE(lines().size(), 17);
        Click(form, "Button3");
        ChooseItem(combo(), QStringLiteral("11"));
        // RadioButton2 is still the chosen one, so the new scale brings the block back in the
        // RefPoint shape and not in the area shape of a new window.
        QCOMPARE(lines(), Expected("11", "real scale: 0.031250  ( ~0.032 )", ScaleShape::WithRefPoint));
        Click(form, "RadioButton1");
    }

    void writeToSourcePastesAndRegenerates()
    {
        ChooseItem(combo(), QStringLiteral("11"));
        MainPane()->setUtf8Text("; a\n; b\n");
        // "; a\n" is four characters long, so offset 4 is the start of the second line and the
        // block must land between the two.
        MainPane()->setCaretOffset(4);
        preview()->setCaretOffset(0);
        preview()->insert(QStringLiteral("; by hand\n"));
        // Read before the click, because writing to the source also rebuilds the preview without
        // the line added by hand.
        const std::string written = preview()->linesText();
        Click(form, "Button1");
        QCOMPARE(MainPane()->utf8Text(), "; a\n" + written + "; b\n");
        QCOMPARE(QApplication::clipboard()->text(), Q(written));
        QCOMPARE(lines(), Expected("11", "real scale: 0.031250  ( ~0.032 )", ScaleShape::WithArea));
        QVERIFY(form->isVisible());
    }

    void showingAgainRefreshes()
    {
        ChooseItem(combo(), QStringLiteral("11"));
        // The preview is emptied before closing, so the block found after reopening can only come
        // from showing the window again.
        Click(form, "Button3");
        Click(form, "Button2");
        QVERIFY(!form->isVisible());
        OpenFromMenu("TSetScaleXForm");
        QCOMPARE(lines(), Expected("11", "real scale: 0.031250  ( ~0.032 )", ScaleShape::WithArea));
    }
};

QTEST_MAIN(SetScaleXDialogTest)
#include "setscalex_dialog_test.moc"
