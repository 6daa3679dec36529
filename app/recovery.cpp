#include "app/recovery.h"

#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/release.h"
#include "base/textfile.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <vector>

namespace brelmont {
namespace {

// First line of every recovery file; the working folder and the document name follow, each
// on a line of its own (percent-encoded, so any name fits), then the text as it was.
const QByteArray kMagic = "Brelmont recovery file 1";
// The three header lines fit in this many bytes (two percent-encoded paths of PATH_MAX); a
// start reads no more than this of a file it does not recover.
constexpr qint64 kHeaderLimit = 64 * 1024;
// A file image larger than this gets its room made on the worker before the copy.
constexpr std::size_t kRoomOnWorker = 1024 * 1024;
// Files moved out of the recovery folder because they are not recovery files (or are damaged).
const QString kSetAside = QStringLiteral("set-aside");

std::string LocalPath(const QString& path)
{
    QByteArray b = QFile::encodeName(path);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QString CurrentFolder()
{
    QString here = QDir::current().canonicalPath();
    return here.isEmpty() ? QDir::currentPath() : here;
}

std::string HeaderOf(const QString& name)
{
    std::string header = kMagic.toStdString() + '\n';
    header += QUrl::toPercentEncoding(CurrentFolder()).toStdString() + '\n';
    header += QUrl::toPercentEncoding(name).toStdString() + '\n';
    return header;
}

// What the first bytes of a file in the recovery folder say.
struct Header {
    enum class Kind { Good, NotRecovery, Damaged } kind = Kind::Damaged;
    QString folder;
    QString name;
    qint64 length = 0; // bytes of the header; the text follows
    QString problem;   // for a file that is not good: why, as the report says it
};

Header ParseHeader(const QByteArray& head)
{
    Header h;
    const auto notOurs = [&h] {
        h.kind = Header::Kind::NotRecovery;
        h.problem = QStringLiteral("not a recovery file");
        return h;
    };
    const auto damaged = [&h] {
        h.kind = Header::Kind::Damaged;
        h.problem = QStringLiteral("damaged");
        return h;
    };
    QByteArray fields[3];
    qsizetype pos = 0;
    for (QByteArray& field : fields) {
        const qsizetype end = head.indexOf('\n', pos);
        if (end < 0) {
            // The first line decides whose file it is; ours, cut short, is damaged.
            if (&field == &fields[0])
                return head == kMagic ? damaged() : notOurs();
            return damaged();
        }
        field = head.mid(pos, end - pos);
        pos = end + 1;
        if (&field == &fields[0] && field != kMagic)
            return notOurs();
    }
    h.folder = QUrl::fromPercentEncoding(fields[1]);
    h.name = QUrl::fromPercentEncoding(fields[2]);
    if (!QDir::isAbsolutePath(h.folder))
        return damaged();
    h.kind = Header::Kind::Good;
    h.length = pos;
    return h;
}

// Reads no more of the file than its header can take, so a huge file of another folder costs
// nothing at start.
Header ReadHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Header h;
        h.problem = QStringLiteral("cannot be read: ") + file.errorString();
        return h;
    }
    const QByteArray head = file.read(kHeaderLimit);
    return ParseHeader(head);
}

// A free name for `fileName` in `folder`: the name itself, else with "-2", "-3", … before
// its suffix, so that a moved recovery file still ends in ".recovery".
QString FreeName(const QString& folder, const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    QString candidate = folder + QLatin1Char('/') + fileName;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = folder + QLatin1Char('/') + stem + QLatin1Char('-') + QString::number(n) + suffix;
    return candidate;
}

// Removes the locks in `folder` whose recovery file is gone and whose program no longer runs.
void RemoveStaleLocks(const QString& folder)
{
    const QFileInfoList locks = QDir(folder).entryInfoList({QStringLiteral("*.recovery.lock")}, QDir::Files);
    for (const QFileInfo& lockInfo : locks) {
        const QString path = lockInfo.absoluteFilePath();
        if (QFileInfo::exists(path.chopped(5)))
            continue;
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock(); // removes the file
    }
}

// Moves the recovery files of programs that are gone from the old place into the recovery
// folder, where they are offered like any other; removes the old folder once it is empty.
void MoveOldRecoveryFiles(const QString& to)
{
    const QString from = OldRecoveryFolder();
    if (!QFileInfo(from).isDir())
        return;
    const QFileInfoList files = QDir(from).entryInfoList({QStringLiteral("*.recovery")}, QDir::Files);
    for (const QFileInfo& file : files) {
        QLockFile lock(file.absoluteFilePath() + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // an older version of the program still runs and keeps it
        // QFile::rename copies where the two folders lie on different file systems.
        QFile::rename(file.absoluteFilePath(), FreeName(to, file.fileName()));
    }
    RemoveStaleLocks(from);
    QDir dir;
    if (dir.rmdir(from))
        dir.rmdir(QFileInfo(from).path()); // the folder named after the window title, when empty
}

// "Recover unsaved changes of Untitled.tap?" with the size of the text and when it was written.
QString Question(const QString& shown, qint64 textBytes, const QDateTime& written)
{
    return QStringLiteral("Recover unsaved changes of ") + shown + QStringLiteral("?\n\n") +
           QLocale::c().formattedDataSize(textBytes) + QStringLiteral(", written ") +
           written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('.');
}

} // namespace

QString RecoveryFolder()
{
    // Recovery files are state to keep, not cache to throw away.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/brelmont/recovery");
}

QString OldRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Tivvo'S Brelmont/recovery");
}

