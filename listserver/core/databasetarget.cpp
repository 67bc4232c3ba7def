#include "databasetarget.h"

#include <QUrl>

std::optional<DatabaseTarget> DatabaseTarget::parse(const QString &url, QString *error)
{
    DatabaseTarget target;
    if (url.startsWith(QLatin1String("sqlite:"))) {
        QString file = url.mid(int(sizeof("sqlite:")) - 1);
        if (file.startsWith(QLatin1String("//")))
            file = file.mid(2);
        if (file.isEmpty()) {
            *error = QStringLiteral("the sqlite: database names no file");
            return std::nullopt;
        }
        target.file = file;
        return target;
    }
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()
        || (parsed.scheme() != QLatin1String("postgresql") && parsed.scheme() != QLatin1String("postgres"))) {
        *error = QStringLiteral("the database must be sqlite:FILE or postgresql://user@host/name");
        return std::nullopt;
    }
    target.kind = Kind::Postgres;
    target.host = parsed.host();
    target.port = parsed.port(5432);
    target.user = parsed.userName();
    target.password = parsed.password();
    target.name = parsed.path().mid(1);
    if (target.name.isEmpty() || target.name.contains(u'/')) {
        *error = QStringLiteral("the postgresql:// URL names no database");
        return std::nullopt;
    }
    return target;
}

QString DatabaseTarget::describe() const
{
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + file;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setHost(host);
    if (!host.isEmpty())
        url.setPort(port);
    url.setUserName(user);
    url.setPath(u'/' + name);
    return url.toString();
}
