// The HTTP front end in the test's own process: requests waiting on a slow database
// hold up nobody else, and every reply ends its connection.
#include "httpfrontend.h"
#include "httprequestreader.h"
#include "listpagepublisher.h"
#include "listservice.h"
#include "rawhttp.h"
#include "setrepository.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

#include <future>
#include <thread>

namespace {
// Long enough to tell a reply that waited for a store from one that did not: the ten quick
// requests timed below must together take less than this.
constexpr int SlowMs = 1500;

// Storing takes SlowMs, as behind a table lock; listing is instant.
class SlowStoreRepository : public SetRepository
{
public:
    std::optional<QList<SharedSet>> all() override { return QList<SharedSet>{}; }
    std::optional<qint64> add(const SharedSet &) override
    {
        // Sleeps on the calling thread, so each upload holds its worker for the full time.
        std::this_thread::sleep_for(std::chrono::milliseconds(SlowMs));
        return ++m_added;
    }
    std::optional<bool> remove(qint64) override { return false; }
    std::optional<QPair<qint64, qint64>> revision() override { return qMakePair(qint64(0), m_added.load()); }

private:
    // Atomic because several workers can be storing at once while revision() reads the count.
    std::atomic<qint64> m_added = 0;
};

// A front end serving from a thread of its own for as long as the object lives. The members are
// declared in the order they depend on each other: pages is built from repository, service from
// both, and http from service.
struct RunningFrontend
{
    RunningFrontend()
        : service(repository, pages, {{}, 1000, 5, {}})
        , http(service, {512, 64, std::chrono::seconds(5)})
    {
        // Done before the port is bound, so it comes ahead of any request.
        pages.buildNow();
        bound = http.bind(QStringLiteral("127.0.0.1"), 0);
        // Without a bound port no thread is started; the tests check bound before they send
        // anything.
        if (bound)
            thread = std::thread([this] { http.run(); });
    }
    ~RunningFrontend()
    {
        // stop() comes first because join() waits for run() to return. After a failed bind there
        // is no thread to join. The uploads still in hand then get up to ten seconds, while
        // repository and service still exist.
        http.stop();
        if (thread.joinable())
            thread.join();
        http.finishWork(std::chrono::seconds(10));
    }

    SlowStoreRepository repository;
    ListPagePublisher pages{repository};
    ListService service;
    HttpFrontend http;
    bool bound = false;
    std::thread thread;
};
} // namespace

