#include "generators/conditions/low64k2vardialog.h"

#include "base/guard.h"
#include "generators/common/workbench.h"

#include <QShowEvent>

namespace brelmont {

TLow64k2varForm::TLow64k2varForm(Workbench& bench, QWidget* parent)
    : VariableListForm(bench, parent,
                       {QStringLiteral("Low64k2var"), QStringLiteral("Global to local!"), QColor(0, 128, 128),
                        QStringLiteral("Global var offset:"), QStringLiteral("Local var offset:"), false,
                        Low64k2varLine})
{
}

void TLow64k2varForm::showEvent(QShowEvent* event)
{
    VariableListForm::showEvent(event);
    // Every showing starts from the saved list: unsaved additions and deletions are gone.
    if (!event->spontaneous())
        Guarded(this, [this] { FormCreate(); });
}

} // namespace brelmont
