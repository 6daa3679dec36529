// "Transform Matrices" (TTransformMatForm): one Transform_Mat block from five small
// matrices (translate, scale, rotations on X, Z and Y), a command line from a list kept in
// transmatcom.ini, and a Light command from a picked colour.
#pragma once

#include "generators/matrices/transformmat.h"

#include <QColor>
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace brelmont {

class Workbench;

class TextPane;

class TTransformMatForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TTransformMatForm(Workbench& bench, QWidget* parent);

    // Loads the command list from transmatcom.ini (a file that cannot be read throws and
    // leaves the list as it was).
    void FormCreate();
    void TransFormMatRefreshExecute();
    void Button2Click(); // "Save command to drive"
    void Button3Click(); // "Select color for Light "
    void Button4Click(); // "Add command to list"
    void Button5Click(); // "Delete command from list"
    void Button7Click(); // "Open fields for experiments"
    void Button8Click(); // "Close additional fields"

    // The colour a Light command is made from, as the picker last gave it.
    QColor lightColor() const { return lightColor_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window shows what the model holds: field texts, open fields, indicators, buttons,
    // and the block of the last refresh.
    void showModel();
    void fieldEdited(int n, const QString& text);
    void commandEdited(const QString& text);

    TransformMatModel model_;
    long shownRefresh_ = 0;
    int chosen_ = -1; // the command chosen from the list; typing drops the choice
    QColor lightColor_{Qt::black};

    std::array<QLineEdit*, TransformMatModel::kFields + 1> Edit{};     // Edit[1] .. Edit[27]
    std::array<QCheckBox*, TransformMatModel::kIndicators> CheckBox{}; // "Mat 1" .. "Mat 5"
    QComboBox* ComboBox1;
    QPushButton* Button7;
    QPushButton* Button8;
    TextPane* RichEdit1;
};

} // namespace brelmont
