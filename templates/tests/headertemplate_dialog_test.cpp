// The normal and airport-header template windows, driven through their menu entries.
#include "base/qtext.h"
#include "base/textfile.h"
#include "editor/textpane.h"
#include "templates/headertemplate.h"
#include "templates/headertemplatedialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <memory>
#include <sys/stat.h>

using namespace brelmont;

namespace {

struct TemplateWindow {
    const char* className;
    const char* menuEntry;
    const char* caption;
    const char* sideFile;
    const char* label1;
    std::vector<std::string> builtIn;
};

const TemplateWindow& Info(const QString& className)
{
    static const TemplateWindow normal{"TNormalHeader",     "1. Normal object template", kNormalTemplateCaption,
                                       kNormalTemplateFile, "Template for objects",      NormalTemplateLines()};
    static const TemplateWindow airport{
        "TAirportHeaderForm", "2. Object template with Airport 2.6 header",   kAirportTemplateCaption,
        kAirportTemplateFile, "Template with Airport 2.6 header for objects", AirportHeaderTemplateLines()};
    return className == QLatin1String("TNormalHeader") ? normal : airport;
}

// The bytes of a side file holding `lines`: every line followed by CR LF.
QByteArray Crlf(const std::vector<std::string>& lines)
{
    QByteArray out;
    for (const std::string& l : lines)
        out += QByteArray::fromStdString(l) + "\r\n";
    return out;
}

TextPane* PaneOf(QWidget* w)
{
    return Child<TextPane>(w, "RichEdit1");
}

// A window made as start-up makes it, beside the program's own.
std::unique_ptr<QWidget> Fresh(const QString& className)
{
    if (className == QLatin1String("TNormalHeader"))
        return SecondWindow<TNormalHeader>();
    return SecondWindow<TAirportHeaderForm>();
}

} // namespace

class HeaderTemplateDialogTest : public QObject {
    Q_OBJECT

    QStringList startErrors;

    void bothWindows()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("normal") << "TNormalHeader";
        QTest::newRow("airport") << "TAirportHeaderForm";
    }

