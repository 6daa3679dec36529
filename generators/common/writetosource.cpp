#include "generators/common/writetosource.h"

#include "base/errors.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

namespace brelmont {

QString ThroughClipboard(const std::string& utf8Text)
{
    QString text = QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(text);
    // An empty text pastes nothing: it only removes the target's selection.
    return text.isEmpty() ? QString() : clipboard->text();
}

void PastePreviewIntoMainEditor(const Workbench& bench, TextPane* preview)
{
    TextPane* main = bench.mainEditor();
    if (!main)
        throw UserError("The main editor is not available.");
    // The whole preview, selected as the user would see it, goes through the clipboard:
    // its lines, each followed by a line break, so its last line never runs into the text
    // after the editor's caret.
    preview->selectAll();
    main->replaceSelectionWith(ThroughClipboard(preview->linesText()));
}

void WriteToSource(const Workbench& bench, TextPane* preview, QWidget* dialog, FollowUp followUp,
                   const std::function<void()>& regenerate)
{
    PastePreviewIntoMainEditor(bench, preview);
    TextPane* main = bench.mainEditor();
    switch (followUp) {
    case FollowUp::CaretToStartClearAndClose:
        // At the very start: a caret after the first character would split the first line
        // at the next paste.
        main->setCaretOffset(0);
        preview->clearLines();
        ShowAndRaise(bench.mainWindow());
        dialog->hide();
        break;
    case FollowUp::PreviewCaretToStart:
        preview->setCaretOffset(1);
        break;
    case FollowUp::CaretToStartClearAndFront:
        // At the very start: a caret after the first character would split the first line
        // at the next paste.
        main->setCaretOffset(0);
        preview->clearLines();
        ShowAndRaise(bench.mainWindow());
        break;
    case FollowUp::Regenerate:
        if (regenerate)
            regenerate();
        break;
    case FollowUp::Nothing:
        break;
    case FollowUp::Close:
        dialog->hide();
        break;
    }
}

} // namespace brelmont
