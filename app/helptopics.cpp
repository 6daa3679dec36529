/*
 * Ties windows to guide pages through a fixed table keyed by object name, and puts the help key on
 * a menu entry that already exists. The widget overload passes the window's objectName to the text
 * overload, which does the lookup. Results are bare file names, the form THelpWindow::showPage
 * completes into a qthelp address.
 */
#include "app/helptopics.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QWidget>

namespace brelmont {

QString HelpPageOf(const QString& windowClass)
{
    // Built once, on the first call. Keys must match the objectName exactly, case included, so
    // renaming a window means changing its row too. Windows may share a page: "TLow64k2varForm"
    // and "TVar2Low64kForm" both give "variables.html".
    static const QHash<QString, QString> pages = {
        {"TForm2", "rotation.html"},
        {"TForm3", "simulated.html"},
        {"TForm4", "movementloop.html"},
        {"TForm5", "commands.html"},
        {"TForm6", "loopnotes.html"},
        {"TForm7", "mif.html"},
        {"TForm8", "loadbitmap.html"},
        {"TEmptyPointlist", "pointlist.html"},
        {"TRGBSColor1", "rgbscolor.html"},
        {"TSetScaleXForm", "setscalex.html"},
        {"TLocalVarbase1Form", "localvarbase.html"},
        {"TLow64k2varForm", "variables.html"},
        {"TVar2Low64kForm", "variables.html"},
        {"TArea16Form", "area16.html"},
        {"TArea16NForm", "area16n.html"},
        {"TNormalHeader", "normalheader.html"},
        {"TAirportHeaderForm", "airportheader.html"},
        {"TCreateOwnTemplateForm", "owntemplate.html"},
        {"TInfoForm", "helpinfo.html"},
        {"TReplaceBitmapForm2", "replacebitmap.html"},
        {"TTexPoly1", "texpoly.html"},
        {"TTransformMatForm", "transformmat.html"},
        {"TLibraryForm1", "library.html"},
        {"TObjektKatalogForm", "catalogue.html"},
        {"TCallLibraryForm2Form", "calllibrary.html"},
        {"TDoubleLoop", "doubleloop.html"},
        {"TMovDoorTemp", "movingdoors.html"},
        {"TQuickDirty", "quickdirty.html"},
        // The search dialogs of the main window.
        {"FindDialog2", "search.html"},
        {"ReplaceDialog2", "search.html"},
        {"ReplaceDialog", "replacebitmap.html"},
        // The geometry dock, when it floats as a window of its own.
        {"GeometryDock", "geometry.html"},
    };
    // An unlisted name such as "TForm1" gives an empty text, and the table is not changed.
    return pages.value(windowClass);
}

QString HelpPageOf(const QWidget* window)
{
    return window ? HelpPageOf(window->objectName()) : QString();
}

void InstallHelpKey(QWidget* mainWindow)
{
    // The entry is found by object name at any depth, so the menus must be built and named before
    // this call; otherwise no key is set.
    auto* contents = mainWindow->findChild<QAction*>(QStringLiteral("Contents1"));
    if (!contents)
        return;
    contents->setShortcut(QKeySequence::HelpContents);
    // The dialogs are windows of their own: the key reaches the entry from every one of them.
    contents->setShortcutContext(Qt::ApplicationShortcut);
}

} // namespace brelmont
