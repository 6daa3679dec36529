// The user's regional decimal separator for the floating number forms.
#pragma once

#include <string>

namespace brelmont {

// The separator of the user's regional settings; "." where they give none.
std::string RegionalDecimalSeparator();

} // namespace brelmont
