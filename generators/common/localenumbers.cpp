#include "generators/common/localenumbers.h"

#include "generators/common/qtext.h"

#include <QLocale>

namespace brelmont {

std::string RegionalDecimalSeparator()
{
    QString sep = QLocale::system().decimalPoint();
    return sep.isEmpty() ? std::string(".") : U(sep);
}

} // namespace brelmont
