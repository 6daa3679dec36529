// Recovery of unsaved work: a crash, a kill or a power cut must not lose what was typed.
//
// While the document has unsaved changes, a copy of it is written every few seconds, and at
// once before any box or dialog opens, to a recovery file in the user's state folder
// ($XDG_STATE_HOME/brelmont/recovery, normally ~/.local/state/brelmont/recovery). The file
// is written atomically and removed again when the document is saved, discarded or the
// program ends cleanly. A start in the same working folder offers a file that an earlier run
// left behind ("Recover unsaved changes of …?").
//
// The timed writes run off the GUI thread: the text is copied in one step, the write and its
// fsync run on a worker, and a tick that finds a write still running is skipped. Before a
// box, and before the file is removed, the running write is waited for, so what the promises
// say holds whatever the worker is doing. The copy goes into a file image kept from one write
// to the next; when it needs more room, the worker makes that room first (allocating and
// touching the pages of a large text takes longer than a frame), so the step on the GUI
// thread is a plain copy.
//
// Each running program has a file of its own (named after its working folder and its process)
// and holds a lock beside it, so two programs never write over each other's file and a start
// offers only files whose program is gone.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <string>

class QLabel;
class QTimer;

namespace brelmont {

class TForm1;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Writes `bytes` to `path` atomically and synced, or throws with the system's reason. It
    // runs on the worker for timed writes, so it may touch nothing but the file.
    using Writer = std::function<void(const std::string& path, const std::string& bytes)>;

    // Keeps the document of `main` (not owned; the keeper becomes its child).
    explicit RecoveryKeeper(TForm1* main, int intervalMs = 3000);
    ~RecoveryKeeper() override;

    // The recovery file of this program.
    QString filePath() const { return path_; }

    // Brings the recovery file up to date and returns once it is on disk (or the write
    // failed): waits for a running write, then writes what the document has that the file
    // does not hold yet; removes the file when the document has no unsaved changes. A failure
    // never stops the caller (this runs before every box); it is reported once and marked
    // in the status line while it lasts.
    void writeNow() noexcept;
    // What the timer does: starts a write of the document's changes on the worker and
    // returns at once. A write still running is left alone and nothing is started (returns
    // false); true when a write was started.
    bool writeInBackground() noexcept;
    // Removes the recovery file (the work was saved or given up), after a running write.
    void remove() noexcept;

    // True while writes fail: the status line then shows the mark "Recovery off".
    bool failing() const { return failing_; }
    // Replaces the writer (the default writes atomically with fsync; nullptr restores it);
    // for tests that hold a write or make it fail.
    void setWriter(Writer writer);

signals:
    // A write (timed or not) has ended, well or not.
    void writeFinished();

private:
    struct Job {
        quint64 changes = 0;
        QString error;         // empty when the write succeeded
        bool madeRoom = false; // no write: `room` is a larger image, its pages touched
        std::string room;
    };
    // The size of the file image of the document now.
    std::size_t imageSize() const;
    // Copies the header and the document into image_ (which must have room for it), with
    // the count of changes it holds.
    void fillImage(quint64& changes);
    // Waits for the running write, if any, and takes its result; true when it was the room
    // for a write that is still to be started.
    bool finishRunning() noexcept;
    void takeResult(const Job& job);
    void reportFailure(const QString& reason);

    TForm1* main_;
    QTimer* timer_;
    QLabel* mark_ = nullptr;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    Writer writer_;
    std::future<Job> running_;
    // The last file image written (header and text); its room is kept while the document has
    // unsaved changes, and given back when there is nothing left to recover.
    std::string image_;
    quint64 changes_ = 1; // counts edits and renames of the document
    quint64 written_ = 0; // the count the recovery file holds
    bool onDisk_ = false;
    bool failing_ = false;
    bool reported_ = false;
};

// The folder of the recovery files: "brelmont/recovery" in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state).
QString RecoveryFolder();
// Where earlier versions kept them: the cache folder named after the window title.
QString OldRecoveryFolder();

// Offers, one after another, the recovery files that earlier runs in the current working
// folder left behind (those at the old place are moved to the recovery folder first). The
// first one recovered is loaded into the document (marked as unsaved, with its file name),
// one discarded is removed, one neither stays for the next start. `keeper` then holds the
// recovered text before the old file goes. A file in the folder that is not a recovery file,
// or a damaged one, is moved aside and reported; locks whose program is gone and whose file is
// gone too are removed.
void OfferRecovery(TForm1* main, RecoveryKeeper& keeper);

// What a real start does once the main window shows: offers what earlier runs left behind,
// then keeps the document's unsaved changes. Returns the keeper (a child of `main`).
RecoveryKeeper* StartRecovery(TForm1* main);

} // namespace brelmont
