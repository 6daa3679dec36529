// What the window tests share: the program started in-process, a recording stand-in for
// every modal box and file dialog, lookups of windows and controls by name, and drivers that
// work the real widgets as a user does (typing, choosing, menu entries) and fixture files.
#pragma once

#include "base/prompter.h"
#include "generators/common/workbench.h"

#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelmont {

class TForm1;
class TForm3;
class TextPane;

// Records every box instead of showing it, and answers file dialogs and the save question
// from queues that a test fills (an empty queue answers "cancel").
class RecordingPrompter : public Prompter {
public:
    struct Box {
        QString title;
        QString text;
        Icon icon = Icon::None;
        bool isError = false;
    };
    std::vector<Box> boxes;
    // File, save and picture choosers: every request in order, which chooser it was, and the
    // answers (a path; an empty queue or an empty text cancels). All three share the queue.
    enum class FileKind { Open, Save, Picture };
    std::vector<FileRequest> fileRequests;
    std::vector<FileKind> fileKinds; // parallel to fileRequests
    std::deque<QString> fileAnswers;
    std::deque<SaveAnswer> saveAnswers;
    int saveQuestions = 0;
    // The colour picker: the start colour of every pick, and the answers (nothing, or an
    // empty queue, cancels).
    std::vector<QColor> colorRequests;
    std::deque<std::optional<QColor>> colorAnswers;

    // The print dialog: what it was offered, and the answers (an empty queue cancels). An
    // accepted answer sets the printer's range and pages and, with an output file, prints
    // to that PDF file.
    struct PrintOffer {
        QPrinter::PrintRange presetRange = QPrinter::AllPages;
        bool selectionAvailable = false;
    };
    struct PrintAnswer {
        QPrinter::PrintRange range = QPrinter::AllPages;
        int fromPage = 0;
        int toPage = 0;
        QString outputFile;
    };
    std::vector<PrintOffer> printOffers;
    std::deque<PrintAnswer> printAnswers;
    QPrinter* printedOn = nullptr; // the printer the last print dialog was shown on
    // The printer set-up dialog: how often it was shown, and its answers (empty: cancel).
    int pageSetups = 0;
    std::deque<bool> pageSetupAnswers;
    QPrinter* setUpOn = nullptr; // the printer the last set-up dialog was shown on
    // Dialogs run through runDialog(): the objectName of each, and handlers that act on the
    // real dialog as a user would (type, choose) and return its result; an empty queue
    // rejects without showing.
    QStringList dialogsRun;
    std::deque<std::function<int(QDialog&)>> dialogHandlers;

    void message(QWidget*, const QString& title, const QString& text, Icon icon) override;
    void error(QWidget*, const QString& text) override;
    SaveAnswer askSaveChanges(QWidget*, const QString& title, const QString& text) override;
    QString openFileName(QWidget*, const FileRequest& request) override;
    QString saveFileName(QWidget*, const FileRequest& request) override;
    QString openPictureName(QWidget*, const FileRequest& request) override;
    std::optional<QColor> pickColor(QWidget*, const QColor& start, const QString& title) override;
    bool print(QWidget*, QPrinter& printer, bool selectionAvailable) override;
    bool pageSetup(QWidget*, QPrinter& printer) override;
    int runDialog(QDialog& dialog) override;
    // The recovery question: recorded as a box; answered from the queue (empty: Later).
    std::deque<RecoverAnswer> recoverAnswers;
    int recoverQuestions = 0;
    RecoverAnswer askRecover(QWidget*, const QString& title, const QString& text) override;

    // Questions with the caller's buttons: recorded as a box, with the buttons offered;
    // answered from the queue by index (empty: -1, the box closed without a choice).
    std::vector<QStringList> choiceOffers;
    std::deque<int> choiceAnswers;
    int choose(QWidget*, const QString& title, const QString& text, const QStringList& choices) override;

    void clear();
    // Texts of the error boxes shown so far.
    QStringList errors() const;
    // Texts of the message boxes (not errors) shown so far.
    QStringList messages() const;

private:
    QString answerFile(const FileRequest& request, FileKind kind);
};

// The prompter installed by StartProgram().
RecordingPrompter& Prompts();

