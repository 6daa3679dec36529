// The source document of the main window: its editor pane, its name and the four file
// commands New, Open, Save and Save as.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>

class QLabel;
class QWidget;

namespace brelmont {

class FileWatch;
class TextPane;

class SourceDocument : public QObject {
    Q_OBJECT
public:
    // The three lines a new document starts with.
    static const char* const kHeader[3];
    // "Scasm Templates|*.tap|Apis|*.api|Text|*.txt|All files|*.*"
    static const QString kFilter;
    // Name of a document that has no file yet.
    static const QString kUntitled;

    SourceDocument(QWidget* window, TextPane* pane, QLabel* status);

    // The full path of the document's file, "Untitled.tap" after New, empty at start.
    QString name() const { return name_; }
    bool hasFile() const { return !name_.isEmpty() && name_ != kUntitled; }
    QString statusText() const;

    // Fills the pane with the header lines of a new document (at start; name untouched).
    void addHeader();

    // The file commands. A failed read or write throws (the caller's guard shows the error
    // box); the name, the status text and the pane then keep their values.
    void FileNewExecute();
    void FileOpenExecute();
    // Both return whether the document was written.
    bool FileSaveExecute();
    bool FileSaveAsExecute();

    // Before the document is given up (New, Open, closing): when it was modified, asks
    // Save / Discard / Cancel. Returns whether to go on (saved or discarded).
    bool mayDiscard();

    // Puts back unsaved work of an earlier run: the text, marked as never saved, under the
    // name it had (empty: the document of a fresh start).
    void restore(const QString& name, std::string_view lfText);

    // Reads the file at `path` into the pane and makes it the document's file.
    void open(const QString& path);
    // Writes the pane to `path` (does not change the name).
    void writeTo(const QString& path) const;

    // The folder the open and save choosers start in: the document's own folder, else the
    // last folder a file was opened from or saved to, else what `fallbackFolder` gives
    // (empty: the chooser's own default).
    QString startFolder() const;
    QString lastFolder() const { return lastFolder_; }
    void setLastFolder(const QString& folder) { lastFolder_ = folder; }
    std::function<QString()> fallbackFolder;

    // The watch on the document's file: another program's write, replacement or deletion
    // is asked about (reload or keep), and Save asks before overwriting such a change.
    FileWatch* fileWatch() const { return watch_; }

signals:
    void nameChanged(const QString& name);

private:
    void setName(const QString& name);
    // Reads the document's file into the pane again; the caret stays on its line where the
    // new text allows.
    void reload();
    void changedOnDisk(bool vanished);
    // Before Save writes over the document's file: false when another program changed the
    // file since it was read or written here and the user chose not to overwrite it.
    bool mayOverwrite();

    QWidget* window_;
    TextPane* pane_;
    QLabel* status_;
    QString name_;
    QString lastFolder_;
    FileWatch* watch_ = nullptr;
    bool asking_ = false; // a question about the file on disk is open
};

} // namespace brelmont
