// Small drivers for the dialog tests of this folder: open a window from its menu entry,
// choose a combo entry with the keyboard, type into a field as the user does.
#pragma once

#include "generators/common/shell.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>
#include <string>

namespace brelmont::testing {

// Triggers the enabled menu entry `caption` and returns the window it showed.
inline QWidget* OpenFromMenu(const QString& caption, const char* className)
{
    for (QAction* a : MainWindow()->findChildren<QAction*>()) {
        if (a->text() != caption)
            continue;
        if (!a->isEnabled())
            throw std::runtime_error("menu entry is disabled: " + caption.toStdString());
        a->trigger();
        QWidget* w = Window(className);
        if (!w->isVisible())
            throw std::runtime_error(std::string("menu entry did not show ") + className);
        return w;
    }
    throw std::runtime_error("no menu entry " + caption.toStdString());
}

// Chooses the first entry whose text is `text` with the arrow keys, as a user would.
inline void Choose(QComboBox* combo, const QString& text)
{
    const int target = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (target < 0)
        throw std::runtime_error("no entry '" + text.toStdString() + "' in " + combo->objectName().toStdString());
    combo->setFocus();
    for (int steps = 0; combo->currentIndex() != target || combo->currentText() != text; ++steps) {
        if (steps > 2 * combo->count() + 2)
            throw std::runtime_error("cannot reach entry in " + combo->objectName().toStdString());
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
}

// Replaces the field's text by typing `text` over it (an empty text deletes it).
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

inline void Type(QComboBox* combo, const QString& text)
{
    if (!combo->lineEdit())
        throw std::runtime_error("combo is not editable: " + combo->objectName().toStdString());
    Type(combo->lineEdit(), text);
}

inline QStringList Items(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

inline QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

inline void PutFile(const QString& name, const QByteArray& bytes)
{
    QFile::remove(name);
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + name.toStdString());
}

} // namespace brelmont::testing
