// "Local Varbase" (TLocalVarbase1Form): appends the local varbase skeleton to its preview.
#pragma once

#include <QDialog>

namespace brelmont {

class Workbench;

class TextPane;

class TLocalVarbase1Form : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TLocalVarbase1Form(Workbench& bench, QWidget* parent);

    void Button1Click(); // "Generate Local Varbase"

private:
    TextPane* RichEdit1;
};

} // namespace brelmont
