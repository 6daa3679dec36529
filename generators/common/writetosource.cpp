#include "generators/common/writetosource.h"

#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/errors.h"
#include "generators/common/shell.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

namespace brelmont {

void PastePreviewIntoMainEditor(TextPane* preview)
{
    TextPane* main = MainEditor();
    if (!main)
        throw UserError("The main editor is not available.");
    // The whole preview, selected as the user would see it, goes through the clipboard.
    preview->selectAll();
    QString text = preview->text();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(text);
    // An empty preview pastes the empty text: it only removes the editor's selection.
    main->replaceSelectionWith(text.isEmpty() ? QString() : clipboard->text());
}

void WriteToSource(TextPane* preview, QWidget* dialog, FollowUp followUp, const std::function<void()>& regenerate)
{
    PastePreviewIntoMainEditor(preview);
    TextPane* main = MainEditor();
    switch (followUp) {
    case FollowUp::CaretToStartClearAndClose:
        main->setCaretOffset(1);
        preview->clearLines();
        ShowAndRaise(MainWindow());
        dialog->hide();
        break;
    case FollowUp::PreviewCaretToStart:
        preview->setCaretOffset(1);
        break;
    case FollowUp::CaretToStartClearAndFront:
        main->setCaretOffset(1);
        preview->clearLines();
        ShowAndRaise(MainWindow());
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
