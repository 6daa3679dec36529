// Screen readers: every input control of every window the program makes at start has a
// name, taken from the caption beside it.
#include "app/mainwindow.h"
#include "app/windowtable.h"
#include "base/accessiblenames.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace brelmont;

class AccessibleNamesTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

private slots:
    void initTestCase() { main = StartProgram(); }

    // Walks the main window and every window of the table; lists every unnamed control.
    void everyInputControlHasAName()
    {
        QList<QWidget*> windows{main};
        for (const WindowEntry& entry : WindowTable())
            if (QWidget* w = Window(entry.className))
                windows << w;
        QCOMPARE(windows.size(), qsizetype(WindowTable().size()) + 1);
        QStringList unnamed;
        int controls = 0;
        for (QWidget* window : windows)
            for (QWidget* control : window->findChildren<QWidget*>()) {
                // A control of a window made by this one is looked at with that window; a
                // control hidden for good (a field the program keeps for itself) is never read.
                if (!IsInputControl(control) || control->window() != window || control->isHidden())
                    continue;
                ++controls;
                if (AccessibleNameOf(control).isEmpty())
                    unnamed << window->objectName() + QLatin1Char('.') + control->objectName() + QLatin1Char(' ') +
                                   QString::fromLatin1(control->metaObject()->className());
            }
        QVERIFY(controls > 0);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // What a screen reader is told for some controls: the caption as it stands, also for
    // the slider paired with an edit, and the label is the control's buddy.
    void namesComeFromTheCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("rotation edit") << "TForm2"
                                       << "Edit1"
                                       << "delta X:";
        QTest::newRow("rotation slider") << "TForm2"
                                         << "TrackBar1"
                                         << "delta X:";
        QTest::newRow("library power combo") << "TLibraryForm1"
                                             << "ComboBox3"
                                             << "PWR";
        QTest::newRow("library power slider") << "TLibraryForm1"
                                              << "TrackBar1"
                                              << "PWR";
        QTest::newRow("library size") << "TLibraryForm1"
                                      << "Edit2"
                                      << "Size in meters:";
        QTest::newRow("bitmap class") << "TForm8"
                                      << "ComboBox2"
                                      << "class";
        QTest::newRow("bitmap night box") << "TForm8"
                                          << "CheckBox1"
                                          << "night";
        QTest::newRow("second edit under the first") << "TDoubleLoop"
                                                     << "Edit31"
                                                     << "Insert additional lines:";
        QTest::newRow("edit after a combo") << "TSetScaleXForm"
                                            << "Edit1"
                                            << "binary scale";
        QTest::newRow("matrix cell") << "TTransformMatForm"
                                     << "Edit10"
                                     << "Rotate on X axis: row Z, column Z";
        QTest::newRow("caption over two lines") << "TTransformMatForm"
                                                << "Edit25"
                                                << "Fill values";
        QTest::newRow("no caption: the hint") << "TTransformMatForm"
                                              << "ComboBox1"
                                              << "Select command from list";
        QTest::newRow("check box with a text") << "TForm7"
                                               << "CheckBox2"
                                               << "melse";
    }
    void namesComeFromTheCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* w = Window(window.toLatin1().constData());
        QVERIFY(w);
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY2(c, qPrintable(control));
        QCOMPARE(AccessibleNameOf(c), name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
        QVERIFY(iface);
        if (!qobject_cast<QComboBox*>(c))
            QCOMPARE(iface->text(QAccessible::Name), name);
        if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->lineEdit())
            QCOMPARE(combo->lineEdit()->accessibleName(), name);
    }

    // The pass names nothing twice and changes no caption: the labels read as before.
    void captionsStayAsTheyAre()
    {
        QWidget* w = Window("TForm2");
        QHash<QLabel*, QString> before;
        for (QLabel* l : w->findChildren<QLabel*>())
            before.insert(l, l->text());
        Child<QLineEdit>(w, "Edit1")->setAccessibleName(QStringLiteral("own name"));
        NameControlsFromCaptions(w);
        QCOMPARE(AccessibleNameOf(Child<QLineEdit>(w, "Edit1")), QStringLiteral("own name"));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(it.key()->text(), it.value());
        Child<QLineEdit>(w, "Edit1")->setAccessibleName(QStringLiteral("delta X:"));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessiblenames_test.moc"
