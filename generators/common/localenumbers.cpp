/*
 * The system lookup goes through the per-locale one, so both share the "." fallback for an empty
 * separator.
 */
#include "generators/common/localenumbers.h"

#include "base/qtext.h"

#include <QLocale>

namespace brelmont {

std::string DecimalSeparatorOf(const QLocale& locale)
{
    QString sep = locale.decimalPoint();
    return sep.isEmpty() ? std::string(".") : U(sep);
}

std::string RegionalDecimalSeparator()
{
    return DecimalSeparatorOf(QLocale::system());
}

} // namespace brelmont