RecoveryKeeper::RecoveryKeeper(TForm1* main, int intervalMs) : QObject(main), main_(main), timer_(new QTimer(this))
{
    setWriter(nullptr);
    const QString folder = RecoveryFolder();
    QDir().mkpath(folder);
    // What the user typed is nobody else's business.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray key =
        QCryptographicHash::hash(CurrentFolder().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    path_ = folder + QLatin1Char('/') + QString::fromLatin1(key) + QLatin1Char('-') +
            QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".recovery");
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);

    // A permanent mark in the status line while the recovery cannot be written.
    mark_ = new QLabel(QStringLiteral("Recovery off"), main_->statusBar());
    mark_->setObjectName(QStringLiteral("RecoveryMark"));
    main_->statusBar()->addPermanentWidget(mark_);
    mark_->hide();

    TextPane* pane = main_->editor();
    connect(pane, &QsciScintilla::textChanged, this, [this] { ++changes_; });
    connect(main_->document(), &SourceDocument::nameChanged, this, [this] { ++changes_; });
    // Saved, or a new or opened document: nothing left to recover.
    connect(pane, &QsciScintilla::modificationChanged, this, [this](bool modified) {
        if (!modified)
            remove();
    });
    // A clean end: the user saved or chose to discard.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &RecoveryKeeper::remove);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::writeInBackground);
    timer_->start(intervalMs);
    // A box or a file dialog is where the program most often waits or fails: write first.
    Prompter::setBeforePrompt([this] { writeNow(); });
}

RecoveryKeeper::~RecoveryKeeper()
{
    Prompter::setBeforePrompt(nullptr);
    remove();
}

void RecoveryKeeper::setWriter(Writer writer)
{
    if (!writer)
        writer = [](const std::string& path, const std::string& bytes) { WriteWholeFileAtomically(path, bytes); };
    writer_ = std::move(writer);
}

