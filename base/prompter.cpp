/*
 * Puts up the program's boxes and dialogs through one replaceable object. A caller asks
 * Prompter::current(), which first runs the hook and then hands out the installed prompter or,
 * without one, the static one with real dialogs. File and picture choosers share one path: the
 * request goes through SetUpFileDialog, which translates its filter for Qt and sets the icon
 * provider. The base class answers the optional prompts as cancelled, so a prompter that shows
 * nothing need only implement the pure virtual ones. The hook and the installed pointer are shared
 * by the whole process.
 */
#include "base/prompter.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cstdio>

namespace brelmont {
namespace {

// "Scasm Templates|*.tap|Apis|*.api" -> "Scasm Templates (*.tap);;Apis (*.api)"
QString QtFilter(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs of description and pattern; a last description without a pattern is
    // dropped, and an empty filter gives an empty text.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // "*.*" means every file on the platform it comes from; here that is "*".
        pattern.replace(QLatin1String("*.*"), QLatin1String("*"));
        // Qt separates the patterns inside the brackets by spaces, so "*.bmp;*.png" becomes
        // "(*.bmp *.png)".
        out << parts[i] + QLatin1String(" (") + pattern.replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QLatin1String(";;"));
}

// Qt's file dialog asks its icon provider for each file's type. The default one sniffs the
// file's content, which reads every file listed and blocks on files such as /proc/kmsg;
// this one decides by the name alone.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    // Overriding this overload hides the one that takes an icon type, so the using declaration
    // below brings it back for callers of this class.
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
        const QMimeType type = mimes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        // The plain file icon is the fallback for a theme that has none for this type.
        return QIcon::fromTheme(type.iconName(), QFileIconProvider::icon(QAbstractFileIconProvider::File));
    }
    using QFileIconProvider::icon;
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Folder");
        return mimes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

private:
    QMimeDatabase mimes_;
};

NameOnlyIconProvider& NameOnlyIcons()
{
    // Static because dialogs are given its address: it has to outlive each of them.
    static NameOnlyIconProvider provider;
    return provider;
}

QString RunFileDialog(QWidget* parent, const Prompter::FileRequest& r, bool save)
{
    QFileDialog dialog(parent);
    SetUpFileDialog(dialog, r, save);
    // An accepted dialog with nothing selected counts as cancelled, so first() below never meets
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// The prompter for real use. Its dialogs live on the stack and run modally, so each call returns
// only after the user has answered.
class DialogPrompter : public Prompter {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override
    {
        QMessageBox box(icon == Icon::Warning       ? QMessageBox::Warning
                        : icon == Icon::Information ? QMessageBox::Information
                                                    : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok, parent);
        box.exec();
    }
    void error(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Warning, title, text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        // Whatever is neither Save nor Discard cancels, so closing the box never loses changes.
        default:
            return SaveAnswer::Cancel;
        }
    }
    QString openFileName(QWidget* parent, const FileRequest& request) override
    {
        return RunFileDialog(parent, request, false);
    }
    QString saveFileName(QWidget* parent, const FileRequest& request) override
    {
        return RunFileDialog(parent, request, true);
    }
    QString openPictureName(QWidget* parent, const FileRequest& request) override
    {
        // The request is const, so the default filter goes into a copy.
        FileRequest r = request;
        if (r.filter.isEmpty())
            r.filter = PictureFilter();
        return RunFileDialog(parent, r, false);
    }
    std::optional<QColor> pickColor(QWidget* parent, const QColor& start, const QString& title) override
    {
        QColorDialog dialog(start, parent);
        if (!title.isEmpty())
            dialog.setWindowTitle(title);
        dialog.setOption(QColorDialog::ShowAlphaChannel, false);
        if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
            return std::nullopt;
        return dialog.selectedColor();
    }
    bool print(QWidget* parent, QPrinter& printer, bool selectionAvailable) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionAvailable);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }
    bool pageSetup(QWidget* parent, QPrinter& printer) override
    {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    int runDialog(QDialog& dialog) override { return dialog.exec(); }
    int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& choices) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        QList<QPushButton*> buttons;
        // The list is still empty when the first button is added, so that one gets the accept role
        // and the others the reject role.
        for (const QString& choice : choices)
            buttons << box.addButton(choice, buttons.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        if (!buttons.isEmpty())
            box.setDefaultButton(buttons.first());
        box.exec();
        // For buttons with the caller's own text the result of exec() is not an index, so the
        // clicked one is looked up by its pointer. An empty list of choices always gives -1.
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return static_cast<int>(i);
        return -1;
    }
    RecoverAnswer askRecover(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        QPushButton* recover = box.addButton(QStringLiteral("Recover"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Discard);
        box.setDefaultButton(recover);
        box.exec();
        if (box.clickedButton() == recover)
            return RecoverAnswer::Recover;
        // No clicked button means that the box ended without an answer; that must not pass for
        // Discard, which gives up the recovered changes.
        return box.clickedButton() ? RecoverAnswer::Discard : RecoverAnswer::Later;
    }
};

