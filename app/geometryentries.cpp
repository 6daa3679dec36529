// The "&View" menu after "&Search", and the geometry dock its entry "Geometry" (F9) shows
// and hides. The dock is off at the first start; whether it shows is kept in the settings.
#include "app/mainwindow.h"
#include "app/usersettings.h"
#include "editor/scasmsyntax.h"
#include "editor/sourcedocument.h"
#include "editor/sourceediting.h"
#include "editor/textpane.h"
#include "geometry/geometrydock.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace brelmont {

namespace {

// Lines above the caret the view reads at most in a source without blocks.
constexpr long kLinesWithoutBlock = 20000;

} // namespace

long TForm1::geometryStart(long line) const
{
    // The line that opens the Area block holding the caret, from the lexer's line states ...
    const long start = sourceEditing_->scopeStartLine(line);
    using Sci = QsciScintillaBase;
    auto stored = [this](long l) {
        return static_cast<scasm::LineState>(
            RichEdit1->SendScintilla(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(l)));
    };
    if (start > 0 || (stored(0) & scasm::kOpensLabelScope) || line <= kLinesWithoutBlock)
        return start;
    // ... or, in a long source without blocks, a line not far above the caret that starts
    // outside any parameter list (the lines up to the caret are styled by now).
    for (long l = line - kLinesWithoutBlock; l < line; ++l)
        if (!scasm::InsideParameterList(stored(l - 1)))
            return l;
    return start;
}

void TForm1::buildGeometryDock()
{
    GeometryDock::Hooks hooks;
    hooks.scopeStart = [this](long line) { return geometryStart(line); };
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