std::size_t RecoveryKeeper::imageSize() const
{
    return HeaderOf(main_->document()->name()).size() +
           static_cast<std::size_t>(main_->editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

void RecoveryKeeper::fillImage(quint64& changes)
{
    changes = changes_;
    TextPane* pane = main_->editor();
    const std::string header = HeaderOf(main_->document()->name());
    const long length = pane->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    image_.reserve(header.size() + static_cast<std::size_t>(length));
    image_.assign(header);
    // The text in its two parts on either side of the buffer's gap: taken like this the gap
    // stays where the user types (a pointer to the whole text would move it to the end).
    const long gap = std::clamp(pane->SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION), 0L, length);
    auto append = [&](long from, long to) {
        if (to <= from)
            return;
        const auto* data = reinterpret_cast<const char*>(
            pane->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
        image_.append(data, static_cast<std::size_t>(to - from));
    };
    append(0, gap);
    append(gap, length);
}

void RecoveryKeeper::writeNow() noexcept
{
    try {
        finishRunning();
        if (!main_->editor()->isModified()) {
            remove();
            return;
        }
        if (onDisk_ && written_ == changes_)
            return;
        Job job;
        fillImage(job.changes);
        try {
            writer_(LocalPath(path_), image_);
        } catch (const std::exception& e) {
            job.error = QString::fromUtf8(e.what());
        }
        takeResult(job);
    } catch (...) {
        // Nothing here may stop the box that follows; the next tick tries again.
    }
}

bool RecoveryKeeper::writeInBackground() noexcept
{
    try {
        if (running_.valid()) {
            if (running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false; // still writing: this tick is skipped, not queued
            finishRunning();
        }
        if (!main_->editor()->isModified()) {
            remove();
            return false;
        }
        if (onDisk_ && written_ == changes_)
            return false;
        // Collected on the GUI thread; the keeper waits for a job before it goes, and a call
        // queued for a deleted object is dropped. After the room for the image, the write.
        auto collect = [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (finishRunning())
                        writeInBackground();
                },
                Qt::QueuedConnection);
        };
        const std::size_t needed = imageSize();
        if (image_.capacity() < needed && needed > kRoomOnWorker) {
            // Room for the image and for some growth of the text, made on the worker.
            const std::size_t room = needed + needed / 16 + 64 * 1024;
            running_ = std::async(std::launch::async, [room, collect] {
                Job job;
                job.madeRoom = true;
                try {
                    job.room.resize(room); // writes every page once
                    job.room.clear();
                } catch (...) {
                    ReleaseStorage(job.room); // the write copies into what there is
                }
                collect();
                return job;
            });
            return true;
        }
        // The one step on this thread: the copy of the text into the image. The write and the
        // fsync happen on the worker, which alone reads the image until it is collected.
        quint64 changes = 0;
        fillImage(changes);
        running_ = std::async(std::launch::async, [this, writer = writer_, path = LocalPath(path_), changes, collect] {
            Job job;
            job.changes = changes;
            try {
                writer(path, image_);
            } catch (const std::exception& e) {
                job.error = QString::fromUtf8(e.what());
            } catch (...) {
                job.error = QStringLiteral("unknown failure");
            }
            collect();
            return job;
        });
        return true;
    } catch (...) {
        return false; // the next tick tries again
    }
}

bool RecoveryKeeper::finishRunning() noexcept
{
    if (!running_.valid())
        return false;
    try {
        Job job = running_.get();
        if (job.madeRoom) {
            if (job.room.capacity() > image_.capacity())
                image_.swap(job.room);
            return true;
        }
        takeResult(job);
    } catch (...) {
    }
    return false;
}

void RecoveryKeeper::takeResult(const Job& job)
{
    if (job.error.isEmpty()) {
        written_ = job.changes;
        onDisk_ = true;
        if (failing_) {
            failing_ = false;
            reported_ = false; // a later failure is news again
            mark_->hide();
        }
    } else {
        failing_ = true;
        mark_->setToolTip(job.error);
        mark_->show();
        if (!reported_) {
            reported_ = true;
            // Not from inside the box that this write may come before: once the event loop
            // runs again.
            QTimer::singleShot(0, this, [this, reason = job.error] { reportFailure(reason); });
        }
    }
    emit writeFinished();
}

void RecoveryKeeper::reportFailure(const QString& reason)
{
    ShowMessage(main_, main_->windowTitle(),
                QStringLiteral("Unsaved changes cannot be kept for recovery:\n") + reason +
                    QStringLiteral("\n\nUntil the recovery folder can be written, a crash loses them; the status "
                                   "line shows \"Recovery off\" meanwhile."),
                Prompter::Icon::Warning);
}

void RecoveryKeeper::remove() noexcept
{
    finishRunning();
    QFile::remove(path_);
    onDisk_ = false;
    ReleaseStorage(image_);
}

void OfferRecovery(TForm1* main, RecoveryKeeper& keeper)
{
    const QString folder = RecoveryFolder();
    QDir().mkpath(folder);
    MoveOldRecoveryFiles(folder);
    RemoveStaleLocks(folder);

    // First every file that is not a recovery file (or is damaged) is moved aside, so it is
    // reported once and never again.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Time); // newest first
    struct Candidate {
        QFileInfo file;
        Header header;
    };
    std::vector<Candidate> candidates;
    QStringList setAside;
    const QString asideFolder = folder + QLatin1Char('/') + kSetAside;
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (path == keeper.filePath())
            continue;
        // A file whose program still runs is that program's: its lock is held. A lock taken
        // here goes when the loop moves on (a stale lock so goes too).
        QLockFile lock(path + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        Header header = ReadHeader(path);
        if (header.kind == Header::Kind::Good) {
            candidates.push_back({file, std::move(header)});
            continue;
        }
        QDir().mkpath(asideFolder);
        const QString to = FreeName(asideFolder, file.fileName());
        QFile moved(path);
        if (moved.rename(to))
            setAside << QFileInfo(to).fileName() + QStringLiteral(" (") + header.problem + QLatin1Char(')');
        else // stays, and is reported again at the next start
            setAside << file.fileName() + QStringLiteral(" (") + header.problem +
                            QStringLiteral("; it could not be moved: ") + moved.errorString() + QLatin1Char(')');
    }
    if (!setAside.isEmpty())
        ShowMessage(main, main->windowTitle(),
                    QStringLiteral("These files in the recovery folder are not recovery files of this program, or "
                                   "are damaged; they were moved to ") +
                        asideFolder + QStringLiteral(":\n") + setAside.join(QLatin1Char('\n')),
                    Prompter::Icon::Warning);

    const QString here = CurrentFolder();
    for (const Candidate& candidate : candidates) {
        const QString path = candidate.file.absoluteFilePath();
        if (candidate.header.folder != here)
            continue;
        QLockFile lock(path + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0) || !QFileInfo::exists(path))
            continue;
        const Header& header = candidate.header;
        const QString shown = header.name.isEmpty() ? SourceDocument::kUntitled : header.name;
        const QString question =
            Question(shown, std::max<qint64>(0, candidate.file.size() - header.length), candidate.file.lastModified());
        switch (Prompter::current().askRecover(main, main->windowTitle(), question)) {
        case Prompter::RecoverAnswer::Recover: {
            if (!main->document()->mayDiscard())
                continue;
            // Only now is the whole file read: the text follows the header.
            const std::string bytes = ReadWholeFile(LocalPath(path));
            const auto start = static_cast<std::size_t>(header.length);
            main->document()->restore(header.name, start <= bytes.size() ? bytes.substr(start) : std::string());
            keeper.writeNow(); // the recovered text is safe in this program's file first
            QFile::remove(path);
            return;
        }
        case Prompter::RecoverAnswer::Discard:
            QFile::remove(path);
            break;
        case Prompter::RecoverAnswer::Later:
            break;
        }
    }
}

RecoveryKeeper* StartRecovery(TForm1* main)
{
    auto* keeper = new RecoveryKeeper(main);
    OfferRecovery(main, *keeper);
    return keeper;
}

} // namespace brelmont
