// The user's regional decimal separator for the floating number forms.
#pragma once

#include <string>

class QLocale;

namespace brelmont {

// The separator of the user's regional settings; "." where they give none.
std::string RegionalDecimalSeparator();

// The separator of the given locale; "." where it gives none.
std::string DecimalSeparatorOf(const QLocale& locale);

} // namespace brelmont
