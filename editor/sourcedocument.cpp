#include "editor/sourcedocument.h"

#include "editor/textpane.h"
#include "base/filenames.h"
#include "base/prompter.h"
#include "base/textfile.h"

#include <QFileInfo>
#include <QLabel>
#include <QWidget>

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

} // namespace

SourceDocument::SourceDocument(QWidget* window, TextPane* pane, QLabel* status)
    : QObject(window),
      window_(window),
      pane_(pane),
      status_(status)
{
    status_->setText(QStringLiteral(" Filename: "));
}

QString SourceDocument::statusText() const
{
    return status_->text();
}

void SourceDocument::addHeader()
{
    pane_->setLines({kHeader[0], kHeader[1], kHeader[2]});
    pane_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    pane_->setModified(false);
}

void SourceDocument::setName(const QString& name)
{
    name_ = name;
    status_->setText(QStringLiteral("Filename: ") + name);
    emit nameChanged(name);
}

void SourceDocument::restore(const QString& name, std::string_view text)
{
    pane_->setUtf8Text(text);
    pane_->markUnsaved();
    name_ = name;
    status_->setText(name.isEmpty() ? QStringLiteral(" Filename: ") : QStringLiteral("Filename: ") + name);
    emit nameChanged(name);
}

void SourceDocument::FileNewExecute()
{
    if (!mayDiscard())
        return;
    pane_->setUtf8Text({});
    setName(kUntitled);
    addHeader();
}

void SourceDocument::FileOpenExecute()
{
    if (!mayDiscard())
        return;
    Prompter::FileRequest request;
    request.title = QStringLiteral("Open file");
    request.filter = kFilter;
    request.defaultSuffix = QStringLiteral(".tap");
    QString path = Prompter::current().openFileName(window_, request);
    if (path.isEmpty())
        return;
    open(path);
}

void SourceDocument::open(const QString& path)
{
    QString full = QFileInfo(path).absoluteFilePath();
    RemoveLeftoversOf(LocalPath(full));               // of a save that was killed
    std::string text = ReadTextFile(LocalPath(full)); // throws before anything changes
    pane_->setUtf8Text(text);
    setName(full);
}

void SourceDocument::writeTo(const QString& path) const
{
    WriteTextFile(LocalPath(path), pane_->utf8Text());
}

bool SourceDocument::FileSaveExecute()
{
    if (!hasFile())
        return FileSaveAsExecute();
    writeTo(name_);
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
    request.presetFolder = name_.isEmpty() ? QString() : QFileInfo(name_).path();
    if (request.presetFolder == QLatin1String("."))
        request.presetFolder.clear(); // a bare name has no folder: the platform's default
    QString path = Prompter::current().saveFileName(window_, request);
    if (path.isEmpty())
        return false;
    QString full = QFileInfo(path).absoluteFilePath();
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
        return FileSaveExecute();
    case Prompter::SaveAnswer::Discard:
        return true;
    case Prompter::SaveAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace brelmont