private slots:
    void initTestCase()
    {
        StartProgram();
        startErrors = Prompts().errors();
    }

    void init()
    {
        Prompts().clear();
        for (const char* f : {kNormalTemplateFile, kAirportTemplateFile}) {
            ::chmod(f, 0644);
            QFile::remove(QString::fromLatin1(f));
            QDir().rmdir(QString::fromLatin1(f));
        }
    }

    // The working folder starts empty: each window reports its missing side file at start
    // and shows its built-in template.
    void startsWithTheBuiltInTemplate_data() { bothWindows(); }
    void startsWithTheBuiltInTemplate()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        QVERIFY(startErrors.contains(QStringLiteral("Cannot open file ") + QString::fromLatin1(t.sideFile) +
                                     ": No such file or directory"));
        QWidget* w = OpenFromMenu(t.className, QString::fromUtf8(t.menuEntry));
        QCOMPARE(w->windowTitle(), QString::fromUtf8(t.caption));
        QCOMPARE(Child<QLabel>(w, "Label1")->text(), QString::fromUtf8(t.label1));
        QCOMPARE(Child<QLabel>(w, "Label2")->text(),
                 QStringLiteral("You may change it and save it as default template"));
        QCOMPARE(PaneLines(PaneOf(w)), QStrings(t.builtIn));
        QVERIFY(!PaneOf(w)->isUndoAvailable());
        w->hide();
    }

    // The whole pane goes in at the main editor's caret, even with a part of it selected;
    // the window stays open with its pane unchanged.
    void writeToSourceInsertsTheWholePane_data() { bothWindows(); }
    void writeToSourceInsertsTheWholePane()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        QWidget* w = OpenFromMenu(t.className);
        MainPane()->setUtf8Text("first\nlast\n");
        MainPane()->setCaretOffset(6);
        PaneOf(w)->setSelection(2, 0, 4, 3);
        Click(w, "Button1");
        const std::string inserted = JoinLines(t.builtIn);
        QCOMPARE(MainPane()->utf8Text(), "first\n" + inserted + "last\n");
        QCOMPARE(MainPane()->caretOffset(), 6 + static_cast<int>(inserted.size()));
        QCOMPARE(QApplication::clipboard()->text(), Q(inserted));
        QVERIFY(w->isVisible());
        QCOMPARE(PaneLines(PaneOf(w)), QStrings(t.builtIn));
        QVERIFY(Prompts().boxes.empty());
        w->hide();
    }

    // Saved byte for byte, Windows-1252 and CR LF; the next start begins with that text.
    void saveWritesThePaneAndIsTheNextStartingText_data() { bothWindows(); }
    void saveWritesThePaneAndIsTheNextStartingText()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        QWidget* w = OpenFromMenu(t.className);
        Click(w, "Button2");
        QCOMPARE(Prompts().messages(), QStringList{"Template saved to drive!"});
        QCOMPARE(Prompts().boxes[0].title, QString::fromUtf8(t.caption));
        QCOMPARE(FileBytes(QString::fromLatin1(t.sideFile)), Crlf(t.builtIn));

        // A line typed at the start, with a character of the code page beyond ASCII.
        PaneOf(w)->setFocus();
        PaneOf(w)->setCaretOffset(0);
        QTest::keyClicks(PaneOf(w), "; mine ");
        QTest::sendKeyEvent(QTest::Click, PaneOf(w), Qt::Key_Adiaeresis, QStringLiteral("\u00E4"), Qt::NoModifier);
        QTest::keyClick(PaneOf(w), Qt::Key_Return);
        Click(w, "Button2");
        std::vector<std::string> edited = t.builtIn;
        edited.insert(edited.begin(), "; mine \xE4");
        QCOMPARE(FileBytes(QString::fromLatin1(t.sideFile)), Crlf(edited));

        auto fresh = Fresh(className);
        edited.front() = "; mine \u00E4";
        QCOMPARE(PaneLines(PaneOf(fresh.get())), QStrings(edited));
        QCOMPARE(Prompts().errors(), QStringList());
        PaneOf(w)->setUtf8Text(JoinLines(t.builtIn));
        w->hide();
    }

    void emptiedPaneGivesAnEmptyTemplate_data() { bothWindows(); }
    void emptiedPaneGivesAnEmptyTemplate()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        QWidget* w = OpenFromMenu(t.className);
        PaneOf(w)->setFocus();
        PaneOf(w)->selectAll();
        QTest::keyClick(PaneOf(w), Qt::Key_Delete);
        Click(w, "Button2");
        QCOMPARE(FileBytes(QString::fromLatin1(t.sideFile)), QByteArray());
        auto fresh = Fresh(className);
        QCOMPARE(PaneLines(PaneOf(fresh.get())), QStringList());
        QVERIFY(Prompts().errors().isEmpty());
        PaneOf(w)->setUtf8Text(JoinLines(t.builtIn));
        w->hide();
    }

    // A save that cannot be written leaves the old file whole and shows no success message.
    void failedSaveKeepsTheOldFile_data() { bothWindows(); }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        const QString file = QString::fromLatin1(t.sideFile);
        QWidget* w = OpenFromMenu(t.className);
        PutFile(file, "old\r\n");
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        Click(w, "Button2");
        QCOMPARE(Prompts().errors(), QStringList{"Cannot create file " + file + ": Permission denied"});
        QVERIFY(Prompts().messages().isEmpty());
        QCOMPARE(FileBytes(file), QByteArray("old\r\n"));
        w->hide();
    }

    // The side file is read when the window is created, not when it is shown; an unreadable
    // one is reported and the built-in template stays.
    void sideFileIsReadOnlyAtCreation_data() { bothWindows(); }
    void sideFileIsReadOnlyAtCreation()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        const QString file = QString::fromLatin1(t.sideFile);
        PutFile(file, "Own line\r\n\r\nlast\xE4\n");
        QWidget* w = OpenFromMenu(t.className);
        QCOMPARE(PaneLines(PaneOf(w)), QStrings(t.builtIn));
        auto fresh = Fresh(className);
        QCOMPARE(PaneLines(PaneOf(fresh.get())), (QStringList{"Own line", "", QStringLiteral("last\u00E4")}));
        QVERIFY(Prompts().boxes.empty());
        w->hide();

        QFile::remove(file);
        QVERIFY(QDir().mkdir(file));
        auto broken = Fresh(className);
        QCOMPARE(Prompts().errors(), QStringList{"Cannot open file " + file + ": Is a directory"});
        QCOMPARE(PaneLines(PaneOf(broken.get())), QStrings(t.builtIn));
    }

    // Close hides the window; the pane keeps its unsaved edits until it is shown again.
    void closeKeepsTheEdits_data() { bothWindows(); }
    void closeKeepsTheEdits()
    {
        QFETCH(QString, className);
        const TemplateWindow& t = Info(className);
        QWidget* w = OpenFromMenu(t.className);
        PaneOf(w)->setFocus();
        PaneOf(w)->setCaretOffset(0);
        QTest::keyClicks(PaneOf(w), "x");
        Click(w, "Button3");
        QVERIFY(!w->isVisible());
        w = OpenFromMenu(t.className);
        QCOMPARE(PaneLines(PaneOf(w)).first(), "x" + Q(t.builtIn.front()));
        PaneOf(w)->setUtf8Text(JoinLines(t.builtIn));
        w->hide();
        QVERIFY(Prompts().boxes.empty());
    }
};

QTEST_MAIN(HeaderTemplateDialogTest)
#include "headertemplate_dialog_test.moc"
