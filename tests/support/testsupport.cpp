/*
 * Runs the real program inside a test: StartProgram gives it throwaway folders, installs the
 * shared recording prompter and builds the windows, and the other helpers find these windows,
 * type, click and read back. What the program asks through the prompter is recorded and answered
 * from queues that the test fills beforehand; an empty queue answers like a user who cancels or
 * puts the matter off. The started window and its first text are kept in two file-wide variables,
 * so StartProgram has to come before Program, Bench and ResetForSlot, which throw without it.
 */
#include "tests/support/testsupport.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/windowtable.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/simulatedcoding.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace brelmont {

// Returns at once and shows nothing, so a test is not held up by a box that waits for a click.
void RecordingPrompter::message(QWidget*, const QString& title, const QString& text, Icon icon)
{
    boxes.push_back({title, text, icon, false});
}

// The flag set here is what sorts the box into errors() and keeps it out of messages().
void RecordingPrompter::error(QWidget*, const QString& text)
{
    boxes.push_back({QApplication::applicationName(), text, Icon::None, true});
}

// The question is counted before the queue is looked at, so an unexpected one shows in
// saveQuestions even when it has no answer prepared.
Prompter::SaveAnswer RecordingPrompter::askSaveChanges(QWidget*, const QString&, const QString&)
{
    ++saveQuestions;
    if (saveAnswers.empty())
        return SaveAnswer::Cancel;
    SaveAnswer a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

// Shared by the three file questions. Request and kind are pushed together, so equal positions in
// the two lists belong to the same question. With no answer left it returns a null string, as a
// cancelled file dialog does.
QString RecordingPrompter::answerFile(const FileRequest& request, FileKind kind)
{
    fileRequests.push_back(request);
    fileKinds.push_back(kind);
    if (fileAnswers.empty())
        return QString();
    QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

QString RecordingPrompter::openFileName(QWidget*, const FileRequest& request)
{
    return answerFile(request, FileKind::Open);
}

QString RecordingPrompter::saveFileName(QWidget*, const FileRequest& request)
{
    return answerFile(request, FileKind::Save);
}

QString RecordingPrompter::openPictureName(QWidget*, const FileRequest& request)
{
    // Works on a copy, so the recorded request carries the picture filter while the caller's stays
    // as it was.
    FileRequest r = request;
    if (r.filter.isEmpty())
        r.filter = PictureFilter();
    return answerFile(r, FileKind::Picture);
}

// There are two ways to cancel: an empty queue, or a queued nullopt when a later question is to
// get a colour.
std::optional<QColor> RecordingPrompter::pickColor(QWidget*, const QColor& start, const QString&)
{
    colorRequests.push_back(start);
    if (colorAnswers.empty())
        return std::nullopt;
    std::optional<QColor> a = colorAnswers.front();
    colorAnswers.pop_front();
    return a;
}

// Records the offered range before an answer can change it. An empty queue means cancel and leaves
// the printer untouched; otherwise the answer is applied to the printer as a print dialog would do
// it.
bool RecordingPrompter::print(QWidget*, QPrinter& printer, bool selectionAvailable)
{
    printOffers.push_back({printer.printRange(), selectionAvailable});
    printedOn = &printer;
    if (printAnswers.empty())
        return false;
    const PrintAnswer a = printAnswers.front();
    printAnswers.pop_front();
    printer.setPrintRange(a.range);
    // Page numbers are passed on for a page range alone; with other ranges those in the answer are
    // ignored.
    if (a.range == QPrinter::PageRange)
        printer.setFromTo(a.fromPage, a.toPage);
    if (!a.outputFile.isEmpty()) {
        // The format is set explicitly, so PDF is written even if the file name does not end in
        // ".pdf".
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(a.outputFile);
    }
    return true;
}

// The dialog is not executed; the queued handler gets it, acts on its widgets and returns the
// result code.
int RecordingPrompter::runDialog(QDialog& dialog)
{
    dialogsRun << dialog.objectName();
    if (dialogHandlers.empty())
        return QDialog::Rejected;
    // Taken off the queue before it runs, so a handler that makes the program open a second dialog
    // leaves the next handler for that one.
    auto handler = std::move(dialogHandlers.front());
    dialogHandlers.pop_front();
    return handler(dialog);
}

bool RecordingPrompter::pageSetup(QWidget*, QPrinter& printer)
{
    ++pageSetups;
    setUpOn = &printer;
    if (pageSetupAnswers.empty())
        return false;
    const bool a = pageSetupAnswers.front();
    pageSetupAnswers.pop_front();
    return a;
}

// The question is kept as a box too, so its text also appears in messages().
Prompter::RecoverAnswer RecordingPrompter::askRecover(QWidget*, const QString& title, const QString& text)
{
    ++recoverQuestions;
    boxes.push_back({title, text, Icon::None, false});
    if (recoverAnswers.empty())
        return RecoverAnswer::Later;
    RecoverAnswer a = recoverAnswers.front();
    recoverAnswers.pop_front();
    return a;
}

// Returns the index of a choice, or -1 for none. The text goes to the boxes and the captions to
// choiceOffers, which has entries from this question alone.
int RecordingPrompter::choose(QWidget*, const QString& title, const QString& text, const QStringList& choices)
{
    boxes.push_back({title, text, Icon::Warning, false});
    choiceOffers.push_back(choices);
    if (choiceAnswers.empty())
        return -1;
    const int a = choiceAnswers.front();
    choiceAnswers.pop_front();
    return a;
}

// Drops unused answers along with the records, so that one left by a test is not given to a
// question of the next.
void RecordingPrompter::clear()
{
    boxes.clear();
    choiceOffers.clear();
    choiceAnswers.clear();
    recoverAnswers.clear();
    recoverQuestions = 0;
    fileRequests.clear();
    fileKinds.clear();
    fileAnswers.clear();
    colorRequests.clear();
    colorAnswers.clear();
    saveAnswers.clear();
    saveQuestions = 0;
    printOffers.clear();
    printAnswers.clear();
    pageSetups = 0;
    pageSetupAnswers.clear();
    dialogsRun.clear();
    dialogHandlers.clear();
}

QStringList RecordingPrompter::errors() const
{
    QStringList out;
    for (const Box& b : boxes)
        if (b.isError)
            out << b.text;
    return out;
}

// Holds more than plain messages: the texts of askRecover and choose come here too, as they are
// recorded without the error flag.
QStringList RecordingPrompter::messages() const
{
    QStringList out;
    for (const Box& b : boxes)
        if (!b.isError)
            out << b.text;
    return out;
}

// Returns the very object that StartProgram installs, so answers queued through it reach the
// program.
RecordingPrompter& Prompts()
{
    static RecordingPrompter prompter;
    return prompter;
}

namespace {

TForm1* program = nullptr;
std::string startText; // the main editor's text right after the start

} // namespace

TForm1* StartProgram()
{
    // Static, because the folder is deleted with the object and has to last as long as the program
    // uses it.
    static QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path()))
        qFatal("cannot make a working folder for the test");
    // Installed before any window is created, so that questions asked during the start are
    // recorded as well.
    Prompter::install(&Prompts());
    // The user's settings (recent files, window geometry, zoom) go to a folder of the test's.
    static QTemporaryDir settingsDir;
    // Has to come before the program makes its first QSettings: a new path has no effect on
    // objects that already exist.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    InitApplication(*qApp);
    TForm1* main = CreateApplicationWindows();
    main->show();
    program = main;
    // Read after the window is shown, so it is the text a user would find, and the one
    // ResetForSlot returns to.
    startText = main->editor()->utf8Text();
    return main;
}

