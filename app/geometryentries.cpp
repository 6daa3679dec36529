// The "&View" menu after "&Search", and the geometry dock its entry "Geometry" (F9) shows
// and hides. The dock is off at the first start; whether it shows is kept in the settings.
#include "app/mainwindow.h"

#include "app/usersettings.h"
#include "editor/sourcedocument.h"
#include "editor/sourceediting.h"
#include "editor/textpane.h"
#include "geometry/geometrydock.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace brelmont {

void TForm1::buildGeometryDock()
{
    GeometryDock::Hooks hooks;
    hooks.scopeStart = [this](long line) { return sourceEditing_->scopeStartLine(line); };
    hooks.documentFile = [this] { return document_->hasFile() ? document_->name() : QString(); };
    hooks.goToLine = [this](int line) { sourceEditing_->goToLine(line); };
    hooks.settings = [] { return UserSettings(); };
    geometryDock_ = new GeometryDock(this, RichEdit1, std::move(hooks));
    geometryDock_->hide();
    addDockWidget(Qt::RightDockWidgetArea, geometryDock_);
    connect(document_, &SourceDocument::nameChanged, geometryDock_, &GeometryDock::documentChanged);

    QAction* toggle = geometryDock_->toggleViewAction();
    toggle->setObjectName(QStringLiteral("ViewGeometry"));
    toggle->setText(QStringLiteral("Geometry"));
    toggle->setShortcut(QKeySequence(Qt::Key_F9));
    toggle->setShortcutContext(Qt::WindowShortcut);
    addAction(toggle);

    // "&View" goes right after "&Search"; a "&View" menu that is already there gets the entry.
    QMenu* view = findChild<QMenu*>(QStringLiteral("View1"));
    if (!view) {
        view = new QMenu(QStringLiteral("&View"), menuBar());
        view->setObjectName(QStringLiteral("View1"));
        QAction* before = nullptr;
        const QList<QAction*> menus = menuBar()->actions();
        for (qsizetype i = 0; i + 1 < menus.size(); ++i)
            if (menus[i]->menu() && menus[i]->menu()->objectName() == QLatin1String("Search1"))
                before = menus[i + 1];
        menuBar()->insertMenu(before, view);
    }
    view->addAction(toggle);
    geometryDock_->restoreSettings();
}

} // namespace brelmont
