/*
 * Carries side-file entries between the Qt string lists of the dialogs and the std::string lists
 * of the file layer. A load finishes reading before it touches a pane or list, so a throw leaves
 * the widget as it was. Both saves end in the same multi-file call, and the message box follows
 * after it has returned.
 */
#include "generators/common/sidefiles_ui.h"

#include "base/prompter.h"
#include "base/qtext.h"
#include "editor/textpane.h"
#include "generators/common/dialogkit.h"
#include "generators/common/sidefile.h"

#include <QComboBox>

namespace brelmont {

std::optional<QStringList> LoadEntriesIfPresent(const QString& name)
{
    auto entries = LoadSideFileIfPresent(U(name));
    if (!entries)
        return std::nullopt;
    return QStrings(*entries);
}

QStringList LoadEntries(const QString& name)
{
    return QStrings(LoadSideFile(U(name)));
}

bool LoadPaneIfPresent(TextPane* pane, const QString& name)
{
    auto entries = LoadSideFileIfPresent(U(name));
    if (!entries)
        return false;
    pane->setLines(*entries);
    return true;
}

void LoadPane(TextPane* pane, const QString& name)
{
    pane->setLines(LoadSideFile(U(name)));
}

void LoadCombo(QComboBox* combo, const QString& name)
{
    QStringList entries = LoadEntries(name);
    // clear() also empties the text of an editable combo, so what stands in it is kept here and
    // put back below; a fixed list starts again at its first entry.
    QString text = combo->currentText();
    combo->clear();
    combo->addItems(entries);
    if (combo->isEditable())
        combo->setEditText(text);
}

void SaveEntries(QWidget* dialog, const QString& name, const QStringList& entries, const QString& message,
                 const QString& title)
{
    SaveEntryLists(dialog, {{name, entries}}, message, title);
}

void SaveEntryLists(QWidget* dialog, const std::vector<std::pair<QString, QStringList>>& files, const QString& message,
                    const QString& title)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> lists;
    for (const auto& [name, entries] : files)
        lists.emplace_back(U(name), UList(entries));
    SaveSideFiles(lists);
    ShowMessage(dialog, title.isEmpty() ? CaptionOf(dialog) : title, message);
}

} // namespace brelmont