TForm1* Program()
{
    if (!program)
        throw std::runtime_error("the program is not started (StartProgram() in initTestCase)");
    return program;
}

Workbench& Bench()
{
    return Program()->workbench();
}

// Brings the editor back to its state after the start. The modified flag is cleared after the text
// is set, as setting it may raise the flag, and the prompts come last so that nothing recorded on
// the way remains.
void ResetForSlot()
{
    TextPane* editor = Program()->editor();
    editor->setUtf8Text(startText);
    editor->setCaretOffset(0);
    editor->setModified(false);
    Prompts().clear();
}

// Looks in the window table first and asks the workbench for the window; a match there is returned
// as it is. Names that the table does not give, or any name before the start, are sought among the
// top-level widgets by object name.
QWidget* FindWindow(const QString& className)
{
    if (program)
        for (const WindowEntry& e : WindowTable())
            if (e.type && className == QLatin1String(e.className))
                return program->workbench().window(*e.type);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == className)
            return w;
    return nullptr;
}

QWidget* MainWindow()
{
    return program;
}

TextPane* MainEditor()
{
    return program ? program->editor() : nullptr;
}

TForm3* SimulatedCoding()
{
    return program ? program->workbench().simulatedCoding() : nullptr;
}

// The throwing form of FindWindow, so a wrong class name ends the test with that name and not with
// a null pointer.
QWidget* Window(const char* className)
{
    QWidget* w = FindWindow(QString::fromLatin1(className));
    if (!w)
        throw std::runtime_error(std::string("no window ") + className);
    return w;
}

