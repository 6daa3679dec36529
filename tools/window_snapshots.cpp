// Writes a picture of every window of the program, as it looks when first shown, into a
// folder: a quick way to review the dialogs' layout without clicking through the menus.
//   build/tools/window_snapshots <folder> [class name ...]
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/windowtable.h"
#include "base/prompter.h"
#include "generators/common/workbench.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

using namespace brelmont;

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [class name ...]\n", argv[0]);
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);

    // Boxes would wait for a click nobody gives: print them instead.
    ConsolePrompter prompter;
    Prompter::install(&prompter);
    InitApplication(app);
    TForm1* main = CreateApplicationWindows();
    std::vector<std::pair<QString, QWidget*>> windows{{QStringLiteral("TForm1"), main}};
    for (const WindowEntry& e : WindowTable())
        if (e.create)
            windows.emplace_back(QString::fromLatin1(e.className), main->workbench().window(*e.type));
    for (const auto& [name, w] : windows) {
        if (!w || (!only.isEmpty() && !only.contains(name)))
            continue;
        w->show();
        QApplication::processEvents();
        QString file = out.filePath(name + QStringLiteral(".png"));
        w->grab().save(file);
        std::printf("%s\n", qPrintable(file));
        if (w != main)
            w->hide();
    }
    // The help window, when the help is there: made by "&Contents".
    if (only.isEmpty() || only.contains(QStringLiteral("THelpWindow"))) {
        main->Contents1Click();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (auto* help = main->findChild<THelpWindow*>()) {
            QString file = out.filePath(QStringLiteral("THelpWindow.png"));
            help->grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
    }
    delete main;
    return 0;
}
