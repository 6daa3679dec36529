#include "base/guard.h"

#include <QString>

#include <new>
#include <stdexcept>

namespace brelmont {

void ReportCurrentException(QWidget* parent) noexcept
{
    QString text;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        text = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    try {
        ShowError(parent, text);
    } catch (...) {
        // Nothing more can be reported; the program goes on.
    }
}

} // namespace brelmont
