/*
 * Reads typed whole numbers, telling an unfinished entry from a wrong one, and makes the narrow
 * field for them.
 */
#include "shapes/shapefields.h"

#include "base/qtext.h"
#include "base/widgets.h"
#include "generators/common/numberforms.h"

#include <QLineEdit>

namespace brelmont {

std::optional<int> TypedValue(const QString& text)
{
    // Tested before parsing, so starting "-5" raises no error.
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return std::nullopt;
    return ParseInteger(U(text));
}

QLineEdit* MakeNumberEdit(QWidget* page, const char* name)
{
    QLineEdit* edit = MakeEdit(page, name, QStringLiteral("0"));
    edit->setMaximumWidth(64);
    return edit;
}

} // namespace brelmont
