// The main window's entries for editing SCASM source, beyond the menus of the original
// program: they add to its menus and change none of their entries.
#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "app/startoptions.h"
#include "app/usersettings.h"
#include "base/filenames.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "editor/sourcecheck.h"
#include "editor/sourcedocument.h"
#include "editor/sourceediting.h"
#include "editor/textpane.h"
#include "geometry/geometrydock.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

namespace brelmont {

namespace {

// The first local file among the dropped URLs, or an empty text.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) // the name's bytes as the URL carries them, also bytes that are not UTF-8
            return FileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return QString();
}

const char* const kGeometryKey = "mainWindow/geometry";
const char* const kZoomKey = "editor/zoom";
const char* const kLastFolderKey = "files/lastFolder";

// The choosers' last resort: the user's home folder when the program works in its own data
// folder (started from the desktop menu), where the user's sources are not; otherwise the
// chooser's default, the working folder.
QString FallbackFolder()
{
    const QString data = QDir(UserDataFolder()).canonicalPath();
    if (!data.isEmpty() && QDir::current().canonicalPath() == data)
        return QDir::homePath();
    return QString();
}

} // namespace

void TForm1::buildEditorEntries()
{
    sourceEditing_ = new SourceEditing(RichEdit1);

    auto entry = [this](const char* name, const QString& text, const QKeySequence& keys, auto handler) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        ConnectGuarded(action, &QAction::triggered, this, handler);
        addAction(action); // the keys work with or without a menu showing the entry
        return action;
    };

    QAction* goToLine = entry("GoToLine", QStringLiteral("Go to line\u2026"), QKeySequence(Qt::CTRL | Qt::Key_G),
                              [this] { sourceEditing_->GoToLineExecute(); });
    QAction* goToLabel =
        entry("GoToLabel", QStringLiteral("Go to label\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
              [this] { sourceEditing_->GoToLabelExecute(); });
    QAction* goToDefinition = entry("GoToDefinition", QStringLiteral("Go to label definition"),
                                    QKeySequence(Qt::Key_F12), [this] { sourceEditing_->GoToDefinitionExecute(); });
    if (auto* search = findChild<QMenu*>(QStringLiteral("Search1"))) {
        search->addSeparator();
        search->addActions({goToLine, goToLabel, goToDefinition});
    }

    // "File > Recent files", after "Save as".
    if (auto* file = findChild<QMenu*>(QStringLiteral("File1"))) {
        auto* recent = new QMenu(QStringLiteral("Recent files"), file);
        recent->setObjectName(QStringLiteral("RecentFiles1"));
        const QList<QAction*> entries = file->actions();
        const int afterSaveAs = static_cast<int>(entries.indexOf(FileSaveAs)) + 1;
        file->insertMenu(afterSaveAs < entries.size() ? entries[afterSaveAs] : nullptr, recent);
        recentFiles_ = new RecentFiles(recent, this);
        connect(recentFiles_, &RecentFiles::chosen, this,
                [this](const QString& path) { Guarded(this, [&] { openRecentFile(path); }); });
        // Every file that becomes the document's (open, save as) goes to the top of the list.
        connect(document_, &SourceDocument::nameChanged, this, [this] {
            if (document_->hasFile())
                recentFiles_->add(document_->name());
        });
    }

    // Open and Save as start where the user's files are; the last folder is kept.
    document_->fallbackFolder = FallbackFolder;
    document_->setLastFolder(UserSettings()->value(QLatin1String(kLastFolderKey)).toString());
    connect(document_, &SourceDocument::nameChanged, this, [this] {
        if (document_->hasFile())
            UserSettings()->setValue(QLatin1String(kLastFolderKey), document_->lastFolder());
    });

    setAcceptDrops(true);
    RichEdit1->viewport()->installEventFilter(this);

    // Zoom of the main editor, by keys (Ctrl+wheel zooms too).
    entry("ZoomIn", QStringLiteral("Zoom in"), QKeySequence(QKeySequence::ZoomIn), [this] { RichEdit1->zoomIn(); });
    entry("ZoomInEqual", QStringLiteral("Zoom in"), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          [this] { RichEdit1->zoomIn(); });
    entry("ZoomOut", QStringLiteral("Zoom out"), QKeySequence(QKeySequence::ZoomOut), [this] { RichEdit1->zoomOut(); });
    entry("ZoomReset", QStringLiteral("Normal size"), QKeySequence(Qt::CTRL | Qt::Key_0),
          [this] { RichEdit1->zoomTo(0); });

    buildCheckEntries();
}