// Starts the program in-process as a real start does (every window created, the main
// window shown), with RecordingPrompter installed. Call once, in initTestCase(); the
// working directory is then a fresh empty folder that holds the side files.
TForm1* StartProgram();

// The program started by StartProgram(), and the workbench its windows were handed.
TForm1* Program();
Workbench& Bench();

// The main editor back to the text it had at start, unmodified, with the caret at its start;
// the recorded boxes and the prompter's queues cleared.
void ResetForSlot();

// Replaces the program's window of type T by a new one made as start-up makes it (so it
// reads its side files again); the menu entry then shows the new one. Returns it, hidden.
template <class T>
T* ReplaceWindow()
{
    Workbench& bench = Bench();
    delete bench.window<T>();
    T* window = MakeWindow<T>(bench, bench.mainWindow());
    bench.add(window);
    return window;
}

// A second window of type T beside the program's own, made as start-up makes it (so it reads
// its side files now); the program, its menu and Window() keep to the program's own.
template <class T>
std::unique_ptr<T> SecondWindow()
{
    Workbench& bench = Bench();
    return std::unique_ptr<T>(MakeWindow<T>(bench, bench.mainWindow()));
}

// Gives a test slot a window of type T of its own, so that the slot does not depend on what
// the slots before it did: ResetForSlot(), then ReplaceWindow<T>(). Call it in init().
template <class T>
T* FreshWindow()
{
    ResetForSlot();
    return ReplaceWindow<T>();
}

// Windows by their class name, for the tests alone (the program hands its windows what they
// use): the program's window of the window table with that class, else the top-level window
// named `className`, or nullptr.
QWidget* FindWindow(const QString& className);
template <class T>
T* FindWindowAs(const QString& className)
{
    return qobject_cast<T*>(FindWindow(className));
}
QWidget* MainWindow();     // TForm1
TextPane* MainEditor();    // its RichEdit1
TForm3* SimulatedCoding(); // the "Simulated Coding" window

// The top-level window named `className`; fails the test when it does not exist.
QWidget* Window(const char* className);

// The child named `name` of `parent`, of type T; throws when it does not exist.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        throw std::runtime_error(std::string("no child ") + name + " in " + parent->objectName().toStdString());
    return w;
}

// The lines of a pane as Qt strings.
QStringList PaneLines(const TextPane* pane);
// The lines a pane shows for a core's items (an item with line feeds gives several): what a
// dialog test compares PaneLines() with.
QStringList LinesOf(const std::vector<std::string>& items);
// The main editor's lines and text.
TextPane* MainPane();

// Clicks a push button, check box or radio button by name.
void Click(QWidget* parent, const char* name);
// Triggers the window's action of that name, as its menu entry or key does.
void Trigger(QWidget* window, const char* name);

// Replaces the edit's text by typing `text` key by key, as a user does after selecting all;
// an empty text deletes what was there.
void TypeInto(QLineEdit* edit, const QString& text);
// The same in the edit field of an editable combo box; throws when the combo is not editable.
void TypeInto(QComboBox* combo, const QString& text);
void TypeInto(QWidget* window, const char* editName, const QString& text);
void TypeIntoCombo(QWidget* window, const char* comboName, const QString& text);

// Chooses the first entry of a combo box's list whose text is `item` with the arrow keys, as a
// user can; throws when there is no such entry or it cannot be reached.
void ChooseItem(QComboBox* combo, const QString& item);
void ChooseItem(QWidget* window, const char* comboName, const QString& item);

// The texts of a combo box's entries, in order.
QStringList ComboItems(const QComboBox* combo);

// Opens a window through its menu entry (the action "Show" + class name) and returns it;
// throws when the entry is missing or disabled, when a non-empty `caption` differs from the
// entry's text, or when the window did not show.
QWidget* OpenFromMenu(const char* windowClass, const QString& caption = QString());

// The lines of the "Simulated Coding" window.
QStringList SimulatedLines();

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray FileBytes(const QString& name);
// Replaces a file by exactly `bytes`; throws when it cannot be written.
void PutFile(const QString& name, const QByteArray& bytes);

// Counts the paints a widget gets while it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget);
    ~PaintCounter() override;
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* widget_;
    int paints_ = 0;
};

} // namespace brelmont
