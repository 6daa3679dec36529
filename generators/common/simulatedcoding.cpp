#include "generators/common/simulatedcoding.h"

#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/writetosource.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TForm3::TForm3(QWidget* parent)
    : QDialog(parent)
{
    InitWindow(this, "TForm3", QStringLiteral("Simulated Coding"));
    RichEdit1 = MakePreview(this);
    RichEdit1->addLine("");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton(this, "Button2", QStringLiteral("Write to source"), [this] { Button2Click(); }));
    buttons->addWidget(MakeButton(this, "Button3", QStringLiteral("Clear "), [this] { Button3Click(); }));
    buttons->addStretch();
    buttons->addWidget(MakeButton(this, "Button1", QStringLiteral("Close"), [this] { Button1Click(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons);
    resize(560, 480);
}

void TForm3::fillFresh(const std::vector<std::string>& items)
{
    ShowAndRaise(this);
    RichEdit1->clearLines();
    RichEdit1->addLines(items);
}

void TForm3::copyPreviewFresh(TextPane* preview)
{
    RichEdit1->clearLines();
    copyPreviewAdded(preview);
    // At the start, so that a later paste into the window does not split its first line.
    RichEdit1->setCaretOffset(0);
    preview->clearLines();
}

void TForm3::copyPreviewAdded(TextPane* preview)
{
    preview->selectAll();
    RichEdit1->replaceSelectionWith(ThroughClipboard(preview->linesText()));
    ShowAndRaise(this);
}

void TForm3::Button2Click()
{
    WriteToSource(RichEdit1, this, FollowUp::CaretToStartClearAndClose);
}

void TForm3::Button3Click()
{
    RichEdit1->clearLines();
}

void TForm3::Button1Click()
{
    hide();
}

} // namespace brelmont
