// The quick shapes window, opened from its menu entry and driven through its widgets: the four
// shape pages with their sizes, reference points and write buttons, and the novelty page.
#include "app/mainwindow.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "shapes/novelty.h"
#include "shapes/quickshapes.h"
#include "shapes/quickshapesdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

using namespace brelmont;

// Each private slot is a test case, and a slot ending in _data supplies the rows for the case of
// the same name. Widgets are found by their object names, so a renamed widget in the window breaks
// the lookups here.
class QuickShapesDialogTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    // Set by open(), so the helpers below work only after init() has run.
    QWidget* dialog = nullptr;

    QTabWidget* pages() const { return Child<QTabWidget>(dialog, "PageControl1"); }
    QStringList preview(const char* name) const { return PaneLines(Child<TextPane>(dialog, name)); }
    QLineEdit* edit(const char* name) const { return Child<QLineEdit>(dialog, name); }
    QString text(const char* name) const { return edit(name)->text(); }
    QSlider* bar(const char* name) const { return Child<QSlider>(dialog, name); }
    QWidget* widget(const char* name) const { return Child<QWidget>(dialog, name); }

    void open() { dialog = OpenFromMenu("TQuickDirty", QStringLiteral("7. Quick 'n' dirty")); }
    void showPage(const char* name) { pages()->setCurrentWidget(widget(name)); }
    // Pastes over the whole field: one change, as when the user pastes a text.
    void paste(const char* name, const QString& value)
    {
        // With the old text selected, insert replaces it in one step. The value 41 arrives whole,
        // without passing through an empty field or an accepted 4, so the number of messages can
        // be counted exactly.
        edit(name)->selectAll();
        edit(name)->insert(value);
    }
    void type(const char* name, const QString& value) { TypeInto(dialog, name, value); }
    // The wording is repeated here instead of being taken from the window, so that a change of the
    // message, even of a space, is noticed.
    static QString outside(const char* shape)
    {
        return QStringLiteral("Hum...\n A RefPoint outside the %1? \n I will implement it later \n \n Tivvo ")
            .arg(QLatin1String(shape));
    }
    // An empty main editor with the caret at its start.
    static void emptyEditor() { MainPane()->setUtf8Text(""); }
    // Every line gets its line break, the last one too, which is the form in which a write button
    // puts the preview into the editor.
    static QString joined(const QStringList& lines)
    {
        QString out;
        for (const QString& line : lines)
            out += line + QLatin1Char('\n');
        return out;
    }

