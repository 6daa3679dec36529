#include "app/recovery.h"

#include "app/mainwindow.h"
#include "editor/sourcedocument.h"
#include "editor/textpane.h"
#include "base/prompter.h"
#include "base/textfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace brelmont {
namespace {

// First line of every recovery file; the working folder and the document name follow, each
// on a line of its own (percent-encoded, so any name fits), then the text as it was.
const QByteArray kMagic = "Brelmont recovery file 1";

struct Recovered {
    QString folder;
    QString name;
    std::string text;
};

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

std::optional<Recovered> ReadRecoveryFile(const QString& path)
{
    std::string bytes;
    try {
        bytes = ReadWholeFile(LocalPath(path));
    } catch (...) {
        return std::nullopt;
    }
    std::size_t pos = 0;
    QByteArray fields[3];
    for (QByteArray& field : fields) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            return std::nullopt;
        field = QByteArray(bytes.data() + pos, static_cast<qsizetype>(end - pos));
        pos = end + 1;
    }
    if (fields[0] != kMagic)
        return std::nullopt;
    return Recovered{QUrl::fromPercentEncoding(fields[1]), QUrl::fromPercentEncoding(fields[2]), bytes.substr(pos)};
}

} // namespace

QString RecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/recovery");
}

RecoveryKeeper::RecoveryKeeper(TForm1* main, int intervalMs) : QObject(main), main_(main), timer_(new QTimer(this))
{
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
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    timer_->start(intervalMs);
    // A box or a file dialog is where the program most often waits or fails: write first.
    Prompter::setBeforePrompt([this] { writeNow(); });
}

RecoveryKeeper::~RecoveryKeeper()
{
    Prompter::setBeforePrompt(nullptr);
    remove();
}

void RecoveryKeeper::writeNow() noexcept
{
    try {
        TextPane* pane = main_->editor();
        if (!pane->isModified()) {
            remove();
            return;
        }
        if (onDisk_ && written_ == changes_)
            return;
        const quint64 changes = changes_;
        std::string bytes = kMagic.toStdString() + '\n';
        bytes += QUrl::toPercentEncoding(CurrentFolder()).toStdString() + '\n';
        bytes += QUrl::toPercentEncoding(main_->document()->name()).toStdString() + '\n';
        bytes += pane->utf8Text();
        WriteWholeFileAtomically(LocalPath(path_), bytes);
        written_ = changes;
        onDisk_ = true;
    } catch (...) {
        // Tried again at the next tick or box.
    }
}

void RecoveryKeeper::remove() noexcept
{
    QFile::remove(path_);
    onDisk_ = false;
}

void OfferRecovery(TForm1* main, RecoveryKeeper& keeper)
{
    const QString here = CurrentFolder();
    const QFileInfoList files =
        QDir(RecoveryFolder()).entryInfoList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Time); // newest first
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (path == keeper.filePath())
            continue;
        std::optional<Recovered> found = ReadRecoveryFile(path);
        if (!found || found->folder != here)
            continue;
        // A file whose program still runs is that program's: its lock is held.
        QLockFile lock(path + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        const QString shown = found->name.isEmpty() ? SourceDocument::kUntitled : found->name;
        switch (Prompter::current().askRecover(
            main, main->windowTitle(), QStringLiteral("Recover unsaved changes of ") + shown + QLatin1Char('?'))) {
        case Prompter::RecoverAnswer::Recover:
            if (!main->document()->mayDiscard())
                continue;
            main->document()->restore(found->name, found->text);
            keeper.writeNow(); // the recovered text is safe in this program's file first
            QFile::remove(path);
            return;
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
