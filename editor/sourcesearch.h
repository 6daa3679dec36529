// The main window's search and replace in its editor pane: the text find and replace
// dialogs, the bitmap-line search that drives the bitmap command substitution, and the
// match flag the two share. The main window's handlers of the same names call these.
#pragma once

#include "editor/findreplace.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QLineEdit;
class QWidget;

namespace brelmont {

class FindReplaceDialog;
class TextPane;

// A child of the main window named "SourceSearch".
class SourceSearch : public QObject {
    Q_OBJECT
public:
    // `foundName` and `replacement` are the main window's hidden hand-over fields (Edit6,
    // Edit8); `showSubstitution` shows the bitmap substitution window, refreshed.
    SourceSearch(QWidget* mainWindow, TextPane* editor, QLineEdit* foundName, QLineEdit* replacement,
                 std::function<void()> showSubstitution);

    FindReplaceDialog* findDialog() const { return FindDialog2; }
    FindReplaceDialog* replaceDialog() const { return ReplaceDialog2; }
    FindReplaceDialog* bitmapDialog() const { return ReplaceDialog; }
    QLineEdit* foundNameField() const { return Edit6; }
    QLineEdit* replacementField() const { return Edit8; }
    bool matchFlag() const { return matched_; }

    // The menu entries: "&Find", "&Replace", "5. Substitute Bitmap Command".
    void showFind();
    void showReplace();
    void showBitmapReplace();

    // Find Next of either text dialog.
    void FindDialog2Find(FindReplaceDialog* sender);
    // "Find next" (F3) and "Find previous" (Shift+F3): the last text search again, with its
    // text and options, without a dialog; before any text search they open the find dialog.
    void FindNextExecute();
    void FindPreviousExecute();
    // Replace and Replace All of the text replace dialog.
    void ReplaceDialog2Replace();
    // Find Next of the bitmap replace dialog.
    void FindDialogFind();
    // Replace and Replace All of the bitmap replace dialog (the sender is that dialog), and
    // the substitution window's buttons (another sender), which wrote the replacement field
    // first: the selected line becomes the replacement field's text.
    void ReplaceDialogReplace(QObject* sender);

private:
    std::string_view text() const;
    std::size_t searchStart() const;
    bool hasSelection() const;
    // Searches forward from the end of the selection (or the caret) and selects the match.
    std::optional<TextRange> searchStep(const QString& needle, SearchOptions options);
    void select(TextRange range);
    // The bitmap-line search found `match`: select its whole line and hand its name over.
    void foundBitmapLine(TextRange match);
    // Replaces the selection by `replacement`; with nothing selected nothing is inserted.
    void replaceSelection(const QString& replacement);
    // One edit of the whole Replace All, from the end of the selection (or the caret).
    void replaceAll(const QString& needle, const QString& replacement, SearchOptions options, bool wholeLines);
    void warn(const QString& message);
    // Nothing found: the message, with the selection dropped to its caret (so a
    // stray key does not overwrite the last match) and the keyboard given back to the
    // dialog that searched, if any.
    void notFound(const QString& message, FindReplaceDialog* dialog);
    void rememberSearch(const FindReplaceDialog* dialog);
    void bringMainToFront();

    QWidget* main_;
    TextPane* editor_;
    QLineEdit* Edit6;
    QLineEdit* Edit8;
    std::function<void()> showSubstitution_;
    FindReplaceDialog* FindDialog2 = nullptr;
    FindReplaceDialog* ReplaceDialog2 = nullptr;
    FindReplaceDialog* ReplaceDialog = nullptr;
    bool matched_ = false; // a search has just selected a match that Replace may overwrite
    // The text and options of the last text search, for "Find next" and "Find previous".
    QString lastNeedle_;
    SearchOptions lastOptions_;
};

} // namespace brelmont