private slots:
    // Runs once before all cases; the program stays up and only the window is renewed for each
    // case.
    void initTestCase() { main = StartProgram(); }

    // Every case starts with a window of its own, as the start made it, opened from the menu.
    void init()
    {
        FreshWindow<TQuickDirty>();
        open();
    }

    // The window as it comes up the first time.
    void opensOnTheNoveltyPageWithEmptyPreviews()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Quick 'n' dirty"));
        QCOMPARE(pages()->count(), 5);
        QStringList captions;
        for (int i = 0; i < pages()->count(); ++i)
            captions << pages()->tabText(i);
        QCOMPARE(captions,
                 (QStringList{"Quick cube", "Quick plate", "Quick block", "Quick platform", "3D bikini girl"}));
        QCOMPARE(pages()->currentWidget(), widget("TabSheet5"));
        // The previews are empty because the pages put in their start values without regenerating;
        // the first change or refresh fills them.
        for (const char* pane : {"RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4", "RichEdit5"})
            QVERIFY2(preview(pane).isEmpty(), pane);
        QVERIFY(widget("Image1")->isVisible());
        QVERIFY(!widget("Image2")->isVisible());
        QVERIFY(!widget("RichEdit5")->isEnabled());
        QCOMPARE(text("Edit3"), QStringLiteral("cube1.bmp"));
        for (const char* name : {"Edit7", "Edit11", "Edit15"})
            QCOMPARE(text(name), QStringLiteral("standard.bmp"));
        QCOMPARE(bar("TrackBar1")->maximum(), 500);
        QCOMPARE(bar("TrackBar10")->maximum(), 250);
        // The reference point's slider is for display only.
        QVERIFY(!bar("TrackBar2")->isEnabled());
        QCOMPARE(bar("TrackBar2")->toolTip(), QStringLiteral("RefPoint ( Z = 0 )"));
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox4")->isChecked());
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox7")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "CheckBox1")->isChecked());
    }

    // Walks the reference point from the middle to both ends of the cube.
    void cubeOfSize100()
    {
        showPage("TabSheet1");
        type("Edit1", QStringLiteral("100"));
        QCOMPARE(bar("TrackBar1")->value(), 100);
        // Setting the size puts the point at half of it, 100 / 2 = 50, without any typing in this
        // field.
        QCOMPARE(text("Edit2"), QStringLiteral("50"));
        QCOMPARE(bar("TrackBar2")->maximum(), 100);
        QCOMPARE(bar("TrackBar2")->value(), 50);
        QCOMPARE(Child<QLabel>(dialog, "Label6")->text(), QStringLiteral("100"));
        QCOMPARE(preview("RichEdit1"), QStrings(BuildCube({100, 50, "cube1.bmp"})));

        // The reference point typed back to 0: the cube stands on it.
        type("Edit2", QStringLiteral("0"));
        // The slider holds size minus point, here 100 - 0, and its highest value is drawn at the
        // bottom.
        QCOMPARE(bar("TrackBar2")->value(), 100);
        QCOMPARE(preview("RichEdit1"), QStrings(BuildCube({100, 0, "cube1.bmp"})));
        // At the top: the whole cube below it.
        type("Edit2", QStringLiteral("100"));
        // A point equal to the size is still inside, and the slider is at 100 - 100 = 0.
        QCOMPARE(bar("TrackBar2")->value(), 0);
        QCOMPARE(preview("RichEdit1"), QStrings(BuildCube({100, 100, "cube1.bmp"})));
        // Neither end of the range brings up the message.
        QVERIFY(Prompts().boxes.empty());
    }

    void anOddSizeShowsItselfOverTheRefPointSlider()
    {
        showPage("TabSheet1");
        type("Edit1", QStringLiteral("7"));
        QCOMPARE(Child<QLabel>(dialog, "Label6")->text(), QStringLiteral("7"));
        QCOMPARE(bar("TrackBar2")->maximum(), 7);
        // 7 / 2 is 3 in whole numbers, which leaves 7 - 3 = 4 for the slider, so the two halves
        // differ.
        QCOMPARE(text("Edit2"), QStringLiteral("3"));
        QCOMPARE(bar("TrackBar2")->value(), 4);
        QCOMPARE(preview("RichEdit1"), QStrings(BuildCube({7, 3, "cube1.bmp"})));
        // With tracking on, which is Qt's default, the value follows the new position at once. The
        // change then takes the same path as a typed size, up to the point at 9 / 2 = 4.
        bar("TrackBar1")->setSliderPosition(9);
        QCOMPARE(text("Edit1"), QStringLiteral("9"));
        QCOMPARE(Child<QLabel>(dialog, "Label6")->text(), QStringLiteral("9"));
        QCOMPARE(bar("TrackBar2")->maximum(), 9);
        QCOMPARE(text("Edit2"), QStringLiteral("4"));
        QCOMPARE(preview("RichEdit1"), QStrings(BuildCube({9, 4, "cube1.bmp"})));
    }

    // The cube and the block are the two pages with a reference point. Each row names the page's
    // widgets, and height is the field that limits the point.
    void aRefPointOutsideTheBoxFallsBackToZero_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("refPoint");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("bar");
        QTest::newRow("cube") << "TabSheet1"
                              << "Edit1"
                              << "Edit2"
                              << "cube"
                              << "RichEdit1"
                              << "TrackBar2";
        QTest::newRow("block") << "TabSheet3"
                               << "Edit8"
                               << "Edit12"
                               << "block"
                               << "RichEdit3"
                               << "TrackBar9";
    }
    // The fetched names preview and bar hide the helper methods of the same names, which is why
    // those are called through this.
    void aRefPointOutsideTheBoxFallsBackToZero()
    {
        QFETCH(QString, page);
        QFETCH(QString, height);
        QFETCH(QString, refPoint);
        QFETCH(QString, shape);
        QFETCH(QString, preview);
        QFETCH(QString, bar);
        // The byte arrays are kept in variables because the helpers take plain char pointers,
        // which must stay valid through the whole case.
        const QByteArray h = height.toLatin1(), z = refPoint.toLatin1(), pane = preview.toLatin1(),
                         slider = bar.toLatin1();
        showPage(page.toLatin1().constData());
        type(h.constData(), QStringLiteral("40"));
        // Half of 40; both wrong values below are tried from this point.
        QCOMPARE(text(z.constData()), QStringLiteral("20"));
        // One above the top and one below the bottom, since the two limits are separate
        // conditions.
        for (const QString& wrong : {QStringLiteral("41"), QStringLiteral("-3")}) {
            Prompts().clear();
            paste(z.constData(), wrong);
            // Exactly one message: falling back to 0 runs the field's handler again, and that
            // second pass must accept the value silently.
            QCOMPARE(Prompts().boxes.size(), 1u);
            QCOMPARE(Prompts().boxes.front().title, QStringLiteral("Testmessage1"));
            QCOMPARE(Prompts().boxes.front().text, outside(shape.toLatin1().constData()));
            QCOMPARE(text(z.constData()), QStringLiteral("0"));
            // 40 - 0 = 40, so the slider has followed the fallback and does not stay at the old
            // point.
            QCOMPARE(this->bar(slider.constData())->value(), 40);
            // With the point at 0 the bottom Y is 0, followed by the minus sign of the front's
            // depth.
            QVERIFY(this->preview(pane.constData()).at(3).contains(QStringLiteral(" 0 -")));
            // Without this step the second wrong value would start from 0, and a fallback that did
            // nothing could go unnoticed.
            type(z.constData(), QStringLiteral("20")); // back inside
        }
        // A lone sign waits for the number; a text that is no number is an error and changes nothing.
        Prompts().clear();
        // Taken with the point at 20; both entries below must leave the accepted value and so the
        // preview as they are.
        const QStringList before = this->preview(pane.constData());
        type(z.constData(), QStringLiteral("-"));
        QVERIFY(Prompts().boxes.empty());
        paste(z.constData(), QStringLiteral("2x"));
        // The error comes from the field's guarded connection and appears once.
        QCOMPARE(Prompts().errors(), QStringList{QStringLiteral("'2x' is not a valid integer value")});
        QCOMPARE(this->preview(pane.constData()), before);
        type(z.constData(), QStringLiteral("20"));
    }

    // Uses the platform page, whose sliders end at 250, to follow a size field through unfinished,
    // wrong, too large and oddly written numbers.
    void sizeFieldsFollowThePairingRule()
    {
        showPage("TabSheet4");
        type("Edit13", QStringLiteral("100"));
        const QStringList before = preview("RichEdit4");
        // An empty text and a lone plus are both waited on: no message, and the preview still
        // shows the width of 100.
        type("Edit13", QString());
        type("Edit13", QStringLiteral("+"));
        QVERIFY(Prompts().boxes.empty());
        QCOMPARE(preview("RichEdit4"), before);
        paste("Edit13", QStringLiteral("1.5"));
        // One error only, although both the pairing and the page's own handler parse the text.
        QCOMPARE(Prompts().errors(), QStringList{QStringLiteral("'1.5' is not a valid integer value")});
        QCOMPARE(preview("RichEdit4"), before);
        // The slider keeps the last accepted number, and the page reads its width from there.
        QCOMPARE(bar("TrackBar10")->value(), 100);
        // Above the slider's end: the slider stops there and the field shows what is used.
        paste("Edit13", QStringLiteral("300"));
        QCOMPARE(bar("TrackBar10")->value(), 250);
        QCOMPARE(text("Edit13"), QStringLiteral("250"));
        // The preview uses 250, the number now shown, and not the 300 that was pasted. The depth
        // was never set and is still 0.
        QCOMPARE(preview("RichEdit4"), QStrings(BuildPlatform({250, 0, "standard.bmp"})));
        paste("Edit13", QStringLiteral("007"));
        // The field is rewritten from the slider's number, so leading zeros go.
        QCOMPARE(text("Edit13"), QStringLiteral("7"));
        QCOMPARE(preview("RichEdit4"), QStrings(BuildPlatform({7, 0, "standard.bmp"})));
    }

    // Each page gets different numbers for its sizes, so that two values swapped on their way into
    // the parameters would show.
    void plateBlockAndPlatform()
    {
        showPage("TabSheet2");
        type("Edit4", QStringLiteral("10"));
        type("Edit5", QStringLiteral("200"));
        // The depth is slid while the other two are typed, which covers both ways into the
        // preview.
        bar("TrackBar5")->setSliderPosition(100);
        QCOMPARE(text("Edit6"), QStringLiteral("100"));
        QCOMPARE(preview("RichEdit2"), QStrings(BuildPlate({10, 200, 100, "standard.bmp"})));

        showPage("TabSheet3");
        // The height comes first because it resets the point; typed after the 10 below, it would
        // put the point back to 15.
        type("Edit8", QStringLiteral("30"));
        QCOMPARE(text("Edit12"), QStringLiteral("15"));
        QCOMPARE(bar("TrackBar9")->maximum(), 30);
        QCOMPARE(bar("TrackBar9")->value(), 15);
        type("Edit9", QStringLiteral("21"));
        type("Edit10", QStringLiteral("9"));
        // Replaces the 15 that the height had set. Width and depth do not touch the point.
        type("Edit12", QStringLiteral("10"));
        // 30 - 10 = 20.
        QCOMPARE(bar("TrackBar9")->value(), 20);
        // The odd sizes 21 and 9 are passed on whole; halving them is left to the builder.
        QCOMPARE(preview("RichEdit3"), QStrings(BuildBlock({30, 21, 9, 10, "standard.bmp"})));

        showPage("TabSheet4");
        type("Edit13", QStringLiteral("100"));
        type("Edit14", QStringLiteral("60"));
        QCOMPARE(preview("RichEdit4"), QStrings(BuildPlatform({100, 60, "standard.bmp"})));
    }

    // The standard column holds each page's default, which differs only for the cube.
    void texturesAreTypedOrTheDefault_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("standard");
        QTest::newRow("cube") << "TabSheet1"
                              << "Edit3"
                              << "Button1"
                              << "RichEdit1"
                              << "cube1.bmp";
        QTest::newRow("plate") << "TabSheet2"
                               << "Edit7"
                               << "Button3"
                               << "RichEdit2"
                               << "standard.bmp";
        QTest::newRow("block") << "TabSheet3"
                               << "Edit11"
                               << "Button5"
                               << "RichEdit3"
                               << "standard.bmp";
        QTest::newRow("platform") << "TabSheet4"
                                  << "Edit15"
                                  << "Button7"
                                  << "RichEdit4"
                                  << "standard.bmp";
    }
    void texturesAreTypedOrTheDefault()
    {
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, preview);
        QFETCH(QString, standard);
        showPage(page.toLatin1().constData());
        const QByteArray f = field.toLatin1(), pane = preview.toLatin1();
        // The space in the name must survive into the text. No size is set, so this also shows
        // that the texture alone regenerates the preview.
        type(f.constData(), QStringLiteral("brick wall.bmp"));
        // Index 13 is the box's LoadBitmap line, whatever the sizes are.
        QCOMPARE(this->preview(pane.constData()).at(13),
                 QStringLiteral("LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 brick wall.bmp ) ;"));
        Click(dialog, button.toLatin1().constData());
        // The button has to change both the field and the preview; the line below would still show
        // the typed name if it only set the field.
        QCOMPARE(text(f.constData()), standard);
        QCOMPARE(this->preview(pane.constData()).at(13),
                 QStringLiteral("LoadBitmap( 0 6 EF 0xFF 0xFF 0x00 %1 ) ;").arg(standard));
    }

    // The size column names a field whose change fills the page's preview, since a fresh window
    // has nothing to paste.
    void eachWriteButtonPastesAndCloses_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("preview");
        QTest::newRow("cube") << "TabSheet1"
                              << "Edit1"
                              << "Button2"
                              << "Beam me up!"
                              << "RichEdit1";
        QTest::newRow("plate") << "TabSheet2"
                               << "Edit4"
                               << "Button4"
                               << "Do something"
                               << "RichEdit2";
        QTest::newRow("block") << "TabSheet3"
                               << "Edit8"
                               << "Button6"
                               << "Take me home"
                               << "RichEdit3";
        QTest::newRow("platform") << "TabSheet4"
                                  << "Edit13"
                                  << "Button8"
                                  << "Push it..."
                                  << "RichEdit4";
    }
    void eachWriteButtonPastesAndCloses()
    {
        QFETCH(QString, page);
        QFETCH(QString, size);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, preview);
        const QByteArray pane = preview.toLatin1(), b = button.toLatin1();
        showPage(page.toLatin1().constData());
        type(size.toLatin1().constData(), QStringLiteral("12"));
        // Kept from before the click, as the measure for the editor, the clipboard and the
        // reopened window.
        const QStringList lines = this->preview(pane.constData());
        // A lower bound, not an exact count, because the platform adds a block of its own after
        // the box.
        QVERIFY(lines.size() >= 60);
        QCOMPARE(Child<QAbstractButton>(dialog, b.constData())->text(), caption);
        // Text on both sides of the caret shows that the preview is inserted there and replaces
        // nothing.
        MainPane()->setUtf8Text("first\nlast\n");
        MainPane()->setCaretOffset(6); // at the start of "last"
        Click(dialog, b.constData());
        QVERIFY(!dialog->isVisible());
        // The last pasted line ends with its own line break, so "last" still starts a line.
        QCOMPARE(QString::fromUtf8(MainPane()->utf8Text()), "first\n" + joined(lines) + "last\n");
        // The caret ends right behind the pasted text, so a second paste would follow the first.
        QCOMPARE(MainPane()->caretOffset(), 6 + joined(lines).size());
        QCOMPARE(QApplication::clipboard()->text(), joined(lines)); // the text went through the clipboard
        // Opened again, the page still holds its values and its preview.
        open();
        QCOMPARE(pages()->currentWidget(), widget(page.toLatin1().constData()));
        QCOMPARE(text(size.toLatin1().constData()), QStringLiteral("12"));
        QCOMPARE(this->preview(pane.constData()), lines);
    }

    // The novelty page has no sliders for its four sizes; it works from the last accepted number
    // of each field.
    void noveltyBox()
    {
        showPage("TabSheet5");
        Click(dialog, "CheckBox1"); // a click only regenerates
        QCOMPARE(preview("RichEdit5"), QStrings(BuildGirl({0, 0, 0, 0})));
        type("Edit16", QStringLiteral("90"));
        type("Edit17", QStringLiteral("61"));
        type("Edit18", QStringLiteral("-5"));
        type("Edit19", QStringLiteral("20"));
        // The fields feed the builder in their order, and the -5 shows that a negative number is
        // allowed here.
        QCOMPARE(preview("RichEdit5"), QStrings(BuildGirl({90, 61, -5, 20})));
        // Empty or a lone sign: waited on; no number: the error, and the box stays as it was.
        const QStringList before = preview("RichEdit5");
        type("Edit18", QString());
        type("Edit18", QStringLiteral("-"));
        QVERIFY(Prompts().boxes.empty());
        paste("Edit18", QStringLiteral("abc"));
        QCOMPARE(Prompts().errors(), QStringList{QStringLiteral("'abc' is not a valid integer value")});
        // Regenerates while the field still holds "abc", which proves that the page uses the
        // accepted -5 and does not read the field again.
        Click(dialog, "CheckBox7");
        QCOMPARE(preview("RichEdit5"), before);
        type("Edit18", QStringLiteral("-5"));
    }

    void intellectRules()
    {
        showPage("TabSheet5");
        // The slider writes the field, but the field does not write the slider, unlike the size
        // rows of the shape pages.
        bar("TrackBar12")->setSliderPosition(4);
        QCOMPARE(text("Edit20"), QStringLiteral("4"));
        type("Edit20", QStringLiteral("2"));
        QCOMPARE(bar("TrackBar12")->value(), 4); // typing does not move the slider
        QVERIFY(Prompts().boxes.empty());

        // A lone minus is answered at once here, where the number fields of the other pages would
        // wait for more. The text stays as typed.
        type("Edit20", QStringLiteral("-"));
        QCOMPARE(Prompts().boxes.size(), 1u);
        QCOMPARE(Prompts().boxes.front().title, QStringLiteral("Internal intelligence-check #355"));
        QCOMPARE(Prompts().boxes.front().text, QStringLiteral("ROTFL! \n Nice try! "));
        QCOMPARE(text("Edit20"), QStringLiteral("-"));

        Prompts().clear();
        // One above the highest accepted number, pasted so that the message can only come from the
        // whole 51.
        paste("Edit20", QStringLiteral("51"));
        // Still a single message after the field was set to 33, which lies under the limit and
        // passes silently.
        QCOMPARE(Prompts().boxes.size(), 1u);
        QCOMPARE(Prompts().boxes.front().title, QStringLiteral("Error1"));
        QCOMPARE(
            Prompts().boxes.front().text,
            QStringLiteral("Scasmerror #01669\n Stackoverflow \nThis quotient can't be higher \n than your personal"));
        QCOMPARE(text("Edit20"), QStringLiteral("33"));

        Prompts().clear();
        // The limit itself; the error expected below belongs to the 1.5 alone.
        paste("Edit20", QStringLiteral("50"));
        paste("Edit20", QStringLiteral("1.5"));
        QCOMPARE(Prompts().errors(), QStringList{QStringLiteral("'1.5' is not a valid integer value")});
        // The quotient never reaches the text.
        const QStringList lines = preview("RichEdit5");
        bar("TrackBar12")->setSliderPosition(1);
        QCOMPARE(preview("RichEdit5"), lines);
    }

    void simulateSwapsThePicturesARightClickSwapsThemBack()
    {
        showPage("TabSheet5");
        // The button swaps the visibility of the two pictures, so exactly one of them shows at a
        // time.
        Click(dialog, "Button9");
        QVERIFY(!widget("Image1")->isVisible());
        QVERIFY(widget("Image2")->isVisible());
        QWidget* page = widget("TabSheet5");
        // Through the window, as the platform delivers it, so that the right click opens the
        // page's context menu request.
        QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, {},
                          page->mapTo(dialog, QPoint(page->width() - 5, 5)));
        QVERIFY(widget("Image1")->isVisible());
        QVERIFY(!widget("Image2")->isVisible());
        // Visibility alone would also pass for an empty label, so both pictures must have loaded.
        QVERIFY(!Child<QLabel>(dialog, "Image1")->pixmap().isNull());
        QVERIFY(!Child<QLabel>(dialog, "Image2")->pixmap().isNull());
    }

    void noveltyWriteFramesTheBoxWithTheCommentBlock()
    {
        showPage("TabSheet5");
        type("Edit16", QStringLiteral("90"));
        type("Edit17", QStringLiteral("61"));
        type("Edit18", QStringLiteral("-5"));
        type("Edit19", QStringLiteral("20"));
        // Read before the click, since the write closes the window.
        const QStringList box = preview("RichEdit5");
        QCOMPARE(box, QStrings(BuildGirl({90, 61, -5, 20})));
        emptyEditor();
        Click(dialog, "Button10");
        QVERIFY(!dialog->isVisible());
        const QStringList block = QStrings(NoveltyCommentBlock());
        const QStringList written = PaneLines(MainPane());
        // The block surrounds the box in the editor only; the preview holds the box alone.
        QCOMPARE(written, block + box + block);

        // A second use in the same run adds the block once more before and after.
        open();
        // Emptied again, so the extra blocks can't be left over from the first write.
        emptyEditor();
        Click(dialog, "Button10");
        // Two blocks on each side: the page counts its uses, and closing the window does not reset
        // the count.
        QCOMPARE(PaneLines(MainPane()), block + block + box + block + block);
    }
};

// The test class is declared in a source file, so the moc file has to be included after it for its
// signals and slots to be linked.
QTEST_MAIN(QuickShapesDialogTest)
#include "quickshapes_dialog_test.moc"
