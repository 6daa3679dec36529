// The builders of the generator dialogs: the widget makers of base/widgets.h plus the
// preview pane. Controls get the objectName the program knows them by.
#pragma once

#include "base/widgets.h"
#include "editor/textpane.h"

#include <QString>

class QWidget;

namespace brelmont {

// The dialog's preview pane (`RichEdit1` unless named otherwise).
TextPane* MakePreview(QWidget* parent, const QString& name = QStringLiteral("RichEdit1"));

} // namespace brelmont
