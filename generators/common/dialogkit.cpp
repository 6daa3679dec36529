/*
 * Shared building blocks for the generator dialogs: previews, rows of caption, edit and slider,
 * scales under sliders, button rows, and change signals that regenerate a command. The functions
 * create widgets under the given parent and hand back pointers; placing them is left to the
 * caller, as with MakeSliderRow followed by PlaceSliderRow. Requests that cannot work, such as a
 * write button without a preview, throw std::logic_error.
 */
#include "generators/common/dialogkit.h"

#include "base/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <stdexcept>

namespace brelmont {

TextPane* MakePreview(QWidget* parent, const QString& name)
{
    auto* pane = new TextPane(parent, name);
    pane->setMinimumSize(200, 80);
    return pane;
}

SliderRow MakeSliderRow(QWidget* parent, const SliderSpec& wanted, std::optional<PairGuards> pairing,
                        const QString& signMessage)
{
    SliderRow r;
    if (!wanted.caption.isEmpty())
        r.caption = MakeLabel(parent, wanted.caption, wanted.captionName);
    // Edit and slider both start from wanted.position, so they agree from the beginning, even when
    // no pairing is given to connect them.
    r.edit = MakeEdit(parent, wanted.editName, QString::number(wanted.position));
    r.edit->setMaximumWidth(64);
    r.slider = MakeTrackBar(parent, wanted.sliderName, wanted.minimum, wanted.maximum, wanted.position);
    if (pairing)
        PairSlider(r.edit, r.slider, *pairing, signMessage);
    // A screen reader reads the caption for both the edit and its slider.
    if (r.caption) {
        // Once a label has a buddy, QLabel reads '&' as a shortcut mark and no longer shows it. A
        // caption such as "A & B" therefore goes without one and relies on the accessible names
        // below.
        if (!wanted.caption.contains(QLatin1Char('&')))
            r.caption->setBuddy(r.edit);
        r.edit->setAccessibleName(wanted.caption.trimmed());
        r.slider->setAccessibleName(wanted.caption.trimmed());
    }
    return r;
}

void PlaceSliderRow(QGridLayout* grid, int row, int column, const SliderRow& slider)
{
    if (slider.caption)
        grid->addWidget(slider.caption, row, column);
    // The edit stays in the second column even without a caption, so rows with and without one
    // line up. A row placed at column 0 fills columns 0 to 2, and the next one beside it has to
    // start at 3.
    grid->addWidget(slider.edit, row, column + 1);
    grid->addWidget(slider.slider, row, column + 2);
    grid->setColumnStretch(column + 2, 1);
}

QWidget* MakeSliderScale(QWidget* parent, const QString& left, const QString& middle, const QString& right)
{
    auto* scale = new QWidget(parent);
    auto* row = new QHBoxLayout(scale);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(MakeLabel(scale, left));
    // Equal stretches on both sides keep the middle label between the outer ones; it sits exactly
    // in the centre when those are equally wide.
    row->addStretch(1);
    row->addWidget(MakeLabel(scale, middle));
    row->addStretch(1);
    row->addWidget(MakeLabel(scale, right));
    return scale;
}

QWidget* MakeSliderScale(QWidget* parent, int limit)
{
    // A limit of 50 gives the labels "-50", "0" and "+50".
    return MakeSliderScale(parent, QStringLiteral("-") + QString::number(limit), QStringLiteral("0"),
                           QStringLiteral("+") + QString::number(limit));
}

ButtonRow MakeButtonRow(Workbench& bench, QDialog* dialog, TextPane* preview, const StandardButtons& b)
{
    ButtonRow row;
    // Tested before any button exists, so the lambdas below can use the preview without a null
    // check.
    if ((b.write || b.clear) && !preview)
        throw std::logic_error("a button row that writes or clears needs its preview");
    if (b.write) {
        // Copied because the button outlives the options, which callers may pass as a temporary.
        // The bench is held by reference and must live as long as the button can be clicked.
        const FollowUp followUp = b.followUp;
        const std::function<void()> regenerate = b.regenerate;
        row.write = MakeButton(dialog, b.write, b.writeCaption, [&bench, preview, dialog, followUp, regenerate] {
            WriteToSource(bench, preview, dialog, followUp, regenerate);
        });
    }
    if (b.clear)
        row.clear = MakeButton(dialog, b.clear, b.clearCaption, [preview] { preview->clearLines(); });
    if (b.close)
        row.close = MakeButton(dialog, b.close, b.closeCaption, [dialog] { dialog->hide(); });

    // The layout has no parent yet; the caller must add it to the dialog's own layout. From left
    // to right it holds the leading buttons, write and clear in the wanted order, a gap, the
    // trailing buttons and close.
    row.layout = new QHBoxLayout;
    for (QPushButton* button : b.leading)
        row.layout->addWidget(button);
    QPushButton* first = b.clearBeforeWrite ? row.clear : row.write;
    QPushButton* second = b.clearBeforeWrite ? row.write : row.clear;
    // Either button may be absent, in which case its pointer is null and it takes no place.
    for (QPushButton* button : {first, second})
        if (button)
            row.layout->addWidget(button);
    row.layout->addStretch(1);
    for (QPushButton* button : b.trailing)
        row.layout->addWidget(button);
    if (row.close)
        row.layout->addWidget(row.close);
    return row;
}

void RegenerateOnChange(QWidget* dialog, const QList<QObject*>& controls, std::function<void()> regenerate)
{
    // The first matching type decides the signal. clicked on a radio button answers only to the
    // user, whereas textChanged, toggled and valueChanged also fire when code sets a new value. A
    // null control fails all the casts and ends in the exception; controls earlier in the list are
    // connected by then.
    for (QObject* control : controls) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            ConnectGuarded(edit, &QLineEdit::textChanged, dialog, regenerate);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            ConnectGuarded(combo, &QComboBox::currentTextChanged, dialog, regenerate);
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            ConnectGuarded(check, &QCheckBox::toggled, dialog, regenerate);
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            ConnectGuarded(radio, &QRadioButton::clicked, dialog, regenerate);
        else if (auto* slider = qobject_cast<QSlider*>(control))
            ConnectGuarded(slider, &QSlider::valueChanged, dialog, regenerate);
        else
            throw std::logic_error("RegenerateOnChange: no change signal known for " +
                                   (control ? control->objectName().toStdString() : std::string("a null control")));
    }
}

void RegenerateOnChange(QWidget* dialog, std::initializer_list<QObject*> controls, std::function<void()> regenerate)
{
    // The explicit QList selects the overload above; passing the initializer list on would call
    // this function again.
    RegenerateOnChange(dialog, QList<QObject*>(controls), std::move(regenerate));
}

} // namespace brelmont
