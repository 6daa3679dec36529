// What a save keeps, through the program's own commands: the main document's Save and Save
// As, and the side files of the variable list dialog. A save keeps the file's other names,
// owner, group, ACL and extended attributes; a killed save leaves nothing that lasts; links
// are followed (a dangling one gets its target) except a side file's link out of its folder;
// side files that are too large or not files are refused with the reason.
#include "app/mainwindow.h"
#include "app/startoptions.h"
#include "base/atomicfile.h"
#include "base/filenames.h"
#include "editor/textpane.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace brelmont;

namespace {

const QStringList kOffsets = {"0", "28C", "346", "282"};
const QStringList kExplanations = {"zero", "time of day", "scenery", "timer"};

QByteArray FileOf(const QStringList& entries)
{
    QByteArray bytes;
    for (const QString& e : entries)
        bytes += e.toLatin1() + "\r\n";
    return bytes;
}

QByteArray Local(const QString& path)
{
    return QFile::encodeName(path);
}

struct stat StatOf(const QString& path)
{
    struct stat st {};
    ::lstat(Local(path).constData(), &st);
    return st;
}

// An ACL in the form the system keeps it as an extended attribute: owner rw, user 1234 rw,
// owning group r, mask rw, others r.
QByteArray AclGivingUser1234()
{
    QByteArray acl;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            acl += char((v >> (8 * i)) & 0xFF);
    };
    auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        acl += char(tag & 0xFF);
        acl += char(tag >> 8);
        acl += char(perm & 0xFF);
        acl += char(perm >> 8);
        u32(id);
    };
    u32(2);                     // version
    entry(0x01, 6, 0xFFFFFFFF); // owner
    entry(0x02, 6, 1234);       // user 1234
    entry(0x04, 4, 0xFFFFFFFF); // owning group
    entry(0x10, 6, 0xFFFFFFFF); // mask
    entry(0x20, 4, 0xFFFFFFFF); // others
    return acl;
}

QByteArray Attribute(const QString& path, const char* name)
{
    QByteArray value(4096, '\0');
    ssize_t n = ::getxattr(Local(path).constData(), name, value.data(), value.size());
    return n < 0 ? QByteArray("<none>") : value.left(int(n));
}

} // namespace

class FileKeepingTest : public QObject {
    Q_OBJECT

    TForm1* main = nullptr;
    QTemporaryDir files;

