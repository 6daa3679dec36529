// Small builders for every window of the program, so that each makes its controls, names
// and handlers the same way. Controls get the objectName the program knows them by.
// Generator dialogs include generators/common/dialogkit.h, which adds the preview pane and
// the shared rows to these.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace brelmont {

// Sets the window's caption and makes it modeless; a fixed window cannot be resized. (The
// window table names every window by its class.)
void InitWindow(QDialog* window, const QString& caption, bool fixedSize = false);

// A push button whose click runs `handler` guarded (a failure ends in the error box).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, std::function<void()> handler);

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text);
QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, const QString& text,
                     bool editable = true);
// A horizontal slider with the given range and position.
QSlider* MakeTrackBar(QWidget* parent, const char* name, int minimum, int maximum, int position = 0);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, bool checked = false);
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption, bool checked = false);
QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr);

// The caption of the window that holds `w`: the title of the message boxes it shows.
QString CaptionOf(const QWidget* w);

// Shows a window modeless and brings it to the front (also when it is already open).
void ShowAndRaise(QWidget* window);

} // namespace brelmont
