#include "editor/sourcesearch.h"

#include "base/prompter.h"
#include "base/widgets.h"
#include "editor/findreplacedialog.h"
#include "editor/textpane.h"

#include <QLineEdit>
#include <Qsci/qsciscintillabase.h>

namespace brelmont {
namespace {

const char* const kTextNotFound = "Find: Can't find searchstring!";
const char* const kReplaceNotFound = "Replace: Can't find searchstring!";
const char* const kBitmapNotFound = "Der gesuchte Text konnte nicht gefunden werden!";
const char* const kNoDot = "Bitmapcommand without dot - Probably obsolete BitmapMode!";

} // namespace

SourceSearch::SourceSearch(QWidget* mainWindow, TextPane* editor, QLineEdit* foundName, QLineEdit* replacement,
                           std::function<void()> showSubstitution)
    : QObject(mainWindow),
      main_(mainWindow),
      editor_(editor),
      Edit6(foundName),
      Edit8(replacement),
      showSubstitution_(std::move(showSubstitution))
{
    setObjectName(QStringLiteral("SourceSearch"));
    FindDialog2 = new FindReplaceDialog(mainWindow, "FindDialog2", FindReplaceDialog::Kind::Find);
    ReplaceDialog2 = new FindReplaceDialog(mainWindow, "ReplaceDialog2", FindReplaceDialog::Kind::Replace);
    ReplaceDialog = new FindReplaceDialog(mainWindow, "ReplaceDialog", FindReplaceDialog::Kind::BitmapReplace);
    FindDialog2->onFindNext = [this](FindReplaceDialog* d) { FindDialog2Find(d); };
    ReplaceDialog2->onFindNext = [this](FindReplaceDialog* d) { FindDialog2Find(d); };
    ReplaceDialog2->onReplace = [this](FindReplaceDialog*) { ReplaceDialog2Replace(); };
    ReplaceDialog->onFindNext = [this](FindReplaceDialog*) { FindDialogFind(); };
    ReplaceDialog->onReplace = [this](FindReplaceDialog* d) { ReplaceDialogReplace(d); };
}

void SourceSearch::showFind()
{
    ShowAndRaise(FindDialog2);
}

void SourceSearch::showReplace()
{
    ShowAndRaise(ReplaceDialog2);
}

void SourceSearch::showBitmapReplace()
{
    ReplaceDialog->setFindText(QStringLiteral("Bitmap"));
    ShowAndRaise(ReplaceDialog);
}

std::string_view SourceSearch::text() const
{
    const auto length = static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
    if (length == 0)
        return {};
    const auto* data =
        reinterpret_cast<const char*>(editor_->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return {data, length};
}

bool SourceSearch::hasSelection() const
{
    return editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART) !=
           editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
}

std::size_t SourceSearch::searchStart() const
{
    // The end of the selection, which is the caret when nothing is selected.
    if (hasSelection())
        return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
    return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void SourceSearch::select(TextRange range)
{
    // The caret at the end, so that the next search goes on after the match; the whole of
    // the match scrolled into view.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(range.begin),
                           static_cast<long>(range.end));
    editor_->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(range.end),
                           static_cast<long>(range.begin));
}

std::optional<TextRange> SourceSearch::searchStep(const QString& needle, SearchOptions options)
{
    const QByteArray utf8 = needle.toUtf8();
    std::optional<TextRange> match = FindForward(
        text(), searchStart(), std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), options);
    if (match)
        select(*match);
    return match;
}

void SourceSearch::warn(const QString& message)
{
    ShowMessage(main_, main_->windowTitle(), message, Prompter::Icon::Warning);
}

void SourceSearch::notFound(const QString& message, FindReplaceDialog* dialog)
{
    // The caret stays where it is: at the end of a match found downward, at the start of
    // one found upward.
    if (hasSelection()) {
        const auto caret = editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        editor_->SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    }
    warn(message);
    if (dialog && dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        dialog->focusFindText();
    }
}

void SourceSearch::rememberSearch(const FindReplaceDialog* dialog)
{
    lastNeedle_ = dialog->findText();
    lastOptions_ = dialog->options();
}

void SourceSearch::FindNextExecute()
{
    if (lastNeedle_.isEmpty()) {
        showFind();
        return;
    }
    matched_ = false;
    if (!searchStep(lastNeedle_, lastOptions_)) {
        notFound(QString::fromUtf8(kTextNotFound), nullptr);
        return;
    }
    matched_ = true;
}

void SourceSearch::FindPreviousExecute()
{
    if (lastNeedle_.isEmpty()) {
        showFind();
        return;
    }
    matched_ = false;
    // Backward from the start of the selection, so that the match selected now is skipped.
    const auto until = static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    const QByteArray utf8 = lastNeedle_.toUtf8();
    std::optional<TextRange> match = FindBackward(
        text(), until, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), lastOptions_);
    if (!match) {
        notFound(QString::fromUtf8(kTextNotFound), nullptr);
        return;
    }
    // The caret at the start, so that the next "Find previous" goes on above the match.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(match->end),
                           static_cast<long>(match->begin));
    editor_->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(match->begin),
                           static_cast<long>(match->end));
    matched_ = true;
}

