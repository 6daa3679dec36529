/*
 * Builds the editor's main window around one text pane, RichEdit1, and connects menus, toolbar and
 * status bar to the objects that do the work. document_ handles the file, search_ the find and
 * replace dialogs, and bench_ looks up the other windows by type; all three are given the same
 * pane. Most handlers here just forward to one of them. The constructor's order matters: the pane
 * comes before its helpers, and buildMenus() creates the actions that buildToolBar() and
 * updateEditActions() use. Dialog entries start disabled until bindDialogEntries() finds their
 * windows, and closing passes through closeEvent(), which may refuse.
 */
#include "app/mainwindow.h"

#include "app/helptopics.h"
#include "app/helpwindow.h"
#include "app/icons.h"
#include "app/simplewindows.h"
#include "app/windowtable.h"
#include "base/guard.h"
#include "editor/printing.h"
#include "editor/sourcedocument.h"
#include "editor/sourcesearch.h"
#include "editor/textcolumns.h"
#include "editor/textpane.h"
#include "generators/bitmaps/replacebitmapdialog.h"
#include "generators/common/dialogkit.h"
#include "generators/common/workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <Qsci/qsciprinter.h>

#include <algorithm>
#include <tuple>

namespace brelmont {
namespace {

// The main window's own entry of "Scasm Commands": its bitmap replace dialog, which is
// not a window of the window table.
const WindowEntry kBitmapReplaceEntry = {
    "ReplaceDialog", nullptr, nullptr, {DialogMenu::Commands, 6, "5. Substitute Bitmap Command"}};

// The entries of one dialog menu in the order of their places.
std::vector<const WindowEntry*> MenuEntries(DialogMenu menu)
{
    // Holds pointers rather than copies, so the table's entries must outlive the returned vector.
    std::vector<const WindowEntry*> entries;
    for (const WindowEntry& e : WindowTable())
        if (e.menu.menu == menu)
            entries.push_back(&e);
    // The bitmap entry is appended without regard to its place; the sort below moves it there, so
    // with place 6 it comes after an entry at 5 and before one at 7.
    if (kBitmapReplaceEntry.menu.menu == menu)
        entries.push_back(&kBitmapReplaceEntry);
    // Stable, so entries that share a place keep the table's order, with the bitmap entry behind
    // them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WindowEntry* a, const WindowEntry* b) { return a->menu.place < b->menu.place; });
    return entries;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tivvo's Brelmont V.1.0 beta"));
    setWindowIcon(AppIcon());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Client"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(5, 3, 6, 3);
    RichEdit1 = new TextPane(central, QStringLiteral("RichEdit1"));
    RichEdit1->setFrameShape(QFrame::NoFrame);
    layout->addWidget(RichEdit1);
    // Hand-over fields between the bitmap-line search and the substitution dialog; never shown.
    Edit6 = MakeEdit(central, "Edit6", QString());
    Edit8 = MakeEdit(central, "Edit8", QString());
    Edit6->hide();
    Edit8->hide();
    setCentralWidget(central);
    // bench_ is still empty here, because the Workbench made below needs search_ itself. The
    // callback therefore reads bench_ when it is called, and it must not be called before the
    // constructor has set it. Without a substitution window it does nothing.
    search_ = new SourceSearch(this, RichEdit1, Edit6, Edit8, [this] {
        if (auto* substitution = bench_->window<TReplaceBitmapForm2>())
            substitution->showForFoundLine();
    });
    bench_ = std::make_unique<Workbench>(this, RichEdit1, search_);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    statusPanel_ = new QLabel(status);
    statusPanel_->setObjectName(QStringLiteral("Panel0"));
    status->addWidget(statusPanel_, 1);
    setStatusBar(status);

    // Needs the status label made above, as the document is handed both the pane and that label.
    document_ = new SourceDocument(this, RichEdit1, statusPanel_);
    // Comes before buildStatusSections(), which reads the caret and the modified state once at its
    // end and so already sees the pane with its header.
    document_->addHeader();
    buildStatusSections();

    buildMenus();
    buildToolBar();
    buildEditorEntries();
    buildGeometryDock();
    // These connections wait until buildMenus() has run, because updateEditActions() uses the edit
    // actions without checking them. The bool that the signal carries is dropped, as the slot asks
    // the pane for the selection itself.
    connect(RichEdit1, &QsciScintilla::copyAvailable, this, [this](bool) { updateEditActions(false); });
    connect(RichEdit1, &QsciScintilla::textChanged, this, [this] { updateEditActions(false); });
    // Asking the clipboard may mean a round trip to another program: only when it changed.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateEditActions(true); });
    // Passing true sets Paste for the clipboard as it is at the start; no dataChanged signal would
    // come for text copied earlier.
    updateEditActions(true);

    // The default size and place come before restoreUserSettings(), so whatever that call restores
    // has the last word.
    resize(679, 619);
    if (QScreen* screen = QApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // Centres the window in the area left free by panels and taskbars. In an area of 1920 x
        // 1040 at (0, 0) the centre is (959, 519), and less half of 679 x 619, rounded down to
        // (339, 309), the corner goes to (620, 210).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    restoreUserSettings();
    RichEdit1->setFocus();
}

// Defined here, where Workbench and QsciPrinter are complete types, as the pointers that own them
// need for deletion.
TForm1::~TForm1() = default;

QString TForm1::statusText() const
{
    return statusPanel_->text();
}

// A permanent widget sits at the right end of the bar and is not covered by temporary messages.
// The bar owns the label; the returned pointer lets the caller change its text later.
QLabel* TForm1::addStatusSection(const char* name, const QString& text)
{
    auto* section = new QLabel(text, statusBar());
    section->setObjectName(QString::fromLatin1(name));
    section->setContentsMargins(6, 0, 6, 0);
    statusBar()->addPermanentWidget(section);
    return section;
}

// Adds the caret, modified and format sections and keeps the first two up to date through the
// pane's signals. The format text is fixed, and nothing here changes it.
void TForm1::buildStatusSections()
{
    QLabel* caret = addStatusSection("CaretPosition", QString());
    QLabel* modified = addStatusSection("ModifiedMark", QString());
    addStatusSection("FileFormat", QStringLiteral("Windows-1252 \u00B7 CR LF"));
    // Line and column as the user counts them: from 1, a tab reaching to its next stop.
    // Counted here rather than by the pane, which takes a tenth of a second for a caret at
    // the end of a line of 20 MB.
    auto showCaret = [this, caret] {
        using Sci = QsciScintillaBase;
        // Scintilla positions are byte offsets into the whole text and its lines count from 0, so
        // the column has to be worked out from the bytes between the line's start and the caret.
        const auto position = RichEdit1->SendScintilla(Sci::SCI_GETCURRENTPOS);
        const auto line = RichEdit1->SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
        const auto start = RichEdit1->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        std::size_t column = 0;
        if (position > start) {
            const auto length = static_cast<std::size_t>(position - start);
            // The pointer leads into the pane's own buffer and holds only until the text changes,
            // so it is used at once and not kept. This avoids copying a long line at every caret
            // move.
            const auto* text = reinterpret_cast<const char*>(
                RichEdit1->SendScintilla(Sci::SCI_GETRANGEPOINTER, start, static_cast<long>(length)));
            column = ColumnAfter(std::string_view(text, length), RichEdit1->tabWidth());
        }
        caret->setText(QStringLiteral("Line %1, Column %2").arg(line + 1).arg(column + 1));
    };
    auto showModified = [modified](bool isModified) {
        modified->setText(isModified ? QStringLiteral("Modified") : QString());
    };
    connect(RichEdit1, &QsciScintilla::cursorPositionChanged, this, showCaret);
    connect(RichEdit1, &QsciScintilla::modificationChanged, this, showModified);
    // The signals report changes only, so both sections are filled once by hand.
    showCaret();
    showModified(RichEdit1->isModified());
}

// The window owns the action, and `name` becomes its object name. A null handler leaves the action
// unconnected: buildMenus() does this for the edit actions, which it connects to the pane's own
// slots.
QAction* TForm1::makeAction(const char* name, const QString& text, void (TForm1::*handler)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (handler)
        ConnectGuarded(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

void TForm1::setStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& usual)
{
    // Where the platform names no key (Save as and Quit have none on some), the usual one.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // All keys of the platform are taken, not just the first. When it has none for Save as, for
    // example, the action gets Ctrl+Shift+S from `usual`.
    action->setShortcuts(keys.isEmpty() ? QList<QKeySequence>{usual} : keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action); // the keys work with or without a menu showing the entry
}

void TForm1::buildMenus()
{
    // The actions kept in members are shared: the toolbar shows the same objects, so one
    // setEnabled() changes the menu entry and the button together.
    FileNew = makeAction("FileNew", QStringLiteral("&New"), &TForm1::FileNewExecute);
    FileNew->setIcon(IconFor(ToolIcon::New));
    FileNew->setToolTip(QStringLiteral("New file"));
    FileOpen = makeAction("FileOpen", QStringLiteral("&Open"), &TForm1::FileOpenExecute);
    FileOpen->setIcon(IconFor(ToolIcon::Open));
    FileOpen->setToolTip(QStringLiteral("Open file"));
    FileSave = makeAction("FileSave", QStringLiteral("&Save"), &TForm1::FileSaveExecute);
    FileSave->setIcon(IconFor(ToolIcon::Save));
    FileSave->setToolTip(QStringLiteral("Save file"));
    FileSaveAs = makeAction("FileSaveAs", QStringLiteral("Save &as"), &TForm1::FileSaveAsExecute);
    FileExit = makeAction("FileExit", QStringLiteral("&Exit"), &TForm1::FileExitExecute);
    FileExit->setIcon(IconFor(ToolIcon::Exit));
    FileExit->setToolTip(QStringLiteral("Exit editor"));
    // On macOS this role lets Qt move the entry into the application menu.
    FileExit->setMenuRole(QAction::QuitRole);

    QAction* setupPrinter = makeAction("SetUpPrinter", QStringLiteral("Setup Printer"), &TForm1::SetUpPrinterExecute);
    QAction* print = makeAction("PrintDialog2Execute", QStringLiteral("Print"), &TForm1::PrintDialog2ExecuteExecute);
    // The desktop's standard keys, shown in the menus beside the entries.
    for (const auto& [action, key, usual] : {
             // Each tuple must have the same type for the list to be deduced, so the first element
             // has to be a QAction* and the last a QKeySequence. An action listed here needs no
             // shortcut code of its own.
             std::tuple{FileNew, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
             std::tuple{FileOpen, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
             std::tuple{FileSave, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
             std::tuple{FileSaveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
             std::tuple{print, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
             std::tuple{FileExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
         })
        setStandardKeys(action, key, usual);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    file->addActions({FileNew, FileOpen, FileSave, FileSaveAs});
    file->addSeparator();
    file->addActions({setupPrinter, print});
    file->addSeparator();
    file->addAction(FileExit);

    EditCut1 = makeAction("EditCut1", QStringLiteral("&Cut"), nullptr);
    EditCut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCut1->setIcon(IconFor(ToolIcon::Cut));
    EditCut1->setToolTip(QStringLiteral("Cut"));
    EditCopy1 = makeAction("EditCopy1", QStringLiteral("&Copy"), nullptr);
    EditCopy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    EditCopy1->setIcon(IconFor(ToolIcon::Copy));
    EditCopy1->setToolTip(QStringLiteral("Copy"));
    EditPaste1 = makeAction("EditPaste1", QStringLiteral("&Paste"), nullptr);
    EditPaste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    EditPaste1->setIcon(IconFor(ToolIcon::Paste));
    EditPaste1->setToolTip(QStringLiteral("Paste"));
    EditUndo1 = makeAction("EditUndo1", QStringLiteral("&Undo"), nullptr);
    EditUndo1->setShortcut(QKeySequence::Undo);
    EditRedo1 = makeAction("EditRedo1", QStringLiteral("&Redo"), nullptr);
    EditRedo1->setShortcut(QKeySequence::Redo);
    for (QAction* a : {EditCut1, EditCopy1, EditPaste1, EditUndo1, EditRedo1})
        a->setShortcutContext(Qt::WindowShortcut);
    // Connected straight to the pane. Whether an entry can be used is decided in
    // updateEditActions(), not here.
    connect(EditCut1, &QAction::triggered, RichEdit1, &QsciScintilla::cut);
    connect(EditCopy1, &QAction::triggered, RichEdit1, &QsciScintilla::copy);
    connect(EditPaste1, &QAction::triggered, RichEdit1, &QsciScintilla::paste);
    connect(EditUndo1, &QAction::triggered, RichEdit1, &QsciScintilla::undo);
    connect(EditRedo1, &QAction::triggered, RichEdit1, &QsciScintilla::redo);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->addActions({EditCut1, EditCopy1, EditPaste1});
    edit->addSeparator();
    edit->addActions({EditUndo1, EditRedo1});

    QMenu* search = menuBar()->addMenu(QStringLiteral("&Search"));
    search->setObjectName(QStringLiteral("Search1"));
    QAction* find = makeAction("SearchFind1", QStringLiteral("&Find"), &TForm1::Find1Click);
    QAction* replace = makeAction("SearchReplace1", QStringLiteral("&Replace"), &TForm1::Replace1Click);
    setStandardKeys(find, QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    setStandardKeys(replace, QKeySequence::Replace, QKeySequence(Qt::CTRL | Qt::Key_H));
    // The last search again without its dialog. F3 and Shift+F3 by name: the desktop's
    // FindNext also holds Ctrl+G, which is "Go to line" here.
    QAction* findNext = makeAction("SearchFindNext1", QStringLiteral("Find &next"), &TForm1::FindNextExecute);
    findNext->setShortcut(QKeySequence(Qt::Key_F3));
    QAction* findPrevious =
        makeAction("SearchFindPrevious1", QStringLiteral("Find pre&vious"), &TForm1::FindPreviousExecute);
    findPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    for (QAction* a : {findNext, findPrevious}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    search->addActions({find, replace, findNext, findPrevious});

    // Builds one dialog menu from the window table. Each entry is also recorded in dialogEntries_
    // with its window type, so that bindDialogEntries() can enable it later.
    auto addDialogMenu = [this](const QString& title, const char* name, DialogMenu which) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        for (const WindowEntry* e : MenuEntries(which)) {
            if (e->menu.separatorBefore)
                menu->addSeparator();
            QAction* action = menu->addAction(QString::fromUtf8(e->menu.caption));
            action->setObjectName(QStringLiteral("Show") + QString::fromLatin1(e->className));
            // No window is looked up while the menu is being built, so the entry stays disabled
            // until bindDialogEntries() runs.
            action->setEnabled(false);
            // The lambda captures this type rather than the table entry, and asks bench_ for the
            // window at every click. If there is none by then, the click does nothing.
            const QMetaObject* type = e->type;
            ConnectGuarded(action, &QAction::triggered, this, [this, type] {
                // The bitmap replace dialog opens with its find text reset to "Bitmap".
                if (!type)
                    search_->showBitmapReplace();
                else if (QWidget* w = bench_->window(*type))
                    ShowAndRaise(w);
            });
            dialogEntries_.emplace_back(action, type);
        }
    };
    addDialogMenu(QStringLiteral("Scasm Commands"), "ScasmCommands1", DialogMenu::Commands);
    addDialogMenu(QStringLiteral("Scasm Templates"), "ScasmTemplates1", DialogMenu::Templates);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction* index = makeAction("Index1", QStringLiteral("&Index"), &TForm1::Index1Click);
    QAction* contents = makeAction("Contents1", QStringLiteral("&Contents"), &TForm1::Contents1Click);
    // Runs the same handler as Contents1 but is left out of the Help menu; buildToolBar() puts it
    // on the toolbar, which is why it has the icon and the tooltip.
    HelpContents = makeAction("HelpContents", QStringLiteral("Show help"), &TForm1::Contents1Click);
    HelpContents->setIcon(IconFor(ToolIcon::Help));
    HelpContents->setToolTip(QStringLiteral("Show help"));
    QAction* info = makeAction("Info1", QStringLiteral("I&nfo"), &TForm1::Info1Click);
    help->addActions({index, contents, info});
}

// Must run after buildMenus(), which creates the actions placed here.
void TForm1::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    // Matches the 22 x 22 grid of the drawn icons, which are then painted at scale 1 where the
    // screen itself is not scaled.
    bar->setIconSize(QSize(22, 22));
    bar->addActions({FileOpen, FileNew, FileSave, FileExit});
    bar->addSeparator();
    bar->addActions({EditCut1, EditCopy1, EditPaste1});
    bar->addSeparator();
    bar->addAction(HelpContents);
}

// Reads the state afresh at each call, so an entry whose window is no longer found is disabled
// again.
void TForm1::bindDialogEntries()
{
    // The bitmap replace dialog (no type) is the main window's own and always there.
    for (auto& [action, type] : dialogEntries_)
        action->setEnabled(!type || bench_->window(*type) != nullptr);
}

// Sets the five edit actions from the pane's present state. Paste changes only when
// `clipboardChanged` is true and otherwise keeps its last state: selecting a word enables Cut and
// Copy and leaves Paste alone. A clipboard without text, such as one holding just a picture,
// disables Paste.
void TForm1::updateEditActions(bool clipboardChanged)
{
    bool selected = RichEdit1->hasSelectedText();
    EditCut1->setEnabled(selected && !RichEdit1->isReadOnly());
    EditCopy1->setEnabled(selected);
    if (clipboardChanged)
        EditPaste1->setEnabled(!QApplication::clipboard()->text().isEmpty());
    EditUndo1->setEnabled(RichEdit1->isUndoAvailable());
    EditRedo1->setEnabled(RichEdit1->isRedoAvailable());
}

// This and the handlers after it exist as members because makeAction() takes a pointer to a TForm1
// method; the work is done in document_ and search_.
void TForm1::FileNewExecute()
{
    document_->FileNewExecute();
}
void TForm1::FileOpenExecute()
{
    document_->FileOpenExecute();
}
void TForm1::FileSaveExecute()
{
    document_->FileSaveExecute();
}
void TForm1::FileSaveAsExecute()
{
    document_->FileSaveAsExecute();
}
// Goes through close() and not quit(), so that closeEvent() can ask about unsaved text just as it
// does for the window's close button.
void TForm1::FileExitExecute()
{
    close();
}

void TForm1::Find1Click()
{
    search_->showFind();
}
void TForm1::FindNextExecute()
{
    search_->FindNextExecute();
}
void TForm1::FindPreviousExecute()
{
    search_->FindPreviousExecute();
}
void TForm1::Replace1Click()
{
    search_->showReplace();
}
void TForm1::FindDialog2Find(FindReplaceDialog* sender)
{
    search_->FindDialog2Find(sender);
}
void TForm1::ReplaceDialog2Replace()
{
    search_->ReplaceDialog2Replace();
}
void TForm1::FindDialogFind()
{
    search_->FindDialogFind();
}
void TForm1::ReplaceDialogReplace(QObject* sender)
{
    search_->ReplaceDialogReplace(sender);
}

// Setup and printing get the same object, so what the setup stores in it still stands at the next
// print. The reference is good as long as the window lives.
QsciPrinter& TForm1::printer()
{
    // Made on first use: finding the printers may take a moment.
    if (!printer_)
        printer_ = std::make_unique<QsciPrinter>();
    return *printer_;
}

void TForm1::SetUpPrinterExecute()
{
    SetUpPrinter(this, printer());
}

void TForm1::PrintDialog2ExecuteExecute()
{
    PrintSource(this, RichEdit1, printer(), document_->name());
}

void TForm1::Index1Click()
{
    ShowHelp(this, THelpWindow::Tab::Index);
}

void TForm1::Contents1Click()
{
    // From a dialog (F1 there) the guide opens at that dialog's page.
    ShowHelp(this, THelpWindow::Tab::Contents, HelpPageOf(QApplication::activeWindow()));
}

// Does nothing when bench_ has no info window.
void TForm1::Info1Click()
{
    if (QWidget* info = bench_->window<TInfoForm>())
        ShowAndRaise(info);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Starts as false so that an exception from mayDiscard(), which skips the assignment, keeps
    // the window open and the text with it.
    bool mayClose = false;
    Guarded(this, [&] { mayClose = document_->mayDiscard(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Settings are saved once closing is certain, and before the loop below hides the dialogs, so
    // they are still as the user left them.
    saveUserSettings();
    // Closing the main window ends the program, with every dialog that is still open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
    // Ends the event loop that main() runs with app.exec(), which then returns.
    QApplication::quit();
}

} // namespace brelmont