QStringList PaneLines(const TextPane* pane)
{
    return QStrings(pane->lines());
}

// An item may hold several lines: "a\nb" gives two, and an empty item gives one empty line.
QStringList LinesOf(const std::vector<std::string>& items)
{
    QStringList lines;
    for (const std::string& item : items)
        lines << Q(item).split(QLatin1Char('\n'));
    return lines;
}

TextPane* MainPane()
{
    return MainEditor();
}

// A click on a disabled button would do nothing and let the test run on, so it is refused with the
// button's name.
void Click(QWidget* parent, const char* name)
{
    auto* button = Child<QAbstractButton>(parent, name);
    if (!button->isEnabled())
        throw std::runtime_error(std::string("button is disabled: ") + name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Trigger(QWidget* window, const char* name)
{
    Child<QAction>(window, name)->trigger();
}

// Sends keys instead of setting the text, so validators and edit signals act as they do for a
// user. Typing replaces the selection, but an empty text sends no key at all, hence the Delete.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void TypeInto(QComboBox* combo, const QString& text)
{
    if (!combo->lineEdit())
        throw std::runtime_error("combo is not editable: " + combo->objectName().toStdString());
    TypeInto(combo->lineEdit(), text);
}

void TypeInto(QWidget* window, const char* editName, const QString& text)
{
    TypeInto(Child<QLineEdit>(window, editName), text);
}

void TypeIntoCombo(QWidget* window, const char* comboName, const QString& text)
{
    TypeInto(Child<QComboBox>(window, comboName), text);
}

// Walks to the entry with the arrow keys, as a user would: from entry 0 to entry 3 it presses Down
// three times. Both index and text have to match before it stops, as an editable combo can show a
// text that is not its current entry.
void ChooseItem(QComboBox* combo, const QString& item)
{
    const int target = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (target < 0)
        throw std::runtime_error("no entry '" + item.toStdString() + "' in " + combo->objectName().toStdString());
    combo->setFocus();
    for (int steps = 0; combo->currentIndex() != target || combo->currentText() != item; ++steps) {
        // Keeps the loop from running on when the keys have no effect: with 5 entries it gives up
        // after 13 presses.
        if (steps > 2 * combo->count() + 2)
            throw std::runtime_error("cannot reach entry '" + item.toStdString() + "' in " +
                                     combo->objectName().toStdString());
        // Here the index is right and the text is not. Entry 0 has nothing above it, so the step
        // off goes down, and the next turn comes back with Up.
        if (combo->currentIndex() == target) {
            // A typed text leaves the list position where it was: step off the entry and back.
            QTest::keyClick(combo, target == 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        }
    }
}

void ChooseItem(QWidget* window, const char* comboName, const QString& item)
{
    ChooseItem(Child<QComboBox>(window, comboName), item);
}

QStringList ComboItems(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Finds the action by its object name, "Show" and the class name. An empty caption skips the
// comparison; a given one must match the whole text, shortcut mark included. The window has to be
// visible as soon as trigger returns, since no events are processed in between.
QWidget* OpenFromMenu(const char* windowClass, const QString& caption)
{
    auto* action = MainWindow()->findChild<QAction*>(QStringLiteral("Show") + QString::fromLatin1(windowClass));
    if (!action)
        throw std::runtime_error(std::string("no menu entry for ") + windowClass);
    if (!caption.isEmpty() && action->text() != caption)
        throw std::runtime_error("menu entry for " + std::string(windowClass) + " is '" + action->text().toStdString() +
                                 "', not '" + caption.toStdString() + "'");
    if (!action->isEnabled())
        throw std::runtime_error(std::string("menu entry disabled for ") + windowClass);
    action->trigger();
    QWidget* w = Window(windowClass);
    if (!w->isVisible())
        throw std::runtime_error(std::string("menu entry did not show ") + windowClass);
    return w;
}

QStringList SimulatedLines()
{
    return PaneLines(SimulatedCoding()->pane());
}

// A file that cannot be opened gives a marker text, so a comparison can tell it from an empty
// file.
QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void PutFile(const QString& name, const QByteArray& bytes)
{
    // Removed first, so that a file left read-only by an earlier case is still replaced.
    QFile::remove(name);
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + name.toStdString());
}

// Counts from here until its destructor, which still uses the widget, so the widget has to outlive
// the counter.
PaintCounter::PaintCounter(QWidget* widget) : widget_(widget)
{
    widget_->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    widget_->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == widget_ && e->type() == QEvent::Paint)
        ++paints_;
    // False lets the event go on to the widget, which therefore paints as if it were not watched.
    return false;
}

} // namespace brelmont
