#include "sqlsetrepository.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace {
// Each thread's connections, closed when the thread ends: a QtSql connection may
// only be used, and closed, by the thread that opened it.
struct ThreadConnections
{
    QStringList names;
    ~ThreadConnections()
    {
        for (const QString &name : std::as_const(names))
            QSqlDatabase::removeDatabase(name);
    }
};
thread_local ThreadConnections threadConnections;

std::atomic_int repositorySerial = 0;

// Each step of a schema version, per dialect; the tables and columns are the same.
struct Migration
{
    int version;
    QStringList sqlite;
    QStringList postgres;
};
const QList<Migration> Migrations = {
    {1,
     {QStringLiteral("CREATE TABLE shared_sets (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                     " chubanshe TEXT NOT NULL, nianji TEXT NOT NULL, mingzi TEXT NOT NULL,"
                     " zi TEXT NOT NULL, ci TEXT NOT NULL, uploaded_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP)")},
     {QStringLiteral(
         "CREATE TABLE shared_sets (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
         " chubanshe TEXT NOT NULL, nianji TEXT NOT NULL, mingzi TEXT NOT NULL,"
         " zi TEXT NOT NULL, ci TEXT NOT NULL, uploaded_at TIMESTAMPTZ NOT NULL DEFAULT CURRENT_TIMESTAMP)")}},
};

// For the operator's log: what the database said, never the values sent.
std::nullopt_t failed(const QSqlQuery &query)
{
    qWarning("qingjian-listserver: database error: %s", qPrintable(query.lastError().text()));
    return std::nullopt;
}

bool exec(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    failed(query);
    return false;
}

// SQLITE_BUSY or SQLITE_LOCKED, plain or extended: the file is fine, someone else
// is writing it.
bool isLock(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 5 || code == 6;
}
} // namespace

SqlSetRepository::SqlSetRepository(DatabaseTarget target, int timeoutMs)
    : m_target(std::move(target))
    , m_timeoutMs(timeoutMs)
    , m_namePrefix(QStringLiteral("qingjian-listserver-%1-").arg(++repositorySerial))
{ }

SqlSetRepository::~SqlSetRepository()
{
    // Worker threads have ended by now and closed theirs; this thread's is left.
    const QString name = connectionName();
    if (threadConnections.names.removeOne(name))
        QSqlDatabase::removeDatabase(name);
}

QString SqlSetRepository::connectionName() const
{
    return m_namePrefix + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

bool SqlSetRepository::open(QSqlDatabase &db)
{
    if (m_target.kind == DatabaseTarget::Kind::Sqlite) {
        QDir().mkpath(QFileInfo(m_target.file).absolutePath());
        // Writers from several threads wait for each other, up to the time limit.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_timeoutMs));
        db.setDatabaseName(m_target.file);
    } else {
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(std::max(2, (m_timeoutMs + 999) / 1000)));
        db.setHostName(m_target.host);
        db.setPort(m_target.port);
        db.setUserName(m_target.user);
        db.setPassword(m_target.password);
        db.setDatabaseName(m_target.name);
    }
    if (!db.open())
        return m_target.kind == DatabaseTarget::Kind::Sqlite && !isLock(db.lastError()) && openReadOnly(db);
    if (m_target.kind == DatabaseTarget::Kind::Sqlite) {
        // A file that cannot take WAL mode cannot be written; one that is merely
        // locked can, and is not served read-only: that would fail the upload, and
        // an immutable reading of a file that is changing could return anything.
        QSqlError error;
        if (!switchToWal(db, &error)) {
            db.close();
            return !isLock(error) && openReadOnly(db);
        }
    }
    // In WAL mode, NORMAL loses no committed upload when the server crashes and never
    // corrupts the file; only a power cut may take the last moments' uploads. FULL
    // would sync every upload and hold 50 clients to about 400 uploads a second here.
    if (!exec(db,
              m_target.kind == DatabaseTarget::Kind::Sqlite
                  ? QStringLiteral("PRAGMA synchronous=NORMAL")
                  : QStringLiteral("SET statement_timeout = %1").arg(m_timeoutMs))) {
        db.close();
        return false;
    }
    if (!m_schemaReady && !migrate(db)) {
        db.close();
        return false;
    }
    return true;
}

// Switching a file to WAL mode reads its header and only then asks for the write
// lock; SQLite never waits for a lock while holding one (two such readers would wait
// for each other forever), so it fails at once while anyone else is writing the file,
// another thread switching it at the same moment included. The switch is tried again
// until the time limit. A file already in WAL mode only has its header read.
bool SqlSetRepository::switchToWal(QSqlDatabase &db, QSqlError *error)
{
    const QDeadlineTimer deadline(m_timeoutMs);
    for (;;) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return true;
        *error = query.lastError();
        if (!isLock(*error) || deadline.hasExpired()) {
            failed(query);
            return false;
        }
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 1, 10));
    }
}

