// "Basic template for moving doors": one user-kept SCASM text in "doormove1.ini", read once
// when the window is created at program start; without that file the pane is empty.
#pragma once

#include <QDialog>

namespace brelmont {

class TextPane;

class TMovDoorTemp : public QDialog {
    Q_OBJECT
public:
    explicit TMovDoorTemp(QWidget* parent);

    TextPane* pane() const { return RichEdit1; }

    void Button1Click(); // "Write to source", then the window closes
    void Button2Click(); // "Save changes": the pane over "doormove1.ini"
    void Button3Click(); // "Close"

private:
    TextPane* RichEdit1;
};

} // namespace brelmont
