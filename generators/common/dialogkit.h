// The builders of the generator dialogs: the widget makers of base/widgets.h, the preview
// pane, slider rows with their scale, the standard button row and the regeneration hook.
// Controls get the objectName the program knows them by. generators/README.md shows how a
// dialog is put together from these.
#pragma once

#include "base/widgets.h"
#include "editor/textpane.h"
#include "generators/common/sliderpair.h"
#include "generators/common/writetosource.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QSlider;
class QWidget;

namespace brelmont {

// The dialog's preview pane (`RichEdit1` unless named otherwise).
TextPane* MakePreview(QWidget* parent, const QString& name = QStringLiteral("RichEdit1"));

// ---- Slider rows -------------------------------------------------------------------------

// One edit field with its slider, as a dialog's Part lists it.
struct SliderSpec {
    const char* editName;   // "Edit1"
    const char* sliderName; // "TrackBar1"
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    QString caption;                   // the label before the edit; empty: no label
    const char* captionName = nullptr; // objectName of that label ("Label2"); none when null
};

struct SliderRow {
    QLabel* caption = nullptr; // nullptr when the row has no caption
    QLineEdit* edit = nullptr;
    QSlider* slider = nullptr;
};

// Makes the caption, a narrow edit and the slider. `pairing` connects edit and slider with
// PairSlider and those guards (`signMessage` for PairGuards::SignMessage); std::nullopt
// leaves the wiring to the dialog's own rule.
SliderRow MakeSliderRow(QWidget* parent, const SliderSpec& wanted,
                        std::optional<PairGuards> pairing = PairGuards::Standard,
                        const QString& signMessage = QString());

// Puts the row into `grid` at `row`: caption in `column`, edit in column + 1, slider in
// column + 2 (that column stretches).
void PlaceSliderRow(QGridLayout* grid, int row, int column, const SliderRow& slider);

// The scale under sliders, drawn one way everywhere: three labels, `left` at the left end,
// `middle` in the middle and `right` at the right end, so it stays in place however wide
// the slider is (and needs no padding blanks to fit a narrow screen). Put it in the grid
// cell under the slider column.
QWidget* MakeSliderScale(QWidget* parent, const QString& left, const QString& middle, const QString& right);
// The scale of a slider from -limit to +limit: "-limit", "0", "+limit".
QWidget* MakeSliderScale(QWidget* parent, int limit);

// ---- The standard button row ---------------------------------------------------------------

// Which of the standard buttons a dialog has (a null name leaves one out) and what its
// "Write to source" does afterwards (the follow-up of the "Write to source" protocol).
struct StandardButtons {
    const char* write = nullptr; // objectName of "Write to source", e.g. "Button2"
    const char* clear = nullptr; // objectName of "Clear Editor": empties the preview
    const char* close = nullptr; // objectName of "Close": hides the dialog
    FollowUp followUp = FollowUp::Nothing;
    std::function<void()> regenerate; // run by FollowUp::Regenerate
    QString writeCaption = QStringLiteral("Write to source");
    QString clearCaption = QStringLiteral("Clear Editor");
    QString closeCaption = QStringLiteral("Close");
    bool clearBeforeWrite = false; // the row reads "Clear Editor", "Write to source"
    QList<QPushButton*> leading;   // the dialog's own buttons at the start of the row
    QList<QPushButton*> trailing;  // the dialog's own buttons right before "Close"
};

struct ButtonRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* write = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* close = nullptr;
};

// Makes the row: leading buttons, "Write to source" and "Clear Editor", a stretch, the
// trailing buttons, "Close". Every click runs guarded. `preview` may be null when the row
// has neither "Write to source" nor "Clear Editor". "Write to source" writes into the
// workbench's main editor.
ButtonRow MakeButtonRow(Workbench& bench, QDialog* dialog, TextPane* preview, const StandardButtons& buttons);

// ---- Regeneration --------------------------------------------------------------------------

// Runs `regenerate` guarded on every change of any of the controls: a QLineEdit's text, a
// QComboBox's text (typed or chosen), a QCheckBox toggled, a QRadioButton clicked, a
// QSlider's position. Any other kind of control is a programming error (std::logic_error).
void RegenerateOnChange(QWidget* dialog, std::initializer_list<QObject*> controls, std::function<void()> regenerate);
void RegenerateOnChange(QWidget* dialog, const QList<QObject*>& controls, std::function<void()> regenerate);

} // namespace brelmont
