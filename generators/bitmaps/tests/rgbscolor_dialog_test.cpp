// The colour command dialog, opened from its menu entry and driven through its widgets and
// the colour picker.
#include "app/mainwindow.h"
#include "editor/textpane.h"
#include "generators/bitmaps/rgbscolordialog.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace brelmont;

class RgbsColorDialogTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QWidget* dialog = nullptr;

    TextPane* preview() const { return Child<TextPane>(dialog, "RichEdit1"); }
    QComboBox* attribute() const { return Child<QComboBox>(dialog, "ComboBox1"); }

    // Clicks "Pick color" and answers the colour picker: a colour to confirm, or an invalid
    // colour to cancel it. The picker opens on the colour picked last.
    void pick(const QColor& colour)
    {
        const std::size_t asked = Prompts().colorRequests.size();
        Prompts().colorAnswers.push_back(colour.isValid() ? std::optional<QColor>(colour) : std::nullopt);
        Click(dialog, "Button1");
        QCOMPARE(Prompts().colorRequests.size(), asked + 1);
        QVERIFY(Prompts().colorAnswers.empty());
    }

    void open()
    {
        auto* entry = main->findChild<QAction*>(QStringLiteral("ShowTRGBSColor1"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("6. RGBS / RGBL Color"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(dialog->isVisible());
    }

private slots:
    void initTestCase() { main = StartProgram(); }
    // Every case starts with a window of its own, as the start made it (closed).
    void init() { dialog = FreshWindow<TRGBSColor1>(); }

    void startsEmptyWithItsControls()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("RGBS / RGBL color"));
        QVERIFY(!dialog->isVisible());
        open();
        QVERIFY(preview()->lines().empty());
        QCOMPARE(attribute()->currentText(), QStringLiteral("EF"));
        QCOMPARE(ComboItems(attribute()), (QStringList{"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "EA", "EB",
                                                       "EC", "ED", "EE", "EF"}));
        QVERIFY(Child<QRadioButton>(dialog, "RadioButton1")->isChecked());
    }

    void beforeAnyPickTheCommandCarriesBlack()
    {
        Click(dialog, "RadioButton2");
        QCOMPARE(PaneLines(preview()), (QStringList{"RGBLColor( EF 0 0 0 ) ; set line color ", " "}));
        Click(dialog, "RadioButton1");
        QCOMPARE(PaneLines(preview()), (QStringList{"RGBSColor( EF 0 0 0 ) ; set surface color ", " "}));
    }

    void cancelledFirstPickGivesBlack()
    {
        pick(QColor());
        QCOMPARE(PaneLines(preview()).value(0), QStringLiteral("RGBSColor( EF 0 0 0 ) ; set surface color "));
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("attr");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("line");
        QTest::newRow("surface") << "RadioButton1"
                                 << "EF" << QColor(255, 128, 0) << "RGBSColor( EF 255 128 0 ) ; set surface color ";
        QTest::newRow("line") << "RadioButton2"
                              << "E8" << QColor(0, 0, 255) << "RGBLColor( E8 0 0 255 ) ; set line color ";
        QTest::newRow("white") << "RadioButton1"
                               << "EF" << QColor(255, 255, 255) << "RGBSColor( EF 255 255 255 ) ; set surface color ";
        QTest::newRow("attribute not in the list")
            << "RadioButton1"
            << "E9" << QColor(1, 2, 3) << "RGBSColor( E9 1 2 3 ) ; set surface color ";
        QTest::newRow("empty attribute") << "RadioButton2"
                                         << "" << QColor(0, 0, 0) << "RGBLColor(  0 0 0 ) ; set line color ";
    }
    void workedExamples()
    {
        QFETCH(QString, radio);
        QFETCH(QString, attr);
        QFETCH(QColor, colour);
        QFETCH(QString, line);
        Click(dialog, radio.toLatin1().constData());
        // Typed into the box, as a user would (it also offers the entry in its list).
        TypeInto(attribute(), attr);
        pick(colour);
        QCOMPARE(PaneLines(preview()), (QStringList{line, " "}));
    }

    void switchingKindKeepsAttributeAndColour()
    {
        Click(dialog, "RadioButton1");
        attribute()->setEditText(QStringLiteral("EA"));
        pick(QColor(10, 20, 30));
        Click(dialog, "RadioButton2");
        QCOMPARE(PaneLines(preview()), (QStringList{"RGBLColor( EA 10 20 30 ) ; set line color ", " "}));
        Click(dialog, "RadioButton1");
        QCOMPARE(PaneLines(preview()), (QStringList{"RGBSColor( EA 10 20 30 ) ; set surface color ", " "}));
    }

    void cancelAfterAPickKeepsThePickedColour()
    {
        attribute()->setEditText(QStringLiteral("EA"));
        pick(QColor(10, 20, 30));
        pick(QColor());
        QCOMPARE(Prompts().colorRequests.back(), QColor(10, 20, 30));
        QCOMPARE(PaneLines(preview()).value(0), QStringLiteral("RGBSColor( EA 10 20 30 ) ; set surface color "));
        pick(QColor(10, 20, 30)); // the same colour twice gives the same text
        QCOMPARE(PaneLines(preview()).value(0), QStringLiteral("RGBSColor( EA 10 20 30 ) ; set surface color "));
    }

    void writeToSourcePastesAtTheCaretAndRegenerates()
    {
        open();
        main->editor()->setUtf8Text("; head\nReturn\n");
        main->editor()->setCaretOffset(7); // start of "Return"
        Click(dialog, "RadioButton1");
        attribute()->setEditText(QStringLiteral("EF"));
        pick(QColor(255, 128, 0));
        preview()->setCaretOffset(0);
        preview()->insert(QStringLiteral("typed by hand "));
        Click(dialog, "Button2");
        const QString written = QStringLiteral("RGBSColor( EF 255 128 0 ) ; set surface color \n \n");
        QCOMPARE(QString::fromStdString(main->editor()->utf8Text()),
                 QStringLiteral("; head\ntyped by hand ") + written + QStringLiteral("Return\n"));
        QCOMPARE(main->editor()->caretOffset(), 7 + 14 + int(written.size()));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("typed by hand ") + written);
        // Regenerated afterwards: the hand-made change is gone, the dialog stays open.
        QCOMPARE(preview()->text(), written);
        QVERIFY(dialog->isVisible());
    }

    void closeKeepsEverythingForTheNextShowing()
    {
        open();
        pick(QColor(255, 128, 0));
        Click(dialog, "RadioButton2");
        Click(dialog, "Button3");
        QVERIFY(!dialog->isVisible());
        open();
        QVERIFY(Child<QRadioButton>(dialog, "RadioButton2")->isChecked());
        QCOMPARE(attribute()->currentText(), QStringLiteral("EF"));
        QCOMPARE(PaneLines(preview()).value(0), QStringLiteral("RGBLColor( EF 255 128 0 ) ; set line color "));
        // Choosing the entry of an open dialog brings the same window to the front.
        open();
        QCOMPARE(PaneLines(preview()).value(0), QStringLiteral("RGBLColor( EF 255 128 0 ) ; set line color "));
    }
};

QTEST_MAIN(RgbsColorDialogTest)
#include "rgbscolor_dialog_test.moc"
