/*
 * Turns the command line into a StartOptions and then carries out its folder part.
 * ReadEarlyRequest scans the raw words for help and version, ParseStartOptions does the full
 * reading, and EnterWorkFolder seeds the chosen folder and moves into it. Paths must be resolved
 * by ParseStartOptions before that move, because relative names are taken against the current
 * folder. Parsing reports trouble through its return value and a message, the folder steps by
 * throwing FileError.
 */
#include "app/startoptions.h"

#include "base/errors.h"
#include "base/textfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brelmont {

namespace {

// One declaration of the options serves both parsing and the help text, so the two cannot drift
// apart. A new option needs a member here and an addOption() call in the constructor, without
// which the parser rejects it as unknown.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and quit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and quit.")};
    QCommandLineOption workdir{QStringLiteral("workdir"),
                               QStringLiteral("Work in FOLDER (made if missing): dialogs keep "
                                              "their side files there."),
                               QStringLiteral("FOLDER")};
    QCommandLineOption seedFrom{QStringLiteral("seed-from"),
                                QStringLiteral("Copy the side files of FOLDER into the working "
                                               "folder where they are missing."),
                                QStringLiteral("FOLDER")};
    QCommandLineOption desktop{QStringLiteral("desktop"),
                               QStringLiteral("Work in the user's data folder, seeded with the "
                                              "installed side files (for starts from the "
                                              "desktop menu).")};
    QCommandLineOption checkStart{QStringLiteral("check-start"),
                                  QStringLiteral("Start, print every start-up message, then "
                                                 "quit; the exit status is 1 if there was one.")};
    // Handled before the window starts (app/checkcommand.h); listed here for the help text.
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("As the first argument: check the FILEs, print each problem as "
                                            "FILE:LINE:COL: error: message, and quit; the exit status is 0 "
                                            "without errors, 1 with errors, 2 when a file cannot be read.")};

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral("Brelmont, an editor for SCASM source."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(workdir);
        parser.addOption(seedFrom);
        parser.addOption(desktop);
        parser.addOption(checkStart);
        parser.addOption(check);
        parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("SCASM source files to open."),
                                     QStringLiteral("[FILE...]"));
    }
};

// Converts a path to the bytes the file system uses, for the file helpers and error texts that
// take std::string.
std::string Local(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

bool ParseStartOptions(const QStringList& arguments, StartOptions& options, QString& error)
{
    Parser p;
    // parse() hands errors back, where process() would print them and end the program itself.
    if (!p.parser.parse(arguments)) {
        error = p.parser.errorText();
        return false;
    }
    if (p.parser.isSet(p.check)) {
        error = QStringLiteral("--check must be the first argument.");
        return false;
    }
    // Drops whatever the caller's struct held before. The two failures above return ahead of this
    // and leave it untouched; the one below leaves it partly filled.
    options = StartOptions{};
    options.showHelp = p.parser.isSet(p.help);
    options.showVersion = p.parser.isSet(p.version);
    options.checkStart = p.parser.isSet(p.checkStart);
    // Must come before the two explicit options, which overwrite its values one by one: --desktop
    // --workdir w works in w but still seeds from the installed files.
    if (p.parser.isSet(p.desktop)) {
        options.workFolder = UserDataFolder();
        options.seedFolder = InstalledSideFilesFolder();
    }
    if (p.parser.isSet(p.workdir)) {
        options.workFolder = p.parser.value(p.workdir);
        // An empty folder would otherwise read as "stay where the program was started", so
        // --workdir "" is refused.
        if (options.workFolder.isEmpty()) {
            error = QStringLiteral("--workdir needs a folder.");
            return false;
        }
    }
    // An empty value is accepted here and switches off the seeding that --desktop set.
    if (p.parser.isSet(p.seedFrom))
        options.seedFolder = p.parser.value(p.seedFrom);
    // Made absolute now: entering the working folder changes what a relative name means.
    const QDir startFolder = QDir::current();
    // Empty has to stay empty, since absoluteFilePath() would turn it into the start folder.
    // Started in /home/u, the name ../w becomes /home/w.
    if (!options.workFolder.isEmpty())
        options.workFolder = QDir::cleanPath(startFolder.absoluteFilePath(options.workFolder));
    if (!options.seedFolder.isEmpty())
        options.seedFolder = QDir::cleanPath(startFolder.absoluteFilePath(options.seedFolder));
    for (const QString& file : p.parser.positionalArguments())
        options.files << QDir::cleanPath(startFolder.absoluteFilePath(file));
    return true;
}

EarlyRequest ReadEarlyRequest(const QStringList& arguments)
{
    EarlyRequest request;
    // Starts at 1 to pass over the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--"))
            break; // files only from here on
        // In --workdir -h the second word is a folder, not a call for help. As the last word,
        // --workdir just ends the loop. The form --workdir=x is a single word and needs no skip.
        if (word == QLatin1String("--workdir") || word == QLatin1String("--seed-from"))
            ++i; // its folder, whatever it is called
        else if (word == QLatin1String("-h") || word == QLatin1String("--help"))
            request.help = true;
        else if (word == QLatin1String("-v") || word == QLatin1String("--version"))
            request.version = true;
    }
    return request;
}

QString StartOptionsHelp()
{
    Parser p;
    return p.parser.helpText();
}

QString UserDataFolder()
{
    // The generic location carries no application name, so the folder does not depend on the title
    // set with setApplicationName().
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/brelmont");
}

QString InstalledSideFilesFolder()
{
    // With the program in /usr/bin this gives /usr/share/brelmont/sidefiles. applicationDirPath()
    // needs the application object to exist.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/brelmont/sidefiles"));
}

void SeedWorkFolder(const QString& folder, const QString& seedFolder)
{
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw FileError("Cannot create folder " + Local(folder));
    // Needed because QDir("") means the current folder, whose files would then be copied.
    if (seedFolder.isEmpty())
        return;
    const QDir seeds(seedFolder);
    const QDir target(folder);
    // Subfolders, hidden files and unreadable files are left out. If a copy throws, the files
    // copied before it stay, and a later call passes over them and goes on with the rest.
    for (const QFileInfo& seed : seeds.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        const QString destination = target.filePath(seed.fileName());
        // Any entry of that name counts as present, even a broken link: never replace it.
        if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink())
            continue;
        WriteWholeFileAtomically(Local(destination), ReadWholeFile(Local(seed.filePath())));
    }
}

void EnterWorkFolder(const StartOptions& options)
{
    if (options.workFolder.isEmpty())
        return;
    // Seeding comes first because it makes the folder that setCurrent() needs, and a throw here
    // leaves the current folder unchanged.
    SeedWorkFolder(options.workFolder, options.seedFolder);
    if (!QDir::setCurrent(options.workFolder))
        throw FileError("Cannot open folder " + Local(options.workFolder));
}

} // namespace brelmont
