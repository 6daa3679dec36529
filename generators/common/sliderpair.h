// An edit field paired with a slider: the slider's position is the value that generators
// read; the edit is only a way of typing it.
//
// Slider moved: the edit shows the new position. Edit changed: an empty text and a lone
// "-" or "+" are left alone (the user is starting to type); any other text is read as an
// integer and the slider is set to it, limited to its range. If that moved the slider, the
// edit is rewritten with the limited value; otherwise the edit keeps the typed text while
// the slider, and so the output, keeps its value. A text that is no integer shows the error
// box "'<text>' is not a valid integer value" and changes nothing.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QSlider;

namespace brelmont {

enum class PairGuards {
    Standard,    // empty text and a lone sign are left alone
    None,        // every text goes straight to conversion
    SignMessage, // as Standard, but a lone "-" or "+" shows the sign message (and nothing else)
};

// Connects the pair; the slider's current position is written into the edit at once.
// `signMessage` is the text of the box for a lone sign (PairGuards::SignMessage only), titled
// with the caption of the edit's window.
void PairSlider(QLineEdit* edit, QSlider* slider, PairGuards guards = PairGuards::Standard,
                const QString& signMessage = QString());

} // namespace brelmont
