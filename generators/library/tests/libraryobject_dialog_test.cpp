// The library object creator, driven through its real widgets in the started program, with
// its side files in the test's own working folder.
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/library/libraryobjectdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTest>

using namespace brelmont;

namespace {

// The record the window should generate from.
LibraryObjectParams Expected(int power, int size, const char* scale, const char* type, const char* name,
                             const ObjectId& id = {"", "", "", ""})
{
    LibraryObjectParams p;
    p.power = power;
    p.size = size;
    p.scale = ParseScale(scale);
    p.type = type;
    p.name = name;
    p.id = id;
    return p;
}

QStringList Lines(const LibraryObjectParams& p)
{
    return LinesOf(LibraryObjectLines(p));
}

const LibraryObjectParams kStart = Expected(0, 0, "1.0", "0x401", "MyObject");

// Pastes a whole text over the field's content, as a user does with Ctrl+V after selecting all.
void PasteInto(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

bool Shown(QWidget* w, const char* name)
{
    return !Child<QWidget>(w, name)->isHidden();
}

} // namespace

class LibraryObjectDialogTest : public QObject {
    Q_OBJECT

    TLibraryForm1* w = nullptr; // a fresh creator for each case, made as at start

    void fresh()
    {
        w = ReplaceWindow<TLibraryForm1>();
        ShowAndRaise(w);
        Prompts().clear();
    }

    QStringList preview() const { return PaneLines(Child<TextPane>(w, "RichEdit1")); }
    QString field(const char* name) const { return Child<QLineEdit>(w, name)->text(); }
    QComboBox* combo(const char* name) const { return Child<QComboBox>(w, name); }
    QStringList id() const { return {field("Edit4"), field("Edit5"), field("Edit6"), field("Edit7")}; }
    ObjectId heldId() const
    {
        const QStringList parts = id();
        return {U(parts[0]), U(parts[1]), U(parts[2]), U(parts[3])};
    }

    void checkPersonalIdState(bool exists)
    {
        QCOMPARE(Shown(w, "Button5"), !exists);
        QCOMPARE(Shown(w, "Label9"), !exists);
        QCOMPARE(Shown(w, "Label10"), !exists);
        QCOMPARE(Shown(w, "Label12"), exists);
        QCOMPARE(Shown(w, "Button6"), exists);
        QCOMPARE(Shown(w, "Label11"), exists);
    }

private slots:
    void initTestCase() { StartProgram(); }

    void init()
    {
        QFile::remove("personalid1.ini");
        QFile::remove("librarydefault.ini");
        fresh();
    }

    void cleanupTestCase() { w = nullptr; }

    void openedFromItsMenuEntry()
    {
        QWidget* program = OpenFromMenu("TLibraryForm1", QStringLiteral("14. Create library object"));
        QCOMPARE(program->windowTitle(), QStringLiteral("Libraries"));
        QCOMPARE(PaneLines(Child<TextPane>(program, "RichEdit1")).size(), 11);
        Click(program, "Button3");
        QVERIFY(!program->isVisible());
    }

