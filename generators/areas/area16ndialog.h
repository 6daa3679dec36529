// "Area16N" (TArea16NForm): an Area16N block with a rectangular elevated surface around
// the reference point, its elevation from a parameter or from a user variable it declares.
#pragma once

#include "generators/areas/area16n.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace brelmont {

class Workbench;

class TextPane;

class TArea16NForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TArea16NForm(Workbench& bench, QWidget* parent);

    // The record the block is built from, as the controls stand.
    Area16NParams params() const;

    void Area16NRefreshExecute();
    void Button3Click(); // "Set name and expression"

private:
    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QSlider* TrackBar1;
    QSlider* TrackBar2;
    QPushButton* Button3;
    QLabel* nameLabel_;
    QLabel* expressionLabel_;
    TextPane* RichEdit1;
};

} // namespace brelmont
