// "RGBS / RGBL color" (TRGBSColor1): builds one colour command from a picked colour.
#pragma once

#include <QColor>
#include <QDialog>

#include <cstdint>

class QColorDialog;
class QComboBox;
class QRadioButton;

namespace brelmont {

class TextPane;

class TRGBSColor1 : public QDialog {
    Q_OBJECT
public:
    explicit TRGBSColor1(QWidget* parent);

    void Button1Click(); // "Pick color"
    void Button2Click(); // "Write to source"
    void Button3Click(); // "Close"
    void RefreshRGB1Execute();

    // The picked colour in the layout 0x00BBGGRR, as the colour dialog holds it.
    std::uint32_t colorValue() const;

private:
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QComboBox* ComboBox1;
    TextPane* RichEdit1;
    QColorDialog* ColorDialog2;
    QColor picked_{Qt::black}; // kept from one pick to the next while the program runs
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

} // namespace brelmont
