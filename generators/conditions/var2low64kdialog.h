// "Var2Low64k" (TVar2Low64kForm): copies a local variable into a global one. Loads the
// variable list once, when it is created.
#pragma once

#include "generators/conditions/variablelistdialog.h"

namespace brelmont {

class Workbench;

class TVar2Low64kForm : public VariableListForm {
    Q_OBJECT
public:
    TVar2Low64kForm(Workbench& bench, QWidget* parent);

    void Var2Low64kRefreshExecute() { RefreshExecute(); }
};

} // namespace brelmont
