// The same repository tests on both back ends: SQLite in a temporary folder and
// PostgreSQL in a private cluster this test starts and stops itself.
#include "postgrescluster.h"
#include "sqlsetrepository.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <latch>
#include <thread>

namespace {
// The limit is generous, so a slow machine does not fail a test by accident. Only the lock test,
// which has to sit the limit out, sets a shorter one.
constexpr int TimeoutMs = 5000;

// Builds a set whose text fields, apart from the edition, carry the given text, so one awkward
// string exercises several columns at once. The id 0 is a placeholder: tests that compare whole
// sets copy in the id that add() returned. The grade is the bare text, which later tests use to
// recognise a set.
SharedSet set(const QString &text)
{
    return {0, QStringLiteral("人教版"), text, QStringLiteral("第1课 ") + text, text, QStringLiteral("词 ") + text};
}
} // namespace

// Qt Test calls the private slots in the order they are declared, and a slot with a _data partner
// once for each row. The cluster is shared by the whole run, while freshTarget() and
// freshPostgres() give each test a database of its own, so no test sees another's sets.
class TestSetRepository : public QObject
{
    Q_OBJECT
private slots:
    // A failure here ends the run before any test, the SQLite rows included.
    void initTestCase() { QVERIFY2(m_postgres.start(), qPrintable(m_postgres.error())); }

    void cleanupTestCase() { QVERIFY2(m_postgres.stop(), qPrintable(m_postgres.error())); }

    void storesListsAndRemovesInUploadOrder_data() { backends(); }
    void storesListsAndRemovesInUploadOrder()
    {
        // The first checks need a database nobody has used: an empty list and the revision (0, 0).
        SqlSetRepository repository(freshTarget(), TimeoutMs);
        // An empty list inside the optional means that reading worked and found nothing; a failed
        // read gives an empty optional instead.
        QCOMPARE(repository.all(), std::optional(QList<SharedSet>()));
        QCOMPARE(repository.revision(), std::optional(qMakePair(qint64(0), qint64(0))));
        // These cover plain Chinese, quotes with SQL and markup that must come back as plain text,
        // characters beyond 16 bits that QString keeps as surrogate pairs, and blanks that must
        // not be trimmed.
        const QStringList texts = {QStringLiteral("秋天"), QStringLiteral("A&B <b>'\"; DROP TABLE shared_sets;--"),
                                   QStringLiteral("𠀀 emoji 😀"), QStringLiteral("  ")};
        QList<SharedSet> expected;
        for (const QString &text : texts) {
            const std::optional<qint64> id = repository.add(set(text));
            QVERIFY(id);
            expected.append(set(text));
            expected.last().id = *id;
        }
        QCOMPARE(repository.all(), std::optional(expected));
        QCOMPARE(repository.remove(expected[1].id), std::optional(true));
        // Removing the same id again is no error: the answer is false, not an empty optional.
        QCOMPARE(repository.remove(expected[1].id), std::optional(false));
        expected.removeAt(1);
        QCOMPARE(repository.all(), std::optional(expected));
        // An id is never handed out twice, so a late delete cannot hit a newer set,
        // and a removal followed by an upload still changes the revision.
        const auto before = repository.revision();
        // This removes the newest set, the case where numbering on from the highest id left would
        // hand the same id out again. The list expected is deliberately not updated, so its last
        // entry still holds the removed id for the comparison below.
        QVERIFY(repository.remove(expected.last().id).value_or(false));
        const std::optional<qint64> next = repository.add(set(QStringLiteral("新")));
        QVERIFY(next && *next > expected.last().id);
        // Three sets were stored before and three are stored now, so a revision made from the
        // count alone would not differ. The first operand rules out a failed read, which would
        // also compare as different.
        QVERIFY(repository.revision() && repository.revision() != before);
    }

    void missingValuesAreStoredAsEmptyText_data() { backends(); }
    void missingValuesAreStoredAsEmptyText()
    {
        SqlSetRepository repository(freshTarget(), TimeoutMs);
        // Apart from the characters, the strings stay null, and Qt binds a null QString as SQL
        // NULL.
        SharedSet onlyCharacters;
        onlyCharacters.characters = QStringLiteral("大");
        QVERIFY(repository.add(onlyCharacters));
        const std::optional<QList<SharedSet>> all = repository.all();
        QVERIFY(all && all->size() == 1);
        // isNull() is needed because QString treats a null and an empty string as equal, so
        // comparing with an empty text would not tell them apart.
        QVERIFY(!all->first().edition.isNull());
        QCOMPARE(all->first().characters, QStringLiteral("大"));
    }

