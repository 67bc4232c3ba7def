// The real qingjian-listserver on a free loopback port, spoken to byte for byte.
#include "listpage.h"
#include "listserverurls.h"
#include "passwordhash.h"
#include "postgrescluster.h"
#include "rawhttp.h"
#include "serverprocess.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {
// Serves only to build an upload URL, from which it is cut off again; the requests themselves go
// to the server's real port.
const QString Origin = QStringLiteral("http://127.0.0.1");
// Not plain ASCII, so the stored hash and the credentials sent must agree on the text encoding.
const QString Password = QStringLiteral("管理pw");
// Goes into the server's configuration and sets the counts in uploadsPastTheLimitWait(), so both
// follow a change here.
constexpr int UploadsPerMinute = 4;

QByteArray basic(const QString &user, const QString &password)
{
    // For admin and guess this encodes "admin:guess" as YWRtaW46Z3Vlc3M=. The line ends in CRLF
    // because rawHttpRequest() puts extra headers into the head as they are.
    return "Authorization: Basic " + (user + u':' + password).toUtf8().toBase64() + "\r\n";
}
} // namespace

// Most tests share one server and its database, and Qt runs them in the order they are declared.
// Sets, ids and used-up allowances carry over: two uploads come first, refused requests leave them
// alone, a delete removes one, and later uploads use up the limit. Moving, adding or skipping a
// test changes the counts the later ones expect.
class TestListServerHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile ini(m_folder.filePath(QStringLiteral("listserver.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The limits are set low so that a few requests reach them.
        ini.write("[General]\nAdminPasswordHash=" + PasswordHash::make(Password).toLatin1()
                  + "\nUploadsPerMinute=" + QByteArray::number(UploadsPerMinute) + "\nFailedDeletesPerMinute=3\n");
        ini.close();
        // Nothing here creates the "data" folder, so a start also shows that the server copes with
        // a database path whose folder is not there yet.
        QVERIFY2(m_server.start({QStringLiteral("--config"), ini.fileName(), QStringLiteral("--database"),
                                 QStringLiteral("sqlite:") + m_folder.filePath(QStringLiteral("data/sets.sqlite"))}),
                 qPrintable(m_server.output()));
    }

    void listsUploadsAndReadsBack()
    {
        RawHttpResponse response = request("GET", "/qjdictall1.asp");
        QCOMPARE(response.status, 200);
        QVERIFY(response.head.contains("Content-Type: text/html; charset=utf-8"));
        QVERIFY(ListPage::isListPage(QString::fromUtf8(response.body)));

        // The values are full of characters with a meaning in URLs or HTML, so a slip in escaping
        // on either side changes what is read back.
        const TextbookList set{QStringLiteral("人教版 & <新>"), QStringLiteral("一=1 #2"),
                               QStringLiteral("100% + 空格"),   QStringLiteral("天地"),
                               QStringLiteral("天地 人"),       {}};
        // Cutting off Origin leaves path and query, the form a request line needs.
        const QByteArray target = ListServerUrls::upload(Origin, set).mid(Origin.size()).toLatin1();
        response = request("GET", target);
        QCOMPARE(response.status, 200);
        QVERIFY(response.body.contains("good"));
        // An older client's GB18030 bytes: 人教版, 一 (whose two bytes alone would pass for UTF-8).
        QCOMPARE(request("GET", "/qjdict.asp?chubanshe=%C8%CB%BD%CC%B0%E6&nianji=%D2%BB").status, 200);

        // The page follows each change within moments, and never makes a reader wait.
        QTRY_COMPARE(sets().size(), 2);
        // Ids count in the order of upload. Values the second request did not send read back as
        // empty strings.
        const QList<TextbookList> read = sets();
        TextbookList first = set;
        first.id = QStringLiteral("1");
        QCOMPARE(read[0], first);
        QCOMPARE(read[1],
                 (TextbookList{QStringLiteral("人教版"), QStringLiteral("一"), {}, {}, {}, QStringLiteral("2")}));
    }

    void browsersGetTheSamePageDeflated()
    {
        const QByteArray plain = request("GET", "/qjdictall1.asp").body;
        const RawHttpResponse deflated = request("GET", "/qjdictall1.asp", "Accept-Encoding: gzip, deflate\r\n");
        QCOMPARE(deflated.status, 200);
        QVERIFY(deflated.head.contains("Content-Encoding: deflate"));
        // qUncompress() expects the plain size as four big-endian bytes ahead of the zlib data,
        // which the HTTP body does not carry. A page of 300 bytes needs the prefix 00 00 01 2C.
        QByteArray sized(4, '\0');
        qToBigEndian(quint32(plain.size()), sized.data());
        QCOMPARE(qUncompress(sized + deflated.body), plain);
    }

    void headAnswersWithoutBody()
    {
        const RawHttpResponse response = request("HEAD", "/qjdictall1.asp");
        QCOMPARE(response.status, 200);
        // rawHttpRequest() keeps any bytes that arrive together with the head, so a body sent
        // along with it would show up here.
        QVERIFY(response.body.isEmpty());
    }

    void refusesBadRequests_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("malformed escape") << QByteArray("GET") << QByteArray("/qjdict.asp?zi=%zz") << 400;
        QTest::newRow("NUL byte") << QByteArray("GET") << QByteArray("/qjdict.asp?zi=%00") << 400;
        QTest::newRow("value too long") << QByteArray("GET") << QByteArray("/qjdict.asp?zi=" + QByteArray(2001, 'a'))
                                        << 400;
        QTest::newRow("request line too long")
            << QByteArray("GET") << QByteArray("/qjdict.asp?zi=" + QByteArray(17 * 1024, 'a')) << 414;
        // Even for a megabyte the client must get a readable 414 and not just a broken connection.
        QTest::newRow("huge request line")
            << QByteArray("GET") << QByteArray("/qjdict.asp?zi=" + QByteArray(1024 * 1024, 'a')) << 414;
        // 0x81 opens a multi-byte GB18030 character, but the value ends before its next byte.
        QTest::newRow("cut GB18030") << QByteArray("GET") << QByteArray("/qjdict.asp?zi=abc%81") << 400;
        QTest::newRow("CR in a value") << QByteArray("GET") << QByteArray("/qjdict.asp?zi=a%0Db") << 400;
        QTest::newRow("no values") << QByteArray("GET") << QByteArray("/qjdict.asp") << 400;
        QTest::newRow("root") << QByteArray("GET") << QByteArray("/") << 404;
        QTest::newRow("a file") << QByteArray("GET") << QByteArray("/../../etc/passwd") << 404;
        QTest::newRow("database file") << QByteArray("GET") << QByteArray("/data/sets.sqlite") << 404;
        QTest::newRow("POST") << QByteArray("POST") << QByteArray("/qjdict.asp?zi=a") << 405;
    }
    void refusesBadRequests()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        // A length of 0 declares that the POST has no body, so what gets refused is the method,
        // with 405, and not a body.
        const RawHttpResponse response = request(method, target, method == "POST" ? "Content-Length: 0\r\n" : "");
        QCOMPARE(response.status, status);
        QVERIFY(!response.body.contains("good"));
        // The two sets from listsUploadsAndReadsBack() must still be the only ones after each row.
        QCOMPARE(sets().size(), 2);
    }

    // The limit holds for the request line and the headers together, however many
    // lines they are spread over.
    void limitsTheWholeHead_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<int>("status");
        // 1500 lines of 8 bytes come to 12000 bytes; the next row doubles that to 24000, and the
        // last puts 20480 bytes into a single header.
        QTest::newRow("within the limit") << QByteArray("X-A: b\r\n").repeated(1500) << 200;
        QTest::newRow("many small headers over it") << QByteArray("X-A: b\r\n").repeated(3000) << 431;
        QTest::newRow("one header over it") << "X-A: " + QByteArray(20 * 1024, 'b') + "\r\n" << 431;
    }
    void limitsTheWholeHead()
    {
        QFETCH(QByteArray, headers);
        QFETCH(int, status);
        QCOMPARE(request("GET", "/qjdictall1.asp", headers).status, status);
    }

    void deletesOnlyForTheAdministrator()
    {
        RawHttpResponse response = request("GET", "/qjdictdel.asp?id=1");
        QCOMPARE(response.status, 401);
        QVERIFY(response.head.contains("WWW-Authenticate: Basic"));
        QVERIFY(!response.body.contains("good"));
        // The password never travels in the URL: one there changes nothing.
        response = request("GET", "/qjdictdel.asp?id=1&password=" + QUrl::toPercentEncoding(Password));
        // Like the request before it, this one carries no credentials, and both count as failed
        // deletes further down.
        QCOMPARE(response.status, 401);
        QCOMPARE(sets().size(), 2);

        response = request("GET", "/qjdictdel.asp?id=1", basic(QStringLiteral("admin"), Password));
        QCOMPARE(response.status, 200);
        QVERIFY(response.body.contains("good"));
        QTRY_COMPARE(sets().size(), 1);
        // The remaining set keeps its id; deleting does not renumber.
        QCOMPARE(sets().first().id, QStringLiteral("2"));
        // Three failures are this minute's allowance; past it even the right password waits.
        QCOMPARE(request("GET", "/qjdictdel.asp?id=2", basic(QStringLiteral("admin"), QStringLiteral("guess"))).status,
                 401);
        // The allowance of three is already spent: the two requests without credentials and the
        // first wrong guess were each answered 401. The successful delete in between did not reset
        // the count, so this fourth failure gets 429.
        QCOMPARE(request("GET", "/qjdictdel.asp?id=2", basic(QStringLiteral("admin"), QStringLiteral("guess"))).status,
                 429);
        QCOMPARE(request("GET", "/qjdictdel.asp?id=2", basic(QStringLiteral("admin"), Password)).status, 429);
        QCOMPARE(sets().size(), 1);
    }

    // With a limit of 4, the loop runs for i = 2 and 3 and uses up the allowance, so "late" is the
    // fifth upload. The requests refused with 400 earlier did not count, or the loop would fail
    // already. All of this relies on the tests so far fitting into the same minute.
    void uploadsPastTheLimitWait()
    {
        // Two of the minute's uploads went on the first sets.
        for (int i = 2; i < UploadsPerMinute; ++i)
            QCOMPARE(request("GET", "/qjdict.asp?zi=" + QByteArray::number(i)).status, 200);
        QCOMPARE(request("GET", "/qjdict.asp?zi=late").status, 429);
        // Four uploads were stored and one set was deleted, which leaves 3.
        QTRY_COMPARE(sets().size(), UploadsPerMinute - 1);
    }

    // Follows a password from the tool to a working delete: the tool writes its hash into the
    // configuration, and a second server started from that file must accept this password and no
    // longer need any other setup.
    void passwordSetByTheToolUnlocksDeletes()
    {
        // A server configuration as an administrator writes it, without a section line.
        QFile ini(m_folder.filePath(QStringLiteral("school.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The database is named in the file, so the server below gets no "--database" argument.
        ini.write("Database=sqlite:" + m_folder.filePath(QStringLiteral("school.sqlite")).toUtf8()
                  + "\nUploadsPerMinute=7\n");
        ini.close();
        QProcess tool;
        // No controlling terminal, so the tool reads the password from its input.
        tool.setChildProcessModifier([] { ::setsid(); });
        tool.start(QStringLiteral("python3"),
                   {QStringLiteral(QJ_DATA_DIR "/../tools/set-admin-password"), ini.fileName()});
        // The same password on two lines; closing the channel afterwards gives the tool an end of
        // input instead of an endless wait.
        tool.write((QStringLiteral("校长pw\n校长pw\n")).toUtf8());
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        // Opened afresh to see what the tool wrote. The hash must be there, the existing setting
        // must have survived, and the password itself must not appear.
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray written = ini.readAll();
        QVERIFY(written.contains("AdminPasswordHash=pbkdf2-sha256$"));
        QVERIFY(written.contains("UploadsPerMinute=7"));
        QVERIFY(!written.contains(QStringLiteral("校长pw").toUtf8()));

        ServerProcess school;
        QVERIFY2(school.start({QStringLiteral("--config"), ini.fileName()}), qPrintable(school.output()));
        QCOMPARE(rawHttpRequest(school.port(), "GET", "/qjdict.asp?zi=a").status, 200);
        // The shared server's password means nothing to this one, which knows only the hash in its
        // own file.
        QCOMPARE(rawHttpRequest(school.port(), "GET", "/qjdictdel.asp?id=1", basic(QStringLiteral("admin"), Password))
                     .status,
                 401);
        // Id 1 is the set uploaded just above into this server's new database.
        QCOMPARE(rawHttpRequest(school.port(), "GET", "/qjdictdel.asp?id=1",
                                basic(QStringLiteral("admin"), QStringLiteral("校长pw")))
                     .status,
                 200);
    }

    // Takes the database away from a running server and brings it back. Uploads must be refused
    // meanwhile, the list must stay readable, and work must resume without restarting the server.
    // It uses a cluster and server of its own, so the shared counts are not touched.
    void databaseGoneRefusesChangesAndKeepsTheList()
    {
        PostgresCluster postgres;
        QVERIFY2(postgres.start(), qPrintable(postgres.error()));
        const QString database = postgres.createDatabase(QStringLiteral("lists"));
        QVERIFY2(!database.isEmpty(), qPrintable(postgres.error()));
        ServerProcess server;
        QVERIFY2(server.start({QStringLiteral("--database"), database}), qPrintable(server.output()));
        QCOMPARE(rawHttpRequest(server.port(), "GET", "/qjdict.asp?zi=a").status, 200);

        // sets() asks the shared server, so this one needs its own reader.
        auto listed = [&server] {
            return ListPage::parse(QString::fromUtf8(rawHttpRequest(server.port(), "GET", "/qjdictall1.asp").body));
        };
        // Waits until the published page holds the set; only then is there a page worth keeping
        // when the database goes.
        QTRY_COMPARE(listed().size(), 1);

        QVERIFY2(postgres.stop(), qPrintable(postgres.error()));
        // The server must report the failure and not answer as if the set had been stored.
        QCOMPARE(rawHttpRequest(server.port(), "GET", "/qjdict.asp?zi=b").status, 503);
        // The last page built stays: readers see the sets as they were.
        QCOMPARE(rawHttpRequest(server.port(), "GET", "/qjdictall1.asp").status, 200);
        QCOMPARE(listed().size(), 1);

        // restart() reuses the port and the data folder, so the URL given to the server at its
        // start is still right.
        QVERIFY2(postgres.restart(), qPrintable(postgres.error()));
        QCOMPARE(rawHttpRequest(server.port(), "GET", "/qjdict.asp?zi=c").status, 200);
        // The sets are "a" and "c": the refused "b" was not kept back and stored later.
        QTRY_COMPARE(listed().size(), 2);
        QCOMPARE(listed().last().characters, QStringLiteral("c"));
    }

    // Declared last because it ends the shared server. terminate() returns -1 if the process had
    // to be killed or crashed, so 0 means it ended by itself after SIGTERM.
    void stopsCleanlyOnTerm() { QCOMPARE(m_server.terminate(), 0); }

private:
    RawHttpResponse request(const QByteArray &method, const QByteArray &target, const QByteArray &headers = {})
    {
        return rawHttpRequest(m_server.port(), method, target, headers);
    }

    // Reads the published page, not the database, and the page can lag a moment behind a change.
    // After a successful upload or delete, compare with QTRY_COMPARE.
    QList<TextbookList> sets() { return ListPage::parse(QString::fromUtf8(request("GET", "/qjdictall1.asp").body)); }

    // Declared before the server so that it is destroyed after it: the process has stopped before
    // its database folder is removed.
    QTemporaryDir m_folder;
    ServerProcess m_server;
};

QTEST_GUILESS_MAIN(TestListServerHttp)
#include "tst_listserverhttp.moc"
