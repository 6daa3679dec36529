// brelmont: the SCASM source editor.
#include "app/checkcommand.h"
#include "app/mainwindow.h"
#include "app/recovery.h"
#include "app/startoptions.h"
#include "app/startup.h"
#include "base/filenames.h"
#include "base/guard.h"
#include "base/prompter.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Last line of defence: an exception that a handler did not catch ends in the error box
// instead of ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            brelmont::ReportCurrentException(activeWindow());
            return false;
        }
    }
};

// For --check-start: prints every box to stderr instead of waiting for a click, and counts
// them, so a start that had anything to report ends with a failing status.
class StartCheckPrompter : public brelmont::ConsolePrompter {
public:
    int reports = 0;
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override
    {
        ++reports;
        ConsolePrompter::message(parent, title, text, icon);
    }
    void error(QWidget* parent, const QString& text) override
    {
        ++reports;
        ConsolePrompter::error(parent, text);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The check runs before any application object exists, so it needs no display.
    if (brelmont::IsCheckCommand(argc, argv))
        return brelmont::RunCheckCommand(argc, argv, stdout, stderr);
    // --help and --version are answered before the GUI starts: they need no display.
    {
        QCoreApplication commandLine(argc, argv);
        QCoreApplication::setApplicationVersion(QString::fromLatin1(brelmont::ProgramVersion()));
        const brelmont::EarlyRequest early = brelmont::ReadEarlyRequest(QCoreApplication::arguments());
        if (early.help) {
            std::fputs(qPrintable(brelmont::StartOptionsHelp()), stdout);
            return 0;
        }
        if (early.version) {
            std::printf("brelmont %s\n", brelmont::ProgramVersion());
            return 0;
        }
    }

    Application app(argc, argv);
    brelmont::InitApplication(app);

    // What is left once the GUI application has taken its own options (-platform, …).
    brelmont::StartOptions options;
    QString error;
    if (!brelmont::ParseStartOptions(brelmont::ArgumentsFromBytes(argc, argv), options, error)) {
        std::fprintf(stderr, "brelmont: %s\n\n%s", qPrintable(error), qPrintable(brelmont::StartOptionsHelp()));
        return 2;
    }
    if (options.showHelp) {
        std::fputs(qPrintable(brelmont::StartOptionsHelp()), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("brelmont %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }

    StartCheckPrompter checker;
    if (options.checkStart)
        brelmont::Prompter::install(&checker);

    // A working folder that cannot be made or entered is reported; the program then works in
    // the folder it was started in.
    brelmont::Guarded(nullptr, [&] { brelmont::EnterWorkFolder(options); });

    std::unique_ptr<brelmont::TForm1> main(brelmont::CreateApplicationWindows());
    main->show();
    main->openAtStart(options.files);
    if (options.checkStart) {
        QCoreApplication::processEvents();
        const bool clean = checker.reports == 0 && main->isVisible();
        brelmont::Prompter::install(nullptr);
        return clean ? 0 : 1;
    }
    // Unsaved work of a run that ended without saving is offered back; from now on the
    // document's unsaved changes are kept in a recovery file.
    brelmont::Guarded(main.get(), [&] { brelmont::StartRecovery(main.get()); });
    return app.exec();
}
