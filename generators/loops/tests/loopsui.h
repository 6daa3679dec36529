// What the loop window tests share: typing into real widgets, opening windows from their
// menu entries, and reading the "Simulated Coding" window.
#pragma once

#include "editor/textpane.h"
#include "generators/common/shell.h"
#include "generators/common/simulatedcoding.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace brelmont {

// Replaces the edit's text by typing `text` key by key, as a user does after selecting all.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}
inline void TypeInto(QWidget* window, const char* editName, const QString& text)
{
    TypeInto(Child<QLineEdit>(window, editName), text);
}
inline void TypeIntoCombo(QWidget* window, const char* comboName, const QString& text)
{
    TypeInto(Child<QComboBox>(window, comboName)->lineEdit(), text);
}

// Chooses an item of a combo box's list with the arrow keys, as a user can.
inline void ChooseItem(QWidget* window, const char* comboName, const QString& item)
{
    auto* combo = Child<QComboBox>(window, comboName);
    combo->setFocus();
    const int target = combo->findText(item);
    if (target < 0)
        throw std::runtime_error("no such item: " + item.toStdString());
    // A typed text leaves the list position where it was: step off it first.
    for (int tries = 0; tries < 8 && combo->currentText() != item; ++tries) {
        if (combo->currentIndex() == target)
            QTest::keyClick(combo, target == 0 ? Qt::Key_Down : Qt::Key_Up);
        else
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    if (combo->currentText() != item)
        throw std::runtime_error("could not choose " + item.toStdString());
}

// Opens a window through its entry in the "Scasm Commands" menu; fails when it is disabled.
inline QWidget* OpenFromMenu(const char* windowClass)
{
    auto* action = MainWindow()->findChild<QAction*>(QStringLiteral("Show") + QString::fromLatin1(windowClass));
    if (!action)
        throw std::runtime_error(std::string("no menu entry for ") + windowClass);
    if (!action->isEnabled())
        throw std::runtime_error(std::string("menu entry disabled for ") + windowClass);
    action->trigger();
    QWidget* w = Window(windowClass);
    if (!w->isVisible())
        throw std::runtime_error(std::string("menu entry did not show ") + windowClass);
    return w;
}

inline QStringList SimulatedLines()
{
    return PaneLines(SimulatedCoding()->pane());
}

// The pane lines that generated items give: each line feed inside an item breaks the line.
inline QStringList LinesOfItems(const QStringList& items)
{
    QStringList lines;
    for (const QString& item : items)
        lines << item.split(QLatin1Char('\n'));
    return lines;
}

inline int SliderValue(QWidget* window, const char* name)
{
    return Child<QSlider>(window, name)->value();
}

} // namespace brelmont
