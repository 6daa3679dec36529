// The main window: menu bar, toolbar, the source editor and the status bar.
#pragma once

#include <QKeySequence>
#include <QMainWindow>

#include <memory>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QsciPrinter;

namespace brelmont {

class FindReplaceDialog;
class GeometryDock;
class SourceDocument;
class RecentFiles;
class SourceCheck;
class SourceEditing;
class SourceSearch;
class TextPane;
class Workbench;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TextPane* editor() const { return RichEdit1; }
    SourceDocument* document() const { return document_; }
    QString statusText() const;
    // Adds a permanent section, named `name`, to the right of the status bar's sections so
    // far (the document's name stays on the left); the caller keeps its text up to date.
    QLabel* addStatusSection(const char* name, const QString& text);

    // What every window is handed: this window, its editor and search, the other windows.
    Workbench& workbench() const { return *bench_; }

    // Enables the menu entries whose windows exist; called once every window is created.
    void bindDialogEntries();

    // The file commands and the menu handlers.
    void FileNewExecute();
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void FileExitExecute();
    void SetUpPrinterExecute();        // "Setup Printer"
    void PrintDialog2ExecuteExecute(); // "Print"
    // The one printer the window keeps: the set-up dialog's choice applies to the next print.
    QsciPrinter& printer();
    void Index1Click();    // "&Index": the help window on its index
    void Contents1Click(); // "&Contents" and the toolbar's help button: the help on its contents
    void Info1Click();

    // The SCASM editing of the main editor (go to line, go to label, completion, …).
    SourceEditing* sourceEditing() const { return sourceEditing_; }
    // The SCASM checker of the main editor: marks, the "CheckProblems" list, F8 / Shift+F8.
    SourceCheck* sourceCheck() const { return sourceCheck_; }
    // Opens `path` as the document, after the question about unsaved changes; a file that
    // cannot be read throws (the caller's guard reports it) and the document stays.
    void openFile(const QString& path);
    // The files named on the command line: the first becomes the document; one that cannot
    // be read is reported and the new document stays.
    void openAtStart(const QStringList& files);
    RecentFiles* recentFiles() const { return recentFiles_; }
    // Search and replace ("&Search" menu, the bitmap replace dialog and the substitution).
    SourceSearch* search() const { return search_; }
    // The geometry view beside the editor ("&View" > "Geometry", F9).
    GeometryDock* geometryDock() const { return geometryDock_; }
    void Find1Click();
    void Replace1Click();
    void FindNextExecute();     // "Find next" (F3): the last search again, downward
    void FindPreviousExecute(); // "Find previous" (Shift+F3): the last search, upward
    void FindDialog2Find(FindReplaceDialog* sender);
    void ReplaceDialog2Replace();
    void FindDialogFind();
    void ReplaceDialogReplace(QObject* sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window or the editor open as the document.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    // Caret line and column, the modified mark and the file format, right of Panel0.
    void buildStatusSections();
    // Entries beyond the menus of the original program: go to line / label / definition,
    // zoom (app/editorentries.cpp).
    void buildEditorEntries();
    // The checker's dock, status section and keys (app/editorentries.cpp).
    void buildCheckEntries();
    // The geometry dock and its entry in the "&View" menu (app/geometryentries.cpp).
    void buildGeometryDock();
    // Where the geometry view starts reading for the caret on `line`.
    long geometryStart(long line) const;
    // Window size and position and the editor's zoom, from and to the user's settings.
    void restoreUserSettings();
    void saveUserSettings() const;
    void openRecentFile(const QString& path);
    void updateEditActions(bool clipboardChanged);
    QAction* makeAction(const char* name, const QString& text, void (TForm1::*handler)());
    // Gives `action` the desktop's keys for `key`, or `usual` where the desktop has none.
    void setStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& usual);

    TextPane* RichEdit1 = nullptr;
    QLabel* statusPanel_ = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit8 = nullptr;
    SourceDocument* document_ = nullptr;
    SourceSearch* search_ = nullptr;
    std::unique_ptr<QsciPrinter> printer_;

    QAction* FileNew = nullptr;
    QAction* FileOpen = nullptr;
    QAction* FileSave = nullptr;
    QAction* FileSaveAs = nullptr;
    QAction* FileExit = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* EditUndo1 = nullptr;
    QAction* EditRedo1 = nullptr;
    QAction* HelpContents = nullptr;
    SourceEditing* sourceEditing_ = nullptr;
    SourceCheck* sourceCheck_ = nullptr;
    RecentFiles* recentFiles_ = nullptr;
    GeometryDock* geometryDock_ = nullptr;
    std::unique_ptr<Workbench> bench_;
    // Menu entries that show a dialog window, with the type of that window (none for the
    // bitmap replace dialog).
    std::vector<std::pair<QAction*, const QMetaObject*>> dialogEntries_;
};

} // namespace brelmont
