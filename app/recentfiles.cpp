/*
 * Keeps a list of file paths in step across memory, the user's settings and a menu. Each change
 * edits files_ first, then saves it and builds the whole menu anew from it. Choosing a path's
 * entry only emits that path.
 */
#include "app/recentfiles.h"

#include "app/usersettings.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace brelmont {
namespace {

const char* const kKey = "recentFiles";

} // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu)
{
    std::unique_ptr<QSettings> settings = UserSettings();
    // Stored blanks, repeats and paths beyond kMax are dropped; the first of two equal paths keeps
    // its place.
    for (const QString& f : settings->value(QLatin1String(kKey)).toStringList())
        if (!f.isEmpty() && !files_.contains(f) && files_.size() < kMax)
            files_ << f;
    rebuildMenu();
}

void RecentFiles::add(const QString& path)
{
    // Removed before prepending, so adding c to a, b, c gives c, a, b.
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kMax)
        files_.removeLast();
    save();
    rebuildMenu();
}

void RecentFiles::remove(const QString& path)
{
    if (files_.removeAll(path) == 0)
        return;
    save();
    rebuildMenu();
}

void RecentFiles::clear()
{
    files_.clear();
    save();
    rebuildMenu();
}

void RecentFiles::save() const
{
    std::unique_ptr<QSettings> settings = UserSettings();
    settings->setValue(QLatin1String(kKey), files_);
    settings->sync();
}

void RecentFiles::rebuildMenu()
{
    // The entry being chosen may be the one replaced: it goes once its signal is done.
    for (QAction* old : menu_->actions()) {
        // Taken out at once, as the deferred deletion would leave it beside the new entries.
        menu_->removeAction(old);
        old->deleteLater();
    }
    for (int i = 0; i < files_.size(); ++i) {
        const QString path = files_[i];
        QString shown = path;
        // A single ampersand would mark a shortcut key and vanish from the shown path.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The path goes in last, so a %1 inside it stays literal.
        QAction* entry = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    menu_->addSeparator();
    QAction* clearList = menu_->addAction(QStringLiteral("Clear list"));
    clearList->setObjectName(QStringLiteral("RecentFilesClear"));
    clearList->setEnabled(!files_.isEmpty());
    connect(clearList, &QAction::triggered, this, &RecentFiles::clear);
    menu_->setEnabled(!files_.isEmpty());
}

} // namespace brelmont