// The file as it is, for reading only: a full or read-only disk still lets the list
// be served. No schema step is tried; a file without the table fails its queries.
// SQLite reads a WAL file only with its shared-memory file beside it, which a
// read-only folder cannot take; without changes waiting in a "-wal" file the main
// file holds every set, and is read as one that cannot change.
bool SqlSetRepository::openReadOnly(QSqlDatabase &db)
{
    const bool changesWaiting = QFileInfo::exists(m_target.file + QStringLiteral("-wal"));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI").arg(m_timeoutMs));
    db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(m_target.file).absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + (changesWaiting ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1")));
    if (db.open())
        return true;
    qWarning("qingjian-listserver: database error: %s", qPrintable(db.lastError().text()));
    return false;
}

bool SqlSetRepository::migrate(QSqlDatabase &db)
{
    std::lock_guard lock(m_migrationMutex);
    if (m_schemaReady)
        return true;
    if (!exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS listserver_schema (version INTEGER NOT NULL)")))
        return false;
    QSqlQuery current(db);
    if (!current.exec(QStringLiteral("SELECT MAX(version) FROM listserver_schema")) || !current.next())
        return false;
    const int version = current.value(0).toInt();
    current.finish();
    for (const Migration &migration : Migrations) {
        if (migration.version <= version)
            continue;
        if (!db.transaction())
            return false;
        const QStringList &steps =
            m_target.kind == DatabaseTarget::Kind::Sqlite ? migration.sqlite : migration.postgres;
        bool ok = true;
        for (const QString &step : steps)
            ok = ok && exec(db, step);
        QSqlQuery record(db);
        ok = ok && record.prepare(QStringLiteral("INSERT INTO listserver_schema (version) VALUES (?)"));
        record.addBindValue(migration.version);
        ok = ok && record.exec();
        if (!ok || !db.commit()) {
            db.rollback();
            return false;
        }
    }
    m_schemaReady = true;
    return true;
}

template <typename Work>
auto SqlSetRepository::withConnection(Work work) -> decltype(work(std::declval<QSqlDatabase &>()))
{
    const QString name = connectionName();
    bool reused = true;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(
            m_target.kind == DatabaseTarget::Kind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        threadConnections.names.append(name);
    }
    if (!db.isOpen()) {
        reused = false;
        if (!open(db))
            return {};
    }
    auto result = work(db);
    if (!result && reused) {
        // A connection kept from earlier may have died with a database restart:
        // one fresh try before giving up.
        db.close();
        if (open(db))
            result = work(db);
    }
    if (!result || db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY")))
        db.close();
    return result;
}

std::optional<QList<SharedSet>> SqlSetRepository::all()
{
    return withConnection([](QSqlDatabase &db) -> std::optional<QList<SharedSet>> {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT id, chubanshe, nianji, mingzi, zi, ci FROM shared_sets ORDER BY id")))
            return failed(query);
        QList<SharedSet> sets;
        while (query.next())
            sets.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString(), query.value(5).toString()});
        if (query.lastError().isValid())
            return failed(query);
        return sets;
    });
}

std::optional<qint64> SqlSetRepository::add(const SharedSet &set)
{
    return withConnection([&set](QSqlDatabase &db) -> std::optional<qint64> {
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("INSERT INTO shared_sets (chubanshe, nianji, mingzi, zi, ci)"
                                          " VALUES (?, ?, ?, ?, ?) RETURNING id")))
            return failed(query);
        // A null QString binds as SQL NULL; a missing value is stored as empty text.
        for (const QString *value : {&set.edition, &set.grade, &set.lesson, &set.characters, &set.words})
            query.addBindValue(value->isNull() ? QStringLiteral("") : *value);
        if (!query.exec() || !query.next())
            return failed(query);
        const qint64 id = query.value(0).toLongLong();
        // SQLite hands out the new row before it has written anything: the statement,
        // and with it the commit of its implicit transaction, ends only with the step
        // past the row, and that is where a full or read-only disk shows. PostgreSQL
        // has committed by the time the row arrives.
        if (query.next() || query.lastError().isValid())
            return failed(query);
        return id;
    });
}

std::optional<bool> SqlSetRepository::remove(qint64 id)
{
    return withConnection([id](QSqlDatabase &db) -> std::optional<bool> {
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("DELETE FROM shared_sets WHERE id = ?")))
            return failed(query);
        query.addBindValue(id);
        // Without rows to hand out, the statement runs to its end, commit included.
        if (!query.exec())
            return failed(query);
        return query.numRowsAffected() > 0;
    });
}

std::optional<QPair<qint64, qint64>> SqlSetRepository::revision()
{
    return withConnection([](QSqlDatabase &db) -> std::optional<QPair<qint64, qint64>> {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT COUNT(*), COALESCE(MAX(id), 0) FROM shared_sets")) || !query.next())
            return failed(query);
        return qMakePair(query.value(0).toLongLong(), query.value(1).toLongLong());
    });
}
