/*
 * Supplies the red local-to-global design to VariableListForm, which does all the work; localIsTop
 * makes ComboBox2 the source of the first argument to Var2Low64kLine.
 */
#include "generators/conditions/var2low64kdialog.h"

#include "generators/common/workbench.h"

namespace brelmont {

TVar2Low64kForm::TVar2Low64kForm(Workbench& bench, QWidget* parent)
    : VariableListForm(bench, parent,
                       {QStringLiteral("Var2Low64k"), QStringLiteral("Local to global!"), QColor(255, 0, 0),
                        QStringLiteral("Local var offset:"), QStringLiteral("Global var offset:"), true,
                        Var2Low64kLine})
{
}

} // namespace brelmont
