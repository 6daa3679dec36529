// The LoadBitmap dialog, opened from its menu entry and driven through its widgets: the
// picture chooser, the colour picker, the variant boxes, class and transparency.
#include "app/mainwindow.h"
#include "base/qtext.h"
#include "base/widgets.h"
#include "editor/textpane.h"
#include "generators/bitmaps/loadbitmap.h"
#include "generators/bitmaps/loadbitmapdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace brelmont;

// Drives the dialog by clicks and typed text and compares the preview's first line with what
// BuildLoadBitmap gives for parameters filled in by hand, so the link between widgets and
// parameters is what gets tested. The main window is made once, while init() puts a new dialog in
// place before each test function or data row. Most cases start from loadStone(), which brings the
// dialog into a known state and returns the parameters that match it; the case then changes both
// sides alike and compares again. Answers for the file chooser and the colour picker are queued
// before the click that asks for them.
class LoadBitmapDialogTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    // Replaced by init() before each case, so a pointer to a child widget must not be kept from
    // one case to the next; the helpers below look their widget up by object name at every call.
    QWidget* dialog = nullptr;

    TextPane* preview() const { return Child<TextPane>(dialog, "RichEdit1"); }
    QString text(const char* edit) const { return Child<QLineEdit>(dialog, edit)->text(); }
    // value(0) yields an empty string when the pane has no lines, so a comparison then fails in
    // the ordinary way instead of reading past the end of the list.
    QString line() const { return PaneLines(preview()).value(0); }
    // Takes the first line of the built list, the counterpart of line().
    static QString lineFor(const LoadBitmapParams& p) { return Q(BuildLoadBitmap(p).front()); }

    // Clicks "Pick color" and answers the colour picker: a colour to confirm, or an
    // invalid colour to cancel it.
    void pick(const QColor& colour)
    {
        // Queued ahead of the click, since the picker is asked while the click is being handled. A
        // cancelled picker is std::nullopt, which is what an invalid QColor turns into here.
        Prompts().colorAnswers.push_back(colour.isValid() ? std::optional<QColor>(colour) : std::nullopt);
        Click(dialog, "Button5");
        // An answer still in the queue means that the click never asked for a colour, and the next
        // pick would receive it. QVERIFY leaves the function with a plain return, so it can stand
        // in this void helper but not in loadStone(), which returns a value.
        QVERIFY(Prompts().colorAnswers.empty());
    }

    // Clicks "Load bitmap from disk" and answers the chooser with `path` (empty: cancel).
    void load(const QString& path)
    {
        Prompts().fileAnswers.push_back(path);
        Click(dialog, "Button1");
    }

    // Brings the four boxes to the wanted state by clicking those that differ, so the dialog's own
    // click handling runs as it would for a user. A box that is already right is left alone: with
    // nothing checked, setChecks(true, false, false, false) makes one click, on CheckBox1, and
    // repeating the call makes none and so regenerates nothing.
    void setChecks(bool night, bool winter, bool autumn, bool spring)
    {
        // This order must match the names in the next array: night is CheckBox1, winter CheckBox2,
        // autumn CheckBox3 and spring CheckBox4.
        const bool want[] = {night, winter, autumn, spring};
        const char* names[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
        for (int i = 0; i < 4; ++i)
            if (Child<QCheckBox>(dialog, names[i])->isChecked() != want[i])
                Click(dialog, names[i]);
    }

    // The state a test starts from: a fresh picture "stone.bmp" loaded, no variants,
    // class and transparency as given, colour 255 128 0.
    LoadBitmapParams loadStone(const QString& className, const QString& transparency)
    {
        // The picture that initTestCase() saved; the path is made absolute because the folder
        // label is later compared with an absolute path.
        load(QDir::current().filePath(QStringLiteral("pictures/stone.bmp")));
        setChecks(false, false, false, false);
        TypeIntoCombo(dialog, "ComboBox2", className);
        TypeIntoCombo(dialog, "ComboBox1", transparency);
        pick(QColor(255, 128, 0));
        LoadBitmapParams p;
        // The optional is dereferenced unchecked, so className has to be a name that has a number.
        // "Sky" or the empty entry would give std::nullopt and must be typed after this call, as
        // unknownClassKeepsTheNumberAndShowsTheText() does.
        p.classNumber = *LoadBitmapClassNumber(U(className));
        p.transparency = U(transparency);
        // The picked 255 128 0 as two hex digits per component: 255 is FF, 128 is 80 and 0 is 00.
        p.red = "FF";
        p.green = "80";
        p.blue = "00";
        p.bitmap = "stone.bmp";
        // bitmap goes into the command and usedBitmap into the comment behind it. They are equal
        // after a load and part as soon as a test types into Edit1.
        p.usedBitmap = "stone.bmp";
        // A variant's name is base, suffix and extension joined, so the night picture of this one
        // is "stone" + "_LM" + ".bmp".
        p.variantBase = "stone";
        p.variantExtension = ".bmp";
        return p;
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        QDir().mkdir(QStringLiteral("pictures"));
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(QStringLiteral("pictures/stone.bmp"), "BMP"));
        // The format is named outright because QImage::save otherwise derives it from the file
        // suffix, and this name has none.
        QVERIFY(picture.save(QStringLiteral("pictures/roof"), "PNG")); // a picture without a dot
        // The file exists but no image reader can decode it, which is what
        // fileThatIsNoPictureShowsTheReasonAndChangesNothing() needs.
        PutFile(QStringLiteral("pictures/house.r8"), QByteArray("\x01\x02\x03 not a picture"));
    }
    // Every case starts with a window of its own as the start made it; all but the first
    // (which looks at it closed) open it from the menu first, as a user does.
    void init()
    {
        dialog = FreshWindow<TForm8>();
        // The exception is found by the function's name as text, so renaming that test means
        // changing this string too; otherwise the window would already be open when the test
        // checks that it is closed.
        if (qstrcmp(QTest::currentTestFunction(), "opensWithItsDefaultsAndOneEmptyLine") != 0)
            OpenFromMenu("TForm8", QStringLiteral("4. LoadBitmap"));
    }

    void opensWithItsDefaultsAndOneEmptyLine()
    {
        QVERIFY(!dialog->isVisible());
        OpenFromMenu("TForm8", QStringLiteral("4. LoadBitmap"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("LoadBitmap Command"));
        // Opening the window does not build a command. The preview holds one empty line until some
        // control is changed.
        QCOMPARE(PaneLines(preview()), QStringList{QString()});
        QCOMPARE(ComboItems(Child<QComboBox>(dialog, "ComboBox2")),
                 (QStringList{"aircraft", "unknown", "water", "sky", "ground", "building", ""}));
        // "building" stands for class number 6, which is why the untouched dialog writes a 6 in
        // firstRegenerationWritesTheDefaults().
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox2")->currentText(), QStringLiteral("building"));
        QCOMPARE(ComboItems(Child<QComboBox>(dialog, "ComboBox1")), QStrings(LoadBitmapTransparencies()));
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox1")->currentText(), QStringLiteral("EF"));
        for (const char* e : {"Edit3", "Edit4", "Edit5"})
            QCOMPARE(text(e), QStringLiteral("0"));
        QCOMPARE(text("Edit1"), QStringLiteral("bitmap.bmp"));
        QCOMPARE(Child<QLabel>(dialog, "Image1")->size(), QSize(131, 130));
    }

    void firstRegenerationWritesTheDefaults()
    {
        // Either click regenerates the preview, and the second one unchecks the box again, so what
        // remains is the line for untouched controls.
        Click(dialog, "CheckBox1");
        Click(dialog, "CheckBox1");
        // Before any pick the colour fields read "0": black.
        LoadBitmapParams p;
        p.classNumber = "6";
        // The fields' text is taken as it stands, so "0" comes out as 0x0, whereas the empty
        // strings of a new LoadBitmapParams would give a bare 0x.
        p.red = p.green = p.blue = "0";
        QCOMPARE(line(), lineFor(p));
        // Two regenerations still leave one line: the text is replaced, not appended.
        QCOMPARE(PaneLines(preview()).size(), 1);
        QCOMPARE(text("Edit7"), QStringLiteral("building"));
        QCOMPARE(text("Edit6"), QString());
    }

    void aVariantBeforeAnyLoadIsABareSuffix()
    {
        setChecks(true, false, false, false);
        // Base and extension are still empty, so the name shrinks to the suffix. The three blanks
        // after it are the separators before the winter, autumn and spring names, which are
        // written even when those names are empty.
        QVERIFY(line().endsWith(QStringLiteral("additional bitmaps: _LM   ")));
        setChecks(false, false, false, false);
    }

    void loadedPictureGivesNamesAndFolder()
    {
        LoadBitmapParams p = loadStone(QStringLiteral("water"), QStringLiteral("E8"));
        QCOMPARE(Prompts().fileRequests.back().title, QStringLiteral("FileName"));
        QCOMPARE(Prompts().fileKinds.back(), RecordingPrompter::FileKind::Picture);
        QVERIFY(Prompts().fileRequests.back().filter.contains(QStringLiteral("*.bmp")));
        QCOMPARE(text("Edit1"), QStringLiteral("stone.bmp"));
        // The label shows the folder without the file name.
        QCOMPARE(Child<QLabel>(dialog, "Label17")->text(), QDir::current().filePath(QStringLiteral("pictures")));
        QVERIFY(!Child<QLabel>(dialog, "Image1")->pixmap().isNull());
        QCOMPARE(line(), lineFor(p));
    }

    void variants_data()
    {
        QTest::addColumn<bool>("night");
        QTest::addColumn<bool>("winter");
        QTest::addColumn<bool>("autumn");
        QTest::addColumn<bool>("spring");
        QTest::addColumn<QString>("flags");
        // The flags text is the suffix with ".bmp, " for each checked box. The entry for spring
        // starts with a blank of its own, hence the leading blank in the next row and the double
        // blank in the "all" row.
        QTest::newRow("night and winter") << true << true << false << false << "_LM.bmp, _WI.bmp, ";
        QTest::newRow("spring") << false << false << false << true << " _SP.bmp, ";
        QTest::newRow("all") << true << true << true << true << "_LM.bmp, _WI.bmp, _FA.bmp,  _SP.bmp, ";
        QTest::newRow("none") << false << false << false << false << "";
    }
    void variants()
    {
        QFETCH(bool, night);
        QFETCH(bool, winter);
        QFETCH(bool, autumn);
        QFETCH(bool, spring);
        QFETCH(QString, flags);
        LoadBitmapParams p = loadStone(QStringLiteral("aircraft"), QStringLiteral("E8"));
        // For the "none" row this clicks nothing, because loadStone() has already cleared the
        // boxes; the line compared is then the one left by loadStone().
        setChecks(night, winter, autumn, spring);
        p.night = night;
        p.winter = winter;
        p.autumn = autumn;
        p.spring = spring;
        QCOMPARE(line(), lineFor(p));
        QCOMPARE(text("Edit6"), flags);
    }

    void unknownClassKeepsTheNumberAndShowsTheText()
    {
        LoadBitmapParams p = loadStone(QStringLiteral("sky"), QStringLiteral("EF"));
        // The lookup is exact, so the capital letter makes this a name without a number. The class
        // text is shown as typed, but the number of the last known name, 4 for "sky", stays in the
        // command.
        TypeIntoCombo(dialog, "ComboBox2", QStringLiteral("Sky"));
        QCOMPARE(text("Edit7"), QStringLiteral("Sky"));
        QCOMPARE(line(), lineFor(p)); // still class 4
        // The list's empty last entry has no number either and is treated in the same way.
        ChooseItem(dialog, "ComboBox2", QString());
        QCOMPARE(text("Edit7"), QString());
        QCOMPARE(line(), lineFor(p));
        ChooseItem(dialog, "ComboBox2", QStringLiteral("ground"));
        // "ground" shares the number 6 with "building".
        p.classNumber = "6";
        QCOMPARE(line(), lineFor(p));
    }

    void typedFileNameChangesOnlyTheCommand()
    {
        LoadBitmapParams p = loadStone(QStringLiteral("building"), QStringLiteral("EF"));
        setChecks(false, false, true, false);
        // Edit1 feeds the name in the command. The used bitmap and the variant names keep coming
        // from the loaded file, so "stone" remains in the comment.
        TypeInto(dialog, "Edit1", QStringLiteral("other.bmp"));
        p.autumn = true;
        p.bitmap = "other.bmp";
        QCOMPARE(line(), lineFor(p));
        QVERIFY(line().contains(QStringLiteral("other.bmp ) ; used bitmap: stone.bmp")));
        // Autumn is the third of four names; the blank at the end is the separator before the
        // empty spring name.
        QVERIFY(line().endsWith(QStringLiteral("stone_FA.bmp ")));
        setChecks(false, false, false, false);
    }

    void aPictureWithoutADotHasNoExtension()
    {
        load(QDir::current().filePath(QStringLiteral("pictures/roof")));
        setChecks(true, false, false, false);
        QCOMPARE(text("Edit1"), QStringLiteral("roof"));
        // With no dot in the name the extension is empty, and the night variant becomes "roof" +
        // "_LM" with nothing behind it.
        QVERIFY(line().contains(QStringLiteral("roof ) ; used bitmap: roof additional bitmaps: roof_LM   ")));
        setChecks(false, false, false, false);
    }

    void cancelledPickStillWritesTheLastColour()
    {
        loadStone(QStringLiteral("building"), QStringLiteral("EF"));
        // Typed text is not padded to two digits: "7" gives 0x7.
        TypeInto(dialog, "Edit3", QStringLiteral("7"));
        QVERIFY(line().contains(QStringLiteral(" 0x7 0x80 0x00 "))); // typed text is taken
        // Cancelling still writes the last confirmed colour back into the three fields, so the
        // typed 7 is lost and FF returns.
        pick(QColor());
        QCOMPARE(Prompts().colorRequests.back(), QColor(255, 128, 0)); // opened on the last pick
        QCOMPARE(text("Edit3"), QStringLiteral("FF"));
        QCOMPARE(text("Edit4"), QStringLiteral("80"));
        QCOMPARE(text("Edit5"), QStringLiteral("00"));
        QVERIFY(line().contains(QStringLiteral(" 0xFF 0x80 0x00 ")));
        // Picked components are padded to two digits: 1 becomes 01, 2 becomes 02, and 171 = 10 *
        // 16 + 11 becomes AB.
        pick(QColor(1, 2, 171));
        QVERIFY(line().contains(QStringLiteral(" 0x01 0x02 0xAB ")));
    }

    void cancelledChooserChangesNothing()
    {
        loadStone(QStringLiteral("building"), QStringLiteral("EF"));
        const QString before = line();
        load(QString());
        QCOMPARE(line(), before);
        QCOMPARE(text("Edit1"), QStringLiteral("stone.bmp"));
        QVERIFY(Prompts().boxes.empty());
    }

    void fileThatIsNoPictureShowsTheReasonAndChangesNothing()
    {
        loadStone(QStringLiteral("building"), QStringLiteral("EF"));
        const QString before = line();
        const QString folder = Child<QLabel>(dialog, "Label17")->text();
        load(QDir::current().filePath(QStringLiteral("pictures/house.r8")));
        // The errors add up within a case: one after this file, two after the missing one below.
        QCOMPARE(Prompts().errors().size(), 1);
        QVERIFY2(Prompts().errors().front().contains(QStringLiteral("Unsupported image format")),
                 qPrintable(Prompts().errors().front()));
        QCOMPARE(line(), before);
        QCOMPARE(text("Edit1"), QStringLiteral("stone.bmp"));
        QCOMPARE(Child<QLabel>(dialog, "Label17")->text(), folder);
        // A missing file takes the same way.
        load(QDir::current().filePath(QStringLiteral("pictures/missing.bmp")));
        QCOMPARE(Prompts().errors().size(), 2);
        QCOMPARE(line(), before);
    }

    void writeToSourcePastesPutsTheCaretAtTheStartAndEmptiesThePreview()
    {
        LoadBitmapParams p = loadStone(QStringLiteral("water"), QStringLiteral("E8"));
        main->editor()->setUtf8Text("; head\nReturn\n");
        // "; head" and its line feed are 7 characters, so the caret stands at the start of
        // "Return" and the command becomes a line of its own in between.
        main->editor()->setCaretOffset(7);
        Click(dialog, "Button3");
        // The builder returns the line without a line feed; writing to the source adds one, and
        // the clipboard receives the same text.
        const std::string written = BuildLoadBitmap(p).front() + "\n";
        QCOMPARE(main->editor()->utf8Text(), "; head\n" + written + "Return\n");
        QCOMPARE(QApplication::clipboard()->text(), Q(written));
        QCOMPARE(main->editor()->caretOffset(), 0);
        // No lines at all, which differs from the one empty line of a window that has just been
        // made.
        QVERIFY(preview()->lines().empty());
        QVERIFY(dialog->isVisible());
        // The next regeneration fills it again.
        Click(dialog, "CheckBox1");
        QCOMPARE(PaneLines(preview()).size(), 1);
        Click(dialog, "CheckBox1");
    }

    // Before its first regeneration the preview's one empty line is what "Write to source"
    // inserts; the next regeneration replaces it with the command.
    void writeBeforeAnyChangeInsertsOneEmptyLine()
    {
        // Owned by this case and destroyed at its end; the raw pointer below must not outlive it.
        const std::unique_ptr<TForm8> window = SecondWindow<TForm8>();
        TForm8* fresh = window.get();
        ShowAndRaise(fresh);
        main->editor()->setUtf8Text("; head\nReturn\n");
        main->editor()->setCaretOffset(7);
        Click(fresh, "Button3");
        // The empty line is written as a single line feed at offset 7, which leaves a blank line
        // between the two existing ones.
        QCOMPARE(main->editor()->utf8Text(), std::string("; head\n\nReturn\n"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\n"));
        QCOMPARE(main->editor()->caretOffset(), 0);
        QVERIFY(Child<TextPane>(fresh, "RichEdit1")->lines().empty());
        Click(fresh, "CheckBox1");
        QCOMPARE(PaneLines(Child<TextPane>(fresh, "RichEdit1")).size(), 1);
        // The click checked the night box, so its letter L stands in front of the default class
        // number 6.
        QVERIFY(PaneLines(Child<TextPane>(fresh, "RichEdit1")).front().startsWith(QLatin1String("LoadBitmap( 0 L6 ")));
    }

    void closeHidesAndTheValuesStay()
    {
        loadStone(QStringLiteral("building"), QStringLiteral("EF"));
        // E3 differs from the default EF, so a window that was reset on reopening would be
        // noticed.
        TypeIntoCombo(dialog, "ComboBox1", QStringLiteral("E3"));
        Click(dialog, "Button2");
        QVERIFY(!dialog->isVisible());
        OpenFromMenu("TForm8");
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox1")->currentText(), QStringLiteral("E3"));
        QCOMPARE(text("Edit1"), QStringLiteral("stone.bmp"));
    }
};

// Widgets need a QApplication, which this main function creates. The .moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LoadBitmapDialogTest)
#include "loadbitmap_dialog_test.moc"