    void keepsDataAndSchemaAcrossRestarts_data() { backends(); }
    void keepsDataAndSchemaAcrossRestarts()
    {
        // The target is kept in a variable because every call of freshTarget() names a new
        // database. The inner block destroys the first repository before the second opens the same
        // data.
        const DatabaseTarget target = freshTarget();
        {
            SqlSetRepository first(target, TimeoutMs);
            QVERIFY(first.add(set(QStringLiteral("一"))));
        }
        SqlSetRepository second(target, TimeoutMs);
        QVERIFY(second.add(set(QStringLiteral("二"))));
        const std::optional<QList<SharedSet>> all = second.all();
        QVERIFY(all);
        QCOMPARE(all->size(), 2);
        // Exactly one version row may exist: the second start has to recognise the schema and not
        // record it again.
        QCOMPARE(schemaVersions(target), QList<int>{SqlSetRepository::SchemaVersion});
    }

    void threadsStoreConcurrentlyWithoutLoss_data() { backends(); }
    void threadsStoreConcurrentlyWithoutLoss()
    {
        SqlSetRepository repository(freshTarget(), TimeoutMs);
        constexpr int Threads = 8;
        constexpr int PerThread = 40;
        // The workers only count failures, each negated optional adding 0 or 1, and the main
        // thread checks the sum once they are done. A QVERIFY inside the lambda would merely
        // return from it.
        std::atomic_int failures = 0;
        // All threads open their first connection at once, on a file none has made yet.
        std::latch start(Threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < Threads; ++t)
            workers.emplace_back([&repository, &failures, &start, t] {
                start.arrive_and_wait();
                for (int i = 0; i < PerThread; ++i) {
                    failures += !repository.add(set(QStringLiteral("%1-%2").arg(t).arg(i)));
                    // Reads run in between the writes: at i = 0, 10, 20 and 30, so four per
                    // thread.
                    if (i % 10 == 0)
                        failures += !repository.all();
                }
            });
        // Joining comes before any check, since the workers use local variables of this function
        // by reference.
        for (std::thread &worker : workers)
            worker.join();
        QCOMPARE(failures.load(), 0);
        const std::optional<QList<SharedSet>> all = repository.all();
        QVERIFY(all);
        QCOMPARE(all->size(), Threads * PerThread);
        // 8 × 40 = 320 sets must be there, and strictly rising ids show both the order of the list
        // and that no id occurs twice.
        for (qsizetype i = 1; i < all->size(); ++i)
            QVERIFY(all->at(i - 1).id < all->at(i).id);
    }

