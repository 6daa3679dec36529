// "Local Varbase" (TLocalVarbase1Form): appends the local varbase skeleton to its preview.
#pragma once

#include <QDialog>

namespace brelmont {

class TextPane;

class TLocalVarbase1Form : public QDialog {
    Q_OBJECT
public:
    explicit TLocalVarbase1Form(QWidget* parent);

    void Button1Click(); // "Generate Local Varbase"

private:
    TextPane* RichEdit1;
};

} // namespace brelmont
