// The main window's entries for editing SCASM source, beyond the menus of the original
// program: they add to its menus and change none of their entries.
#include "app/mainwindow.h"

#include "editor/sourceediting.h"
#include "editor/textpane.h"
#include "generators/common/guard.h"

#include <QAction>
#include <QMenu>

namespace brelmont {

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
    QAction* goToLabel = entry("GoToLabel", QStringLiteral("Go to label\u2026"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
                               [this] { sourceEditing_->GoToLabelExecute(); });
    QAction* goToDefinition = entry("GoToDefinition", QStringLiteral("Go to label definition"),
                                    QKeySequence(Qt::Key_F12), [this] { sourceEditing_->GoToDefinitionExecute(); });
    if (auto* search = findChild<QMenu*>(QStringLiteral("Search1"))) {
        search->addSeparator();
        search->addActions({goToLine, goToLabel, goToDefinition});
    }

    // Zoom of the main editor, by keys (Ctrl+wheel zooms too).
    entry("ZoomIn", QStringLiteral("Zoom in"), QKeySequence(QKeySequence::ZoomIn), [this] { RichEdit1->zoomIn(); });
    entry("ZoomInEqual", QStringLiteral("Zoom in"), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          [this] { RichEdit1->zoomIn(); });
    entry("ZoomOut", QStringLiteral("Zoom out"), QKeySequence(QKeySequence::ZoomOut), [this] { RichEdit1->zoomOut(); });
    entry("ZoomReset", QStringLiteral("Normal size"), QKeySequence(Qt::CTRL | Qt::Key_0),
          [this] { RichEdit1->zoomTo(0); });
}

} // namespace brelmont