DialogPrompter& RealDialogs()
{
    static DialogPrompter real;
    return real;
}

// Not owned: whoever installs a prompter must keep it alive until another, or nullptr, is
// installed.
Prompter* installed = nullptr;

} // namespace

static std::function<void()>& BeforePrompt()
{
    // Built on first use, so a hook can be set even while other static objects are still being
    // initialized.
    static std::function<void()> hook;
    return hook;
}

// The hook runs when the service is fetched, not when a box opens. Code that keeps the reference
// for several boxes runs it once, so fetch it anew for each prompt.
Prompter& Prompter::current()
{
    // Not again from inside the hook (it may itself end in a box).
    static bool running = false;
    if (BeforePrompt() && !running) {
        running = true;
        // An exception that got out here would leave the flag set, and the hook would never run
        // again; it would also keep the box from showing.
        try {
            BeforePrompt()();
        } catch (...) {
        }
        running = false;
    }
    // Read after the hook, so a prompter installed by the hook already counts.
    return installed ? *installed : RealDialogs();
}

void Prompter::setBeforePrompt(std::function<void()> hook)
{
    BeforePrompt() = std::move(hook);
}

Prompter::RecoverAnswer Prompter::askRecover(QWidget*, const QString&, const QString&)
{
    return RecoverAnswer::Later;
}

int Prompter::choose(QWidget*, const QString&, const QString&, const QStringList&)
{
    return -1;
}

std::optional<QColor> Prompter::pickColor(QWidget*, const QColor&, const QString&)
{
    return std::nullopt;
}

QString Prompter::openPictureName(QWidget*, const FileRequest&)
{
    return QString();
}

// With the formats bmp and png this gives "Pictures|*.bmp;*.png|All files|*.*", which QtFilter
// turns into "Pictures (*.bmp *.png);;All files (*)".
QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    patterns.removeDuplicates();
    return QStringLiteral("Pictures|") + patterns.join(QLatin1Char(';')) + QStringLiteral("|All files|*.*");
}

void SetUpFileDialog(QFileDialog& dialog, const Prompter::FileRequest& r, bool save)
{
    dialog.setWindowTitle(r.title);
    dialog.setIconProvider(&NameOnlyIcons());
    if (!r.presetFolder.isEmpty())
        dialog.setDirectory(r.presetFolder);
    // Skipping empty parts makes an empty filter an empty list instead of one blank entry.
    dialog.setNameFilters(QtFilter(r.filter).split(QLatin1String(";;"), Qt::SkipEmptyParts));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save chooser must accept a name that does not exist yet; an open chooser must not.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    // The suffix may come with or without its dot: ".tap" and "tap" are the same here.
    if (!r.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(r.defaultSuffix.startsWith(QLatin1Char('.')) ? r.defaultSuffix.mid(1)
                                                                             : r.defaultSuffix);
    // Comes after setDirectory, so that a preset name given as a full path decides the folder.
    if (!r.presetName.isEmpty())
        dialog.selectFile(r.presetName);
    dialog.setSizeGripEnabled(true);
}

int Prompter::runDialog(QDialog&)
{
    return QDialog::Rejected;
}

bool Prompter::print(QWidget*, QPrinter&, bool)
{
    return false;
}

bool Prompter::pageSetup(QWidget*, QPrinter&)
{
    return false;
}

void Prompter::install(Prompter* p)
{
    installed = p;
}

void ConsolePrompter::message(QWidget*, const QString& title, const QString& text, Icon)
{
    // The pointers from qPrintable last only until the end of this statement, so they must not be
    // stored.
    std::fprintf(stderr, "message [%s]: %s\n", qPrintable(title), qPrintable(text));
}

void ConsolePrompter::error(QWidget*, const QString& text)
{
    std::fprintf(stderr, "error: %s\n", qPrintable(text));
}

Prompter::SaveAnswer ConsolePrompter::askSaveChanges(QWidget*, const QString&, const QString&)
{
    return SaveAnswer::Discard;
}

QString ConsolePrompter::openFileName(QWidget*, const FileRequest&)
{
    return QString();
}

QString ConsolePrompter::saveFileName(QWidget*, const FileRequest&)
{
    return QString();
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text, Prompter::Icon icon)
{
    Prompter::current().message(parent, title, text, icon);
}

// Also the last step of ReportCurrentException, which swallows whatever is thrown here.
void ShowError(QWidget* parent, const QString& text)
{
    Prompter::current().error(parent, text);
}

} // namespace brelmont
