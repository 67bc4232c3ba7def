// qingjian-listserver: the shared-list server of 青简's textbook dialog.
#include "databasetarget.h"
#include "httpfrontend.h"
#include "listservice.h"
#include "serverconfig.h"
#include "sqlsetrepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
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
} // namespace

int main(int argc, char *argv[])
{
    const sigset_t stopSet = stopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSet, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qingjian-listserver"));
    const QString defaultDatabase = QStringLiteral("sqlite:")
        + QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("sets.sqlite"));

    QString error;
    const std::optional<ServerConfig> config = ServerConfig::fromArguments(app.arguments(), defaultDatabase, &error);
    if (config && config->helpRequested) {
        std::fputs(qPrintable(ServerConfig::help()), stdout);
        return 0;
    }
    const std::optional<DatabaseTarget> database =
        config ? DatabaseTarget::parse(config->database, &error) : std::nullopt;
    if (!config || !database) {
        fail(error + QStringLiteral(" (see --help)"));
        return 2;
    }

    SqlSetRepository repository(*database);
    ListService service(repository, {config->adminPasswordHash, config->uploadsPerMinute,
                                     config->failedDeletesPerMinute, config->trustedProxies});
    HttpFrontend http(service);
    if (!http.bind(config->listenHost, config->listenPort)) {
        fail(QStringLiteral("cannot listen on %1:%2").arg(config->listenHost).arg(config->listenPort));
        return 1;
    }
    if (config->adminPasswordHash.isEmpty())
        fail(QStringLiteral("no AdminPasswordHash configured: deletes are refused"));
    std::printf("qingjian-listserver: listening on http://%s:%u, database %s\n", qPrintable(config->listenHost),
                unsigned(http.port()), qPrintable(database->describe()));
    std::fflush(stdout);

    std::thread stopper([&http, stopSet] {
        int received = 0;
        sigwait(&stopSet, &received);
        http.stop();
    });
    http.run();
    // run() also returns when listening fails; wake the waiting thread either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
