// "Replace Bitmap command with LoadBitmap" (TReplaceBitmapForm2): replaces the line that the
// main window's bitmap-line search selected by a LoadBitmap line, a comment or an empty line.
#pragma once

#include "generators/bitmaps/loadbitmap.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace brelmont {

class Workbench;

class LoadBitmapPanel;

class TReplaceBitmapForm2 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TReplaceBitmapForm2(Workbench& bench, QWidget* parent);

    // The controls and the found name read into the LoadBitmap parameters.
    LoadBitmapParams params() const;

    // Shows the dialog for the line the search has just selected, refreshed from the found
    // name also when the dialog is open already.
    void showForFoundLine();

    void FormShow();
    void ReplaceBitmapFormRefreshInternalExecute();
    void ReplaceBitmapFormRefreshExecute();  // "Replace found line with command"
    void Button3Click();                     // "Replace"
    void ReplaceBitmapFormRefresh2Execute(); // "Delete found command"

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Step R: the main window replaces its selected line by `text`; then the dialog closes.
    void replaceFoundLine(const std::string& text);

    LoadBitmapPanel* panel_;
    QLineEdit* Edit2; // the offered LoadBitmap line with its line feed, editable
    QLineEdit* Edit8; // "Replace with:"
    QLineEdit* Edit9; // hidden, always empty
    std::string foundName_;
};

} // namespace brelmont