    // This fills its own table instead of calling backends(), but keeps the column "postgres"
    // because freshTarget() fetches it. The statement in "holding" runs inside an open transaction
    // and takes the lock.
    void lockHeldElsewhereWaitsTheTimeLimitThenFails_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<bool>("beforeFirstUse");
        QTest::addColumn<QString>("holding");
        QTest::newRow("sqlite")
            << false << false
            << QStringLiteral(
                   "INSERT INTO shared_sets (chubanshe, nianji, mingzi, zi, ci) VALUES ('', '', '', 'held', '')");
        // The repository's first connection has to switch the file to WAL mode.
        QTest::newRow("sqlite file not in WAL mode yet")
            << false << true << QStringLiteral("CREATE TABLE elsewhere (x INTEGER)");
        // ACCESS EXCLUSIVE conflicts with every other table lock, so even a plain insert has to
        // wait.
        QTest::newRow("postgresql") << true << false
                                    << QStringLiteral("LOCK TABLE shared_sets IN ACCESS EXCLUSIVE MODE");
    }
    void lockHeldElsewhereWaitsTheTimeLimitThenFails()
    {
        QFETCH(bool, beforeFirstUse);
        QFETCH(QString, holding);
        constexpr int LimitMs = 300;
        const DatabaseTarget target = freshTarget();
        // SQLite creates a missing file but not a missing folder, and here the lock holder opens
        // the file before the repository has been used.
        if (beforeFirstUse)
            QDir().mkpath(QFileInfo(target.file).absolutePath());
        SqlSetRepository repository(target, LimitMs);
        // The first upload also creates shared_sets, which the holding statements of these rows
        // name.
        if (!beforeFirstUse)
            QVERIFY(repository.add(set(QStringLiteral("before"))));
        {
            // Another program writes: the table of SQLite, a table lock of PostgreSQL.
            QSqlDatabase other = connectionTo(target, QStringLiteral("lock-holder"));
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // Without an explicit transaction the holding statement would commit at once and
            // release its lock.
            QVERIFY(lock.exec(QStringLiteral("BEGIN")));
            QVERIFY2(lock.exec(holding), qPrintable(lock.lastError().text()));
            // The lower bound below is 300 × 9 / 10 = 270 ms, which leaves room for a timer that
            // fires a little early.
            QElapsedTimer waited;
            waited.start();
            QVERIFY(!repository.add(set(QStringLiteral("while locked"))));
            // The upload waited for the lock as long as it may, and no longer; the
            // upper bound is generous: what matters is that the call came back at all.
            QVERIFY2(waited.elapsed() >= LimitMs * 9 / 10, qPrintable(QString::number(waited.elapsed())));
            QVERIFY2(waited.elapsed() < 10000, qPrintable(QString::number(waited.elapsed())));
            // Rolling back frees the lock and discards what the holder wrote, so its row "held" is
            // not counted below.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        // The handle and its query went out of scope first; Qt warns about a connection still in
        // use if it is removed while they exist.
        QSqlDatabase::removeDatabase(QStringLiteral("lock-holder"));
        QVERIFY(repository.add(set(QStringLiteral("after"))));
        const std::optional<QList<SharedSet>> all = repository.all();
        QVERIFY(all);
        // Either "after" alone or "before" and "after": the refused upload must not turn up later.
        QCOMPARE(all->size(), beforeFirstUse ? 1 : 2);
        QCOMPARE(all->last().grade, QStringLiteral("after"));
    }

    void unreachableSqliteFileGivesNothing()
    {
        QTemporaryDir folder;
        // A plain file stands where the path needs a folder, so neither the folder nor the
        // database can be created.
        QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DatabaseTarget target;
        target.file = folder.filePath(QStringLiteral("not-a-folder/sets.sqlite"));
        SqlSetRepository repository(target, TimeoutMs);
        QVERIFY(!repository.all());
        QVERIFY(!repository.add(set(QStringLiteral("x"))));
    }

    // Last: it stops and restarts the shared cluster.
    void postgresGoneAndBackIsNoticedAndSurvived()
    {
        // One repository object lives through the whole outage, so it must get over the lost
        // connection by itself.
        SqlSetRepository repository(freshPostgres(), TimeoutMs);
        QVERIFY(repository.add(set(QStringLiteral("before"))));
        QVERIFY2(m_postgres.stop(), qPrintable(m_postgres.error()));
        QVERIFY(!repository.all());
        QVERIFY(!repository.add(set(QStringLiteral("while down"))));
        QVERIFY2(m_postgres.restart(), qPrintable(m_postgres.error()));
        QVERIFY(repository.add(set(QStringLiteral("after"))));
        const std::optional<QList<SharedSet>> all = repository.all();
        QVERIFY(all);
        // "before" survived the restart, and "while down" was not kept for later.
        QCOMPARE(all->size(), 2);
        QCOMPARE(all->last().grade, QStringLiteral("after"));
    }

private:
    void backends()
    {
        QTest::addColumn<bool>("postgres");
        QTest::newRow("sqlite") << false;
        QTest::newRow("postgresql") << true;
    }

    // Works only in a test whose data table has the column "postgres". For SQLite it returns a
    // path in a folder that does not exist yet, such as sets-1/sets.sqlite, and leaves creating it
    // to the repository.
    DatabaseTarget freshTarget()
    {
        QFETCH(bool, postgres);
        if (postgres)
            return freshPostgres();
        DatabaseTarget target;
        target.file = m_folder.filePath(QStringLiteral("sets-%1/sets.sqlite").arg(++m_serial));
        return target;
    }

    // Ends the program when no database can be had, because QVERIFY returns without a value and so
    // cannot be used in a function that returns one.
    DatabaseTarget freshPostgres()
    {
        const QString url = m_postgres.createDatabase(QStringLiteral("sets%1").arg(++m_serial));
        QString error;
        const std::optional<DatabaseTarget> target = DatabaseTarget::parse(url, &error);
        if (!target)
            qFatal("no test database: %s %s", qPrintable(m_postgres.error()), qPrintable(error));
        return *target;
    }

    // Opens a way past the repository, straight through Qt. The connection comes back unopened,
    // and the caller must remove it by name after letting go of every handle.
    static QSqlDatabase connectionTo(const DatabaseTarget &target, const QString &name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            target.kind == DatabaseTarget::Kind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        db.setDatabaseName(target.kind == DatabaseTarget::Kind::Sqlite ? target.file : target.name);
        db.setHostName(target.host);
        db.setPort(target.port);
        db.setUserName(target.user);
        return db;
    }

    // If the database cannot be opened the list stays empty, which fails the caller's comparison.
    static QList<int> schemaVersions(const DatabaseTarget &target)
    {
        QList<int> versions;
        {
            QSqlDatabase db = connectionTo(target, QStringLiteral("schema-check"));
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT version FROM listserver_schema"), db);
                while (query.next())
                    versions.append(query.value(0).toInt());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("schema-check"));
        return versions;
    }

    PostgresCluster m_postgres;
    QTemporaryDir m_folder;
    // Counts up for both back ends together, so no folder or database name is used twice in a run.
    int m_serial = 0;
};

QTEST_GUILESS_MAIN(TestSetRepository)
#include "tst_setrepository.moc"
