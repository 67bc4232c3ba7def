// qingjian-listserver: the shared-list server of 青简's textbook dialog.
#include "databasetarget.h"
#include "httpfrontend.h"
#include "listpagepublisher.h"
#include "listservice.h"
#include "serverconfig.h"
#include "sqlsetrepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
void fail(const QString &message)
{
    std::fprintf(stderr, "qingjian-listserver: %s\n", qPrintable(message));
}

// SIGINT and SIGTERM are taken by one waiting thread, which stops the server so
// main() can close the database connections in order.
sigset_t stopSignals()
{
    sigset_t stopSet;
    sigemptyset(&stopSet);
    sigaddset(&stopSet, SIGINT);
    sigaddset(&stopSet, SIGTERM);
    return stopSet;
}
// How long stopping waits for a request still at the database or the password hash.
// Past it the process ends anyway: every stored set was committed, and a change
// still open is rolled back by the database.
constexpr std::chrono::milliseconds StopWait{600};
} // namespace

int main(int argc, char *argv[])
{
    const sigset_t stopSet = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSet, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qingjian-listserver"));
    const QString defaultDatabase = QStringLiteral("sqlite:")
        + QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
              .filePath(QStringLiteral("sets.sqlite"));

    QString error;
    const std::optional<ServerConfig> config = ServerConfig::fromArguments(app.arguments(), defaultDatabase, &error);
    if (config && config->helpRequested) {
        std::fputs(qPrintable(ServerConfig::help()), stdout);
        return 0;
    }
    if (!config) {
        fail(error + QStringLiteral(" (see --help)"));
        return 2;
    }
    const std::optional<DatabaseTarget> database = DatabaseTarget::parse(config->database, &error);
    if (!database) {
        fail(QStringLiteral("Database cannot be read: ") + error + QStringLiteral(" (see --help)"));
        return 2;
    }

    SqlSetRepository repository(*database, config->databaseTimeoutSeconds * 1000);
    ListPagePublisher pages(repository);
    ListService service(
        repository, pages,
        {config->adminPasswordHash, config->uploadsPerMinute, config->failedDeletesPerMinute, config->trustedProxies});
    HttpFrontend http(service,
                      {config->maxConnections, config->maxConnectionsPerAddress,
                       std::chrono::seconds(config->requestTimeoutSeconds)});
    if (!http.bind(config->listenHost, config->listenPort)) {
        fail(QStringLiteral("cannot listen on %1:%2").arg(config->listenHost).arg(config->listenPort));
        return 1;
    }
    if (config->adminPasswordHash.isEmpty())
        fail(QStringLiteral("no AdminPasswordHash configured: deletes are refused"));
    // The first page is there before the first client; a database that cannot be
    // read yet is tried again by the builder.
    if (!pages.buildNow())
        fail(QStringLiteral("the database cannot be read yet: the list answers 503 until it can"));
    pages.start();
    std::printf("qingjian-listserver: listening on http://%s:%u, database %s\n", qPrintable(config->listenHost),
                unsigned(http.port()), qPrintable(database->describe()));
    std::fflush(stdout);

    std::thread stopper([&http, stopSet] {
        int received = 0;
        sigwait(&stopSet, &received);
        http.stop();
    });
    http.run();
    // run() also returns when serving fails; wake the waiting thread either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (!http.finishWork(StopWait) || !pages.stop(StopWait)) {
        fail(QStringLiteral("stopped without waiting for a database call in progress"));
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}
