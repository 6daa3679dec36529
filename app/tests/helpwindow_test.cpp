// The help: "&Contents", "&Index" and the toolbar's help button open the help window on
// the built help collection; a missing or broken collection is reported by name.
#include "app/helpcheck.h"
#include "app/helptopics.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/windowtable.h"
#include "base/contrast.h"
#include "base/widgets.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace brelmont;

namespace {

// The folder of the built help, fixed at compile time. Tests copy files out of it with PutHelp()
// and spoil the copies, so the built files stay as they were.
const QString kBuiltHelp = QStringLiteral(BRELMONT_HELP_DIR);

// The first row of `model` (searched through every level) whose text is `text`.
QModelIndex FindRow(const QAbstractItemModel* model, const QString& text, const QModelIndex& parent = {})
{
    // Depth first: a row is compared, then what lies below it, then the next row. An invalid
    // parent stands for the top level, and an invalid index comes back when no row matches, so
    // callers test isValid().
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        if (i.data().toString() == text)
            return i;
        const QModelIndex below = FindRow(model, text, i);
        if (below.isValid())
            return below;
    }
    return {};
}

// Runs `sql` on the SQLite file `file`; false when it fails.
bool Execute(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // sqlite3_open() can hand out a handle even when it fails, so the close comes in both cases;
    // closing a null handle does nothing. After a failed open the && skips the statements.
    sqlite3_close(db);
    return ok;
}

// Copies the named files into help/ below the working folder. QFile::copy() does not overwrite,
// hence the removal first, which also lets a test replace a file it has spoilt. A failing QVERIFY2
// is recorded but leaves just this function: the calling test runs on.
void PutHelp(const QStringList& names)
{
    QDir().mkpath(QStringLiteral("help"));
    for (const QString& n : names) {
        QFile::remove(QStringLiteral("help/") + n);
        QVERIFY2(QFile::copy(kBuiltHelp + QLatin1Char('/') + n, QStringLiteral("help/") + n), qPrintable(n));
    }
}

// A dark palette as dark desktop themes give it.
QPalette DarkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    // The colours go into the active, inactive and disabled groups alike, so the window is dark
    // whether or not it is the active one during the test.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, window);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::ButtonText, text);
        // This blue on the base 2a2a2a comes to about 1.9:1 by the usual relative luminance
        // formula, far below the 4.5:1 the help's links must reach. A help window that took the
        // palette's link colour unchanged would fail helpFollowsThePalette.
        p.setColor(g, QPalette::Link, QColor(0x2a, 0x50, 0x9a));
        p.setColor(g, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        p.setColor(g, QPalette::ToolTipBase, window);
        p.setColor(g, QPalette::ToolTipText, text);
    }
    return p;
}

// The contrast of what is drawn in `area` of `image`: its commonest colour (the
// background) against the colour that differs most from it (the text).
double DrawnContrast(const QImage& image, const QRect& area)
{
    // Counts the pixels of each colour and takes the most frequent one as the background. Smoothed
    // letter edges have colours between background and text, so the highest ratio comes from the
    // full text colour. An area outside the image leaves nothing to count and gives 1.0, the ratio
    // of a colour with itself.
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

} // namespace

// The tests share one main window, but not the help: init() takes away the help window and the
// help folder, so a test begins without either and first puts in place the files it needs, whole
// or spoilt. It then triggers an action and reads either the recorded prompts or the window that
// opened.
class HelpWindowTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

    // QAction::trigger() does nothing on a disabled action, so that state is reported here by the
    // action's name rather than showing up later as a missing window. The handler has run when
    // this returns, which lets tests look at prompts and window in the next line.
    void trigger(const char* name)
    {
        auto* a = main->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(a && a->isEnabled(), name);
        a->trigger();
    }

    // Looked up afresh on each call, since init() deletes the window between tests. Null as long
    // as no help has been opened, which is what the tests of missing and broken help expect.
    THelpWindow* helpWindow() const { return main->findChild<THelpWindow*>(QStringLiteral("THelpWindow")); }

    QString collection() const { return QDir::current().absoluteFilePath(QStringLiteral("help/brelmont.qhc")); }

