// What the window tests share: the program started in-process, a recording stand-in for
// every modal box and file dialog, and lookups of windows and controls by name.
#pragma once

#include "generators/common/prompter.h"

#include <QDir>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelmont {

class TForm1;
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
    std::vector<FileRequest> fileRequests;
    std::deque<QString> fileAnswers;
    std::deque<SaveAnswer> saveAnswers;
    int saveQuestions = 0;

    void message(QWidget*, const QString& title, const QString& text, Icon icon) override;
    void error(QWidget*, const QString& text) override;
    SaveAnswer askSaveChanges(QWidget*, const QString& title, const QString& text) override;
    QString openFileName(QWidget*, const FileRequest& request) override;
    QString saveFileName(QWidget*, const FileRequest& request) override;

    void clear();
    // Texts of the error boxes shown so far.
    QStringList errors() const;
    // Texts of the message boxes (not errors) shown so far.
    QStringList messages() const;
};

// The prompter installed by StartProgram().
RecordingPrompter& Prompts();

// Starts the program in-process as a real start does (every window created, the main
// window shown), with RecordingPrompter installed. Call once, in initTestCase(); the
// working directory is then a fresh empty folder that holds the side files.
TForm1* StartProgram();

// The top-level window named `className`; fails the test when it does not exist.
QWidget* Window(const char* className);

// The child named `name` of `parent`, of type T; throws when it does not exist.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        throw std::runtime_error(std::string("no child ") + name + " in " +
                                 parent->objectName().toStdString());
    return w;
}

// The lines of a pane as Qt strings.
QStringList PaneLines(const TextPane* pane);
// The main editor's lines and text.
TextPane* MainPane();

// Clicks a push button, check box or radio button by name.
void Click(QWidget* parent, const char* name);

} // namespace brelmont
