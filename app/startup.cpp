#include "app/startup.h"

#include "app/helptopics.h"
#include "app/icons.h"
#include "app/mainwindow.h"
#include "app/windowtable.h"
#include "base/accessiblenames.h"
#include "base/atomicfile.h"
#include "base/guard.h"
#include "generators/common/workbench.h"

#include <QApplication>

namespace brelmont {

const char* ProgramVersion()
{
    return "1.0 beta";
}

void InitApplication(QApplication& app)
{
    // The name the desktop shows for the running program (note the capital S).
    QApplication::setApplicationName(QStringLiteral("Tivvo'S Brelmont"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion()));
    QApplication::setDesktopFileName(QStringLiteral("org.brelmont.Brelmont"));
    QApplication::setWindowIcon(AppIcon());
    // The help file, relative to the working directory.
    app.setProperty("helpFile", QStringLiteral("help/BRELMONT1.HLP"));
}

TForm1* CreateApplicationWindows()
{
    // Side files saved together that a killed program left half replaced are finished
    // before any window reads them, so the lists always agree.
    FinishInterruptedSaves(".");
    auto* main = new TForm1;
    for (const WindowEntry& entry : WindowTable()) {
        if (!entry.create)
            continue;
        // A window whose start work fails is reported, and start-up goes on with the next.
        Guarded(main, [&] { main->workbench().add(entry.create(main->workbench(), main)); });
    }
    NameControlsFromCaptions(main);
    InstallHelpKey(main);
    main->bindDialogEntries();
    return main;
}

} // namespace brelmont
