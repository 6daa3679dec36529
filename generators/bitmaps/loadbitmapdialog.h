// "LoadBitmap Command" (TForm8): builds one LoadBitmap line from a bitmap file, a class, a
// transparency, a fallback colour and four seasonal/night variants.
#pragma once

#include "generators/bitmaps/loadbitmap.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;

namespace brelmont {

class Workbench;

class LoadBitmapPanel;
class TextPane;

class TForm8 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TForm8(Workbench& bench, QWidget* parent);

    // The controls and the loaded file's names read into the LoadBitmap parameters.
    LoadBitmapParams params() const;

    void RefreshRichEdit1Execute();
    void Button1Click(); // "Load bitmap from disk"

private:
    LoadBitmapPanel* panel_;
    QLineEdit* Edit7; // "class =": the class name as chosen or typed
    QLabel* Image1;   // the loaded picture, stretched
    QLabel* Label17;  // the loaded picture's folder
    TextPane* RichEdit1;
    // Set by "Load bitmap from disk"; empty before the first load.
    std::string loadedBase_;
    std::string loadedExtension_;
};

} // namespace brelmont