class TestHttpFrontend : public QObject
{
    Q_OBJECT
private slots:
    // Fills the workers with slow uploads, then times quick requests made alongside them. It fails
    // if a list request or an unknown path has to queue behind the database.
    void listAnswersWhileEveryWorkerWaitsOnTheDatabase()
    {
        RunningFrontend server;
        QVERIFY(server.bound);
        const quint16 port = server.http.port();
        // More slow uploads than there are workers.
        std::vector<std::future<int>> uploads;
        // Each upload needs a thread of its own, since rawHttpRequest() blocks until its reply is
        // in.
        for (int i = 0; i < 40; ++i)
            uploads.push_back(std::async(std::launch::async, [port, i] {
                return rawHttpRequest(port, "GET", "/qjdict.asp?zi=" + QByteArray::number(i)).status;
            }));
        // Gives the uploads time to reach the server and occupy the workers before the clock
        // starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(rawHttpRequest(port, "GET", "/qjdictall1.asp").status, 200);
            QCOMPARE(rawHttpRequest(port, "GET", "/nothing").status, 404);
        }
        // Well under one slow upload, let alone the queue of them.
        QVERIFY2(timer.elapsed() < SlowMs, qPrintable(QString::number(timer.elapsed())));
        // The slow uploads must succeed too. One left without an answer for ten seconds would come
        // back from rawHttpRequest() with status 0 and fail here.
        for (std::future<int> &upload : uploads)
            QCOMPARE(upload.get(), 200);
    }

    void connectionIsClosedAfterItsRequest()
    {
        RunningFrontend server;
        QVERIFY(server.bound);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.http.port());
        QVERIFY(socket.waitForConnected(5000));
        // Written by hand because rawHttpRequest() sends "Connection: close". HTTP/1.1 keeps a
        // connection open by default, so here the closing has to be the server's own doing.
        socket.write("GET /qjdictall1.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QElapsedTimer timer;
        timer.start();
        QByteArray reply;
        // The loop gives up at 4 seconds, beyond the 2 seconds allowed below, so a connection left
        // open ends in a failed check and not in a hang.
        while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 4000)
            if (socket.waitForReadyRead(500))
                reply += socket.readAll();
        QVERIFY(reply.startsWith("HTTP/1.1 200"));
        QVERIFY2(timer.elapsed() < 2000, "the server kept the connection open");
    }

    void requestsAreReadAsSentOrRefusedWithTheirStatus_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 0 stands for a request that is accepted; target and forwardedFor are compared only then.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("forwardedFor");
        // The value alone is as long as the whole head may be, so the request line is over the
        // limit whatever surrounds it.
        const QByteArray longLine = "GET /qjdict.asp?zi=" + QByteArray(HttpRequestReader::MaxHeadBytes, 'a');
        QTest::newRow("escapes reach the decoder untouched")
            << QByteArray("GET /qjdict.asp?zi=%FF%zz+%E4 HTTP/1.1\r\nHost: x\r\n\r\n") << 0
            << QByteArray("/qjdict.asp?zi=%FF%zz+%E4") << QByteArray();
        QTest::newRow("raw bytes above ASCII too") << QByteArray("GET /qjdict.asp?zi=\xe4\xb8\x80 HTTP/1.1\r\n\r\n")
                                                   << 0 << QByteArray("/qjdict.asp?zi=\xe4\xb8\x80") << QByteArray();
        // Header names match in any case. Separate lines are joined in order by a bare comma,
        // while the space inside the second line stays as sent.
        QTest::newRow("forwarded lines joined")
            << QByteArray("GET / HTTP/1.1\r\nX-Forwarded-For: 1.1.1.1\r\nx-forwarded-for: 2.2.2.2, 3.3.3.3\r\n\r\n")
            << 0 << QByteArray("/") << QByteArray("1.1.1.1,2.2.2.2, 3.3.3.3");
        QTest::newRow("request line over the limit") << longLine + " HTTP/1.1\r\n\r\n"
                                                     << 414 << QByteArray() << QByteArray();
        // 3000 lines of 8 bytes make 24000 bytes: each line is tiny, only their sum is too much.
        QTest::newRow("headers over the limit") << "GET / HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(3000)
                + "\r\n" << 431 << QByteArray() << QByteArray();
        QTest::newRow("one huge header") << "GET / HTTP/1.1\r\nX-A: " + QByteArray(20000, 'b') + "\r\n\r\n"
                                         << 431 << QByteArray() << QByteArray();
        QTest::newRow("a body") << QByteArray("POST /qjdict.asp HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc") << 400
                                << QByteArray() << QByteArray();
        QTest::newRow("control byte in the target")
            << QByteArray("GET /a\x01 HTTP/1.1\r\n\r\n") << 400 << QByteArray() << QByteArray();
        QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << 400 << QByteArray() << QByteArray();
    }
    void requestsAreReadAsSentOrRefusedWithTheirStatus()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, forwardedFor);
        const auto read = HttpRequestReader::read(std::string_view(bytes.constData(), bytes.size()), "10.0.0.1");
        if (status != 0) {
            // The result holds either a status or a request. std::get throws when it holds the
            // other one, which fails the row.
            QCOMPARE(std::get<int>(read), status);
            return;
        }
        const HttpRequest &request = std::get<HttpRequest>(read);
        QCOMPARE(request.target, target);
        QCOMPARE(request.forwardedFor, forwardedFor);
    }
};

QTEST_GUILESS_MAIN(TestHttpFrontend)
#include "tst_httpfrontend.moc"
