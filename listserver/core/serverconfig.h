#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How the server runs, from its command line and the INI file that --config names.
// Command-line flags win over the file; the file wins over the defaults.
struct ServerConfig
{
    QString listenHost = QStringLiteral("127.0.0.1");
    quint16 listenPort = 8686;
    QString database; // a URL for DatabaseTarget
    QString adminPasswordHash;
    int uploadsPerMinute = 60;
    int failedDeletesPerMinute = 5;
    QStringList trustedProxies;
    int maxConnections = 512; // open at once, all clients together
    int maxConnectionsPerAddress = 16; // open at once from one address (trusted proxies excepted)
    int requestTimeoutSeconds = 5; // to send the request line and headers, in all
    int databaseTimeoutSeconds = 5; // for one database statement, a lock wait included
    bool helpRequested = false; // --help: print help() and do nothing else

    // The options of the command line, their help, and the INI keys. Nothing, with
    // the reason in *error, naming the setting, when a value cannot be used. defaultDatabase is used when
    // neither the command line nor the file names one.
    static std::optional<ServerConfig> fromArguments(const QStringList &arguments, const QString &defaultDatabase,
                                                     QString *error);
    // The text of --help.
    static QString help();
};
