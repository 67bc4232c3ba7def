// The real qingjian-listserver on loopback, on SQLite and on PostgreSQL: 50 clients
// upload 10,000 sets at once (uploads per second), a count proves none was lost,
// then list-all with the 10,000 sets stored, from one client and from 50 at once,
// plain and deflated as browsers ask for it (p50/p99); one client again while 64
// slow clients drip their requests a byte at a time; and 50 clients listing for a
// few seconds without uploads and then while one upload arrives every second
// (pages per second). The upload and per-address connection limits are raised
// through the configuration file: every client here comes from 127.0.0.1.
#include "listpage.h"
#include "postgrescluster.h"
#include "rawclient.h"
#include "rawhttp.h"
#include "serverprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {
constexpr int Clients = 50;
constexpr int Sets = 10000;
constexpr int ListsPerClient = 10;
constexpr int SerialLists = 100;
constexpr int SlowClients = 64;
constexpr int ListsBesideSlowClients = 50;
constexpr int ThroughputSeconds = 6;

QByteArray uploadTarget(int client, int n)
{
    auto encoded = [](const QString &text) { return QUrl::toPercentEncoding(text); };
    return "/qjdict.asp?chubanshe=" + encoded(QStringLiteral("人教版"))
        + "&nianji=" + encoded(QStringLiteral("小学%1年级上").arg(1 + n % 6))
        + "&mingzi=" + encoded(QStringLiteral("第%1课 客户%2").arg(n).arg(client))
        + "&zi=" + encoded(QStringLiteral("天地人你我他上下口耳目"))
        + "&ci=" + encoded(QStringLiteral("天地 人们 你我 上下 口耳 耳目 大人 小手"));
}

// Runs work(client, index) count times on each of Clients threads; the milliseconds
// each call took, and how many answers were not 200.
struct Timings
{
    std::vector<double> ms;
    int failures = 0;
    double wallSeconds = 0;
};

