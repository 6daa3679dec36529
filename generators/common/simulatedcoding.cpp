/*
 * Text reaches the shared pane in two ways: as lines set directly, or as a preview's text pasted
 * through the clipboard. The fresh copy is the added copy with an emptied pane before it and a
 * caret reset after it. The preview must keep its text until the paste is done, so it is cleared
 * last.
 */
#include "generators/common/simulatedcoding.h"

#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"
#include "generators/common/writetosource.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelmont {

TForm3::TForm3(Workbench& bench, QWidget* parent) : QDialog(parent), bench_(bench)
{
    InitWindow(this, QStringLiteral("Simulated Coding"));
    RichEdit1 = MakePreview(this);
    RichEdit1->addLine("");

    const ButtonRow buttons = MakeButtonRow(bench_, this, RichEdit1,
                                            {.write = "Button2",
                                             .clear = "Button3",
                                             .close = "Button1",
                                             .followUp = FollowUp::CaretToStartClearAndClose,
                                             .clearCaption = QStringLiteral("Clear ")});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addLayout(buttons.layout);
    resize(560, 480);
}

void TForm3::fillFresh(const std::vector<std::string>& items)
{
    ShowAndRaise(this);
    RichEdit1->setLines(items);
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
    // The paste lands at the pane's caret: with the caret behind "A" and "B", a preview of "C"
    // gives "A", "B", "C".
    RichEdit1->replaceSelectionWith(ThroughClipboard(preview->linesText()));
    ShowAndRaise(this);
}

} // namespace brelmont