void SourceSearch::bringMainToFront()
{
    // Raised, not activated: the find dialog keeps the keyboard for the next Find Next.
    main_->raise();
}

void SourceSearch::replaceSelection(const QString& replacement)
{
    // A match that is no longer selected (the caret was moved, or the line was replaced
    // already) is not there to replace: nothing is put in at the caret.
    if (hasSelection())
        editor_->replaceSelectionWith(replacement);
}

void SourceSearch::replaceAll(const QString& needle, const QString& replacement, SearchOptions options, bool wholeLines)
{
    const QByteArray find = needle.toUtf8();
    const QByteArray put = replacement.toUtf8();
    std::optional<ReplaceAllEdit> edit =
        ReplaceAllFrom(text(), searchStart(), std::string_view(find.constData(), static_cast<std::size_t>(find.size())),
                       std::string_view(put.constData(), static_cast<std::size_t>(put.size())), options, wholeLines);
    if (!edit)
        return;
    // One replacement per match, in one undo step: the text between the matches, and its
    // lines, stay as they are.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    ranges.reserve(edit->targets.size());
    for (const TextRange& t : edit->targets)
        ranges.emplace_back(t.begin, t.end);
    editor_->replaceRanges(ranges, std::string_view(put.constData(), static_cast<std::size_t>(put.size())));
    editor_->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(edit->caret));
}

void SourceSearch::FindDialog2Find(FindReplaceDialog* sender)
{
    matched_ = false;
    rememberSearch(sender);
    if (!searchStep(sender->findText(), sender->options())) {
        notFound(QString::fromUtf8(kTextNotFound), sender);
        return;
    }
    bringMainToFront();
    matched_ = true;
}

void SourceSearch::ReplaceDialog2Replace()
{
    FindReplaceDialog* dialog = ReplaceDialog2;
    if (dialog->replaceAllChosen()) {
        // Every match from here to the end, as one undo step; then the dialog closes.
        editor_->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
        if (matched_)
            replaceSelection(dialog->replaceText());
        matched_ = false;
        replaceAll(dialog->findText(), dialog->replaceText(), dialog->options(), false);
        editor_->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
        dialog->hide();
        return;
    }
    if (matched_)
        replaceSelection(dialog->replaceText());
    matched_ = false;
    rememberSearch(dialog);
    if (!searchStep(dialog->findText(), dialog->options())) {
        notFound(QString::fromUtf8(kReplaceNotFound), dialog);
        return;
    }
    matched_ = true;
    bringMainToFront();
}

void SourceSearch::foundBitmapLine(TextRange match)
{
    const std::string_view all = text();
    const TextRange line = WholeLineAt(all, match.begin);
    select(line);
    std::optional<std::string> name = BitmapNameFromLine(all.substr(line.begin, line.end - line.begin));
    if (!name) {
        // An old BitmapMode line: the substitution window still opens, with the last name.
        warn(QString::fromUtf8(kNoDot));
        bringMainToFront();
        if (showSubstitution_)
            showSubstitution_();
        return;
    }
    Edit6->setText(QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size())));
    bringMainToFront();
    if (showSubstitution_)
        showSubstitution_();
    matched_ = true;
}

void SourceSearch::FindDialogFind()
{
    matched_ = false;
    std::optional<TextRange> match = searchStep(ReplaceDialog->findText(), ReplaceDialog->options());
    if (!match) {
        notFound(QString::fromUtf8(kBitmapNotFound), ReplaceDialog);
        return;
    }
    foundBitmapLine(*match);
}

void SourceSearch::ReplaceDialogReplace(QObject* sender)
{
    const QString replacement = Edit8->text();
    ReplaceDialog->setReplaceText(replacement);
    auto* dialog = qobject_cast<FindReplaceDialog*>(sender);
    if (!dialog || !dialog->replaceAllChosen()) {
        replaceSelection(replacement);
        matched_ = false;
        // The substitution window replaces the one line it was shown for, and no more.
        if (!dialog)
            return;
        std::optional<TextRange> match = searchStep(ReplaceDialog->findText(), ReplaceDialog->options());
        if (!match) {
            notFound(QString::fromUtf8(kBitmapNotFound), ReplaceDialog);
            return;
        }
        // The next line's name is taken as Find Next takes it.
        foundBitmapLine(*match);
        return;
    }
    // Replace All: the selected line and every later line holding the find text, as one
    // undo step; then the dialog closes without a message.
    editor_->SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    replaceSelection(replacement);
    matched_ = false;
    replaceAll(ReplaceDialog->findText(), replacement, ReplaceDialog->options(), true);
    editor_->SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    ReplaceDialog->hide();
}

} // namespace brelmont