template <typename Work>
Timings concurrently(int perClient, Work work)
{
    std::vector<std::vector<double>> perThread(Clients);
    std::atomic_int failures = 0;
    QElapsedTimer wall;
    wall.start();
    std::vector<std::thread> threads;
    for (int c = 0; c < Clients; ++c)
        threads.emplace_back([&, c] {
            for (int i = 0; i < perClient; ++i) {
                QElapsedTimer one;
                one.start();
                failures += work(c, i) != 200;
                perThread[c].push_back(one.nsecsElapsed() / 1e6);
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    Timings timings;
    timings.wallSeconds = wall.nsecsElapsed() / 1e9;
    timings.failures = failures;
    for (const auto &list : perThread)
        timings.ms.insert(timings.ms.end(), list.begin(), list.end());
    std::sort(timings.ms.begin(), timings.ms.end());
    return timings;
}

double percentile(const std::vector<double> &sorted, double p)
{
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(p * sorted.size()))];
}

// count list-all requests one after another; their milliseconds, sorted, and the failures.
std::pair<std::vector<double>, int> serialLists(quint16 port, int count)
{
    std::vector<double> ms;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer one;
        one.start();
        failures += rawHttpRequest(port, "GET", "/qjdictall1.asp").status != 200;
        ms.push_back(one.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms, failures};
}

// Pages per second for Clients listing at once for ThroughputSeconds, with one upload
// a second beside them when asked; the failures of either.
std::pair<double, int> listsPerSecond(quint16 port, bool uploading)
{
    std::atomic_bool running = true;
    std::atomic_int pages = 0;
    std::atomic_int failures = 0;
    std::vector<std::thread> threads;
    for (int c = 0; c < Clients; ++c)
        threads.emplace_back([&] {
            while (running) {
                const bool ok = rawHttpRequest(port, "GET", "/qjdictall1.asp").status == 200;
                if (running)
                    (ok ? pages : failures) += 1;
            }
        });
    if (uploading)
        threads.emplace_back([&] {
            for (int n = 0; running; ++n) {
                failures += rawHttpRequest(port, "GET", uploadTarget(Clients, Sets + n)).status != 200;
                for (int tenth = 0; running && tenth < 10; ++tenth)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    std::this_thread::sleep_for(std::chrono::seconds(ThroughputSeconds));
    running = false;
    for (std::thread &thread : threads)
        thread.join();
    return {double(pages) / ThroughputSeconds, failures};
}

bool runOn(const QString &name, const QString &database, QTemporaryDir &folder)
{
    const QString ini = folder.filePath(name + QStringLiteral(".ini"));
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("[General]\nUploadsPerMinute=100000000\nMaxConnectionsPerAddress=1000\n");
    file.close();
    ServerProcess server;
    if (!server.start({QStringLiteral("--config"), ini, QStringLiteral("--database"), database})) {
        std::printf("%s: the server did not start: %s\n", qPrintable(name), qPrintable(server.output()));
        return false;
    }
    const quint16 port = server.port();

    const Timings uploads = concurrently(
        Sets / Clients, [port](int c, int i) { return rawHttpRequest(port, "GET", uploadTarget(c, i)).status; });
    // The page follows the uploads within a build or two; a set missing after that is lost.
    RawHttpResponse page;
    qsizetype stored = 0;
    QElapsedTimer settling;
    settling.start();
    do {
        page = rawHttpRequest(port, "GET", "/qjdictall1.asp");
        stored = ListPage::parse(QString::fromUtf8(page.body)).size();
    } while (stored < Sets && settling.elapsed() < 10000);
    std::printf("%s: %d uploads from %d clients in %.2f s = %.0f uploads/s (p50 %.1f ms, p99 %.1f ms), %d refused; "
                "%lld sets listed afterwards (%s), page %.1f MB\n",
                qPrintable(name), Sets, Clients, uploads.wallSeconds, Sets / uploads.wallSeconds,
                percentile(uploads.ms, 0.5), percentile(uploads.ms, 0.99), uploads.failures,
                static_cast<long long>(stored), stored == Sets ? "none lost" : "SETS LOST", page.body.size() / 1e6);

    const auto [serial, serialFailures] = serialLists(port, SerialLists);
    std::printf("%s: list-all of %d sets, one client: p50 %.1f ms, p99 %.1f ms, %d failed\n", qPrintable(name), Sets,
                percentile(serial, 0.5), percentile(serial, 0.99), serialFailures);
    int listFailures = serialFailures;
    {
        std::vector<std::unique_ptr<RawClient>> slow;
        std::vector<RawClient *> dripping;
        for (int i = 0; i < SlowClients; ++i) {
            slow.push_back(std::make_unique<RawClient>(port, 2 + i));
            slow.back()->send("GET /qjdictall1.asp HTTP/1.1\r\n");
            dripping.push_back(slow.back().get());
        }
        const Dripper dripper(dripping, std::chrono::milliseconds(500));
        const auto [besideSlow, slowFailures] = serialLists(port, ListsBesideSlowClients);
        std::printf("%s: list-all of %d sets, one client beside %d slow clients: p50 %.1f ms, p99 %.1f ms, %d failed\n",
                    qPrintable(name), Sets, SlowClients, percentile(besideSlow, 0.5), percentile(besideSlow, 0.99),
                    slowFailures);
        listFailures += slowFailures;
    }

    for (const QByteArray &encoding : {QByteArray(), QByteArray("deflate")}) {
        const QByteArray header = encoding.isEmpty() ? QByteArray() : "Accept-Encoding: " + encoding + "\r\n";
        const Timings lists = concurrently(ListsPerClient, [port, header](int, int) {
            return rawHttpRequest(port, "GET", "/qjdictall1.asp", header).status;
        });
        std::printf(
            "%s: list-all of %d sets, %d clients at once%s: p50 %.1f ms, p99 %.1f ms, %.0f pages/s, %d failed\n",
            qPrintable(name), Sets, Clients, encoding.isEmpty() ? "" : ", deflated", percentile(lists.ms, 0.5),
            percentile(lists.ms, 0.99), lists.ms.size() / lists.wallSeconds, lists.failures);
        listFailures += lists.failures;
    }

    const auto [quiet, quietFailures] = listsPerSecond(port, false);
    const auto [busy, busyFailures] = listsPerSecond(port, true);
    std::printf("%s: list-all of %d sets, %d clients for %d s: %.0f pages/s without uploads, %.0f pages/s with one "
                "upload a second (%.0f%%), %d failed\n",
                qPrintable(name), Sets, Clients, ThroughputSeconds, quiet, busy, 100 * busy / quiet,
                quietFailures + busyFailures);
    listFailures += quietFailures + busyFailures;
    std::fflush(stdout);
    return stored == Sets && uploads.failures == 0 && listFailures == 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    bool ok = runOn(QStringLiteral("SQLite"),
                    QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("sets.sqlite")), folder);

    PostgresCluster postgres;
    const QString database = postgres.start() ? postgres.createDatabase(QStringLiteral("bench")) : QString();
    if (database.isEmpty()) {
        std::printf("PostgreSQL: no private cluster: %s\n", qPrintable(postgres.error()));
        return 1;
    }
    ok = runOn(QStringLiteral("PostgreSQL"), database, folder) && ok;
    return ok ? 0 : 1;
}
