// What the two variable transfer dialogs share: the rows of offset / explanation lists kept
// in step, the list of known variables with add, delete and save, and the command line.
// TLow64k2varForm and TVar2Low64kForm differ only in direction, colour and when they load.
#pragma once

#include "generators/conditions/variabletransfer.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace brelmont {

class Workbench;

class TextPane;

class VariableListForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    struct Design {
        QString caption;
        QString heading;
        QColor background;
        QString topRow;    // caption of the row ComboBox2 / ComboBox3
        QString bottomRow; // caption of the row ComboBox1 / ComboBox4
        bool localIsTop;   // whether the local offset comes from ComboBox2 (else from ComboBox1)
        std::string (*line)(const std::string& local, const std::string& global);
    };

    VariableListForm(Workbench& bench, QWidget* parent, const Design& design);

    // Load and show the list: both side files replace the lists, the rows go back to "0".
    // A file that cannot be read throws and leaves lists and preview as they were.
    void FormCreate();
    // The regeneration: explanations follow their offsets, then the command line.
    void RefreshExecute();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void Button3Click(); // "Select variable to delete "
    void Button4Click(); // "Add variable to local list"
    void Button5Click(); // "Delete variable from list"
    void Button6Click(); // "Save variables to drive"

private:
    void regenerate(bool moveTopExplanation, bool moveBottomExplanation);
    void fillRows();
    void chooseFirstInRows();
    void leaveDeleteMode();

    Design design_;
    VariableList list_;

    QLabel* heading_;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6;
    QPushButton *Button3, *Button4, *Button5, *Button6;
    TextPane* RichEdit1;
};

} // namespace brelmont
