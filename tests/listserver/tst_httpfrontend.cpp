// The HTTP front end serves requests side by side: a request waiting on a slow
// database holds up nobody else.
#include "httpfrontend.h"
#include "listservice.h"
#include "rawhttp.h"
#include "setrepository.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

#include <future>
#include <thread>

namespace {
constexpr int SlowMs = 1500;

// Listing takes SlowMs; storing is instant.
class SlowListRepository : public SetRepository
{
public:
    std::optional<QList<SharedSet>> all() override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(SlowMs));
        return QList<SharedSet>{};
    }
    std::optional<qint64> add(const SharedSet &) override { return ++m_added; }
    std::optional<bool> remove(qint64) override { return false; }
    // A new revision every time, so every list is built afresh.
    std::optional<QPair<qint64, qint64>> revision() override { return qMakePair(qint64(0), ++m_revision); }

private:
    std::atomic<qint64> m_added = 0;
    std::atomic<qint64> m_revision = 0;
};

struct RunningFrontend
{
    RunningFrontend() : service(repository, {}), http(service)
    {
        bound = http.bind(QStringLiteral("127.0.0.1"), 0);
        if (bound)
            thread = std::thread([this] { http.run(); });
    }
    ~RunningFrontend()
    {
        http.stop();
        if (thread.joinable())
            thread.join();
    }

    SlowListRepository repository;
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
    void slowRequestsDoNotHoldUpOthers()
    {
        RunningFrontend server;
        QVERIFY(server.bound);
        const quint16 port = server.http.port();
        std::vector<std::future<int>> slowLists;
        for (int i = 0; i < 4; ++i)
            slowLists.push_back(std::async(std::launch::async, [port] {
                return rawHttpRequest(port, "GET", "/qjdictall1.asp").status;
            }));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(rawHttpRequest(port, "GET", "/qjdict.asp?zi=a").status, 200);
        // Well under one slow listing, let alone four in a row.
        QVERIFY2(timer.elapsed() < SlowMs, qPrintable(QString::number(timer.elapsed())));
        for (std::future<int> &list : slowLists)
            QCOMPARE(list.get(), 200);
    }

    void connectionIsClosedAfterItsRequest()
    {
        // A kept-alive connection would keep its worker waiting for the next request.
        RunningFrontend server;
        QVERIFY(server.bound);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.http.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET /qjdict.asp?zi=a HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QElapsedTimer timer;
        timer.start();
        QByteArray reply;
        while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 4000)
            if (socket.waitForReadyRead(500))
                reply += socket.readAll();
        QVERIFY(reply.startsWith("HTTP/1.1 200"));
        QVERIFY2(timer.elapsed() < 2000, "the server kept the connection open");
    }
};

QTEST_GUILESS_MAIN(TestHttpFrontend)
#include "tst_httpfrontend.moc"
