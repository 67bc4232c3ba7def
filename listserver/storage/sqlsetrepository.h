#pragma once

#include "databasetarget.h"
#include "setrepository.h"

#include <QSqlDatabase>

#include <atomic>
#include <mutex>

// The shared sets in SQLite (WAL, one file) or PostgreSQL through QtSql, one schema
// for both, created or brought up to date on the first connection that works. A
// QtSql connection belongs to the thread that opened it, so each worker thread gets
// its own; the connection is dropped when the database fails and opened again on the
// next request, so the server outlives a database restart.
//
// Every statement has a time limit (SQLite's busy timeout, PostgreSQL's
// statement_timeout), so a lock held elsewhere fails a request instead of holding a
// worker. A set counts as stored only once its statement, and with it the commit,
// has run to its end without an error. An
// SQLite file that cannot be written (a read-only disk or folder) is still opened for
// reading; such a connection is closed after each use, so writing works again by
// itself as soon as the rights return.
class SqlSetRepository : public SetRepository
{
public:
    SqlSetRepository(DatabaseTarget target, int timeoutMs);
    ~SqlSetRepository() override;
    SqlSetRepository(const SqlSetRepository &) = delete;
    SqlSetRepository &operator=(const SqlSetRepository &) = delete;

    std::optional<QList<SharedSet>> all() override;
    std::optional<qint64> add(const SharedSet &set) override;
    std::optional<bool> remove(qint64 id) override;
    std::optional<QPair<qint64, qint64>> revision() override;

    // The schema version this build writes.
    static constexpr int SchemaVersion = 1;

private:
    template <typename Work>
    auto withConnection(Work work) -> decltype(work(std::declval<QSqlDatabase &>()));
    bool open(QSqlDatabase &db);
    bool switchToWal(QSqlDatabase &db, QSqlError *error);
    bool openReadOnly(QSqlDatabase &db);
    bool migrate(QSqlDatabase &db);
    QString connectionName() const;

    const DatabaseTarget m_target;
    const int m_timeoutMs;
    const QString m_namePrefix;
    std::mutex m_migrationMutex;
    std::atomic_bool m_schemaReady = false;
};
