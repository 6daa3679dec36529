// "Simulated Coding" (TForm3): the shared output window of the simulating dialogs.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

namespace brelmont {

class Workbench;

class TextPane;

class TForm3 : public QDialog {
    Q_OBJECT
    Workbench& bench_; // what the window was handed: main editor, other windows

public:
    TForm3(Workbench& bench, QWidget* parent);

    TextPane* pane() const { return RichEdit1; }

    // Fresh lines: show the window, clear its pane, add the items one by one.
    void fillFresh(const std::vector<std::string>& items);
    // Copy of the preview, fresh: the preview's text via the clipboard into the emptied
    // pane, the pane's caret to its start, the preview cleared, the window shown.
    void copyPreviewFresh(TextPane* preview);
    // As above but pasted at the pane's caret without emptying it first; the preview is
    // left as it is (the calling dialog clears or regenerates it).
    void copyPreviewAdded(TextPane* preview);

    // Its buttons: "Write to source" (Button2), "Clear " (Button3), "Close" (Button1).

private:
    TextPane* RichEdit1;
};

} // namespace brelmont
