#include "generators/common/dialogkit.h"

namespace brelmont {

TextPane* MakePreview(QWidget* parent, const QString& name)
{
    auto* pane = new TextPane(parent, name);
    pane->setMinimumSize(200, 80);
    return pane;
}

} // namespace brelmont
