/*
 * Binds one editor pane to one file name and keeps the status label, the file watch and the pane's
 * modified flag in step with it. Text comes in through ReadTextFile and LoadIntoPane and goes out
 * through writeTo. Reading or writing comes before the name and the flags change, so an exception
 * on the way leaves the document as it was. New and Open first pass mayDiscard, which may itself
 * run a save. Reports from the watch arrive in changedOnDisk, while a plain save asks the same
 * watch before it overwrites.
 */
#include "editor/sourcedocument.h"

#include "base/filenames.h"
#include "base/guard.h"
#include "base/prompter.h"
#include "base/release.h"
#include "base/textfile.h"
#include "editor/filewatch.h"
#include "editor/textpane.h"

#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace brelmont {

const char* const SourceDocument::kHeader[3] = {
    "; generated with Tivvo's Brelmont Version 1.0 ",
    " ",
    " ",
};
const QString SourceDocument::kFilter = QStringLiteral("Scasm Templates|*.tap|Apis|*.api|Text|*.txt|All files|*.*");
const QString SourceDocument::kUntitled = QStringLiteral("Untitled.tap");

namespace {

// Every byte of the name reaches the system as it was, also one that is not UTF-8.
std::string LocalPath(const QString& path)
{
    return LocalFileName(path);
}

// A text read from a file into the pane. The decoded copy is dropped before the heap memory
// that reading and decoding a large file left free goes back to the system.
void LoadIntoPane(TextPane* pane, std::string text)
{
    // The size is taken now because the text is given up before the test below. Exactly 262144
    // bytes still counts as small.
    const bool large = text.size() > 256 * 1024;
    pane->setUtf8Text(text);
    ReleaseStorage(text);
    if (large)
        TextPane::releaseFreedMemory();
}

} // namespace

SourceDocument::SourceDocument(QWidget* window, TextPane* pane, QLabel* status)
    : QObject(window),
      window_(window),
      pane_(pane),
      status_(status)
{
    status_->setText(QStringLiteral(" Filename: "));
    watch_ = new FileWatch(this);
    ConnectGuarded(watch_, &FileWatch::changedOnDisk, window_, [this](bool vanished) { changedOnDisk(vanished); });
}

QString SourceDocument::statusText() const
{
    return status_->text();
}

void SourceDocument::addHeader()
{
    pane_->setLines({kHeader[0], kHeader[1], kHeader[2]});
    // Without this, Undo could take the header lines out again. Clearing the modified flag
    // afterwards lets an untouched new document be given up without a question.
    pane_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    pane_->setModified(false);
}

void SourceDocument::setName(const QString& name)
{
    // The name is stored first because hasFile() reads it below. For "Untitled.tap" or an empty
    // name the watch gets an empty path, and lastFolder_ keeps the folder of the file before.
    name_ = name;
    status_->setText(QStringLiteral("Filename: ") + name);
    if (hasFile())
        lastFolder_ = QFileInfo(name).absolutePath();
    watch_->watch(hasFile() ? name : QString());
    emit nameChanged(name);
}

QString SourceDocument::startFolder() const
{
    // Each remembered folder is tested on disk first, so one that has been removed since is passed
    // over for the next choice.
    if (hasFile()) {
        const QString own = QFileInfo(name_).absolutePath();
        if (QFileInfo(own).isDir())
            return own;
    }
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    return fallbackFolder ? fallbackFolder() : QString();
}

void SourceDocument::restore(const QString& name, std::string_view text)
{
    // Sets the name by hand instead of through setName, so lastFolder_ stays as it was and an
    // empty name gets the label text of a fresh start.
    pane_->setUtf8Text(text);
    pane_->markUnsaved();
    name_ = name;
    status_->setText(name.isEmpty() ? QStringLiteral(" Filename: ") : QStringLiteral("Filename: ") + name);
    watch_->watch(hasFile() ? name : QString());
    emit nameChanged(name);
}

void SourceDocument::FileNewExecute()
{
    if (!mayDiscard())
        return;
    // setName emits nameChanged while the pane is still empty. The header comes last, since
    // addHeader also leaves the document unmodified with nothing to undo.
    pane_->setUtf8Text({});
    setName(kUntitled);
    addHeader();
}

void SourceDocument::FileOpenExecute()
{
    // The question comes before the chooser. After Discard nothing is cleared yet, so cancelling
    // the chooser still leaves the edited text in the pane.
    if (!mayDiscard())
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open file");
    request.filter = kFilter;
    request.defaultSuffix = QStringLiteral(".tap");
    request.presetFolder = startFolder();
    QString path = Prompter::current().openFileName(window_, request);
    if (path.isEmpty())
        return;
    open(path);
}

void SourceDocument::open(const QString& path)
{
    // Made absolute at once, so that a later change of the working directory cannot point the name
    // at another file.
    QString full = QFileInfo(path).absoluteFilePath();
    RemoveLeftoversOf(LocalPath(full));                 // of a save that was killed
    LoadIntoPane(pane_, ReadTextFile(LocalPath(full))); // throws before anything changes
    setName(full);
}