    QString path(const QString& file) const { return files.filePath(file); }
    // Names in the document folder besides `keep`: what a save left behind.
    QStringList othersIn(const QString& folder, const QStringList& keep) const
    {
        QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& k : keep)
            names.removeAll(k);
        return names;
    }
    // Opens the file through File > Open and replaces the text by typing.
    void openAndType(const QString& file, const QString& text)
    {
        Prompts().fileAnswers.push_back(file);
        Trigger(main, "FileOpen");
        QCOMPARE(Prompts().errors(), QStringList{});
        main->editor()->selectAll();
        main->editor()->setFocus();
        QTest::keyClicks(main->editor(), text);
    }
    QWidget* openVariableList()
    {
        QWidget* w = Window("TLow64k2varForm");
        if (w->isVisible())
            Click(w, "Button2");
        w = OpenFromMenu("TLow64k2varForm", QStringLiteral("11. Low64k2var"));
        return w;
    }
    static QStringList items(QWidget* w, const char* name)
    {
        QStringList out;
        auto* c = Child<QComboBox>(w, name);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

private slots:
    void initTestCase()
    {
        main = StartProgram();
        QVERIFY(files.isValid());
    }
    void init()
    {
        Prompts().clear();
        main->editor()->setModified(false);
        // By bytes: Qt's own listing skips names that are not UTF-8.
        std::error_code ec;
        std::filesystem::remove_all(Local(files.path()).toStdString(), ec);
        QVERIFY(QDir().mkpath(files.path()));
        PutFile("varlist1.ini", FileOf(kOffsets));
        PutFile("varlist2.ini", FileOf(kExplanations));
    }
    void cleanup()
    {
        FailWriteAt(WriteStep::Create, 0, 0); // disarms a fault that did not strike
        AllowUnnamedTemporaries(true);
    }
    void cleanupTestCase()
    {
        // By bytes, as in init(): the folder's own removal skips a name that is not UTF-8, and
        // would leave the folder behind after the last slot.
        std::error_code ec;
        std::filesystem::remove_all(Local(files.path()).toStdString(), ec);
    }

    // What the file was, and how a save keeps it.
    void saveKeepsWhatTheFileWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("second hard link") << "link";
        QTest::newRow("owner and group of another user") << "owner";
        QTest::newRow("extended attribute") << "xattr";
        QTest::newRow("ACL") << "acl";
        QTest::newRow("mode") << "mode";
    }
    void saveKeepsWhatTheFileWas()
    {
        QFETCH(QString, kind);
        const QString doc = path("doc.tap");
        PutFile(doc, "old\r\n");
        const QByteArray d = Local(doc);
        if (kind == "link") {
            QVERIFY(::link(d.constData(), Local(path("other name.tap")).constData()) == 0);
        } else if (kind == "owner") {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QVERIFY(::chown(d.constData(), 1234, 5678) == 0);
        } else if (kind == "xattr") {
            if (::setxattr(d.constData(), "user.scenery", "kept", 4, 0) != 0)
                QSKIP("the file system holds no extended attributes");
        } else if (kind == "acl") {
            const QByteArray acl = AclGivingUser1234();
            if (::setxattr(d.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
                QSKIP("the file system holds no ACLs");
        } else if (kind == "mode") {
            QVERIFY(::chmod(d.constData(), 0640) == 0);
        }
        const struct stat before = StatOf(doc);
        const QByteArray attribute = Attribute(doc, "user.scenery");
        const QByteArray acl = Attribute(doc, "system.posix_acl_access");

        openAndType(doc, "new");
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().errors(), QStringList{});
        QCOMPARE(FileBytes(doc), QByteArray("new\r\n"));
        const struct stat after = StatOf(doc);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(Attribute(doc, "user.scenery"), attribute);
        QCOMPARE(Attribute(doc, "system.posix_acl_access"), acl);
        if (kind == "link") {
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_nlink, nlink_t(2));
            QCOMPARE(FileBytes(path("other name.tap")), QByteArray("new\r\n"));
        }
        QCOMPARE(othersIn(files.path(), {"doc.tap", "other name.tap"}), QStringList{});
    }

    // A file written in place (it has another name) that fails half way gets its old bytes
    // back, under both names, and nothing is left beside it.
    void failedWriteInPlaceRestoresTheOldBytes_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::newRow("copy of the old bytes cannot be made") << int(WriteStep::Create) << ENOSPC;
        QTest::newRow("disk full half way") << int(WriteStep::Write) << ENOSPC;
        QTest::newRow("input/output error half way") << int(WriteStep::Write) << EIO;
    }
    void failedWriteInPlaceRestoresTheOldBytes()
    {
        QFETCH(int, step);
        QFETCH(int, error);
        const QString doc = path("doc.tap");
        PutFile(doc, "old line\r\n");
        QVERIFY(::link(Local(doc).constData(), Local(path("other.tap")).constData()) == 0);
        openAndType(doc, QString(300, QLatin1Char('x')));
        FailWriteAt(WriteStep(step), error);
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().errors(),
                 QStringList{"Cannot create file " + doc + ": " + QString::fromLocal8Bit(strerror(error))});
        QCOMPARE(FileBytes(doc), QByteArray("old line\r\n"));
        QCOMPARE(FileBytes(path("other.tap")), QByteArray("old line\r\n"));
        QCOMPARE(othersIn(files.path(), {"doc.tap", "other.tap"}), QStringList{});
        QVERIFY(main->editor()->isModified());
    }

    // A save killed while it writes: an unnamed temporary file vanishes with the program; a
    // named one (file systems without unnamed files) is removed when the file is opened again.
    void aKilledSaveLeavesNothingThatLasts_data()
    {
        QTest::addColumn<bool>("unnamed");
        QTest::newRow("unnamed temporary file") << true;
        QTest::newRow("named temporary file") << false;
    }
    void aKilledSaveLeavesNothingThatLasts()
    {
        QFETCH(bool, unnamed);
        const QString doc = path("doc.tap");
        PutFile(doc, "old\r\n");
        openAndType(doc, "new");
        AllowUnnamedTemporaries(unnamed);
        KillWriteAt(WriteStep::Write);
        Trigger(main, "FileSave");
        QCOMPARE(FileBytes(doc), QByteArray("old\r\n"));
        QCOMPARE(othersIn(files.path(), {"doc.tap"}).size(), unnamed ? 0 : 1);
        if (!unnamed) {
            const QString leftover = othersIn(files.path(), {"doc.tap"}).value(0);
            QVERIFY2(leftover.startsWith(".doc.tap.brelmont~t"), qPrintable(leftover));
        }
        main->editor()->setModified(false);
        Prompts().fileAnswers.push_back(doc);
        Trigger(main, "FileOpen");
        QCOMPARE(othersIn(files.path(), {"doc.tap"}), QStringList{});
        QCOMPARE(PaneLines(main->editor()), QStringList{"old"});
    }

    // Save As onto a link whose target does not exist makes the target; the link stays.
    void saveAsOntoADanglingLinkCreatesItsTarget_data()
    {
        QTest::addColumn<QString>("linkTo");
        QTest::newRow("relative") << "made/target.tap";
        QTest::newRow("absolute") << "ABS/made/target.tap";
        QTest::newRow("through a second link") << "second.tap";
    }
    void saveAsOntoADanglingLinkCreatesItsTarget()
    {
        QFETCH(QString, linkTo);
        linkTo.replace("ABS", files.path());
        QVERIFY(QDir(files.path()).mkdir("made"));
        const QString link = path("link.tap");
        QVERIFY(::symlink(Local(linkTo).constData(), Local(link).constData()) == 0);
        if (linkTo == "second.tap")
            QVERIFY(::symlink("made/target.tap", Local(path("second.tap")).constData()) == 0);
        Trigger(main, "FileNew");
        main->editor()->setLines({"Area( 5 1 2 3 )", "EndA"});
        Prompts().clear();
        Prompts().fileAnswers.push_back(link);
        Trigger(main, "FileSaveAs");
        QCOMPARE(Prompts().errors(), QStringList{});
        QCOMPARE(FileBytes(path("made/target.tap")), QByteArray("Area( 5 1 2 3 )\r\nEndA\r\n"));
        QVERIFY(S_ISLNK(StatOf(link).st_mode));
        QCOMPARE(main->statusText(), "Filename: " + link);
    }

    // Names up to the longest the file system allows save, also with named temporary files.
    void theLongestNamesSave_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("unnamed");
        for (int length : {249, 252, 255})
            for (bool unnamed : {true, false})
                QTest::addRow("%d bytes, %s", length, unnamed ? "unnamed" : "named") << length << unnamed;
    }
    void theLongestNamesSave()
    {
        QFETCH(int, length);
        QFETCH(bool, unnamed);
        const QString name = QString(length - 4, QLatin1Char('n')) + ".tap";
        PutFile(path(name), "old\r\n");
        openAndType(path(name), "new");
        AllowUnnamedTemporaries(unnamed);
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().errors(), QStringList{});
        QCOMPARE(FileBytes(path(name)), QByteArray("new\r\n"));
        QCOMPARE(othersIn(files.path(), {name}), QStringList{});
    }

    // Every byte of a file name survives the way from the system into the program and back.
    void fileNamesKeepEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QByteArray("doc.tap");
        QTest::newRow("UTF-8") << QByteArray("Z\xC3\xA4hler \xE2\x82\xAC.tap");
        QTest::newRow("Latin-1 byte") << QByteArray("caf\xE9.tap");
        QTest::newRow("bytes that are never UTF-8") << QByteArray("\xFF\xFE\xC0\x80.tap");
        QTest::newRow("cut sequence") << QByteArray("a\xE2\x82.tap");
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xB2\x80.tap");
    }
    void fileNamesKeepEveryByte()
    {
        QFETCH(QByteArray, bytes);
        const QString name = FileNameFromBytes(bytes);
        QCOMPARE(FileNameBytes(name), bytes);
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(name, QFile::decodeName(bytes)); // valid names read as Qt reads them
    }

    // A file whose name is not UTF-8 opens from the command line and by a drop, and saves
    // under its own name.
    void aFileWhoseNameIsNotUtf8OpensAndSaves_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("command line") << false;
        QTest::newRow("dropped on the editor") << true;
    }
    void aFileWhoseNameIsNotUtf8OpensAndSaves()
    {
        QFETCH(bool, dropped);
        const QByteArray file = QFile::encodeName(files.path()) + "/caf\xE9 \xFF.tap";
        {
            const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "Return\r\n", 8), ssize_t(8));
            ::close(fd);
        }
        if (dropped) {
            QMimeData data;
            data.setUrls({QUrl::fromEncoded("file://" + file.toPercentEncoding("/"))});
            QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(main->editor()->viewport(), &enter);
            QDropEvent drop(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(main->editor()->viewport(), &drop);
        } else {
            QByteArray program("brelmont");
            char* argv[] = {program.data(), const_cast<char*>(file.constData())};
            StartOptions options;
            QString error;
            QVERIFY(ParseStartOptions(ArgumentsFromBytes(2, argv), options, error));
            main->openAtStart(options.files);
        }
        QCOMPARE(Prompts().errors(), QStringList{});
        QCOMPARE(PaneLines(main->editor()), QStringList{"Return"});
        main->editor()->setLines({"EndA"});
        Trigger(main, "FileSave");
        QCOMPARE(Prompts().errors(), QStringList{});
        QCOMPARE(Prompts().fileRequests.size(), std::size_t(0)); // saved under its name, not asked for one
        QFile f;
        const int fd = ::open(file.constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QVERIFY(f.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle));
        QCOMPARE(f.readAll(), QByteArray("EndA\r\n"));
        // No twin under a mangled name (Qt's own listing does not show such names at all).
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e :
             std::filesystem::directory_iterator(file.left(file.lastIndexOf('/')).toStdString()))
            ++entries;
        QCOMPARE(entries, std::size_t(1));
    }

    // A side file that is too large, or not a file at all, is refused with the reason.
    void unreadableSideFilesAreReportedWithTheReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("2 MB list")
            << "large"
            << "Cannot open file varlist1.ini: File too large (2097152 bytes, more than 1048576)";
        QTest::newRow("100 MB list")
            << "huge"
            << "Cannot open file varlist1.ini: File too large (104857600 bytes, more than 1048576)";
        QTest::newRow("named pipe") << "fifo"
                                    << "Cannot open file varlist1.ini: Not a regular file";
        QTest::newRow("folder") << "folder"
                                << "Cannot open file varlist1.ini: Is a directory";
        QTest::newRow("missing") << "missing"
                                 << "Cannot open file varlist1.ini: No such file or directory";
    }
    void unreadableSideFilesAreReportedWithTheReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFile::remove("varlist1.ini");
        if (kind == "large")
            PutFile("varlist1.ini", QByteArray(2 * 1024 * 1024 - 2, '1') + "\r\n");
        else if (kind == "huge") { // sparse: the program must refuse it without reading it
            PutFile("varlist1.ini", QByteArray());
            QVERIFY(::truncate("varlist1.ini", 100 * 1024 * 1024) == 0);
        } else if (kind == "fifo")
            QVERIFY(::mkfifo("varlist1.ini", 0644) == 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir("varlist1.ini"));
        QWidget* w = openVariableList();
        QCOMPARE(Prompts().errors(), QStringList{message});
        QVERIFY(w->isVisible());
        Click(w, "Button2");
        QDir().rmdir("varlist1.ini");
        QFile::remove("varlist1.ini");
    }

    // The largest list a side file may hold, one line of 1 MB, loads.
    void aSideFileOfOneLongLineLoads()
    {
        const QByteArray line(1024 * 1024 - 2, 'A');
        PutFile("varlist1.ini", line + "\r\n");
        PutFile("varlist2.ini", "one\r\n");
        QWidget* w = openVariableList();
        QCOMPARE(Prompts().errors(), QStringList{});
        QCOMPARE(items(w, "ComboBox2"), QStringList{QString::fromLatin1(line)});
        Click(w, "Button2");
    }

    // A side file may be a link within the working folder; a save does not follow one out of it.
    void sideFileLinksOutOfTheFolderAreNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("link out of the working folder") << true;
        QTest::newRow("link within the working folder") << false;
    }
    void sideFileLinksOutOfTheFolderAreNotWrittenThrough()
    {
        QFETCH(bool, outside);
        const QString target = outside ? path("private.txt") : QDir::current().absoluteFilePath("lists/offsets.ini");
        QDir().mkpath("lists");
        PutFile(target, FileOf(kOffsets));
        QFile::remove("varlist1.ini");
        QVERIFY(QFile::link(outside ? target : QStringLiteral("lists/offsets.ini"), "varlist1.ini"));
        QWidget* w = openVariableList();
        QCOMPARE(items(w, "ComboBox2"), kOffsets);
        TypeInto(Child<QComboBox>(w, "ComboBox5"), "33E");
        TypeInto(Child<QComboBox>(w, "ComboBox6"), "flaps");
        Click(w, "Button4");
        Prompts().clear();
        Click(w, "Button6");
        const QStringList added = QStringList{"33E"} + kOffsets;
        if (outside) {
            QCOMPARE(Prompts().errors(), QStringList{"Cannot create file varlist1.ini: it is a link to " + target +
                                                     ", outside the working folder. Nothing was saved."});
            QCOMPARE(FileBytes(target), FileOf(kOffsets));
            QCOMPARE(FileBytes("varlist2.ini"), FileOf(kExplanations));
        } else {
            QCOMPARE(Prompts().messages(), QStringList{"List saved to harddrive!"});
            QCOMPARE(FileBytes(target), FileOf(added));
            QCOMPARE(FileBytes("varlist2.ini"), FileOf(QStringList{"flaps"} + kExplanations));
        }
        QVERIFY(QFileInfo("varlist1.ini").isSymLink());
        Click(w, "Button2");
        QFile::remove("varlist1.ini");
        QDir("lists").removeRecursively();
    }

    // The two variable lists are saved together: a program killed between their renames has
    // the pair finished at its next start, so the lists agree, and nothing is left over.
    void aKillBetweenTheListRenamesIsFinishedAtTheNextStart()
    {
        QWidget* w = openVariableList();
        TypeInto(Child<QComboBox>(w, "ComboBox5"), "33E");
        TypeInto(Child<QComboBox>(w, "ComboBox6"), "flaps");
        Click(w, "Button4");
        KillWriteAt(WriteStep::Rename, 2);
        Click(w, "Button6");
        Click(w, "Button2");
        const QStringList offsets = QStringList{"33E"} + kOffsets;
        const QStringList explanations = QStringList{"flaps"} + kExplanations;
        // As the kill left them: the first list new, the second old.
        QCOMPARE(FileBytes("varlist1.ini"), FileOf(offsets));
        QCOMPARE(FileBytes("varlist2.ini"), FileOf(kExplanations));

        // The next start of the program in this folder.
        QProcess program;
        program.start(QStringLiteral(BRELMONT_PROGRAM),
                      {QStringLiteral("--check-start"), QStringLiteral("--workdir"), QDir::currentPath()});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(FileBytes("varlist1.ini"), FileOf(offsets));
        QCOMPARE(FileBytes("varlist2.ini"), FileOf(explanations));
        const QStringList hidden = QDir().entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral("brelmont~"));
        QCOMPARE(hidden, QStringList{});

        w = openVariableList();
        QCOMPARE(items(w, "ComboBox2"), offsets);
        QCOMPARE(items(w, "ComboBox3"), explanations);
        Click(w, "Button2");
    }
};

QTEST_MAIN(FileKeepingTest)
#include "filekeeping_dialog_test.moc"
