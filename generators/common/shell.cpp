#include "generators/common/shell.h"

#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"

#include <QApplication>
#include <QWidget>

namespace brelmont {

QWidget* FindWindow(const QString& className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == className)
            return w;
    return nullptr;
}

QWidget* MainWindow()
{
    return FindWindow(QStringLiteral("TForm1"));
}

TextPane* MainEditor()
{
    QWidget* main = MainWindow();
    return main ? main->findChild<TextPane*>(QStringLiteral("RichEdit1")) : nullptr;
}

TForm3* SimulatedCoding()
{
    return FindWindowAs<TForm3>(QStringLiteral("TForm3"));
}

} // namespace brelmont
