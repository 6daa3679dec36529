// The help: "&Contents", "&Index" and the toolbar's help button open the help window on
// the built help collection; a missing or broken collection is reported by name.
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>

using namespace brelmont;

namespace {

const QString kBuiltHelp = QStringLiteral(BRELMONT_HELP_DIR);

// The first row of `model` (searched through every level) whose text is `text`.
QModelIndex FindRow(const QAbstractItemModel* model, const QString& text, const QModelIndex& parent = {})
{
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

void PutHelp(const QStringList& names)
{
    QDir().mkpath(QStringLiteral("help"));
    for (const QString& n : names) {
        QFile::remove(QStringLiteral("help/") + n);
        QVERIFY2(QFile::copy(kBuiltHelp + QLatin1Char('/') + n, QStringLiteral("help/") + n), qPrintable(n));
    }
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;

    void trigger(const char* name)
    {
        auto* a = main->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(a && a->isEnabled(), name);
        a->trigger();
    }

    THelpWindow* helpWindow() const { return main->findChild<THelpWindow*>(QStringLiteral("THelpWindow")); }

    QString collection() const { return QDir::current().absoluteFilePath(QStringLiteral("help/brelmont.qhc")); }

private slots:
    void initTestCase() { main = StartProgram(); }

    void init()
    {
        Prompts().clear();
        delete helpWindow();
        QDir(QStringLiteral("help")).removeRecursively();
    }

    void lookedForInTheWorkingFolderFirst()
    {
        const QStringList c = HelpCollectionCandidates();
        QCOMPARE(c.size(), 3);
        QCOMPARE(c[0], collection());
        QVERIFY(c[1].endsWith(QLatin1String("/help/brelmont.qhc")));
        QVERIFY(c[2].endsWith(QLatin1String("/share/brelmont/help/brelmont.qhc")));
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
        QTest::addColumn<QByteArray>("collectionBytes");
        QTest::addColumn<bool>("withDocumentation");
        QTest::newRow("garbage") << QByteArray("this is no help collection\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("documentation missing") << QByteArray() << true;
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
        heading.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(heading.charFormat().foreground().color(), QColor(0x1f, 0x3f, 0x7f));

        QModelIndex files;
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
            QTRY_VERIFY2(FindRow(list->model(), QString::fromUtf8(keyword)).isValid(), keyword);
        }
    }

    // Opened again, the same window comes to the front on the page asked for.
    void oneWindowForBothPages()
    {
        PutHelp({QStringLiteral("brelmont.qhc"), QStringLiteral("brelmont.qch")});
        trigger("Index1");
        THelpWindow* first = helpWindow();
        trigger("Contents1");
        QCOMPARE(helpWindow(), first);
        QCOMPARE(main->findChildren<THelpWindow*>().size(), 1);
        QCOMPARE(first->findChild<QTabWidget*>()->currentWidget()->objectName(), QStringLiteral("ContentsPage"));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
