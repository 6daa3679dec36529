// "RGBS / RGBL color" (TRGBSColor1): builds one colour command from a picked colour.
#pragma once

#include "generators/bitmaps/rgbscolor.h"

#include <QColor>
#include <QDialog>

#include <cstdint>

class QComboBox;
class QRadioButton;

namespace brelmont {

class Workbench;

class TextPane;

class TRGBSColor1 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TRGBSColor1(Workbench& bench, QWidget* parent);

    void Button1Click(); // "Pick color"
    void RefreshRGB1Execute();

    // The record the generator reads: the command kind, the attribute text as it stands and
    // the components of the last picked colour.
    RgbsColorParams params() const;

    // The picked colour in the layout 0x00BBGGRR, as the colour dialog holds it.
    std::uint32_t colorValue() const;

private:
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QComboBox* ComboBox1;
    TextPane* RichEdit1;
    QColor picked_{Qt::black}; // the colour picker (ColorDialog2) opens on it; kept while the program runs
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

} // namespace brelmont
