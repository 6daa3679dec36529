// The LoadBitmap parameter controls that the LoadBitmap dialog and the bitmap command
// substitution share: the four variants, class, transparency, fallback colour with its
// "Pick color" button, the file to load and the "flags =" display.
#pragma once

#include "generators/bitmaps/loadbitmap.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace brelmont {

class LoadBitmapPanel : public QWidget {
    Q_OBJECT
public:
    // `regenerate` runs (guarded) on every change of a parameter control.
    LoadBitmapPanel(QWidget* parent, std::function<void()> regenerate);

    // The controls read into the parameters: the variants, the class number (looked up
    // from the class name; a name the table lacks keeps the number of the last
    // regeneration), transparency, colour texts and file. The names of the used bitmap and
    // of the variants are the caller's.
    LoadBitmapParams params() const;
    // The part of a regeneration that is the panel's: keeps the class number and shows the
    // joined flags texts in `Edit6`.
    void refresh();

    QString className() const;
    QLineEdit* bitmapToLoad() const { return Edit1; }
    // A free place beside the class and transparency for the caller's own controls.
    QGridLayout* grid() const { return grid_; }

    // "Pick color": the colour picker starts from the last picked colour (black at first);
    // confirmed or cancelled, its colour goes into R, G and B as two hexadecimal digits.
    void PickColorExecute();

private:
    std::function<void()> regenerate_;
    std::string classNumber_; // empty until the first lookup that matches
    QColor picked_{Qt::black};
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QComboBox* ComboBox2;
    QComboBox* ComboBox1;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* Button5;
    QLineEdit* Edit1;
    QLineEdit* Edit6;
    QGridLayout* grid_;
};

} // namespace brelmont
