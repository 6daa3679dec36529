// Names for screen readers: every input control of a window (edit, combo box, slider, spin
// box, check box without a text of its own) is named after the caption label that stands
// before it, so that an assistive technology reads "delta X:" for the edit beside that
// caption. The captions, objectNames and layout stay as they are.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace brelmont {

// Gives every unnamed input control of `window` the text of its caption: the label whose
// buddy it is; else the nearest label before it in its row of a grid or horizontal box
// (other input controls in between are passed over, so a slider shares its edit's
// caption); else the label right above it (or above those controls, or the caption of an
// edit of its kind right above it); else the title of the group box around it. The
// label is made the control's buddy where it has none, so the control is also "labelled
// by" it. A control without any caption is named by its tool tip. Controls that already
// have a name keep it.
void NameControlsFromCaptions(QWidget* window);

// True for the controls a user types into or sets: the ones that need a name.
bool IsInputControl(const QWidget* w);

// The name an assistive technology is given for `w` (its accessible name, a buddy label's
// text, a button's own text); empty when it has none.
QString AccessibleNameOf(QWidget* w);

} // namespace brelmont
