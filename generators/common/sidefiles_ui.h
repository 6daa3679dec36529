// The side-file rule as dialogs use it: whole files of entries in the working directory.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QWidget;

namespace brelmont {

class TextPane;

// The entries of the side file, or nothing when it does not exist (quiet variant).
std::optional<QStringList> LoadEntriesIfPresent(const QString& name);
// The entries of the side file; a missing or unreadable file throws FileError
// "Cannot open file <name>" (reporting variant: the caller's guard shows the error box).
QStringList LoadEntries(const QString& name);

// Quiet load into a pane: replaces its lines when the file exists. Returns whether it did.
bool LoadPaneIfPresent(TextPane* pane, const QString& name);
// Reporting load into a pane or a list (throws as LoadEntries; the pane or list keeps
// what it had).
void LoadPane(TextPane* pane, const QString& name);
void LoadCombo(QComboBox* combo, const QString& name);

// Saves the entries over the file, then shows `message` with an OK button, titled with
// `title` (the caption of `dialog` when empty). A failed write throws FileError
// "Cannot create file <name>" and no message follows.
void SaveEntries(QWidget* dialog, const QString& name, const QStringList& entries, const QString& message,
                 const QString& title = QString());

// As above for lists kept in several files that belong together: all are written or none.
void SaveEntryLists(QWidget* dialog, const std::vector<std::pair<QString, QStringList>>& files, const QString& message,
                    const QString& title = QString());

} // namespace brelmont
