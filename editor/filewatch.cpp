/*
 * Reports changes that other programs make to one file. Watcher signals, or a poll where the file
 * itself cannot be watched, start a short timer, and its end runs check(), which compares a fresh
 * state with two kept ones. known_ is the state the program accounts for, seen_ the one last
 * looked at; watch() and setKnown() set both together.
 */
#include "editor/filewatch.h"

#include "base/filenames.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include <sys/stat.h>

namespace brelmont {

DiskState DiskStateOf(const QString& path)
{
    DiskState state;
    struct stat info {};
    // An empty path and a failed stat both give the default state, so a file that stays missing
    // compares equal each time.
    if (path.isEmpty() || ::stat(FileNameBytes(path).constData(), &info) != 0)
        return state;
    state.exists = true;
    state.device = static_cast<std::uint64_t>(info.st_dev);
    state.inode = static_cast<std::uint64_t>(info.st_ino);
    state.size = static_cast<std::int64_t>(info.st_size);
    state.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return state;
}

FileWatch::FileWatch(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FileWatch"));
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    // Each signal restarts the 150 ms, so the check waits until the writer has paused that long.
    auto changed = [this](const QString&) { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    // A file the watcher cannot name (its name is not UTF-8) is looked at every second.
    poll_.setInterval(1000);
    connect(&poll_, &QTimer::timeout, this, [this] {
        // A wait already running is left alone, so polling does not put the check off.
        if (!settle_.isActive())
            settle_.start();
    });
    connect(&settle_, &QTimer::timeout, this, [this] {
        // Not while a box or dialog waits for the user: the question comes after it.
        if (QApplication::activeModalWidget()) {
            settle_.start();
            return;
        }
        check();
    });
}

void FileWatch::watch(const QString& path)
{
    path_ = path;
    // Drops a check still pending for the previous path.
    settle_.stop();
    known_ = seen_ = DiskStateOf(path_);
    rearm();
}

void FileWatch::rearm()
{
    // A file replaced by a rename is a new file: the watcher has lost the old one.
    const QStringList old = watcher_.files() + watcher_.directories();
    if (!old.isEmpty())
        watcher_.removePaths(old);
    if (path_.isEmpty()) {
        poll_.stop();
        return;
    }
    const QFileInfo file(path_);
    const bool fileWatched = file.exists() && watcher_.addPath(path_);
    if (QFileInfo::exists(file.absolutePath()))
        watcher_.addPath(file.absolutePath());
    if (!fileWatched && DiskStateOf(path_).exists)
        poll_.start();
    else
        poll_.stop();
}

void FileWatch::setKnown(const DiskState& state)
{
    known_ = seen_ = state;
    rearm();
}

bool FileWatch::changedSinceKnown() const
{
    if (path_.isEmpty())
        return false;
    const DiskState now = DiskStateOf(path_);
    return now.exists && now != known_;
}

void FileWatch::check()
{
    if (path_.isEmpty())
        return;
    // Rearmed before the state is read, so that a write after the reading still raises a signal.
    rearm();
    const DiskState now = DiskStateOf(path_);
    if (now == seen_)
        return;
    // Remembered even when it equals known_: if a file goes from A to B, back to A and to B again,
    // with a check after each step, both arrivals at B are reported.
    seen_ = now;
    if (now == known_)
        return;
    emit changedOnDisk(!now.exists);
}

} // namespace brelmont
