// "Libraries" (TLibraryForm1): builds a library object skeleton with a drawn identifier,
// keeps the last part of it as the user's personal identifier and the parameters as
// defaults in side files, and hands the identifier to the catalogue of used identifiers.
#pragma once

#include "generators/library/libraryobject.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace brelmont {

class Workbench;

class TextPane;

class TLibraryForm1 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TLibraryForm1(Workbench& bench, QWidget* parent);

    // The generator: personal identifier state from its file, then the eleven lines.
    void LibraryForm1RefreshExecute();
    void TrackBar1Change();
    void ComboBox3Change(); // power typed or chosen
    void Button1Click();    // "Get ID" / "Change ID"
    void Button4Click();    // "Move object ID to cataloque"
    void Button5Click();    // "Fix"
    void Button6Click();    // "Delete"
    void Button7Click();    // "Save values as default"
    void FormShow();

    // The record the generator reads: the slider's power, the size and scale converted (a
    // text that is no number throws ConversionError), type and name as they stand, and the
    // identifier parts held.
    LibraryObjectParams params() const;

    // A fresh draw modulo n (0 when n is 0).
    std::uint32_t GetRandomNumber(std::uint32_t n);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPersonalIdState(bool exists);
    // The first line of the personal identifier file, when that file exists and holds one.
    std::optional<std::string> personalIdInForce();

    ObjectId id_;                          // as last taken from the four fields
    std::vector<std::string> personalIds_; // the personal identifiers, newest first
    LibraryObjectParams last_;             // the values of the last refresh

    QComboBox* ComboBox1; // scale
    QComboBox* ComboBox2; // type
    QComboBox* ComboBox3; // power
    QSlider* TrackBar1;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton *Button1, *Button5, *Button6;
    QLabel *fixLabel1_, *fixLabel2_, *deleteLabel_, *existsLabel_;
    TextPane* RichEdit1;
};

} // namespace brelmont
