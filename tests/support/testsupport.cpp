#include "tests/support/testsupport.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "editor/textpane.h"
#include "generators/common/qtext.h"
#include "generators/common/shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

namespace brelmont {

void RecordingPrompter::message(QWidget*, const QString& title, const QString& text, Icon icon)
{
    boxes.push_back({title, text, icon, false});
}

void RecordingPrompter::error(QWidget*, const QString& text)
{
    boxes.push_back({QApplication::applicationName(), text, Icon::None, true});
}

Prompter::SaveAnswer RecordingPrompter::askSaveChanges(QWidget*, const QString&, const QString&)
{
    ++saveQuestions;
    if (saveAnswers.empty())
        return SaveAnswer::Cancel;
    SaveAnswer a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

QString RecordingPrompter::openFileName(QWidget*, const FileRequest& request)
{
    fileRequests.push_back(request);
    if (fileAnswers.empty())
        return QString();
    QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

QString RecordingPrompter::saveFileName(QWidget* parent, const FileRequest& request)
{
    return openFileName(parent, request);
}

void RecordingPrompter::clear()
{
    boxes.clear();
    fileRequests.clear();
    fileAnswers.clear();
    saveAnswers.clear();
    saveQuestions = 0;
}

QStringList RecordingPrompter::errors() const
{
    QStringList out;
    for (const Box& b : boxes)
        if (b.isError)
            out << b.text;
    return out;
}

QStringList RecordingPrompter::messages() const
{
    QStringList out;
    for (const Box& b : boxes)
        if (!b.isError)
            out << b.text;
    return out;
}

RecordingPrompter& Prompts()
{
    static RecordingPrompter prompter;
    return prompter;
}

TForm1* StartProgram()
{
    static QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path()))
        qFatal("cannot make a working folder for the test");
    Prompter::install(&Prompts());
    InitApplication(*qApp);
    TForm1* main = CreateApplicationWindows();
    main->show();
    return main;
}

QWidget* Window(const char* className)
{
    QWidget* w = FindWindow(QString::fromLatin1(className));
    if (!w)
        throw std::runtime_error(std::string("no window ") + className);
    return w;
}

QStringList PaneLines(const TextPane* pane)
{
    return QList(pane->lines());
}

TextPane* MainPane()
{
    return MainEditor();
}

void Click(QWidget* parent, const char* name)
{
    auto* button = Child<QAbstractButton>(parent, name);
    if (!button->isEnabled())
        throw std::runtime_error(std::string("button is disabled: ") + name);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace brelmont
