/*
 * Two signal connections keep edit and slider in step, and each can set off the other: a moved
 * slider rewrites the edit, whose change comes back to the conversion. The loop ends there,
 * because the number read equals the slider's value and nothing is set again.
 */
#include "generators/common/sliderpair.h"

#include "base/guard.h"
#include "base/qtext.h"
#include "generators/common/dialogkit.h"
#include "generators/common/numberforms.h"

#include <QLineEdit>
#include <QSlider>

#include <algorithm>

namespace brelmont {

namespace {

// What a change of the paired edit does; throws ConversionError for a text that is no integer.
void ApplyEditToSlider(QLineEdit* edit, const QString& text, QSlider* slider, PairGuards guards,
                       const QString& signMessage)
{
    if (guards != PairGuards::None) {
        if (text.isEmpty())
            return;
        if (text == QLatin1String("-") || text == QLatin1String("+")) {
            if (guards == PairGuards::SignMessage)
                ShowMessage(edit, CaptionOf(edit), signMessage);
            return;
        }
    }
    int value = ParseInteger(U(text));
    // With a range of -360 to 360, "999" becomes 360; entered again with the slider at 360 it
    // moves nothing, and the edit keeps "999".
    int limited = std::clamp(value, slider->minimum(), slider->maximum());
    if (limited != slider->value())
        slider->setValue(limited); // the slider's change writes the limited value back
}

} // namespace

void PairSlider(QLineEdit* edit, QSlider* slider, PairGuards guards, const QString& signMessage)
{
    QObject::connect(slider, &QSlider::valueChanged, edit,
                     [edit](int position) { edit->setText(QString::number(position)); });
    ConnectGuarded(edit, &QLineEdit::textChanged, edit, [edit, slider, guards, signMessage](const QString& text) {
        ApplyEditToSlider(edit, text, slider, guards, signMessage);
    });
    edit->setText(QString::number(slider->value()));
}

} // namespace brelmont
