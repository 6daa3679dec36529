// The document's file changed by another program while it is open: a write in place, a new
// file renamed over it, a deletion; and Save over such a change.
#include "app/mainwindow.h"
#include "base/filenames.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace brelmont;

namespace {

const QStringList kReloadOrKeep = {"Reload", "Keep"};
const QStringList kReloadOrKeepMine = {"Reload (lose my edits)", "Keep mine"};
const QStringList kOverwriteOrCancel = {"Overwrite", "Cancel"};

// How another program changes the file.
enum class Change { WriteInPlace, RenameOver, Delete };

void ChangeFile(const QString& path, Change how, const QByteArray& bytes)
{
    switch (how) {
    case Change::WriteInPlace: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + path.toStdString());
        break;
    }
    case Change::RenameOver: {
        const QString temporary = path + QStringLiteral(".new");
        PutFile(temporary, bytes);
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
            throw std::runtime_error("cannot rename over " + path.toStdString());
        break;
    }
    case Change::Delete:
        if (!QFile::remove(path))
            throw std::runtime_error("cannot delete " + path.toStdString());
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Change)

class DiskChangeTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QTemporaryDir files;

    QString path(const char* file) const { return files.filePath(QString::fromLatin1(file)); }
    QString text() const { return QString::fromStdString(main->editor()->utf8Text()); }
    // Opens a fresh file holding "old" through the File menu.
    void openFresh(const QString& file)
    {
        PutFile(file, "old\r\n");
        Prompts().saveAnswers = {Prompter::SaveAnswer::Discard};
        Prompts().fileAnswers = {file};
        Trigger(main, "FileOpen");
        QCOMPARE(main->document()->name(), file);
        Prompts().clear();
    }
    void typeIntoEditor(const QString& keys)
    {
        main->editor()->setFocus();
        main->editor()->setCursorPosition(0, 0);
        QTest::keyClicks(main->editor(), keys);
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        QVERIFY(files.isValid());
    }
    void init() { Prompts().clear(); }

    void anotherProgramsChangeIsAskedAbout_data()
    {
        QTest::addColumn<Change>("how");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::newRow("written, reload") << Change::WriteInPlace << false << 0 << kReloadOrKeep << "new\n" << false;
        QTest::newRow("written, keep") << Change::WriteInPlace << false << 1 << kReloadOrKeep << "old\n" << false;
        QTest::newRow("written, box closed") << Change::WriteInPlace << false << -1 << kReloadOrKeep << "old\n"
                                             << false;
        QTest::newRow("renamed over, reload") << Change::RenameOver << false << 0 << kReloadOrKeep << "new\n" << false;
        QTest::newRow("edited, reload") << Change::WriteInPlace << true << 0 << kReloadOrKeepMine << "new\n" << false;
        QTest::newRow("edited, keep mine") << Change::WriteInPlace << true << 1 << kReloadOrKeepMine << "mine old\n"
                                           << true;
        QTest::newRow("edited, renamed over, keep mine")
            << Change::RenameOver << true << 1 << kReloadOrKeepMine << "mine old\n"
            << true;
    }
    void anotherProgramsChangeIsAskedAbout()
    {
        QFETCH(Change, how);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QStringList, choices);
        QFETCH(QString, textAfter);
        QFETCH(bool, modifiedAfter);
        const QString file = path("changed.tap");
        openFresh(file);
        if (edited)
            typeIntoEditor(QStringLiteral("mine "));
        Prompts().choiceAnswers = {answer};
        ChangeFile(file, how, "new\r\n");
        QTRY_COMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        QCOMPARE(Prompts().choiceOffers.front(), choices);
        QVERIFY2(
            Prompts().boxes.front().text.startsWith(QStringLiteral("changed.tap has been changed by another program")),
            qPrintable(Prompts().boxes.front().text));
        QCOMPARE(Prompts().boxes.front().title, main->windowTitle());
        QCOMPARE(text(), textAfter);
        QCOMPARE(main->editor()->isModified(), modifiedAfter);
        QCOMPARE(main->document()->name(), file);
        // Asked once for one change: nothing more comes while the file stays as it is.
        QTest::qWait(400);
        QCOMPARE(Prompts().choiceOffers.size(), std::size_t(1));
    }

    // Deleted (or renamed away): nothing to reload; the text stays and counts as unsaved,
    // so closing or opening another file asks first; Save writes the file again.
    void aDeletedFileKeepsTheTextAsUnsaved()
    {
        const QString file = path("deleted.tap");
        openFresh(file);
        ChangeFile(file, Change::Delete, {});
        QTRY_COMPARE(Prompts().messages().size(), 1);
        QCOMPARE(Prompts().messages().front(),
                 QStringLiteral("deleted.tap has been deleted or renamed by another program.\n"
                                "The editor keeps its text; Save writes the file again."));
        QVERIFY(Prompts().choiceOffers.empty());
        QCOMPARE(text(), QStringLiteral("old\n"));
        QVERIFY(main->editor()->isModified());
        Trigger(main, "FileSave");
        QVERIFY(Prompts().choiceOffers.empty());
        QCOMPARE(FileBytes(file), QByteArray("old\r\n"));
        QVERIFY(!main->editor()->isModified());
    }

    // Save over a file another program changed since it was opened: asked before it is
    // overwritten; Cancel (or closing the box) writes nothing and keeps the edits.
    void saveOverAChangeAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("overwrite") << 0 << QByteArray("mine old\r\n");
        QTest::newRow("cancel") << 1 << QByteArray("new\r\n");
        QTest::newRow("box closed") << -1 << QByteArray("new\r\n");
    }
    void saveOverAChangeAsks()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, fileAfter);
        const QString file = path("overwrite.tap");
        openFresh(file);
        typeIntoEditor(QStringLiteral("mine "));
        // Changed and saved before the watch has looked: Save itself notices.
        ChangeFile(file, Change::RenameOver, "new\r\n");
        Prompts().choiceAnswers = {answer, 1};
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        QCOMPARE(Prompts().choiceOffers.front(), kOverwriteOrCancel);
        QCOMPARE(Prompts().boxes.front().text,
                 QStringLiteral("overwrite.tap has been changed by another program since it was opened or last "
                                "saved.\nOverwrite it with the editor's text?"));
        QCOMPARE(FileBytes(file), fileAfter);
        QCOMPARE(main->editor()->isModified(), answer != 0);
        if (answer == 0) {
            // Overwritten: that is the program's own change, asked about no more.
            QTest::qWait(400);
            QCOMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        } else {
            // Not overwritten: the watch still tells of the change (kept: "Keep mine").
            QTRY_COMPARE(Prompts().choiceOffers.size(), std::size_t(2));
            QCOMPARE(Prompts().choiceOffers.back(), kReloadOrKeepMine);
            QCOMPARE(text(), QStringLiteral("mine old\n"));
        }
    }

    // The program's own saves are no change from outside; after each (a new file renamed
    // over the old one) the watch still sees the next change.
    void ownSavesAreNotAskedAboutAndTheWatchGoesOn()
    {
        const QString file = path("own.tap");
        openFresh(file);
        for (int round = 0; round < 3; ++round) {
            typeIntoEditor(QStringLiteral("x"));
            Trigger(main, "FileSave");
        }
        QCOMPARE(FileBytes(file), QByteArray("xxxold\r\n"));
        QTest::qWait(400);
        QVERIFY(Prompts().boxes.empty());
        Prompts().choiceAnswers = {0};
        ChangeFile(file, Change::WriteInPlace, "outside\r\n");
        QTRY_COMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        QCOMPARE(text(), QStringLiteral("outside\n"));
    }

    // Save as moves the watch to the new file.
    void saveAsWatchesTheNewFile()
    {
        const QString first = path("first.tap");
        const QString second = path("second.tap");
        QFile::remove(second);
        openFresh(first);
        Prompts().fileAnswers = {second};
        Trigger(main, "FileSaveAs");
        QCOMPARE(main->document()->name(), second);
        ChangeFile(first, Change::WriteInPlace, "first changed\r\n");
        QTest::qWait(400);
        QVERIFY(Prompts().boxes.empty());
        Prompts().choiceAnswers = {0};
        ChangeFile(second, Change::RenameOver, "second changed\r\n");
        QTRY_COMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        QCOMPARE(text(), QStringLiteral("second changed\n"));
    }

    // A file whose name is not UTF-8 is watched by its own bytes.
    void aFileWhoseNameIsNotUtf8IsWatched()
    {
        const QByteArray bytes = QFile::encodeName(files.path()) + "/caf\xE9 \xFF.tap";
        auto writeRaw = [&bytes](const char* text) {
            const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            const auto size = static_cast<ssize_t>(std::strlen(text));
            QCOMPARE(::write(fd, text, static_cast<std::size_t>(size)), size);
            ::close(fd);
        };
        writeRaw("old\r\n");
        main->editor()->setModified(false);
        main->openFile(FileNameFromBytes(bytes));
        QCOMPARE(text(), QStringLiteral("old\n"));
        Prompts().choiceAnswers = {0};
        writeRaw("new\r\n");
        QTRY_COMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        QCOMPARE(Prompts().choiceOffers.front(), kReloadOrKeep);
        QCOMPARE(text(), QStringLiteral("new\n"));
        // Save over a change notices it too.
        writeRaw("newer\r\n");
        Prompts().choiceAnswers = {1, 1};
        main->FileSaveExecute();
        QCOMPARE(Prompts().choiceOffers.size(), std::size_t(2));
        QCOMPARE(Prompts().choiceOffers.back(), kOverwriteOrCancel);
        QCOMPARE(::unlink(bytes.constData()), 0); // a name the temporary folder cannot remove
    }

    // Reloaded after a vanish and a new file in its place: the file counts as changed.
    void aFileMadeAgainAfterADeletionIsAskedAbout()
    {
        const QString file = path("again.tap");
        openFresh(file);
        ChangeFile(file, Change::Delete, {});
        QTRY_COMPARE(Prompts().messages().size(), 1);
        Prompts().choiceAnswers = {0};
        PutFile(file, "again\r\n");
        QTRY_COMPARE(Prompts().choiceOffers.size(), std::size_t(1));
        // The editor's text was unsaved after the deletion: the question says so.
        QCOMPARE(Prompts().choiceOffers.front(), kReloadOrKeepMine);
        QCOMPARE(text(), QStringLiteral("again\n"));
        QVERIFY(!main->editor()->isModified());
    }
};

QTEST_MAIN(DiskChangeTest)
#include "diskchange_test.moc"
