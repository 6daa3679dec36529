#include "generators/conditions/localvarbasedialog.h"

#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"
#include "generators/conditions/localvarbase.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TLocalVarbase1Form::TLocalVarbase1Form(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Local Varbase"));

    RichEdit1 = MakePreview(this);
    // The preview starts with one empty line; the skeletons are added below it.
    RichEdit1->setUtf8Text("\n");

    auto* generate = MakeButton(this, "Button1", QStringLiteral("Generate Local Varbase"), [this] { Button1Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(
        MakeButtonRow(bench_, this, RichEdit1, {.write = "Button3", .close = "Button2", .leading = {generate}}).layout);
    layout->addWidget(RichEdit1, 1);
    resize(640, 520);
}

void TLocalVarbase1Form::Button1Click()
{
    // Not cleared first: every press adds one more copy below what the preview holds.
    RichEdit1->addLines(LocalVarbaseLines());
}

} // namespace brelmont
