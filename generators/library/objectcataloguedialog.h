// "Used object ID's" (TObjektKatalogForm): the editable list of the library object
// identifiers already used, one per line, kept in a side file. The library object creator
// appends to it; the library call generator takes an identifier back out of it.
#pragma once

#include <QDialog>

class QPushButton;

namespace brelmont {

class Workbench;

class TextPane;

class TObjektKatalogForm : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TObjektKatalogForm(Workbench& bench, QWidget* parent);

    void FormCreate();   // the list from its side file, when there is one
    void Button1Click(); // "Save list to drive"
    void Button2Click(); // "Move selected ID to form"

    // From the library object creator: the line goes to the end of the list and the window
    // shows without "Move selected ID to form".
    void showWithLine(const QString& line);
    // From the library call generator: the window shows with "Move selected ID to form".
    void showForPicking();

private:
    TextPane* RichEdit1;
    QPushButton* Button2;
};

} // namespace brelmont
