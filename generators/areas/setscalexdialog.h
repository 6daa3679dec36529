// "SetScaleX with RefPoint 3" (TSetScaleXForm): a binary scale factor and a marked place for
// the user's points and polygons, in one of three shapes.
#pragma once

#include "generators/areas/setscalex.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace brelmont {

class Workbench;

class TextPane;

class TSetScaleXForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TSetScaleXForm(Workbench& bench, QWidget* parent);

    void SetScaleXRefreshExecute();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* ComboBox1;
    QLineEdit* Edit1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    TextPane* RichEdit1;
};

} // namespace brelmont