void TForm1::buildCheckEntries()
{
    sourceCheck_ = new SourceCheck(RichEdit1);

    // The list of problems, in a dock under the editor.
    auto* dock = new QDockWidget(QStringLiteral("Problems"), this);
    dock->setObjectName(QStringLiteral("CheckProblemsDock"));
    QListView* list = sourceCheck_->createList(dock);
    list->setAccessibleName(QStringLiteral("Problems"));
    dock->setWidget(list);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    // Its count, as a section of its own at the right of the status line.
    auto* count = new QLabel(sourceCheck_->summary(), statusBar());
    count->setObjectName(QStringLiteral("CheckCount"));
    statusBar()->addPermanentWidget(count);
    connect(sourceCheck_, &SourceCheck::problemsChanged, count,
            [this, count] { count->setText(sourceCheck_->summary()); });

    auto key = [this](const char* name, const QString& text, const QKeySequence& keys, auto handler) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        ConnectGuarded(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    QAction* next = key("NextProblem", QStringLiteral("Next problem"), QKeySequence(Qt::Key_F8),
                        [this] { sourceCheck_->goToNext(); });
    QAction* previous = key("PreviousProblem", QStringLiteral("Previous problem"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
                            [this] { sourceCheck_->goToPrevious(); });
    if (auto* search = findChild<QMenu*>(QStringLiteral("Search1"))) {
        search->addSeparator();
        search->addActions({next, previous});
    }

    // "&View", after "&Search": the docks.
    auto* view = findChild<QMenu*>(QStringLiteral("View1"));
    if (!view) {
        view = new QMenu(QStringLiteral("&View"), menuBar());
        view->setObjectName(QStringLiteral("View1"));
        QMenu* search = findChild<QMenu*>(QStringLiteral("Search1"));
        const QList<QAction*> menus = menuBar()->actions();
        const qsizetype at = search ? menus.indexOf(search->menuAction()) + 1 : menus.size();
        menuBar()->insertMenu(at < menus.size() ? menus[at] : nullptr, view);
    }
    QAction* toggle = dock->toggleViewAction();
    toggle->setObjectName(QStringLiteral("ViewCheckProblems"));
    toggle->setText(QStringLiteral("&Problems"));
    view->addAction(toggle);
}

void TForm1::openFile(const QString& path)
{
    if (!document_->mayDiscard())
        return;
    document_->open(path);
}

void TForm1::openAtStart(const QStringList& files)
{
    if (files.isEmpty())
        return;
    // A document holds one file: the first named is opened.
    Guarded(this, [&] { document_->open(files.first()); });
}

void TForm1::openRecentFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        recentFiles_->remove(path);
        ShowMessage(this, windowTitle(),
                    QStringLiteral("%1 no longer exists; it has been removed from the recent files.").arg(path),
                    Prompter::Icon::Warning);
        return;
    }
    openFile(path);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    Guarded(this, [&] { openFile(path); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A file dropped on the editor opens it; dropped text is still the editor's.
    // (The event's type first: the editor is not asked for its viewport while it is destroyed.)
    const QEvent::Type type = event->type();
    if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
        watched == RichEdit1->viewport()) {
        switch (type) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!DroppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!DroppedFile(drop->mimeData()).isEmpty()) {
                dropEvent(drop);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::restoreUserSettings()
{
    std::unique_ptr<QSettings> settings = UserSettings();
    const QByteArray geometry = settings->value(QLatin1String(kGeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    bool ok = false;
    const int zoom = settings->value(QLatin1String(kZoomKey)).toInt(&ok);
    if (ok)
        RichEdit1->zoomTo(std::clamp(zoom, -10, 20));
}

void TForm1::saveUserSettings() const
{
    std::unique_ptr<QSettings> settings = UserSettings();
    settings->setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings->setValue(QLatin1String(kZoomKey),
                       static_cast<int>(RichEdit1->SendScintilla(QsciScintillaBase::SCI_GETZOOM)));
    if (geometryDock_)
        geometryDock_->saveSettings();
    settings->sync();
}

} // namespace brelmont
