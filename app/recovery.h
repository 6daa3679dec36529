// Recovery of unsaved work: a crash, a kill or a power cut must not lose what was typed.
//
// While the document has unsaved changes, a copy of it is written every few seconds, and at
// once before any box or dialog opens, to a recovery file in the user's cache folder
// (QStandardPaths::CacheLocation). The file is written atomically and removed again when the
// document is saved, discarded or the program ends cleanly. A start in the same working
// folder offers a file that an earlier run left behind ("Recover unsaved changes of …?").
//
// Each running program has a file of its own (named after its working folder and its process)
// and holds a lock beside it, so two programs never write over each other's file and a start
// offers only files whose program is gone.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QTimer;

namespace brelmont {

class TForm1;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps the document of `main` (not owned; the keeper becomes its child).
    explicit RecoveryKeeper(TForm1* main, int intervalMs = 3000);
    ~RecoveryKeeper() override;

    // The recovery file of this program.
    QString filePath() const { return path_; }

    // Writes the recovery file now if the document has changes it does not hold yet, and
    // removes it when the document has no unsaved changes. A failure is not reported (it
    // comes before every box and must never stop one); the next attempt follows.
    void writeNow() noexcept;
    // Removes the recovery file (the work was saved or given up).
    void remove() noexcept;

private:
    TForm1* main_;
    QTimer* timer_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    quint64 changes_ = 1; // counts edits and renames of the document
    quint64 written_ = 0; // the count the recovery file holds
    bool onDisk_ = false;
};

// The folder of the recovery files: "recovery" in the user's cache folder.
QString RecoveryFolder();

// Offers, one after another, the recovery files that earlier runs in the current working
// folder left behind; the first one recovered is loaded into the document (marked as
// unsaved, with its file name), one discarded is removed, one neither stays for the next
// start. `keeper` then holds the recovered text before the old file goes.
void OfferRecovery(TForm1* main, RecoveryKeeper& keeper);

// What a real start does once the main window shows: offers what earlier runs left behind,
// then keeps the document's unsaved changes. Returns the keeper (a child of `main`).
RecoveryKeeper* StartRecovery(TForm1* main);

} // namespace brelmont
