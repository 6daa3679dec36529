// "File > Recent files": the last eight files opened or saved, newest first, kept in the
// user's settings so that they survive a restart.
#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

namespace brelmont {

class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMax = 8;

    // Fills `menu` (not owned) from the user's settings.
    RecentFiles(QMenu* menu, QObject* parent);

    QStringList files() const { return files_; }
    // Puts `path` first (once); the list is saved at once.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

signals:
    // An entry of the menu was chosen.
    void chosen(const QString& path);

private:
    void save() const;
    void rebuildMenu();

    QMenu* menu_;
    QStringList files_;
};

} // namespace brelmont