    void startsWithTheDesignedValues()
    {
        QCOMPARE(preview(), Lines(kStart));
        QCOMPARE(combo("ComboBox3")->currentText(), QStringLiteral("0"));
        QCOMPARE(Child<QSlider>(w, "TrackBar1")->value(), 0);
        QCOMPARE(Child<QSlider>(w, "TrackBar1")->maximum(), 255);
        QCOMPARE(ComboItems(combo("ComboBox3")), (QStringList{"0", "100"}));
        QCOMPARE(ComboItems(combo("ComboBox1")), (QStringList{"1.0", "0.5", "0.1", "0.01", "0.001"}));
        QCOMPARE(ComboItems(combo("ComboBox2")),
                 (QStringList{"0x101", "0x102", "0x201", "0x203", "0x204", "0x301", "0x401", "0x501"}));
        QCOMPARE(id(), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(Child<QPushButton>(w, "Button1")->text(), QStringLiteral("Get ID"));
        QCOMPARE(combo("ComboBox3")->toolTip(), QStringLiteral("int value o to 255, normally 0 or 100"));
        QCOMPARE(Child<QLineEdit>(w, "Edit2")->toolTip(), QStringLiteral("int, size of object in meters"));
        QCOMPARE(combo("ComboBox1")->toolTip(), QStringLiteral("scalefactor of this object"));
        QCOMPARE(combo("ComboBox2")->toolTip(), QStringLiteral("object type, purpose unknown"));
        QCOMPARE(Child<QLineEdit>(w, "Edit3")->toolTip(),
                 QStringLiteral("Up to 45 characters. Use \"\" if name contains spaces!"));
        const QStringList labels = {"Create library",
                                    "Default values are taken from the scasm docs!",
                                    "PWR",
                                    "Size in meters:",
                                    "Scale:",
                                    "Type:",
                                    "Use \" \" if name contains spaces!",
                                    "Object ID :",
                                    "Fix last byte",
                                    "as \"personal ID\"",
                                    "Delete personal ID",
                                    "Personal ID exists!"};
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(Child<QLabel>(w, QByteArray("Label" + QByteArray::number(i + 1)).constData())->text(), labels[i]);
        checkPersonalIdState(false);
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    // Each field reaches the LibObj line; the power is always the slider's position.
    void fieldsReachTheLibObjLine_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("how"); // "type" key by key, "paste" as a whole, "choose" from the list
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("power"); // what the lines must be made of
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("errors");
        const QStringList none;
        const QStringList sign{"Please use unsigned values!"};
        QTest::newRow("power chosen") << "ComboBox3"
                                      << "choose"
                                      << "100" << 100 << 0 << "1.0"
                                      << "0x401"
                                      << "MyObject"
                                      << "100" << none << none;
        QTest::newRow("power typed") << "ComboBox3"
                                     << "type"
                                     << "42" << 42 << 0 << "1.0"
                                     << "0x401"
                                     << "MyObject"
                                     << "42" << none << none;
        QTest::newRow("power above 255") << "ComboBox3"
                                         << "paste"
                                         << "300" << 255 << 0 << "1.0"
                                         << "0x401"
                                         << "MyObject"
                                         << "255" << none << none;
        QTest::newRow("power negative") << "ComboBox3"
                                        << "type"
                                        << "-5" << 0 << 0 << "1.0"
                                        << "0x401"
                                        << "MyObject"
                                        << "-5" << sign << none;
        QTest::newRow("power lone plus") << "ComboBox3"
                                         << "type"
                                         << "+" << 0 << 0 << "1.0"
                                         << "0x401"
                                         << "MyObject"
                                         << "+" << sign << none;
        QTest::newRow("power decimal") << "ComboBox3"
                                       << "paste"
                                       << "1.5" << 0 << 0 << "1.0"
                                       << "0x401"
                                       << "MyObject"
                                       << "1.5" << none << QStringList{"'1.5' is not a valid integer value"};
        QTest::newRow("power canonical") << "ComboBox3"
                                         << "paste"
                                         << "007" << 7 << 0 << "1.0"
                                         << "0x401"
                                         << "MyObject"
                                         << "7" << none << none;
        QTest::newRow("size") << "Edit2"
                              << "paste"
                              << "120" << 0 << 120 << "1.0"
                              << "0x401"
                              << "MyObject"
                              << "120" << none << none;
        QTest::newRow("size canonical") << "Edit2"
                                        << "paste"
                                        << "007" << 0 << 7 << "1.0"
                                        << "0x401"
                                        << "MyObject"
                                        << "007" << none << none;
        QTest::newRow("size not an integer") << "Edit2"
                                             << "paste"
                                             << "12a" << 0 << 0 << "1.0"
                                             << "0x401"
                                             << "MyObject"
                                             << "12a" << none << QStringList{"'12a' is not a valid integer value"};
        QTest::newRow("scale chosen") << "ComboBox1"
                                      << "choose"
                                      << "0.001" << 0 << 0 << "0.001"
                                      << "0x401"
                                      << "MyObject"
                                      << "0.001" << none << none;
        QTest::newRow("scale typed") << "ComboBox1"
                                     << "paste"
                                     << "0.10" << 0 << 0 << "0.10"
                                     << "0x401"
                                     << "MyObject"
                                     << "0.10" << none << none;
        QTest::newRow("scale not a number")
            << "ComboBox1"
            << "paste"
            << "half" << 0 << 0 << "1.0"
            << "0x401"
            << "MyObject"
            << "half" << none << QStringList{"'half' is not a valid floating point value"};
        QTest::newRow("type chosen") << "ComboBox2"
                                     << "choose"
                                     << "0x101" << 0 << 0 << "1.0"
                                     << "0x101"
                                     << "MyObject"
                                     << "0x101" << none << none;
        QTest::newRow("name with blanks") << "Edit3"
                                          << "type"
                                          << "\"My Hangar\"" << 0 << 0 << "1.0"
                                          << "0x401"
                                          << "\"My Hangar\""
                                          << "\"My Hangar\"" << none << none;
        QTest::newRow("empty name") << "Edit3"
                                    << "type"
                                    << "" << 0 << 0 << "1.0"
                                    << "0x401"
                                    << ""
                                    << "" << none << none;
    }
    void fieldsReachTheLibObjLine()
    {
        QFETCH(QString, control);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(int, power);
        QFETCH(int, size);
        QFETCH(QString, scale);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, errors);
        const QByteArray controlName = control.toLatin1();
        auto* edit = control.startsWith("Combo") ? combo(controlName)->lineEdit() : Child<QLineEdit>(w, controlName);
        if (how == "choose")
            ChooseItem(combo(controlName), text);
        else if (how == "paste")
            PasteInto(edit, text);
        else
            TypeInto(edit, text);
        QCOMPARE(preview(), Lines(Expected(power, size, scale.toUtf8().constData(), type.toUtf8().constData(),
                                           name.toUtf8().constData())));
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Prompts().messages(), messages);
        QCOMPARE(Prompts().errors(), errors);
        for (const auto& box : Prompts().boxes)
            if (!box.isError)
                QCOMPARE(box.title, QStringLiteral("Libraries"));
    }

