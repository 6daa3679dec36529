// "mif / melse section" (TForm7): builds a SCASM conditional section from one or two
// conditions, a jump, an optional melse branch and an optional nested mif.
#pragma once

#include "generators/conditions/mifsection.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace brelmont {

class TextPane;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent);

    // The regeneration: visibility, the nested flag's hold on "melse", then the preview.
    void RefreshRichEdit1Execute();
    void Button1Click(); // "Clear Editor"
    void Button2Click(); // "Write to source"
    void Button3Click(); // "Close"

    // The generator's parameters as the controls show them.
    MifSectionParams params() const;

private:
    void applyVisibility(const MifVisibility& v);

    QGroupBox* GroupBox1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
    QLabel *Label20, *Label21;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7;
    QComboBox *ComboBox8, *ComboBox9, *ComboBox10;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QCheckBox *CheckBox1, *CheckBox2;
    TextPane* RichEdit1;
};

} // namespace brelmont
