// Small builders for the generator windows, so that every dialog makes its controls, names
// and handlers the same way. Controls get the objectName the program knows them by.
#pragma once

#include "editor/textpane.h"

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

// Names the window by its class, sets its caption; a fixed window cannot be resized.
void InitWindow(QDialog* window, const char* className, const QString& caption, bool fixedSize = false);

// The dialog's preview pane (`RichEdit1` unless named otherwise).
TextPane* MakePreview(QWidget* parent, const QString& name = QStringLiteral("RichEdit1"));

// A push button whose click runs `handler` guarded (a failure ends in the error box).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        std::function<void()> handler);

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
