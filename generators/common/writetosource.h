// "Write to source": the whole preview goes through the system clipboard into the
// workbench's main editor at its caret (replacing its selection; the caret ends after the text), then the
// dialog's follow-up runs. The clipboard keeps the text afterwards.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace brelmont {

class TextPane;
class Workbench;

enum class FollowUp {
    // Main editor's caret to offset 0 (the start), own pane cleared, main window to the front,
    // own window closed (the "Simulated Coding" window).
    CaretToStartClearAndClose,
    // Own preview's caret to offset 1; the dialog stays open.
    PreviewCaretToStart,
    // Main editor's caret to offset 0 (the start), own preview cleared, main window to the front.
    CaretToStartClearAndFront,
    // Regenerate the own preview.
    Regenerate,
    // Nothing: the preview stays as it is.
    Nothing,
    // Close the own window.
    Close,
};

// `regenerate` is needed for FollowUp::Regenerate only.
void WriteToSource(const Workbench& bench, TextPane* preview, QWidget* dialog, FollowUp followUp,
                   const std::function<void()>& regenerate = {});

// Step 1 to 3 alone: the preview's whole text onto the clipboard and into the main editor.
void PastePreviewIntoMainEditor(const Workbench& bench, TextPane* preview);

// Puts the text on the system clipboard and returns what the clipboard then holds, the
// text to paste.
QString ThroughClipboard(const std::string& utf8Text);

} // namespace brelmont
