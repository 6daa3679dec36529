#include "generators/conditions/var2low64kdialog.h"

namespace brelmont {

TVar2Low64kForm::TVar2Low64kForm(QWidget* parent)
    : VariableListForm(parent, {"TVar2Low64kForm", QStringLiteral("Var2Low64k"), QStringLiteral("Local to global!"),
                                QColor(255, 0, 0), QStringLiteral("Local var offset:"),
                                QStringLiteral("Global var offset:"), true, Var2Low64kLine})
{
}

} // namespace brelmont
