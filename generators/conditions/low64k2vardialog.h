// "Low64k2var" (TLow64k2varForm): copies a global variable into a local one. Reloads the
// variable list every time it is shown.
#pragma once

#include "generators/conditions/variablelistdialog.h"

namespace brelmont {

class Workbench;

class TLow64k2varForm : public VariableListForm {
    Q_OBJECT
public:
    TLow64k2varForm(Workbench& bench, QWidget* parent);

    void Low64k2varRefreshExecute() { RefreshExecute(); }

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace brelmont
