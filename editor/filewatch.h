// Watches the document's file for changes that other programs make: a write in place, a
// new file renamed over it (as careful writers save), a deletion or a rename away.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace brelmont {

// What a file on disk is at one moment: enough to tell that it was written, replaced or
// removed since. A change of its rights or owner alone is no change of the file.
struct DiskState {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // last write, in nanoseconds
    bool operator==(const DiskState&) const = default;
};

DiskState DiskStateOf(const QString& path);

class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject* parent);

    // Watches `path` (empty: nothing) and takes its present state as the one the program
    // knows. The file and its folder are both watched, so that a file renamed over it or
    // made again after a deletion is seen too.
    void watch(const QString& path);
    QString path() const { return path_; }
    // The file is now as the program itself made it or read it (after a save or a reload):
    // `state` becomes the known one.
    void setKnown(const DiskState& state);
    // Whether the file exists and differs from the state the program knows.
    bool changedSinceKnown() const;
    // Looks at the file now (the watcher's signals only start this after a short settling
    // time, so that a writer's several steps make one change).
    void check();

signals:
    // Once for each new state of the file that is not the known one; `vanished` when there
    // is no file at the path any more.
    void changedOnDisk(bool vanished);

private:
    void rearm();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QTimer poll_;
    QString path_;
    DiskState known_;
    DiskState seen_;
};

} // namespace brelmont