void SourceDocument::reload()
{
    // The state before the read: a change made while reading is seen by the next check.
    const DiskState before = DiskStateOf(name_);
    std::string text = ReadTextFile(LocalPath(name_)); // throws before anything changes
    const int firstVisible = pane_->firstVisibleLine();
    const auto caretLine = static_cast<int>(pane_->SendScintilla(
        QsciScintillaBase::SCI_LINEFROMPOSITION, pane_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
    LoadIntoPane(pane_, std::move(text));
    const auto lineCount = static_cast<int>(pane_->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
    pane_->setCursorPosition(std::clamp(caretLine, 0, std::max(0, lineCount - 1)), 0);
    pane_->setFirstVisibleLine(firstVisible);
    watch_->setKnown(before);
}

void SourceDocument::changedOnDisk(bool vanished)
{
    // The message boxes below let events run, so another report can arrive while one is open; it
    // is dropped here.
    if (asking_ || !hasFile())
        return;
    asking_ = true;
    // Resets the flag on every way out, also when reload() throws. Otherwise later changes on disk
    // would go unreported.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{asking_};
    const QString file = QFileInfo(name_).fileName();
    const QString title = window_->windowTitle();
    if (vanished) {
        // Nothing to reload: the editor's text is all there is now, so leaving asks first.
        pane_->markUnsaved();
        ShowMessage(window_, title,
                    file + QStringLiteral(" has been deleted or renamed by another program.\n"
                                          "The editor keeps its text; Save writes the file again."),
                    Prompter::Icon::Warning);
        return;
    }
    int answer = -1;
    if (pane_->isModified()) {
        answer = Prompter::current().choose(
            window_, title,
            file + QStringLiteral(" has been changed by another program, and the editor holds unsaved edits.\n"
                                  "Reload the file and lose those edits, or keep the editor's text?"),
            {QStringLiteral("Reload (lose my edits)"), QStringLiteral("Keep mine")});
    } else {
        answer = Prompter::current().choose(window_, title,
                                            file + QStringLiteral(" has been changed by another program.\nReload it?"),
                                            {QStringLiteral("Reload"), QStringLiteral("Keep")});
    }
    // The answer is the index of the chosen button, so only the first one reloads. Keeping makes
    // no setKnown call here; overwriting is left to mayOverwrite at the next save.
    if (answer == 0)
        reload();
}

bool SourceDocument::mayOverwrite()
{
    if (!watch_->changedSinceKnown())
        return true;
    const int answer = Prompter::current().choose(
        window_, window_->windowTitle(),
        QFileInfo(name_).fileName() +
            QStringLiteral(" has been changed by another program since it was opened or last saved.\n"
                           "Overwrite it with the editor's text?"),
        {QStringLiteral("Overwrite"), QStringLiteral("Cancel")});
    return answer == 0;
}

void SourceDocument::writeTo(const QString& path) const
{
    WriteTextFile(LocalPath(path), pane_->utf8Text());
}

bool SourceDocument::FileSaveExecute()
{
    if (!hasFile())
        return FileSaveAsExecute();
    if (!mayOverwrite())
        return false;
    writeTo(name_);
    // Taken after the write, so that the document's own save does not count as another program's
    // change. If writeTo throws, neither this nor the modified flag is touched.
    watch_->setKnown(DiskStateOf(name_));
    pane_->setModified(false);
    return true;
}

bool SourceDocument::FileSaveAsExecute()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Save as");
    request.filter = kFilter;
    request.defaultSuffix = QStringLiteral("tap");
    request.presetName = name_;
    // A bare name ("Untitled.tap", or none at start) has no folder: the last one used.
    request.presetFolder = name_.isEmpty() ? QString() : QFileInfo(name_).path();
    // QFileInfo gives "." as the path of a bare name such as "Untitled.tap", hence the test for it
    // beside the empty one.
    if (request.presetFolder.isEmpty() || request.presetFolder == QLatin1String("."))
        request.presetFolder = startFolder();
    QString path = Prompter::current().saveFileName(window_, request);
    if (path.isEmpty())
        return false;
    QString full = QFileInfo(path).absoluteFilePath();
    // Written before setName, so a failed write leaves the document under its old name and still
    // watching its old file.
    writeTo(full);
    setName(full);
    pane_->setModified(false);
    return true;
}

bool SourceDocument::mayDiscard()
{
    if (!pane_->isModified())
        return true;
    QString what = hasFile() ? QFileInfo(name_).fileName() : QStringLiteral("The document");
    switch (Prompter::current().askSaveChanges(
        window_, window_->windowTitle(),
        what + QStringLiteral(" has been modified.\nDo you want to save your changes?"))) {
    case Prompter::SaveAnswer::Save:
        // The result of the save is the answer: a cancelled "Save as" chooser or a refused
        // overwrite returns false, and the document is not given up.
        return FileSaveExecute();
    case Prompter::SaveAnswer::Discard:
        return true;
    case Prompter::SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace brelmont