    void sliderWritesThePowerField()
    {
        auto* slider = Child<QSlider>(w, "TrackBar1");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(combo("ComboBox3")->currentText(), QStringLiteral("1"));
        QCOMPARE(preview(), Lines(Expected(1, 0, "1.0", "0x401", "MyObject")));
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(combo("ComboBox3")->currentText(), QStringLiteral("255"));
        QCOMPARE(preview(), Lines(Expected(255, 0, "1.0", "0x401", "MyObject")));
    }

    // A power of 256 or more reads "255" in the field, wherever the slider stood; smaller
    // texts the slider cannot take are left as typed.
    void powerAbove255ReadsAs255_data()
    {
        QTest::addColumn<int>("sliderAt");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("power");
        QTest::newRow("400 at the end") << 255 << "paste"
                                        << "400"
                                        << "255" << 255;
        QTest::newRow("256 at the end") << 255 << "paste"
                                        << "256"
                                        << "255" << 255;
        QTest::newRow("signed 300 at the end") << 255 << "paste"
                                               << "+300"
                                               << "255" << 255;
        QTest::newRow("typed key by key") << 255 << "type"
                                          << "999"
                                          << "255" << 255;
        QTest::newRow("400 from the start") << 0 << "paste"
                                            << "400"
                                            << "255" << 255;
        QTest::newRow("255 at the end") << 255 << "paste"
                                        << "255"
                                        << "255" << 255;
        QTest::newRow("largest integer") << 10 << "paste"
                                         << "2147483647"
                                         << "255" << 255;
        QTest::newRow("negative at the start") << 0 << "paste"
                                               << "-300"
                                               << "-300" << 0;
    }
    void powerAbove255ReadsAs255()
    {
        QFETCH(int, sliderAt);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, power);
        auto* slider = Child<QSlider>(w, "TrackBar1");
        slider->setValue(sliderAt);
        Prompts().clear();
        if (how == "type")
            TypeInto(combo("ComboBox3")->lineEdit(), text);
        else
            PasteInto(combo("ComboBox3")->lineEdit(), text);
        QCOMPARE(combo("ComboBox3")->currentText(), shown);
        QCOMPARE(slider->value(), power);
        QCOMPARE(preview(), Lines(Expected(power, 0, "1.0", "0x401", "MyObject")));
        QCOMPARE(Prompts().errors(), QStringList());
    }

    // Every press draws afresh, also several within one second.
    void getIdDrawsADifferentIdentifierEachTime()
    {
        const QRegularExpression hex8("^[0-9A-F]{8}$");
        const quint32 moduli[4] = {99999999u, 10000000u, 97979797u, 66678908u};
        QSet<QString> seen;
        for (int press = 0; press < 6; ++press) {
            Click(w, "Button1");
            const QStringList parts = id();
            for (int k = 0; k < 4; ++k) {
                QVERIFY2(hex8.match(parts[k]).hasMatch(), qPrintable(parts[k]));
                QVERIFY(parts[k].toUInt(nullptr, 16) < moduli[k]);
            }
            QCOMPARE(preview(), Lines(Expected(0, 0, "1.0", "0x401", "MyObject", heldId())));
            seen.insert(parts.join(' '));
        }
        QCOMPARE(seen.size(), 6);
        QCOMPARE(Child<QPushButton>(w, "Button1")->text(), QStringLiteral("Change ID"));
        QCOMPARE(Prompts().boxes.size(), std::size_t(0));
    }

    void fixRefusedBeforeAnIdentifierIsDrawn()
    {
        Click(w, "Button5");
        QCOMPARE(Prompts().messages(), QStringList{"Please generate ID first!!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Libraries"));
        QVERIFY(!QFile::exists("personalid1.ini"));
        checkPersonalIdState(false);
    }

    void personalIdRoundTrip()
    {
        Click(w, "Button1");
        const QString first = field("Edit7");
        Click(w, "Button5");
        QCOMPARE(Prompts().messages(),
                 QStringList{"           ID saved! \n Delete the personal ID \n from drive to create \n a new one!"});
        QCOMPARE(FileBytes("personalid1.ini"), first.toLatin1() + "\r\n");
        checkPersonalIdState(true);

        // In force: drawn identifiers end with it, and so does the line whatever Edit7 shows.
        Click(w, "Button1");
        QCOMPARE(field("Edit7"), first);
        const ObjectId drawn = heldId();
        QCOMPARE(preview(), Lines(Expected(0, 0, "1.0", "0x401", "MyObject", drawn)));
        TypeInto(w, "Edit7", "0");
        TypeInto(w, "Edit3", "Tower");
        QCOMPARE(preview(), Lines(Expected(0, 0, "1.0", "0x401", "Tower", drawn)));

        Prompts().clear();
        Click(w, "Button6");
        QCOMPARE(Prompts().messages(), QStringList{"ID file deleted!"});
        QVERIFY(!QFile::exists("personalid1.ini"));
        checkPersonalIdState(false);

        // A new one is written above the older one.
        Click(w, "Button1");
        const QString second = field("Edit7");
        Click(w, "Button5");
        QCOMPARE(FileBytes("personalid1.ini"), second.toLatin1() + "\r\n" + first.toLatin1() + "\r\n");
    }

    // A personal identifier file laid down by an earlier run is in force at the next refresh.
    void personalIdFromAnEarlierRun()
    {
        PutFile("personalid1.ini", "00C0FFEE\r\n0000BEEF\r\n");
        TypeInto(w, "Edit2", "5");
        QCOMPARE(preview(), Lines(Expected(0, 5, "1.0", "0x401", "MyObject", {"", "", "", "00C0FFEE"})));
        checkPersonalIdState(true);
        Click(w, "Button1");
        QCOMPARE(field("Edit7"), QStringLiteral("00C0FFEE"));
        // Fixing again keeps the older entries below.
        TypeInto(w, "Edit7", "00000001");
        Click(w, "Button5");
        QCOMPARE(FileBytes("personalid1.ini"), QByteArray("00000001\r\n00C0FFEE\r\n0000BEEF\r\n"));
    }

    void deleteThatFailsIsReportedAndKeepsTheState()
    {
        Click(w, "Button1");
        Click(w, "Button5");
        QVERIFY(QFile::remove("personalid1.ini"));
        QVERIFY(QDir().mkdir("personalid1.ini")); // in the way of the removal
        Prompts().clear();
        Click(w, "Button6");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot delete file personalid1.ini"});
        QCOMPARE(Prompts().messages(), QStringList());
        checkPersonalIdState(true);
        QVERIFY(QDir().rmdir("personalid1.ini"));
    }

    void defaultsSavedAndReloadedByteForByte()
    {
        ChooseItem(combo("ComboBox3"), "100");
        TypeInto(w, "Edit2", "12");
        ChooseItem(combo("ComboBox1"), "0.1");
        ChooseItem(combo("ComboBox2"), "0x203");
        TypeInto(w, "Edit3", "Tower");
        Click(w, "Button7");
        const QByteArray saved("100\r\n12\r\n0.100000001490116\r\n0x203\r\nTower\r\n");
        QCOMPARE(FileBytes("librarydefault.ini"), saved);
        QCOMPARE(Prompts().messages(), QStringList{"Default values saved!"});
        QCOMPARE(Prompts().boxes[0].title, QStringLiteral("Libraries"));

        // Read at the next showing.
        fresh();
        QCOMPARE(combo("ComboBox3")->currentText(), QStringLiteral("100"));
        QCOMPARE(Child<QSlider>(w, "TrackBar1")->value(), 100);
        QCOMPARE(field("Edit2"), QStringLiteral("12"));
        QCOMPARE(combo("ComboBox1")->currentText(), QStringLiteral("0.100000001490116"));
        QCOMPARE(combo("ComboBox2")->currentText(), QStringLiteral("0x203"));
        QCOMPARE(field("Edit3"), QStringLiteral("Tower"));
        QCOMPARE(preview(), Lines(Expected(100, 12, "0.1", "0x203", "Tower")));
        Click(w, "Button7");
        QCOMPARE(FileBytes("librarydefault.ini"), saved);

        // Every showing reads it again.
        PutFile("librarydefault.ini", "0\r\n3\r\n0.5\r\n0x101\r\nShed\r\n");
        Click(w, "Button3");
        ShowAndRaise(w);
        QCOMPARE(preview(), Lines(Expected(0, 3, "0.5", "0x101", "Shed")));
        QCOMPARE(Prompts().errors(), QStringList());
    }

    // What is saved is the power in use, not a text the slider did not take.
    void defaultsHoldThePowerInUse()
    {
        auto* slider = Child<QSlider>(w, "TrackBar1");
        slider->setValue(255);
        PasteInto(combo("ComboBox3")->lineEdit(), "300");
        Click(w, "Button7");
        QCOMPARE(FileBytes("librarydefault.ini"), QByteArray("255\r\n0\r\n1\r\n0x401\r\nMyObject\r\n"));
    }

    void defaultsThatCannotBeWrittenAreReported()
    {
        PutFile("librarydefault.ini", "100\r\n1\r\n1\r\n0x401\r\nOld\r\n");
        QFile::setPermissions("librarydefault.ini", QFileDevice::ReadOwner);
        Click(w, "Button7");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file librarydefault.ini: Permission denied"});
        QCOMPARE(Prompts().messages(), QStringList());
        QCOMPARE(FileBytes("librarydefault.ini"), QByteArray("100\r\n1\r\n1\r\n0x401\r\nOld\r\n"));
        QFile::setPermissions("librarydefault.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void writeToSourceAndRefresh()
    {
        Click(w, "Button1");
        MainPane()->setUtf8Text("Return\n");
        MainPane()->setCaretOffset(0);
        const QStringList lines = preview();
        Click(w, "Button2");
        QCOMPARE(PaneLines(MainPane()), lines + QStringList{"Return"});
        QCOMPARE(preview(), lines);
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(LibraryObjectDialogTest)
#include "libraryobject_dialog_test.moc"
