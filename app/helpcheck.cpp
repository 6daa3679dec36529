#include "app/helpcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace brelmont {
namespace {

using Clock = std::chrono::steady_clock;

struct Deadline {
    Clock::time_point end;
    bool passed = false;
};

// Called by SQLite every few hundred steps of a statement: a non-zero answer stops it.
int StopAfterDeadline(void* data)
{
    auto* deadline = static_cast<Deadline*>(data);
    if (Clock::now() >= deadline->end)
        deadline->passed = true;
    return deadline->passed ? 1 : 0;
}

QString Seconds(std::chrono::milliseconds limit)
{
    return QString::number(static_cast<double>(limit.count()) / 1000.0, 'g', 3);
}

// One database opened read-only, its statements stopped at the shared deadline.
class ReadOnlyDatabase {
public:
    ReadOnlyDatabase(const QString& file, Deadline& deadline) : deadline_(deadline)
    {
        const QByteArray name = QFile::encodeName(file);
        // Read-only and without the shared-memory file, so that nothing is written beside
        // the help, wherever it lies.
        status_ = sqlite3_open_v2(name.constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (status_ == SQLITE_OK)
            sqlite3_progress_handler(db_, 100, StopAfterDeadline, &deadline_);
    }
    ~ReadOnlyDatabase() { sqlite3_close(db_); }
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

    // Runs `sql` and hands each row's first column (as text) to the caller; empty when it
    // ran to its end, else the reason it did not.
    template <class Row>
    QString query(const char* sql, Row&& row)
    {
        if (status_ != SQLITE_OK)
            return failure();
        if (Clock::now() >= deadline_.end) {
            deadline_.passed = true;
            return QString();
        }
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            row(QString::fromUtf8(text ? text : ""));
            rc = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        if (rc == SQLITE_DONE || rc == SQLITE_OK)
            return QString();
        status_ = rc;
        return failure();
    }

private:
    QString failure() const
    {
        if (deadline_.passed)
            return QString();
        return QStringLiteral("it cannot be read (") +
               QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(status_)) + QLatin1Char(')');
    }

    Deadline& deadline_;
    sqlite3* db_ = nullptr;
    int status_ = SQLITE_OK;
};

QString Quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The file is made of tables only, and every one of them reads to its end.
QString CheckDatabase(ReadOnlyDatabase& db, Deadline& deadline)
{
    QStringList tables;
    bool other = false;
    QString why = db.query("SELECT type || ' ' || name FROM sqlite_master", [&](const QString& entry) {
        if (entry.startsWith(QLatin1String("table ")))
            tables << entry.mid(6);
        else if (!entry.startsWith(QLatin1String("index ")))
            other = true; // views and triggers: a help file has none
    });
    if (why.isEmpty() && !deadline.passed && other)
        return QStringLiteral("it is no help file of this program (it holds views or triggers)");
    for (const QString& table : tables) {
        if (!why.isEmpty() || deadline.passed)
            break;
        const QByteArray sql = (QStringLiteral("SELECT count(*) FROM ") + Quoted(table)).toUtf8();
        why = db.query(sql.constData(), [](const QString&) {});
    }
    return why;
}

} // namespace

QString CheckHelpCollection(const QString& collectionFile, std::chrono::milliseconds limit)
{
    Deadline deadline{Clock::now() + limit};
    const QString tooLong = QStringLiteral("reading it took longer than ") + Seconds(limit) + QStringLiteral(" s");

    QStringList documentation;
    {
        ReadOnlyDatabase collection(collectionFile, deadline);
        QString why = CheckDatabase(collection, deadline);
        if (why.isEmpty() && !deadline.passed)
            why = collection.query("SELECT FilePath FROM NamespaceTable",
                                   [&](const QString& path) { documentation << path; });
        if (deadline.passed)
            return tooLong;
        if (!why.isEmpty())
            return why;
    }
    const QDir folder = QFileInfo(collectionFile).absoluteDir();
    for (const QString& path : documentation) {
        const QString file = folder.absoluteFilePath(path);
        // Missing documentation is told by the window, which names it; a pipe or a device
        // in its place would make the engine wait on it.
        const QFileInfo info(file);
        if (!info.exists())
            continue;
        if (!info.isFile())
            return QStringLiteral("its documentation ") + file + QStringLiteral(" is not a regular file");
        ReadOnlyDatabase docs(file, deadline);
        const QString why = CheckDatabase(docs, deadline);
        if (deadline.passed)
            return tooLong;
        if (!why.isEmpty())
            return QStringLiteral("its documentation ") + file + QStringLiteral(" ") + why.mid(3);
    }
    return QString();
}

} // namespace brelmont
