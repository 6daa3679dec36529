// Every modal box and file dialog of the program goes through this one service, so that
// tests can replace it with one that records and answers instead of blocking.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QFileDialog;
class QPrinter;
class QWidget;

namespace brelmont {

class Prompter {
public:
    enum class Icon { None, Information, Warning };
    enum class SaveAnswer { Save, Discard, Cancel };

    struct FileRequest {
        QString title;                // "Open file", "Save as"
        QString filter;               // "Scasm Templates|*.tap|Apis|*.api|Text|*.txt|All files|*.*"
        QString defaultSuffix;        // appended to a name typed without one ("tap")
        QString presetName;           // file name shown when the dialog opens (may be a full path)
        QString presetFolder;         // folder the dialog opens in (empty: the platform's default)
        bool confirmOverwrite = true; // a save chooser asks before an existing file is replaced
    };

    virtual ~Prompter() = default;

    // A message box with an OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    // The application's error box: the error's text under the application title.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // "Save changes?" with Save / Discard / Cancel.
    virtual SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen full path, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const FileRequest& request) = 0;
    // As above; the dialog asks before overwriting an existing file if the request says so.
    virtual QString saveFileName(QWidget* parent, const FileRequest& request) = 0;

    // The colour picker, opened on `start` (solid colours only): the chosen colour, or
    // nothing when the user cancelled. A prompter that does not show dialogs cancels.
    virtual std::optional<QColor> pickColor(QWidget* parent, const QColor& start, const QString& title = QString());
    // The picture chooser: like openFileName, over the picture files the program can show
    // (the request's filter is replaced by PictureFilter() when empty). A prompter that
    // does not show dialogs cancels.
    virtual QString openPictureName(QWidget* parent, const FileRequest& request);

    // The print dialog on `printer`. Its range starts as the printer's; the "selection"
    // choice is offered only when `selectionAvailable`. Returns false when the user
    // cancelled; otherwise the printer holds the choices made (range, pages, printer, file).
    // A prompter that does not show dialogs cancels.
    virtual bool print(QWidget* parent, QPrinter& printer, bool selectionAvailable);
    // The printer set-up dialog (paper, orientation, margins) on `printer`; false when
    // cancelled. A prompter that does not show dialogs cancels.
    virtual bool pageSetup(QWidget* parent, QPrinter& printer);

    // Runs a modal dialog the caller built and set up (go to line, go to label, …) and
    // returns its result (QDialog::Accepted or Rejected). A prompter that does not show
    // dialogs rejects without showing it.
    virtual int runDialog(QDialog& dialog);

    // "Recover unsaved changes of …?" with Recover and Discard. A prompter that does not
    // show dialogs answers Later: the recovery file stays for the next start.
    enum class RecoverAnswer { Recover, Discard, Later };
    virtual RecoverAnswer askRecover(QWidget* parent, const QString& title, const QString& text);

    // A question answered by one of the caller's buttons (`choices`, the first the default):
    // the index of the one clicked, or -1 when the box was closed without a choice. A
    // prompter that does not show dialogs answers -1.
    virtual int choose(QWidget* parent, const QString& title, const QString& text, const QStringList& choices);

    // Runs before every box and dialog, whichever service shows it (the program brings its
    // recovery file up to date there); nullptr removes it. Its failures are ignored.
    static void setBeforePrompt(std::function<void()> hook);

    // The service in use: the real dialogs unless a test installed another.
    static Prompter& current();
    // Installs `p` (not owned) in place of the current one; nullptr restores the real dialogs.
    static void install(Prompter* p);
};

// "Pictures|*.bmp;*.png;…|All files|*.*": every picture format this Qt can read, in the
// filter form of FileRequest.
QString PictureFilter();

// Sets up Qt's own file dialog as the file and picture choosers use it: title, filter,
// default suffix, start folder and name, and file types told by name only, so that listing a
// folder never reads a file (a folder such as /proc would block). `save` makes it a save
// chooser (which asks before replacing a file when the request says so).
void SetUpFileDialog(QFileDialog& dialog, const Prompter::FileRequest& request, bool save);

// For programs that run without anyone to click (benchmarks, tools): prints every box to
// the standard error stream and answers every question with "no" (Discard, no file).
class ConsolePrompter : public Prompter {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    void error(QWidget* parent, const QString& text) override;
    SaveAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
};

// Shorthands for the current service.
void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                 Prompter::Icon icon = Prompter::Icon::None);
void ShowError(QWidget* parent, const QString& text);

} // namespace brelmont
