#include "generators/common/workbench.h"

#include "base/prompter.h"
#include "editor/sourcesearch.h"
#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"

#include <algorithm>

namespace brelmont {

Workbench::Workbench(QWidget* mainWindow, TextPane* mainEditor, SourceSearch* search)
    : mainWindow_(mainWindow),
      mainEditor_(mainEditor),
      search_(search)
{
}

Prompter& Workbench::prompter() const
{
    return Prompter::current();
}

TForm3* Workbench::simulatedCoding() const
{
    return window<TForm3>();
}

QWidget* Workbench::window(const QMetaObject& type) const
{
    for (const QPointer<QWidget>& w : windows_)
        if (w && type.cast(w.data()))
            return w.data();
    return nullptr;
}

void Workbench::add(QWidget* window)
{
    // Windows already deleted leave an empty pointer behind; a window of the same type is
    // replaced, so that a lookup finds the newest one.
    std::erase_if(windows_,
                  [window](const QPointer<QWidget>& w) { return !w || w->metaObject() == window->metaObject(); });
    windows_.emplace_back(window);
}

QString WindowClassName(const QMetaObject& type)
{
    const QString name = QString::fromLatin1(type.className());
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

} // namespace brelmont
