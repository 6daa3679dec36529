#include "generators/common/sliderpair.h"

#include "base/guard.h"
#include "generators/common/numberforms.h"
#include "base/qtext.h"

#include <QLineEdit>
#include <QSlider>

#include <algorithm>

namespace brelmont {

namespace {

// What a change of the paired edit does; throws ConversionError for a text that is no integer.
void ApplyEditToSlider(const QString& text, QSlider* slider, PairGuards guards)
{
    if (guards == PairGuards::Standard) {
        if (text.isEmpty())
            return;
        if (text == QLatin1String("-") || text == QLatin1String("+"))
            return;
    }
    int value = ParseInteger(U(text));
    int limited = std::clamp(value, slider->minimum(), slider->maximum());
    if (limited != slider->value())
        slider->setValue(limited); // the slider's change writes the limited value back
}

} // namespace

void PairSlider(QLineEdit* edit, QSlider* slider, PairGuards guards)
{
    QObject::connect(slider, &QSlider::valueChanged, edit,
                     [edit](int position) { edit->setText(QString::number(position)); });
    ConnectGuarded(edit, &QLineEdit::textChanged, edit,
                   [slider, guards](const QString& text) { ApplyEditToSlider(text, slider, guards); });
    edit->setText(QString::number(slider->value()));
}

} // namespace brelmont
