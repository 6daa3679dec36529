/*
 * Nothing is cached here: each call looks its window up again, and the editor is null without a
 * main window.
 */
#include "generators/common/shell.h"

#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"

#include <QApplication>
#include <QWidget>

namespace brelmont {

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
