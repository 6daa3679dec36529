// What the pages of "Quick 'n' dirty" share: how a typed number is read, and the small field
// that holds one.
#pragma once

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace brelmont {

// A typed whole number: nothing for an empty text or a lone sign (the user is starting to
// type a number); a text that is no integer throws ConversionError.
std::optional<int> TypedValue(const QString& text);

// A narrow field that starts at "0".
QLineEdit* MakeNumberEdit(QWidget* page, const char* name);

} // namespace brelmont
