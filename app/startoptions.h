// The program's command line and the working folder it runs in.
//
// Started from a terminal, the program works in the folder it was started in: dialogs keep
// their side files (lists, templates, defaults) there. Started from the desktop menu or a
// file manager (`--desktop`), it works in the user's data folder instead, made on first use
// and seeded with the side files the program ships, so a menu start finds its lists too.
#pragma once

#include <QString>
#include <QStringList>

namespace brelmont {

struct StartOptions {
    QString workFolder;      // folder to work in; empty: the folder the program was started in
    QString seedFolder;      // side files copied into the working folder where missing; may be empty
    bool checkStart = false; // start, report every start-up message on stderr, then quit
    bool showHelp = false;
    bool showVersion = false;
    QStringList files; // files named on the command line, as absolute paths
};

// Reads `arguments` (the program name first, as in QCoreApplication::arguments()).
// `--desktop` stands for `--workdir <user data folder> --seed-from <installed side files>`;
// an explicit --workdir or --seed-from given with it wins. Files are made absolute against
// the folder the program was started in, before any change of folder. Returns false with a
// message in `error` for a command line it cannot read.
bool ParseStartOptions(const QStringList& arguments, StartOptions& options, QString& error);

// What the command line asks for before the GUI starts: only --help (-h) and --version
// (-v), each as a word of its own. The rest is not read here: the GUI application removes
// its own options (-platform, -reverse, …) only once it starts, and ParseStartOptions reads
// what is left then.
struct EarlyRequest {
    bool help = false;
    bool version = false;
};
EarlyRequest ReadEarlyRequest(const QStringList& arguments);

// The usage text that --help prints.
QString StartOptionsHelp();

// The user's data folder for the program ($XDG_DATA_HOME/brelmont, normally
// ~/.local/share/brelmont).
QString UserDataFolder();

// The side files an installed program ships: <prefix>/share/brelmont/sidefiles beside
// <prefix>/bin/brelmont.
QString InstalledSideFilesFolder();

// Makes `folder` (with its parents) if it is missing and copies into it every file of
// `seedFolder` that it does not hold yet; a file already there is never replaced, so the
// user's changes stay. A missing or empty `seedFolder` seeds nothing. Throws FileError when
// the folder cannot be made or a file cannot be copied.
void SeedWorkFolder(const QString& folder, const QString& seedFolder);

// Applies the options' folder: seeds it and makes it the current folder. Throws FileError
// when that fails; the program then stays in the folder it was started in.
void EnterWorkFolder(const StartOptions& options);

} // namespace brelmont