private slots:
    void initTestCase() { main = StartProgram(); }

    void init()
    {
        Prompts().clear();
        // The window goes before the folder, because its help engine reads from the files there.
        // Deleting also takes it out of main's children, so the next action has to build a new
        // window on the files of that test; deleting null does nothing.
        delete helpWindow();
        QDir(QStringLiteral("help")).removeRecursively();
    }

    // The installed help first, then the help beside the program, the working folder last.
    void lookedForInTheInstallationFirst()
    {
        // From the program folder /opt/brelmont/bin the installed help is one level up, under
        // share/brelmont/help; the other two candidates add help/ to the given folder itself.
        const QStringList c =
            HelpCollectionCandidates(QStringLiteral("/opt/brelmont/bin"), QStringLiteral("/home/u/scenery"));
        QCOMPARE(c, (QStringList{"/opt/brelmont/share/brelmont/help/brelmont.qhc",
                                 "/opt/brelmont/bin/help/brelmont.qhc", "/home/u/scenery/help/brelmont.qhc"}));
        QCOMPARE(HelpCollectionCandidates().last(), collection());
    }

    // The first collection that is there is the one, also when it is broken: a working
    // folder never stands in for the installed guide.
    void firstCollectionThereIsTheOne_data()
    {
        QTest::addColumn<QStringList>("present"); // of "installed", "beside", "working"
        QTest::addColumn<QString>("chosen");
        QTest::newRow("all three") << QStringList{"installed", "beside", "working"} << "installed";
        QTest::newRow("beside and working") << QStringList{"beside", "working"} << "beside";
        QTest::newRow("installed and working") << QStringList{"installed", "working"} << "installed";
        QTest::newRow("working only") << QStringList{"working"} << "working";
        QTest::newRow("none") << QStringList{} << "";
    }
    void firstCollectionThereIsTheOne()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The installed candidate lies beside bin, not in it. With the extra level "prefix" it
        // becomes prefix/share/brelmont/help and stays inside the temporary folder.
        const QString program = root.filePath(QStringLiteral("prefix/bin"));
        const QString working = root.filePath(QStringLiteral("scenery"));
        const QStringList c = HelpCollectionCandidates(program, working);
        const QStringList kinds{"installed", "beside", "working"};
        // The kinds stand in the same order as the candidates, so one index serves both lists.
        // Opening a file for writing creates it empty: being there is what counts for the choice,
        // not what the file holds.
        for (int i = 0; i < kinds.size(); ++i)
            if (present.contains(kinds[i])) {
                QVERIFY(QDir().mkpath(QFileInfo(c[i]).path()));
                QVERIFY(QFile(c[i]).open(QIODevice::WriteOnly));
            }
        QCOMPARE(FindHelpCollection(c), chosen.isEmpty() ? QString() : c[kinds.indexOf(chosen)]);
    }

    // No help anywhere: a message names the file, no window opens, the program goes on.
    void missingHelpIsReported()
    {
        trigger("Contents1");
        QCOMPARE(Prompts().messages().size(), 1);
        QVERIFY2(Prompts().messages()[0].startsWith(QLatin1String("Cannot find the help file brelmont.qhc")),
                 qPrintable(Prompts().messages()[0]));
        QVERIFY(Prompts().messages()[0].contains(collection()));
        QCOMPARE(Prompts().boxes[0].title, main->windowTitle());
        QVERIFY(!helpWindow());
        QVERIFY(main->isVisible());
    }

    void brokenHelpIsReported_data()
    {
        // When withDocumentation is true the bytes are not used: brokenHelpIsReported() then
        // copies the real collection and leaves out the brelmont.qch it refers to. Otherwise the
        // bytes become the whole collection file.
        QTest::addColumn<QByteArray>("collectionBytes");
        QTest::addColumn<bool>("withDocumentation");
        QTest::newRow("garbage") << QByteArray("this is no help collection\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("documentation missing") << QByteArray() << true;
    }

    // Collections that would make the help engine wait for ever, or read what is no help:
    // each is reported by name, at once, and no window opens.
    void hostileHelpIsReported_data()
    {
        QTest::addColumn<QString>("target"); // "collection" or "documentation"
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        // The recursive part has no end condition, so a query that reads the view to its end does
        // not come back. The rows drop a table the help needs and put this view in its place under
        // the same name; replace() changes its string, so it works on a copy and the pattern stays
        // usable for the next row.
        const QString endless = QStringLiteral(
            "CREATE VIEW Endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n");
        QTest::newRow("endless view in the collection")
            << "collection"
            << QStringLiteral("DROP TABLE NamespaceTable; ") + QString(endless).replace("Endless", "NamespaceTable")
            << "it is no help file of this program (it holds views or triggers)";
        QTest::newRow("trigger in the collection") << "collection"
                                                   << "CREATE TRIGGER t AFTER INSERT ON FolderTable BEGIN SELECT 1; END"
                                                   << "it is no help file of this program (it holds views or triggers)";
        QTest::newRow("endless view in the documentation")
            << "documentation"
            << QStringLiteral("DROP TABLE ContentsTable; ") + QString(endless).replace("Endless", "ContentsTable")
            << "its documentation " + QDir::current().absoluteFilePath(QStringLiteral("help/brelmont.qch")) +
                   " is no help file of this program (it holds views or triggers)";
        // Opening a pipe for reading waits until something opens it for writing, and nothing does
        // here. The collection gives the path relative to itself, so the message is expected to
        // name the pipe in the help folder.
        QTest::newRow("documentation is a pipe")
            << "collection"
            << "UPDATE NamespaceTable SET FilePath = 'brelmont.fifo'"
            << "its documentation " + QDir::current().absoluteFilePath(QStringLiteral("help/brelmont.fifo")) +
                   " is not a regular file";
        // Here "garbage" is no SQL but a sign for hostileHelpIsReported() to overwrite the file
        // instead of running a statement on it.
        QTest::newRow("documentation not a database")
            << "documentation"
            << "garbage"
            << "its documentation " + QDir::current().absoluteFilePath(QStringLiteral("help/brelmont.qch")) +
                   " cannot be read (file is not a database)";
    }
    void hostileHelpIsReported()
    {
        QFETCH(QString, target);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        // Both files start out good and just one of them is changed, so the reason in the message
        // can be pinned to that change and compared word for word.
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        const QString file = QStringLiteral("help/brelmont.") + (target == "collection" ? "qhc" : "qch");
        if (sql.contains(QLatin1String("brelmont.fifo"))) {
            QFile::remove(QStringLiteral("help/brelmont.fifo"));
            QCOMPARE(::mkfifo("help/brelmont.fifo", 0600), 0);
        }
        if (sql == "garbage")
            PutFile(file, QByteArray(4096, 'x'));
        else
            QVERIFY2(Execute(file, sql), qPrintable(sql));
        trigger("Contents1");
        QCOMPARE(Prompts().messages(), QStringList{"Cannot open the help file " + collection() + ": " + reason});
        QVERIFY(!helpWindow());
    }

    // The time limit covers the collection and its documentation together.
    void readingHasATimeLimit()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        QCOMPARE(CheckHelpCollection(collection()), QString());
        // The same collection has just passed without a message, so with a limit of zero the time
        // is the one thing left to complain about.
        QCOMPARE(CheckHelpCollection(collection(), std::chrono::milliseconds(0)),
                 QStringLiteral("reading it took longer than 0 s"));
        // A collection reported once is looked at afresh the next time: mended, it opens.
        PutFile(QStringLiteral("help/brelmont.qch"), QByteArray(4096, 'x'));
        trigger("Contents1");
        QCOMPARE(Prompts().messages().size(), 1);
        // Replaces just the spoilt documentation. The count of messages must stay at 1 after the
        // second trigger, which shows that the mended help brought no new complaint.
        PutHelp({QStringLiteral("brelmont.qch")});
        trigger("Contents1");
        QCOMPARE(Prompts().messages().size(), 1);
        QVERIFY(helpWindow());
    }
    void brokenHelpIsReported()
    {
        QFETCH(QByteArray, collectionBytes);
        QFETCH(bool, withDocumentation);
        QDir().mkpath(QStringLiteral("help"));
        if (withDocumentation)
            PutHelp({QStringLiteral("brelmont.qhc")}); // the collection without its brelmont.qch
        else
            PutFile(QStringLiteral("help/brelmont.qhc"), collectionBytes);
        const QByteArray before = FileBytes(QStringLiteral("help/brelmont.qhc"));
        trigger("Index1");
        QCOMPARE(Prompts().messages().size(), 1);
        // Just the beginning is compared, with the full path in it; the reason after the colon
        // differs from row to row.
        QVERIFY2(Prompts().messages()[0].startsWith("Cannot open the help file " + collection() + ": "),
                 qPrintable(Prompts().messages()[0]));
        QVERIFY(!helpWindow());
        // The help is opened read-only: the file is left as it was.
        QCOMPARE(FileBytes(QStringLiteral("help/brelmont.qhc")), before);
    }

    // "&Contents" and the toolbar button open the window on its contents; a topic chosen
    // there is shown.
    void contentsShowATopic_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("menu") << "Contents1";
        QTest::newRow("toolbar") << "HelpContents";
    }
    void contentsShowATopic()
    {
        QFETCH(QString, action);
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        // The byte array made by toLatin1() lives until the end of this statement, so the pointer
        // holds for the whole call.
        trigger(action.toLatin1().constData());
        QVERIFY(Prompts().boxes.empty());
        THelpWindow* w = helpWindow();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        auto* tabs = w->findChild<QTabWidget*>();
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("ContentsPage"));
        auto* tree = Child<QHelpContentWidget>(w, "ContentsTree");
        auto* view = Child<QTextBrowser>(w, "TopicView");
        QVERIFY(view->toPlainText().contains(QLatin1String("editor for SCASM source files")));
        // The page's style sheet is read from the collection too: the heading has its colour.
        QTextCursor heading(view->document());
        // charFormat() gives the format of the character before the cursor. At the very start
        // there is none, so the cursor first steps over one letter of the heading.
        heading.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(heading.charFormat().foreground().color(), QColor(0x1f, 0x3f, 0x7f));

        QModelIndex files;
        // The contents are filled in the background after the window opens, so the search is
        // repeated until the row turns up. The assignment sits inside the macro for that reason:
        // the last search leaves its index in files.
        QTRY_VERIFY((files = FindRow(tree->model(), QStringLiteral("Files"))).isValid());
        tree->setCurrentIndex(files);
        tree->scrollTo(files);
        QTest::keyClick(tree, Qt::Key_Return);
        QTRY_VERIFY(view->source().toString().endsWith(QLatin1String("pages/files.html")));
        QVERIFY(view->toPlainText().contains(QLatin1String("Save as")));
        QVERIFY(view->toPlainText().contains(QLatin1String("Windows-1252")));
    }

    // "&Index" opens the index; a filtered keyword leads to its topic, whose example is the
    // program's own output.
    void indexFindsAKeyword()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Index1");
        THelpWindow* w = helpWindow();
        QVERIFY(w);
        QCOMPARE(w->findChild<QTabWidget*>()->currentWidget()->objectName(), QStringLiteral("IndexPage"));
        auto* list = Child<QHelpIndexWidget>(w, "IndexList");
        // The index is filled in the background as well. Waiting for more than 50 rows makes sure
        // the filter works on a loaded index, so that the single row found next is the filter's
        // doing.
        QTRY_VERIFY(list->model()->rowCount() > 50);
        TypeInto(w, "IndexFilter", QStringLiteral("doormove1.ini"));
        QTRY_COMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("doormove1.ini"));
        QTest::keyClick(Child<QLineEdit>(w, "IndexFilter"), Qt::Key_Return);
        auto* view = Child<QTextBrowser>(w, "TopicView");
        QTRY_VERIFY(view->source().toString().endsWith(QLatin1String("pages/movingdoors.html")));
        QVERIFY(view->toPlainText().contains(QLatin1String("Changes saved to doormove1.ini!")));
        QVERIFY(view->toPlainText().contains(QLatin1String("IfVarRange( :DoorStep1 30A 0 8191 )")));

        // Every dialog caption and side file is in the index.
        for (const char* keyword : {"Rotate Object (TransformCall)", "Create Template", "RotatedCall", "templist1.ini",
                                    "Transform_Mat", "Quick 'n' dirty"}) {
            TypeInto(w, "IndexFilter", QString::fromUtf8(keyword));
            // Looks for the exact row instead of counting rows, as a filter text may let several
            // keywords through.
            QTRY_VERIFY2(FindRow(list->model(), QString::fromUtf8(keyword)).isValid(), keyword);
        }
    }

    // Under a light and a dark palette the help's headings, example blocks and links are
    // drawn with at least 4.5:1 contrast; a palette changed while the window is open is
    // followed at once.
    void helpFollowsThePalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void helpFollowsThePalette()
    {
        QFETCH(bool, dark);
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Contents1");
        THelpWindow* w = helpWindow();
        QVERIFY(w);
        w->showTopic(QUrl(QStringLiteral("qthelp://org.brelmont.help/brelmont/pages/rotation.html")));
        auto* view = Child<QTextBrowser>(w, "TopicView");
        // The picture taken below holds just what the viewport shows, so the window is made tall
        // enough for both the heading and the first example to be in it.
        w->resize(900, 1400);
        // The palette changes after the topic is shown, so this covers a window that is already
        // open and must draw its page again in other colours.
        w->setPalette(dark ? DarkPalette() : QPalette(QColor(0xef, 0xef, 0xef), QColor(0xff, 0xff, 0xff)));
        QTRY_VERIFY(view->toPlainText().contains(QLatin1String("Rotation Type I")));
        const QImage shot = view->viewport()->grab().toImage();
        QAbstractTextDocumentLayout* layout = view->document()->documentLayout();
        // The layout gives block positions within the document; taking off the scroll offsets
        // turns them into positions in the picture of the viewport.
        const QPoint scroll(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        QRect heading, example;
        QTextBlock exampleBlock;
        int links = 0;
        // One walk through the page collects three things: the place of the first top heading, the
        // first example block with some text on a solid background, and the links. The isNull()
        // tests keep the first match, so later headings and examples do not replace it.
        for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
            const QRect r = layout->blockBoundingRect(b).toAlignedRect().translated(-scroll);
            if (heading.isNull() && b.blockFormat().headingLevel() == 1)
                heading = r;
            // The example: lines kept whole on a paper of their own.
            if (example.isNull() && b.blockFormat().nonBreakableLines() &&
                b.blockFormat().background().style() == Qt::SolidPattern && !b.text().trimmed().isEmpty()) {
                example = r;
                exampleBlock = b;
            }
            // A block is made of fragments of one format each, so a link in the middle of a
            // sentence is met as a fragment of its own. The ++links in the condition is not zero
            // after counting, so it adds to the count without changing the outcome.
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor() && ++links)
                    QCOMPARE_GE(ContrastRatio(it.fragment().charFormat().foreground().color(),
                                              view->palette().color(QPalette::Base)),
                                kTextContrast);
        }
        // Without these three a page that had lost its heading, examples or links would pass,
        // since nothing would have been measured.
        QVERIFY(!heading.isNull());
        QVERIFY(!example.isNull());
        QVERIFY(links > 0);
        // Measured on the drawn pixels, as the colours in the document's formats do not tell what
        // was really painted behind the text. The formats are compared as well, for the example
        // further down.
        QCOMPARE_GE(DrawnContrast(shot, heading), kTextContrast);
        QCOMPARE_GE(DrawnContrast(shot, example), kTextContrast);
        // The example's background is drawn in the pane, not the page's white paper under
        // light text.
        const QColor exampleBack = exampleBlock.blockFormat().background().color();
        QCOMPARE_GE(ContrastRatio(exampleBlock.charFormat().foreground().color(), exampleBack), kTextContrast);
        w->setPalette(QPalette());
    }

    // F1 opens the guide from the main window: "&Contents" carries the key, shown in the menu.
    void f1OpensTheGuide()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        auto* contents = main->findChild<QAction*>(QStringLiteral("Contents1"));
        QCOMPARE(contents->shortcut(), QKeySequence(QKeySequence::HelpContents));
        // A shortcut works in the active window, so the main window is raised and activated, and
        // the test waits until the window system has done so before it sends the key.
        ShowAndRaise(main);
        main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), main);
        // A known text in the editor makes it visible if F1 were taken as input there instead of
        // as a shortcut.
        main->editor()->setUtf8Text("EndA\n");
        QTest::keyClick(main->editor(), Qt::Key_F1);
        QCOMPARE(main->editor()->utf8Text(), std::string("EndA\n")); // the key typed nothing
        QVERIFY(helpWindow());
        QVERIFY(helpWindow()->isVisible());
        QCOMPARE(helpWindow()->findChild<QTabWidget*>()->currentWidget()->objectName(), QStringLiteral("ContentsPage"));
        QVERIFY(Child<QTextBrowser>(helpWindow(), "TopicView")
                    ->source()
                    .toString()
                    .endsWith(QLatin1String("pages/index.html")));
    }

    // F1 in a dialog opens the guide at that dialog's page.
    void f1InADialogOpensItsPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("page");
        QTest::newRow("rotation") << "TForm2"
                                  << "1. Rotation Type I"
                                  << "rotation.html";
        QTest::newRow("library object") << "TLibraryForm1"
                                        << "14. Create library object"
                                        << "library.html";
        QTest::newRow("quick shapes") << "TQuickDirty"
                                      << "7. Quick 'n' dirty"
                                      << "quickdirty.html";
    }
    void f1InADialogOpensItsPage()
    {
        QFETCH(QString, window);
        QFETCH(QString, menu);
        QFETCH(QString, page);
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        QWidget* dialog = Window(window.toLatin1().constData());
        OpenFromMenu(window.toLatin1().constData(), menu);
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        // The key goes to the child with the focus, as it would for a user, and has to find its
        // way from there to the dialog's help. A dialog without a focused child gets the key
        // itself.
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(focused, Qt::Key_F1);
        QVERIFY(Prompts().boxes.empty());
        QVERIFY(helpWindow());
        QVERIFY(helpWindow()->isVisible());
        auto* view = Child<QTextBrowser>(helpWindow(), "TopicView");
        QVERIFY2(view->source().toString().endsWith(QStringLiteral("pages/") + page),
                 qPrintable(view->source().toString()));
        // The dialogs belong to the running program and outlive the test; left open, this one
        // could stay the active window for the tests after it.
        dialog->hide();
    }

    // The search dialogs are windows of their own too: F1 there opens the search page.
    void f1InTheFindDialogOpensTheSearchPage()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("SearchFind1");
        auto* find = main->findChild<QDialog*>(QStringLiteral("FindDialog2"));
        QVERIFY(find && find->isVisible());
        find->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), find);
        QTest::keyClick(find->focusWidget() ? find->focusWidget() : find, Qt::Key_F1);
        QVERIFY(helpWindow());
        QVERIFY(Child<QTextBrowser>(helpWindow(), "TopicView")
                    ->source()
                    .toString()
                    .endsWith(QLatin1String("pages/search.html")));
        find->hide();
    }

    // Every window the program makes at start has its page in the guide, and the page is there.
    void everyWindowHasItsPage()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Contents1");
        QVERIFY(helpWindow());
        // Two things are needed for each entry of the window table: HelpPageOf() must give a page
        // for its class name, and the built guide must hold that page, as fileData() is empty for
        // an unknown address. A window added to the table without both fails here under its name.
        for (const WindowEntry& entry : WindowTable()) {
            const QString page = HelpPageOf(QString::fromLatin1(entry.className));
            QVERIFY2(!page.isEmpty(), entry.className);
            const QUrl url(QStringLiteral("qthelp://org.brelmont.help/brelmont/pages/") + page);
            QVERIFY2(!helpWindow()->engine()->fileData(url).isEmpty(), qPrintable(page));
        }
    }

    // The guide tells the editor's own features and keys: each keyword of the index leads
    // to its topic, which says what the feature does.
    void guideTellsTheEditorsFeatures_data()
    {
        // The keyword has to be an entry of the index letter for letter, and the text has to occur
        // in the page as displayed, without markup. Rewording the guide therefore means changing
        // the row that quotes it.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("folding") << "Folding"
                                 << "scasmediting.html"
                                 << "click its box to fold or unfold";
        QTest::newRow("completion") << "Completion"
                                    << "scasmediting.html"
                                    << "Ctrl+Space";
        QTest::newRow("call tips") << "Call tips"
                                   << "scasmediting.html"
                                   << "The parameter the caret is in is shown highlighted";
        QTest::newRow("go to line") << "Go to line"
                                    << "scasmediting.html"
                                    << "Ctrl+G";
        QTest::newRow("go to label") << "Go to label definition"
                                     << "scasmediting.html"
                                     << "F12";
        QTest::newRow("recent files") << "Recent files"
                                      << "files.html"
                                      << "the last eight files";
        QTest::newRow("drag and drop") << "Drag and drop"
                                       << "files.html"
                                       << "A file dropped on the window";
        QTest::newRow("recovery") << "Recovery"
                                  << "files.html"
                                  << "Recover unsaved changes of";
        QTest::newRow("find next") << "F3"
                                   << "search.html"
                                   << "Find next (F3), Find previous (Shift+F3)";
        QTest::newRow("keys") << "Keys"
                              << "keys.html"
                              << "Ctrl+Q";
        QTest::newRow("help key") << "F1"
                                  << "keys.html"
                                  << "opens the guide at that dialog's page";
        QTest::newRow("status line") << "Status line"
                                     << "mainwindow.html"
                                     << "Windows-1252 \u00b7 CR LF";
    }
    void guideTellsTheEditorsFeatures()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, page);
        QFETCH(QString, text);
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Index1");
        THelpWindow* w = helpWindow();
        QVERIFY(w);
        auto* list = Child<QHelpIndexWidget>(w, "IndexList");
        TypeInto(w, "IndexFilter", keyword);
        // More than one keyword can pass the filter, so the exact row is awaited and made current;
        // Return then opens its topic and not that of another row. It is searched for again for
        // the next line, since an index from before a change of the model must not be used.
        QTRY_VERIFY(FindRow(list->model(), keyword).isValid());
        list->setCurrentIndex(FindRow(list->model(), keyword));
        QTest::keyClick(Child<QLineEdit>(w, "IndexFilter"), Qt::Key_Return);
        auto* view = Child<QTextBrowser>(w, "TopicView");
        QTRY_VERIFY2(view->source().toString().endsWith(QStringLiteral("pages/") + page),
                     qPrintable(view->source().toString()));
        QVERIFY2(view->toPlainText().contains(text), qPrintable(text));
    }

    // Menu names are written as the menus read, without the "&" of their keyboard letter.
    void guideShowsMenuNamesWithoutAmpersands()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Contents1");
        QHelpEngine* engine = helpWindow()->engine();
        const QString ns = engine->registeredDocumentations().first();
        const ::QList<QUrl> pages = engine->files(ns, QString(), QStringLiteral("html"));
        // An empty list would let the loop below pass without having read a page.
        QVERIFY(!pages.isEmpty());
        // An ampersand directly before a letter, as in "&Contents"; one with a blank after it, as
        // in "Quick & dirty", does not match.
        const QRegularExpression mnemonic(QStringLiteral("&[A-Za-z]"));
        for (const QUrl& url : pages) {
            // Going through a document turns the HTML into the text a reader sees. In the raw page
            // an entity such as &amp;lt; would match the pattern, while here a match is a real
            // ampersand on the page, and the message gives its address and the characters found.
            QTextDocument doc;
            doc.setHtml(QString::fromUtf8(engine->fileData(url)));
            const QRegularExpressionMatch m = mnemonic.match(doc.toPlainText());
            QVERIFY2(!m.hasMatch(), qPrintable(url.toString() + QLatin1String(": ") + m.captured()));
        }
    }

    // Opened again, the same window comes to the front on the page asked for.
    void oneWindowForBothPages()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Index1");
        THelpWindow* first = helpWindow();
        trigger("Contents1");
        // The same pointer means the first window was used again. The count also rules out a
        // second one beside it, and the tab must have changed from the index to the contents.
        QCOMPARE(helpWindow(), first);
        QCOMPARE(main->findChildren<THelpWindow*>().size(), 1);
        QCOMPARE(first->findChild<QTabWidget*>()->currentWidget()->objectName(), QStringLiteral("ContentsPage"));
    }
};

// Makes main() with the application object and runs the test slots. The .moc include has to follow
// because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
