// "mif / melse section" (TForm7): builds a SCASM conditional section from one or two
// conditions, a jump, an optional melse branch and an optional nested mif.
#pragma once

#include "generators/conditions/mifsection.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace brelmont {

class Workbench;

class TextPane;

// One condition of the dialog: its captions, the parameter, operator and value boxes, and
// the "Uvar " name fields shown when the parameter or the value is "Uvar".
struct MifConditionRow {
    QLabel* mif = nullptr; // the red "mif" before the row, where the condition has one
    QLabel* parameterCaption = nullptr;
    QLabel* operatorCaption = nullptr;
    QLabel* valueCaption = nullptr;
    QComboBox* parameter = nullptr;
    QComboBox* op = nullptr;
    QComboBox* value = nullptr;
    QLabel* parameterUvar = nullptr;
    QLineEdit* parameterName = nullptr;
    QLabel* valueUvar = nullptr;
    QLineEdit* valueName = nullptr;

    MifCondition read() const;
    // The controls the row's own visibility covers: captions and boxes (not the name fields).
    std::vector<QWidget*> captionsAndBoxes() const;
};

class TForm7 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TForm7(Workbench& bench, QWidget* parent);

    // The regeneration: visibility, the nested flag's hold on "melse", then the preview.
    void RefreshRichEdit1Execute();

    // The generator's parameters as the controls show them.
    MifSectionParams params() const;

private:
    void applyVisibility(const MifVisibility& v);

    QGroupBox* GroupBox1;
    MifConditionRow first_;  // Label1..4, ComboBox1, 2, 6, Label9 / Edit5, Label13 / Edit1
    MifConditionRow second_; // Label6..8, ComboBox4, 5, 7, Label12 / Edit6, Label14 / Edit2
    MifConditionRow nested_; // Label15, 16, 18, 19, ComboBox8..10, Label17 / Edit8, Label20 / Edit7
    QLabel *Label5, *Label10, *Label11, *Label21;
    QComboBox* ComboBox3;
    QLineEdit *Edit3, *Edit4, *Edit9;
    QCheckBox *CheckBox1, *CheckBox2;
    TextPane* RichEdit1;
};

} // namespace brelmont
