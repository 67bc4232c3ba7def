// The real qingjian-listserver attacked over raw loopback sockets, as anyone on a
// school's network could: ranges past the page, oversized and dripping requests,
// idle connections by the hundred, parallel password guesses, a forged
// X-Forwarded-For, a locked table, a full disk and a read-only one. Clients take
// addresses of their own from 127.0.0.0/8 where one address would hit the
// per-address limit.
#include "listpage.h"
#include "passwordhash.h"
#include "postgrescluster.h"
#include "rawclient.h"
#include "rawhttp.h"
#include "serverprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

#include <future>
#include <thread>

namespace {
// Server::start hashes this into the settings file and basic() sends it as UTF-8. The two Chinese
// characters take three bytes each there, so the password is eight bytes on the wire for four
// characters.
const QString Password = QStringLiteral("管理pw");

// Finds the first line of the kernel's /proc/<pid>/status that starts with the field and returns
// its number; memory fields are in KiB. The field needs its colon, since it is cut off by length:
// "VmRSS:   5120 kB" leaves "5120 kB" after trimming, and the first word gives 5120. A process
// that is gone or a field that is missing gives -1.
qint64 statusField(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Blocks until the program ends, for at most 30 seconds. A program that cannot start, overruns,
// crashes or exits with another code than 0 gives false alike.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A small tmpfs of the test's own under the database file, which the test fills or
// makes read-only: a read-only mount holds even for root.
class SmallDisk
{
public:
    // The folder is checked first, so nothing is mounted on an empty path. Mounting needs the
    // system's permission; without it this returns false and the calling test fails at once.
    bool mount(const QString &size)
    {
        m_mounted = m_folder.isValid()
            && run(QStringLiteral("mount"),
                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + size,
                    QStringLiteral("tmpfs"), m_folder.path()});
        return m_mounted;
    }
    // The body of a destructor runs before the members go, so the tmpfs is detached before
    // m_folder deletes its directory, which could not be removed while it is a mount point. The
    // lazy -l detaches even when a file there is still open.
    ~SmallDisk()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder.path()});
    }
    // Changes the flags of the mounted tmpfs in place, with "ro" or "rw", so the files on it stay.
    bool remount(const QString &mode)
    {
        return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,") + mode, m_folder.path()});
    }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // Writes a filler file until the disk refuses more.
    bool fill()
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        // The flush hands each block to the kernel; without it QFile's buffer would take blocks
        // that the disk has no room for. A failed write is how the loop is meant to end: 1 MiB
        // holds at most 256 blocks of 4096 bytes.
        while (filler.write(block) == block.size() && filler.flush()) { }
        return true;
    }
    // fill() has closed the filler by the time it returns, so removing the name gives its space
    // back at once.
    bool makeRoom() { return QFile::remove(filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir m_folder;
    // Set only by a mount that worked, so the destructor does not try to unmount a plain folder.
    bool m_mounted = false;
};

// The real server with the given settings file lines and database.
struct Server
{
    // The settings are whole lines, each with its own line end, and land in the [General] section
    // after the password hash. An empty database means a new SQLite file in this server's own
    // folder; SmallDisk and PostgreSQL tests pass their own address.
    bool start(const QByteArray &settings, const QString &database)
    {
        QFile ini(m_folder.filePath(QStringLiteral("listserver.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[General]\nAdminPasswordHash=" + PasswordHash::make(Password).toLatin1() + '\n' + settings);
        // Closing writes out what QFile still buffers, so the server process finds the complete
        // settings when it starts.
        ini.close();
        return process.start({QStringLiteral("--config"), ini.fileName(), QStringLiteral("--database"),
                              database.isEmpty()
                                  ? QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("sets.sqlite"))
                                  : database});
    }
    // Extra headers are given as complete lines with their CRLF, as basic() returns them.
    RawHttpResponse get(const QByteArray &target, const QByteArray &headers = {})
    {
        return rawHttpRequest(process.port(), "GET", target, headers);
    }
    // Reads the sets the way a client does, from the public page. The page can lag behind an
    // upload that was already answered, so tests wait with QTRY_COMPARE after changing something.
    QList<TextbookList> sets() { return ListPage::parse(QString::fromUtf8(get("/qjdictall1.asp").body)); }

    // Declared before process and therefore destroyed after it: the settings and the database file
    // outlast the object that runs the server.
    QTemporaryDir m_folder;
    ServerProcess process;
};

// Builds the whole header line for Server::get. For the password "x" the encoded text is
// "admin:x", which gives "YWRtaW46eA==".
QByteArray basic(const QString &password)
{
    return "Authorization: Basic " + (QStringLiteral("admin:") + password).toUtf8().toBase64() + "\r\n";
}
} // namespace

class TestListServerUnderAttack : public QObject
{
    Q_OBJECT
private slots:
    void rangeNeverSendsBytesOutsideThePage_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::newRow("past the end") << QByteArray("bytes=981-66516");
        QTest::newRow("start past the end") << QByteArray("bytes=100000-");
        QTest::newRow("inside") << QByteArray("bytes=0-9");
        // This form asks for the last 999999 bytes, so a start worked out as page size minus
        // suffix would be negative.
        QTest::newRow("suffix longer than the page") << QByteArray("bytes=-999999");
        // Four overlapping ranges would multiply the answer if each were sent separately.
        QTest::newRow("many ranges") << QByteArray("bytes=0-100000,0-100000,0-100000,0-100000");
        QTest::newRow("garbage") << QByteArray("bytes=x-y");
    }
    void rangeNeverSendsBytesOutsideThePage()
    {
        QFETCH(QByteArray, range);
        Server server;
        QVERIFY2(server.start({}, {}), qPrintable(server.process.output()));
        QCOMPARE(server.get("/qjdict.asp?zi=a").status, 200);
        // Waits until the upload is on the page. Otherwise a rebuild between the two downloads
        // could make them differ for a reason that has nothing to do with the range.
        QTRY_COMPARE(server.sets().size(), 1);
        const QByteArray page = server.get("/qjdictall1.asp").body;
        // Ranges are ignored: the whole page, exactly, and nothing else.
        const RawHttpResponse response = server.get("/qjdictall1.asp", "Range: " + range + "\r\n");
        // HTTP lets a server ignore Range, and then the answer is a plain 200 rather than a 206.
        // Status, missing Content-Range and identical body together show that this happened.
        QCOMPARE(response.status, 200);
        QVERIFY(!response.head.contains("Content-Range"));
        QCOMPARE(response.body, page);
    }

    void oversizedRequestsCostBoundedMemoryAndNoThreads()
    {
        Server server;
        QVERIFY2(server.start({}, {}), qPrintable(server.process.output()));
        const qint64 pid = server.process.processId();
        // One answered request comes before the baseline, so what the first request sets up is not
        // counted as growth.
        QCOMPARE(server.get("/qjdictall1.asp").status, 200);
        const qint64 threads = statusField(pid, "Threads:");
        const qint64 residentBefore = statusField(pid, "VmRSS:");

        // Heads held just under the limit on 128 connections, never finished.
        std::vector<std::unique_ptr<RawClient>> held;
        // Each client has its own source number, 2 to 129, so the per-address limit does not turn
        // them away. Their padding adds up to 128 times 15 KiB, or 1920 KiB, that the server may
        // have to hold.
        for (int i = 0; i < 128; ++i) {
            held.push_back(std::make_unique<RawClient>(server.process.port(), 2 + i));
            QVERIFY(held.back()->connected());
            // Only one CRLF follows the padding. The empty line that ends a head is missing, so
            // the request stays unfinished and its connection open.
            QVERIFY(held.back()->send("GET /qjdictall1.asp HTTP/1.1\r\nX-Pad: " + QByteArray(15 * 1024, 'p') + "\r\n"));
        }
        // Requests of 64 MB in a line, in one header and in tiny headers.
        const QByteArray chunk(1024 * 1024, 'a');
        // Each filler is sent up to 64 times. The last one repeats a six-byte header 174762 times,
        // 1048572 bytes, so it tests the sum of many small headers where the second tests one
        // large header.
        const QList<QPair<QByteArray, QByteArray>> floods = {
            {"GET /qjdict.asp?zi=", chunk},
            {"GET / HTTP/1.1\r\nX-Huge: ", chunk},
            {"GET / HTTP/1.1\r\n", QByteArray("X: y\r\n").repeated(chunk.size() / 6)},
        };
        for (const auto &[start, filler] : floods) {
            RawClient flood(server.process.port(), 200);
            QVERIFY(flood.connected());
            bool open = flood.send(start);
            // A failed send is expected here, since the server may close while the client is still
            // writing. How much got through depends on socket buffers, so only the answer is
            // checked.
            for (int megabytes = 0; open && megabytes < 64; ++megabytes)
                open = flood.send(filler);
            // The server refused the request and stopped reading long before the end.
            QVERIFY(flood.readAll(5000).startsWith("HTTP/1.1 4"));
        }
        QCOMPARE(server.get("/qjdictall1.asp").status, 200);
        QCOMPARE(statusField(pid, "Threads:"), threads);
        // VmHWM is the highest resident size the process ever reached, so memory that was taken
        // and freed again during a flood still counts.
        const qint64 grownKb = statusField(pid, "VmHWM:") - residentBefore;
        qInfo("peak memory grew by %lld KiB with 128 held heads and 3 floods of 64 MiB",
              static_cast<long long>(grownKb));
        // The limit is 24576 KiB. The held heads need about 1920 KiB of it, while keeping a single
        // 64 MiB flood would take 65536 KiB and fail.
        QVERIFY2(grownKb < 24 * 1024, qPrintable(QString::number(grownKb)));
    }

    void slowAndIdleClientsHoldUpNobody()
    {
        Server server;
        QVERIFY2(server.start("RequestTimeout=3\n", {}), qPrintable(server.process.output()));
        QCOMPARE(server.get("/qjdictall1.asp").status, 200);
        const qint64 threads = statusField(server.process.processId(), "Threads:");
        std::vector<std::unique_ptr<RawClient>> idle;
        std::vector<std::unique_ptr<RawClient>> dripping;
        // The idle clients use the numbers 2 to 65 and the dripping ones 100 to 163, so no two
        // connections share an address.
        for (int i = 0; i < 64; ++i) {
            idle.push_back(std::make_unique<RawClient>(server.process.port(), 2 + i));
            dripping.push_back(std::make_unique<RawClient>(server.process.port(), 100 + i));
            QVERIFY(idle.back()->connected() && dripping.back()->connected());
            dripping.back()->send("GET /qjdictall1.asp HTTP/1.1\r\n");
        }
        // These are borrowed pointers: the clients belong to the vector above, which is declared
        // earlier and so outlives the Dripper.
        std::vector<RawClient *> drips;
        for (const auto &client : dripping)
            drips.push_back(client.get());
        // A drip every 200 ms is far more often than the three-second timeout. A timeout that
        // began anew with each received byte would therefore never run out.
        Dripper dripper(drips, std::chrono::milliseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        QElapsedTimer answered;
        answered.start();
        const RawHttpResponse list = server.get("/qjdictall1.asp");
        const qint64 listMs = answered.elapsed();
        QCOMPARE(list.status, 200);
        QVERIFY2(listMs < 1000, qPrintable(QString::number(listMs)));
        QCOMPARE(statusField(server.process.processId(), "Threads:"), threads);

        // However slowly a request drips, its time runs out with the others'.
        QByteArray lastIdle = idle.back()->readAll(6000);
        // Both kinds of client connected at about the same time, so waiting for the idle one's
        // answer has used up most of this one's time too, and a shorter wait is enough.
        QByteArray lastDripping = dripping.back()->readAll(3000);
        QVERIFY2(lastIdle.startsWith("HTTP/1.1 408"), lastIdle.constData());
        QVERIFY2(lastDripping.startsWith("HTTP/1.1 408"), lastDripping.constData());
    }

    void connectionsAreCappedPerAddressAndInTotal()
    {
        Server server;
        QVERIFY2(server.start("MaxConnections=8\nMaxConnectionsPerAddress=4\n", {}),
                 qPrintable(server.process.output()));
        std::vector<std::unique_ptr<RawClient>> open;
        for (int i = 0; i < 4; ++i)
            open.push_back(std::make_unique<RawClient>(server.process.port(), 2));
        // Only four of the eight places are taken at this point, so the refusal can come only from
        // the limit per address. The client gets its 503 without having sent a request.
        RawClient fifthFromOneAddress(server.process.port(), 2);
        QVERIFY(fifthFromOneAddress.readAll(3000).startsWith("HTTP/1.1 503"));
        for (int i = 0; i < 4; ++i)
            open.push_back(std::make_unique<RawClient>(server.process.port(), 3));
        // This address has no other connection, so here only the total of eight can be the reason.
        RawClient ninth(server.process.port(), 4);
        QVERIFY(ninth.readAll(3000).startsWith("HTTP/1.1 503"));
        QCOMPARE(server.get("/qjdictall1.asp").status, 503);
        open.clear();
        // The server notices the closed sockets a little later, so the request is repeated until
        // places are free again.
        QTRY_COMPARE(server.get("/qjdictall1.asp").status, 200);
    }

    void stopsWithinASecondBesideADrippingClient()
    {
        Server server;
        QVERIFY2(server.start({}, {}), qPrintable(server.process.output()));
        RawClient dripping(server.process.port(), 2);
        RawClient idle(server.process.port(), 3);
        // The head breaks off inside a header value, so the server is in the middle of reading a
        // request when the signal comes.
        QVERIFY(dripping.send("GET /qjdictall1.asp HTTP/1.1\r\nX-Slow: "));
        Dripper dripper({&dripping}, std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QElapsedTimer stopping;
        stopping.start();
        ::kill(pid_t(server.process.processId()), SIGTERM);
        // The wait is longer than the second allowed below, so a slow stop fails with its measured
        // time. Exit code 0 shows that the server handled SIGTERM and ended by itself.
        const int exitCode = server.process.waitForExit(5000);
        const qint64 stopMs = stopping.elapsed();
        QCOMPARE(exitCode, 0);
        QVERIFY2(stopMs < 1000, qPrintable(QString::number(stopMs)));
    }

    void parallelWrongPasswordsAreCountedBeforeHashing()
    {
        Server server;
        // The connection limit is raised above the 30 parallel guesses, so that no 503 mixes with
        // the answers being counted.
        QVERIFY2(server.start("FailedDeletesPerMinute=5\nMaxConnectionsPerAddress=64\n", {}),
                 qPrintable(server.process.output()));
        QCOMPARE(server.get("/qjdict.asp?zi=a").status, 200);
        std::vector<std::future<int>> guesses;
        // launch::async gives each guess a thread of its own; a deferred call would run only at
        // get(), one after another. If failures were counted after hashing, more than five guesses
        // could slip in while the first were still being checked.
        for (int i = 0; i < 30; ++i)
            guesses.push_back(std::async(std::launch::async, [&server, i] {
                return server.get("/qjdictdel.asp?id=1", basic(QStringLiteral("guess%1").arg(i))).status;
            }));
        QList<int> statuses;
        for (std::future<int> &guess : guesses)
            statuses.append(guess.get());
        QCOMPARE(statuses.count(401), 5);
        QCOMPARE(statuses.count(429), 25);
        // Even the right password is refused now, so the answer does not tell a guesser which one
        // was right.
        QCOMPARE(server.get("/qjdictdel.asp?id=1", basic(Password)).status, 429);
        QTRY_COMPARE(server.sets().size(), 1);
    }

    void forwardedForCountsTheAddressTheProxySaw()
    {
        Server server;
        QVERIFY2(server.start("TrustedProxies=127.0.0.1\nUploadsPerMinute=1\n", {}),
                 qPrintable(server.process.output()));
        // The proxy adds its own line after the one the client sent.
        QCOMPARE(server.get("/qjdict.asp?zi=a", "X-Forwarded-For: 192.0.2.1\r\nX-Forwarded-For: 192.0.2.50\r\n").status,
                 200);
        QCOMPARE(
            server.get("/qjdict.asp?zi=b", "X-Forwarded-For: 192.0.2.77\r\nX-Forwarded-For: 192.0.2.50\r\n").status,
            429);
        QCOMPARE(server.get("/qjdict.asp?zi=c", "X-Forwarded-For: 192.0.2.50, 192.0.2.51\r\n").status, 200);
    }

    void lockedTableAnswers503AndTheListStillComes()
    {
        PostgresCluster postgres;
        QVERIFY2(postgres.start(), qPrintable(postgres.error()));
        const QString database = postgres.createDatabase(QStringLiteral("locked"));
        QVERIFY2(!database.isEmpty(), qPrintable(postgres.error()));
        Server server;
        QVERIFY2(server.start("DatabaseTimeout=1\nMaxConnectionsPerAddress=64\n", database),
                 qPrintable(server.process.output()));
        QCOMPARE(server.get("/qjdict.asp?zi=a").status, 200);
        // The page has to be built before the table is locked, because the lock keeps readers out
        // as well.
        QTRY_COMPARE(server.sets().size(), 1);
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("holder"));
            holder.setHostName(QStringLiteral("127.0.0.1"));
            holder.setPort(postgres.port());
            holder.setUserName(PostgresCluster::Superuser);
            holder.setDatabaseName(QStringLiteral("locked"));
            QVERIFY(holder.open());
            QSqlQuery lock(holder);
            QVERIFY(lock.exec(QStringLiteral("BEGIN")));
            // PostgreSQL holds this lock until the transaction ends, and it conflicts even with a
            // plain SELECT. LOCK TABLE works only inside a transaction, hence the BEGIN.
            QVERIFY(lock.exec(QStringLiteral("LOCK TABLE shared_sets IN ACCESS EXCLUSIVE MODE")));
            std::vector<std::future<int>> uploads;
            for (int i = 0; i < 24; ++i)
                uploads.push_back(std::async(std::launch::async, [&server, i] {
                    return server.get("/qjdict.asp?zi=" + QByteArray::number(i)).status;
                }));
            // Gives the uploads time to reach the lock, yet is short enough that they should still
            // be waiting when the list is asked for.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            QElapsedTimer answered;
            answered.start();
            QCOMPARE(server.get("/qjdictall1.asp").status, 200);
            QCOMPARE(server.get("/nothing").status, 404);
            QVERIFY2(answered.elapsed() < 1000, qPrintable(QString::number(answered.elapsed())));
            // Every upload has to give up with a 503 rather than hang until the lock is released.
            for (std::future<int> &upload : uploads)
                QCOMPARE(upload.get(), 503);
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        // Qt wants no QSqlDatabase or QSqlQuery object using the connection when it is removed,
        // which is why both live in the block above.
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(server.get("/qjdict.asp?zi=b").status, 200);
        // Exactly "a" and "b" are listed, so none of the 24 refused uploads was stored after all.
        QTRY_COMPARE(server.sets().size(), 2);
    }

    void fullDiskRefusesUploadsAndKeepsTheList()
    {
        SmallDisk disk;
        QVERIFY(disk.mount(QStringLiteral("1m")));
        Server server;
        QVERIFY2(server.start("UploadsPerMinute=100000\n",
                              QStringLiteral("sqlite:") + disk.filePath(QStringLiteral("sets.sqlite"))),
                 qPrintable(server.process.output()));
        const QByteArray value(1990, 'v');
        for (int i = 0; i < 3; ++i)
            QCOMPARE(server.get("/qjdict.asp?zi=" + value + QByteArray::number(i)).status, 200);
        QTRY_COMPARE(server.sets().size(), 3);

        QVERIFY(disk.fill());
        int good = 0;
        int refused = 0;
        for (int i = 0; i < 60; ++i) {
            const RawHttpResponse response = server.get("/qjdict.asp?zi=" + value + "full" + QByteArray::number(i));
            good += response.status == 200;
            refused += response.status == 503;
            QCOMPARE(server.get("/qjdictall1.asp").status, 200);
        }
        QCOMPARE(good + refused, 60);
        QVERIFY(refused > 0);

        QVERIFY(disk.makeRoom());
        QCOMPARE(server.get("/qjdict.asp?zi=after").status, 200);
        QTRY_COMPARE(server.sets().last().characters, QStringLiteral("after"));
        // Whatever was answered "good" is there, before the set that came after; nothing
        // else is.
        QCOMPARE(server.sets().size(), 3 + good + 1);
    }

    void readOnlyDiskServesTheListUntilWritingWorksAgain()
    {
        SmallDisk disk;
        QVERIFY(disk.mount(QStringLiteral("4m")));
        const QString database = QStringLiteral("sqlite:") + disk.filePath(QStringLiteral("sets.sqlite"));
        {
            // The inner block ends this server before the remount, since Linux refuses to make a
            // mount read-only while a file on it is open for writing.
            Server writer;
            QVERIFY2(writer.start({}, database), qPrintable(writer.process.output()));
            QCOMPARE(writer.get("/qjdict.asp?zi=a").status, 200);
            QCOMPARE(writer.get("/qjdict.asp?zi=b").status, 200);
        }
        QVERIFY(disk.remount(QStringLiteral("ro")));
        Server server;
        QVERIFY2(server.start({}, database), qPrintable(server.process.output()));
        // Compared without waiting, so the first page served from the read-only database must
        // already be complete.
        QCOMPARE(server.sets().size(), 2);
        QCOMPARE(server.get("/qjdict.asp?zi=c").status, 503);
        QCOMPARE(server.sets().size(), 2);

        QVERIFY(disk.remount(QStringLiteral("rw")));
        // The same server process has to write again once the disk allows it, without a restart.
        QCOMPARE(server.get("/qjdict.asp?zi=d").status, 200);
        // The three sets are a, b and d: the refused c was not kept and stored later.
        QTRY_COMPARE(server.sets().size(), 3);
        QCOMPARE(server.sets().last().characters, QStringLiteral("d"));
    }

    void unreadableSettingStopsTheServerNamingIt_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("named");
        // QSettings takes an unquoted comma in an INI value as a list separator, so such an
        // address does not come back as one string.
        QTest::newRow("comma in the database address")
            << QByteArray("Database=postgresql://qj:a,b@db/lists\n") << "Database";
        QTest::newRow("database of no known kind") << QByteArray("Database=mysql://db/lists\n") << "Database";
        QTest::newRow("malformed password hash") << QByteArray("AdminPasswordHash=hunter2\n") << "AdminPasswordHash";
    }
    void unreadableSettingStopsTheServerNamingIt()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, named);
        QTemporaryDir folder;
        // The settings file is written here and not by Server::start, which would put a valid
        // password hash in front of the malformed one.
        QFile ini(folder.filePath(QStringLiteral("listserver.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\n" + settings);
        ini.close();
        ServerProcess server;
        // No --database is given, so nothing on the command line stands in for the Database
        // setting under test.
        QVERIFY(!server.start({QStringLiteral("--config"), ini.fileName()}));
        // Exit code 2 sets a refused configuration apart from a normal stop, which gives 0.
        QCOMPARE(server.waitForExit(5000), 2);
        QVERIFY2(server.output().contains(named + QStringLiteral(" cannot be read")), qPrintable(server.output()));
    }
};

QTEST_GUILESS_MAIN(TestListServerUnderAttack)
#include "tst_listserverunderattack.moc"
