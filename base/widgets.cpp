/*
 * Builds the program's standard controls and prepares, names and shows its windows. The builders
 * create a control under the given parent, which owns and deletes it, and set its object name and
 * starting state before returning it. Placing the control in a layout is left to the caller.
 */
#include "base/widgets.h"

#include "base/guard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace brelmont {

void InitWindow(QDialog* window, const QString& caption, bool fixedSize)
{
    window->setWindowTitle(caption);
    window->setModal(false);
    // Dialogs are created once and live until the program ends: closing only hides them.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The flags are changed on a copy and set in one go. Setting window flags hides a visible
    // window, so this belongs before the first show.
    Qt::WindowFlags flags = window->windowFlags();
    flags &= ~Qt::WindowContextHelpButtonHint;
    if (fixedSize)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    if (fixedSize)
        window->setSizeGripEnabled(false);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, std::function<void()> handler)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter in an edit field would click
    // one of them.
    button->setAutoDefault(false);
    if (handler)
        ConnectGuarded(button, &QPushButton::clicked, parent, std::move(handler));
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, const QString& text, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    if (editable) {
        // Typed texts stay texts; they are not added to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    combo->addItems(items);
    // The index is -1 when the text is not in the list, which selects nothing. In an editable box
    // the text is set after the index, because changing the index overwrites the edit field.
    int index = items.indexOf(text);
    if (editable) {
        combo->setCurrentIndex(index);
        combo->setEditText(text);
    } else {
        combo->setCurrentIndex(index);
    }
    return combo;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int position)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    // The range comes before the position, which would otherwise be clamped to the default range
    // of 0 to 99.
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    slider->setSingleStep(1);
    // A page is a twentieth of the range, at least 1: 0 to 1000 gives 50, while 0 to 10 would give
    // 0.
    slider->setPageStep(std::max(1, (maximum - minimum) / 20));
    return slider;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setChecked(checked);
    return radio;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QString CaptionOf(const QWidget* w)
{
    // A widget without a parent is its own window; null gives an empty caption.
    return w ? w->window()->windowTitle() : QString();
}

void ShowAndRaise(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace brelmont
