#include "serverconfig.h"

#include "passwordhash.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString Usage = QStringLiteral(
    "Usage: qingjian-listserver [--listen HOST:PORT] [--database URL] [--config FILE]\n"
    "\n"
    "Serves 青简's shared textbook lists: /qjdictall1.asp (all sets), /qjdict.asp (upload),\n"
    "/qjdictdel.asp (delete, administrator only).\n"
    "\n"
    "  --listen HOST:PORT  address to listen on (default 127.0.0.1:8686; port 0 picks a free one)\n"
    "  --database URL      sqlite:/path/to/file.sqlite (default: sets.sqlite in the user's data folder)\n"
    "                      or postgresql://user[:password]@host[:port]/database\n"
    "                      (no host: the local socket; no password: ~/.pgpass or peer login)\n"
    "  --config FILE       INI file, [General] section, keys:\n"
    "                        Listen=HOST:PORT\n"
    "                        Database=URL\n"
    "                        AdminPasswordHash=pbkdf2-sha256$...  (set with tools/set-admin-password FILE)\n"
    "                        UploadsPerMinute=60        uploads allowed per client address\n"
    "                        FailedDeletesPerMinute=5   wrong delete passwords per client address\n"
    "                        TrustedProxies=127.0.0.1   reverse proxies whose X-Forwarded-For names the client\n"
    "                        MaxConnections=512         connections open at once, all clients together\n"
    "                        MaxConnectionsPerAddress=16  connections open at once from one address\n"
    "                        RequestTimeout=5           seconds a client has to send its whole request\n"
    "                        DatabaseTimeout=5          seconds one database statement may take or wait\n"
    "                      Command-line flags win over the file.\n"
    "  --help              this text\n"
    "\n"
    "Deletes need \"Authorization: Basic\" for the user admin; without AdminPasswordHash none is allowed.\n");

bool setListen(ServerConfig &config, const QString &value, QString *error)
{
    const qsizetype colon = value.lastIndexOf(u':');
    bool ok = false;
    const uint port = colon > 0 ? value.mid(colon + 1).toUInt(&ok) : 0;
    if (!ok || port > 65535) {
        *error = QStringLiteral("--listen wants HOST:PORT, not \"%1\"").arg(value);
        return false;
    }
    config.listenHost = value.left(colon);
    if (config.listenHost.startsWith(u'[') && config.listenHost.endsWith(u']'))
        config.listenHost = config.listenHost.mid(1, config.listenHost.size() - 2);
    config.listenPort = quint16(port);
    return true;
}

// A value of one piece of text. QSettings reads an unquoted comma as a list, which
// would otherwise come back as nothing at all and quietly leave the default in place.
bool readText(const QSettings &ini, const char *key, QString &text, QString *error)
{
    const QVariant value = ini.value(QLatin1String(key));
    if (value.typeId() == QMetaType::QStringList) {
        *error = QStringLiteral("%1 cannot be read: it holds a comma; put the whole value in double quotes")
                     .arg(QLatin1String(key));
        return false;
    }
    text = value.toString().trimmed();
    return true;
}

bool readNumber(const QSettings &ini, const char *key, int &number, QString *error)
{
    if (!ini.contains(QLatin1String(key)))
        return true;
    QString text;
    if (!readText(ini, key, text, error))
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1) {
        *error = QStringLiteral("%1 must be a whole number above 0").arg(QLatin1String(key));
        return false;
    }
    number = value;
    return true;
}

bool readFile(ServerConfig &config, const QString &path, QString *error)
{
    if (!QFileInfo(path).isReadable()) {
        *error = QStringLiteral("cannot read the configuration file %1").arg(path);
        return false;
    }
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("cannot read the configuration file %1").arg(path);
        return false;
    }
    QString listen;
    if (!readText(ini, "Listen", listen, error) || (!listen.isEmpty() && !setListen(config, listen, error))
        || !readText(ini, "Database", config.database, error)
        || !readText(ini, "AdminPasswordHash", config.adminPasswordHash, error))
        return false;
    if (!config.adminPasswordHash.isEmpty() && !PasswordHash::isWellFormed(config.adminPasswordHash)) {
        *error = QStringLiteral("AdminPasswordHash cannot be read: set it again with the password tool");
        return false;
    }
    // A list with commas reads back as a string list.
    for (const QString &proxy : ini.value(QStringLiteral("TrustedProxies")).toStringList())
        for (const QString &part : proxy.split(u',', Qt::SkipEmptyParts))
            config.trustedProxies.append(part.trimmed());
    return readNumber(ini, "UploadsPerMinute", config.uploadsPerMinute, error)
        && readNumber(ini, "FailedDeletesPerMinute", config.failedDeletesPerMinute, error)
        && readNumber(ini, "MaxConnections", config.maxConnections, error)
        && readNumber(ini, "MaxConnectionsPerAddress", config.maxConnectionsPerAddress, error)
        && readNumber(ini, "RequestTimeout", config.requestTimeoutSeconds, error)
        && readNumber(ini, "DatabaseTimeout", config.databaseTimeoutSeconds, error);
}
} // namespace

std::optional<ServerConfig> ServerConfig::fromArguments(const QStringList &arguments, const QString &defaultDatabase,
                                                        QString *error)
{
    QCommandLineParser parser;
    const QCommandLineOption listen(QStringLiteral("listen"), QString(), QStringLiteral("HOST:PORT"));
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("URL"));
    const QCommandLineOption configFile(QStringLiteral("config"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({listen, database, configFile, helpOption});
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    ServerConfig config;
    if (parser.isSet(helpOption)) {
        config.helpRequested = true;
        return config;
    }
    if (parser.isSet(configFile) && !readFile(config, parser.value(configFile), error))
        return std::nullopt;
    if (parser.isSet(listen) && !setListen(config, parser.value(listen), error))
        return std::nullopt;
    if (parser.isSet(database))
        config.database = parser.value(database);
    if (config.database.isEmpty())
        config.database = defaultDatabase;
    return config;
}

QString ServerConfig::help()
{
    return Usage;
}
