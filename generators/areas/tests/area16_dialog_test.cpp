// The Area16 window, opened from its menu entry and driven through its sliders and fields.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/areas/area16.h"
#include "generators/areas/area16dialog.h"
#include "generators/areas/tests/areasui.h"
#include "generators/common/localenumbers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

using namespace brelmont;

class Area16DialogTest : public QObject {
    Q_OBJECT

    QWidget* form = nullptr;

    TextPane* preview() const { return Child<TextPane>(form, "RichEdit1"); }
    QString text(const char* edit) const { return Child<QLineEdit>(form, edit)->text(); }
    QSlider* slider(const char* name) const { return Child<QSlider>(form, name); }
    static QStringList Expected(const std::string& ns, const std::string& ew, const std::string& border)
    {
        return QStrings(BuildArea16({ns, ew, border}));
    }
    // Back to the start: every slider at 0 and every field "0", the preview empty.
    void reset()
    {
        for (const char* s : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
            const QSignalBlocker block(slider(s));
            slider(s)->setValue(0);
        }
        for (const char* e : {"Edit1", "Edit2", "Edit3"})
            Child<QLineEdit>(form, e)->setText(QStringLiteral("0"));
        preview()->clearLines();
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        form = Window("TArea16Form");
    }
    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        form = FreshWindow<TArea16Form>();
        OpenFromMenu("TArea16Form", QStringLiteral("7. Area16"));
        reset();
    }

    void opensEmptyFromItsMenuEntry()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Area16"));
        QVERIFY(preview()->lines().empty()); // nothing until a slider moves
        QCOMPARE(Child<QLabel>(form, "Label1")->text(), QStringLiteral("ns dist to RefPoint"));
        QCOMPARE(Child<QLabel>(form, "Label2")->text(), QStringLiteral("ew dist to RefPoint"));
        QCOMPARE(Child<QLabel>(form, "Label3")->text(), QStringLiteral("Value SenseBorder"));
        for (auto [name, max, tick] : {std::tuple{"TrackBar1", 5000, 200}, std::tuple{"TrackBar2", 5000, 200},
                                       std::tuple{"TrackBar3", 500, 20}}) {
            QCOMPARE(slider(name)->minimum(), 0);
            QCOMPARE(slider(name)->maximum(), max);
            QCOMPARE(slider(name)->tickInterval(), tick);
        }
        QCOMPARE(slider("TrackBar1")->pageStep(), 100);
        for (const char* e : {"Edit1", "Edit2", "Edit3"})
            QCOMPARE(text(e), QStringLiteral("0"));
    }

    void workedExample()
    {
        Drag(form, "TrackBar1", 123);
        Drag(form, "TrackBar2", 456);
        Drag(form, "TrackBar3", 100);
        QCOMPARE(PaneLines(preview()), Expected(Area16DistanceText(123, RegionalDecimalSeparator()),
                                                Area16DistanceText(456, RegionalDecimalSeparator()), "100"));
        QCOMPARE(text("Edit1"), Q(Area16DistanceText(123, RegionalDecimalSeparator())));
        QCOMPARE(text("Edit3"), QStringLiteral("100"));
    }

    void distancesUseTheRegionalSeparator()
    {
        const QString sep = Q(RegionalDecimalSeparator());
        if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_")))
            QCOMPARE(sep, QStringLiteral(","));
        Drag(form, "TrackBar1", 5000);
        Drag(form, "TrackBar2", 5);
        QCOMPARE(PaneLines(preview()).value(0),
                 "Area16( a %1 %2 500" + sep + "0 0" + sep + "5 )   ; distance to RefPoint ");
        QCOMPARE(text("Edit2"), "0" + sep + "5");
    }

    // The first move from the start decides which fields have been refreshed.
    void firstMoveFromTheStart_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("first");
        QTest::newRow("TrackBar2") << "TrackBar2"
                                   << "Area16( a %1 %2 0.0 0.0 )   ; distance to RefPoint ";
        QTest::newRow("TrackBar1") << "TrackBar1"
                                   << "Area16( a %1 %2 0.0 0 )   ; distance to RefPoint ";
        QTest::newRow("TrackBar3") << "TrackBar3"
                                   << "Area16( a %1 %2 0 0 )   ; distance to RefPoint ";
    }
    void firstMoveFromTheStart()
    {
        QFETCH(QString, moved);
        QFETCH(QString, first);
        const QByteArray name = moved.toLatin1();
        // There and back, as a user can: the slider ends where it began.
        Step(form, name.constData(), Qt::Key_Right);
        Step(form, name.constData(), Qt::Key_Left);
        QCOMPARE(slider(name.constData())->value(), 0);
        first.replace(QLatin1String("0.0"), "0" + Q(RegionalDecimalSeparator()) + "0");
        QCOMPARE(PaneLines(preview()).value(0), first);
        // A border of 0 still writes all four corners.
        QCOMPARE(PaneLines(preview()).mid(4, 4),
                 (QStringList{"SenseBorder(  : -0   0", "                         0   0",
                              "                         0  -0", "                        -0  -0 ) "}));
    }

    void typedTextsSurviveOnlyTheMovesThatDoNotRefreshThem()
    {
        Drag(form, "TrackBar1", 12);
        Drag(form, "TrackBar2", 34);
        Drag(form, "TrackBar3", 7);
        const std::string sep = RegionalDecimalSeparator();
        const std::string ns = Area16DistanceText(12, sep), ew = Area16DistanceText(34, sep);

        TypeInto(form, "Edit2", QStringLiteral("9.9"));
        TypeInto(form, "Edit1", QStringLiteral("8.8"));
        TypeInto(form, "Edit3", QStringLiteral("99"));
        QCOMPARE(PaneLines(preview()), Expected(ns, ew, "7")); // typing alone changes nothing
        // TrackBar3 keeps both typed distances; the typed border never counts.
        Drag(form, "TrackBar3", 8);
        QCOMPARE(PaneLines(preview()), Expected("8.8", "9.9", "8"));
        QCOMPARE(text("Edit3"), QStringLiteral("8"));
        // TrackBar1 rewrites Edit1 only.
        TypeInto(form, "Edit3", QStringLiteral("99"));
        Drag(form, "TrackBar1", 13);
        QCOMPARE(PaneLines(preview()), Expected(Area16DistanceText(13, sep), "9.9", "8"));
        QCOMPARE(text("Edit3"), QStringLiteral("99"));
        // TrackBar2 rewrites all three.
        TypeInto(form, "Edit1", QStringLiteral("8.8"));
        Drag(form, "TrackBar2", 35);
        QCOMPARE(PaneLines(preview()), Expected(Area16DistanceText(13, sep), Area16DistanceText(35, sep), "8"));
        QCOMPARE(text("Edit3"), QStringLiteral("8"));
    }

    void largestValues()
    {
        for (const char* s : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
            Child<QSlider>(form, s)->setFocus();
            QTest::keyClick(Child<QSlider>(form, s), Qt::Key_End);
        }
        const std::string max = Area16DistanceText(5000, RegionalDecimalSeparator());
        QCOMPARE(PaneLines(preview()), Expected(max, max, "500"));
    }

    void writeToSourceLeavesThePreviewAsItIs()
    {
        Drag(form, "TrackBar3", 20);
        MainPane()->setUtf8Text("; one\n; two\n");
        MainPane()->setCaretOffset(6);
        preview()->setCaretOffset(0);
        preview()->insert(QStringLiteral("; by hand\n"));
        const std::string written = preview()->linesText();
        Click(form, "Button1");
        QCOMPARE(MainPane()->utf8Text(), "; one\n" + written + "; two\n");
        QCOMPARE(MainPane()->caretOffset(), 6 + static_cast<int>(Q(written).size()));
        QCOMPARE(QApplication::clipboard()->text(), Q(written));
        QCOMPARE(preview()->linesText(), written); // not regenerated
        QVERIFY(form->isVisible());
        QVERIFY(Prompts().boxes.empty());
    }

    void closeAndReopenKeepsEverything()
    {
        Drag(form, "TrackBar1", 77);
        const QStringList before = PaneLines(preview());
        Click(form, "Button2");
        QVERIFY(!form->isVisible());
        OpenFromMenu("TArea16Form", QStringLiteral("7. Area16"));
        QCOMPARE(PaneLines(preview()), before);
        QCOMPARE(slider("TrackBar1")->value(), 77);
    }
};

QTEST_MAIN(Area16DialogTest)
#include "area16_dialog_test.moc"
