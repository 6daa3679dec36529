// The command line and the working folder: which folder the program works in, and how that
// folder is seeded with the shipped side files without losing the user's own.
#include "app/startoptions.h"
#include "base/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using brelmont::StartOptions;

namespace {

// A file that cannot be opened, which includes a link to nothing, reads as "<missing>" and so
// cannot be mistaken for an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces any earlier content. The file is closed when the function returns, so the bytes are
// there for the next step. QVERIFY needs a function returning void; on failure it leaves this
// helper, not the test that called it.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The scratch folder is made once and shared by all tests, and nothing empties it between them.
// Each test therefore uses names of its own in it, such as "seeds", "bare", "entered" and "plain".
class StartOptionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString startFolder;

private slots:
    // The canonical path is used because currentPath() may report a folder with its links
    // resolved, which would not match a path that goes through a link. Pointing XDG_DATA_HOME into
    // the scratch folder keeps a desktop start away from the user's real data.
    void init()
    {
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir(scratch.path()).canonicalPath()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath("data-home")));
    }
    // Runs after every test, failed ones included, so the next one starts from the original folder
    // and the scratch folder is not current when it is deleted.
    void cleanup() { QDir::setCurrent(startFolder); }

    void readsTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("workFolder");
        QTest::addColumn<QString>("seedFolder");
        QTest::addColumn<QStringList>("files");

        // The data function runs before init(), which makes the scratch folder current.
        const QString here = QDir(scratch.path()).canonicalPath();
        // Asked of the program rather than written out: the rows check that a desktop start picks
        // this folder, not where it lies.
        const QString installed = brelmont::InstalledSideFilesFolder();
        const QString data = scratch.filePath("data-home/brelmont");
        // An empty work folder stands for staying where the program was started; without --desktop
        // no seeds are chosen either.
        QTest::newRow("terminal start: the folder it was started in")
            << QStringList{} << QString() << QString() << QStringList{};
        // If the scratch folder were /tmp/ab, "w" would become /tmp/ab/w and "../s" would become
        // /tmp/s, with the dots resolved.
        QTest::newRow("relative folders are made absolute")
            << QStringList{"--workdir", "w", "--seed-from", "../s"} << here + "/w" << QDir::cleanPath(here + "/../s")
            << QStringList{};
        QTest::newRow("desktop start: the user's data folder, installed seeds")
            << QStringList{"--desktop"} << data << installed << QStringList{};
        // Only the work folder is replaced; the installed seeds of the desktop start stay in
        // force.
        QTest::newRow("an explicit folder wins over the desktop default")
            << QStringList{"--desktop", "--workdir", "/tmp/x"} << "/tmp/x" << installed << QStringList{};
        // Files may stand before and after options. Although --desktop moves the work folder,
        // a.sca is still looked for where the program was started, and "sub/../c.scm" is shortened
        // to c.scm in that folder.
        QTest::newRow("files are absolute against the start folder")
            << QStringList{"a.sca", "--desktop", "/abs/b.api", "sub/../c.scm"} << data << installed
            << QStringList{here + "/a.sca", "/abs/b.api", here + "/c.scm"};
    }
    void readsTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        // As in argv, the first element is the program's name; the rows list only what follows it.
        arguments.prepend("brelmont");
        StartOptions options;
        QString error;
        QVERIFY2(brelmont::ParseStartOptions(arguments, options, error), qPrintable(error));
        QTEST(options.workFolder, "workFolder");
        QTEST(options.seedFolder, "seedFolder");
        QTEST(options.files, "files");
        QVERIFY(!options.checkStart);
    }

    // Before the GUI starts only --help and --version are looked for; the GUI's own options
    // and the folders and files that follow are not mistaken for them.
    void earlyRequests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::newRow("help") << QStringList{"--help"} << true << false;
        QTest::newRow("short help") << QStringList{"x.tap", "-h"} << true << false;
        QTest::newRow("version") << QStringList{"--version"} << false << true;
        QTest::newRow("short version") << QStringList{"-v"} << false << true;
        QTest::newRow("beside the GUI's own options")
            << QStringList{"-platform", "offscreen", "--version"} << false << true;
        // "-reverse" is one word here, not a bundle of single letters, so the "v" in it asks for
        // nothing.
        QTest::newRow("a GUI option holding the letters")
            << QStringList{"-reverse", "-style", "fusion"} << false << false;
        // The word after --workdir or --seed-from is that option's value, even if it looks like an
        // option.
        QTest::newRow("a folder named like one")
            << QStringList{"--workdir", "-h", "--seed-from", "-v"} << false << false;
        // A lone "--" ends the options, and what follows is a file whatever it looks like.
        QTest::newRow("files after --") << QStringList{"--", "-h", "--version"} << false << false;
        QTest::newRow("nothing") << QStringList{"a.tap"} << false << false;
    }
    void earlyRequests()
    {
        QFETCH(QStringList, arguments);
        arguments.prepend("brelmont");
        const brelmont::EarlyRequest request = brelmont::ReadEarlyRequest(arguments);
        QTEST(request.help, "help");
        QTEST(request.version, "version");
    }

    // Three ways to fail, each with its own text: an option nobody knows, an option at the end
    // with no value after it, and a value that is there but empty.
    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option") << QStringList{"--no-such"} << "Unknown option 'no-such'.";
        QTest::newRow("folder missing") << QStringList{"--workdir"} << "Missing value after '--workdir'.";
        QTest::newRow("empty folder") << QStringList{"--workdir", ""} << "--workdir needs a folder.";
    }
    void refusesWhatItCannotRead()
    {
        QFETCH(QStringList, arguments);
        arguments.prepend("brelmont");
        StartOptions options;
        QString error;
        QVERIFY(!brelmont::ParseStartOptions(arguments, options, error));
        QTEST(error, "error");
    }

    // First start: the folder is made with its parents and gets every seed. A later start
    // adds a seed that is new but never replaces a file the user changed or removed-and-linked.
    void seedsWithoutOverwriting()
    {
        const QString seeds = scratch.filePath("seeds");
        QVERIFY(QDir().mkpath(seeds + "/nested"));
        WriteAll(seeds + "/varlist1.ini", "0\r\n33A\r\n");
        WriteAll(seeds + "/varlist2.ini", "zero\r\n");
        // Only files directly in the seed folder are copied; the check further down makes sure
        // that this subfolder does not appear in the work folder.
        WriteAll(seeds + "/nested/ignored.ini", "x");

        const QString work = scratch.filePath("deep/er/work");
        brelmont::SeedWorkFolder(work, seeds);
        QCOMPARE(ReadAll(work + "/varlist1.ini"), QByteArray("0\r\n33A\r\n"));
        QCOMPARE(ReadAll(work + "/varlist2.ini"), QByteArray("zero\r\n"));
        QVERIFY(!QFile::exists(work + "/nested"));

        WriteAll(work + "/varlist1.ini", "mine\r\n");
        QVERIFY(QFile::remove(work + "/varlist2.ini"));
        // The link points at nothing, so QFile::exists() says false for it. Seeding must still see
        // that the name is taken and leave the link alone.
        QVERIFY(QFile::link(scratch.filePath("nowhere"), work + "/varlist2.ini"));
        WriteAll(seeds + "/templist1.ini", "new\r\n");
        brelmont::SeedWorkFolder(work, seeds);
        QCOMPARE(ReadAll(work + "/varlist1.ini"), QByteArray("mine\r\n"));
        QVERIFY(QFileInfo(work + "/varlist2.ini").isSymLink());
        QCOMPARE(ReadAll(work + "/templist1.ini"), QByteArray("new\r\n"));
        // QDir::System is needed for the listing to include the broken link. The three entries are
        // the changed varlist1.ini, the link varlist2.ini and the new templist1.ini.
        QCOMPARE(QDir(work).entryList(QDir::Files | QDir::System).size(), 3);
    }

    // Covers a seed folder that does not exist and an empty name. In both cases the work folder is
    // still made and stays empty.
    void noSeedsIsNoError()
    {
        const QString work = scratch.filePath("bare");
        brelmont::SeedWorkFolder(work, scratch.filePath("no-such-folder"));
        brelmont::SeedWorkFolder(work, QString());
        QVERIFY(QDir(work).exists());
        QVERIFY(QDir(work).isEmpty());
    }

    // The folder does not exist beforehand, so entering it includes making it; no seed folder is
    // set.
    void entersTheFolder()
    {
        StartOptions options;
        options.workFolder = scratch.filePath("entered");
        brelmont::EnterWorkFolder(options);
        QCOMPARE(QDir::currentPath(), options.workFolder);
    }

    // A folder that cannot be made (its parent is a file) is reported and nothing moves.
    void reportsAFolderItCannotMake()
    {
        // A file in the parent's place makes the creation fail for every user, whereas missing
        // write permission would not stop root.
        WriteAll(scratch.filePath("plain"), "x");
        StartOptions options;
        options.workFolder = scratch.filePath("plain/work");
        const QString before = QDir::currentPath();
        try {
            brelmont::EnterWorkFolder(options);
            QFAIL("no error");
        } catch (const brelmont::FileError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), "Cannot create folder " + options.workFolder);
        }
        // Making the folder has to come before changing to it, so that a failure leaves the
        // program where it was.
        QCOMPARE(QDir::currentPath(), before);
    }
};

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(StartOptionsTest)
#include "startoptions_test.moc"
