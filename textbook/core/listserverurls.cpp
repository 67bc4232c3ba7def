#include "listserverurls.h"

#include <QUrl>

namespace {
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

namespace ListServerUrls {

QString ListAll(const QString &server)
{
    if (server.isEmpty())
        return {};
    return server + QStringLiteral("/qjdictall1.asp");
}

QString Upload(const QString &server, const TextbookList &set)
{
    if (server.isEmpty())
        return {};
    return server + QStringLiteral("/qjdict.asp?chubanshe=") + encoded(set.chubanshe)
        + QStringLiteral("&nianji=") + encoded(set.nianji) + QStringLiteral("&mingzi=")
        + encoded(set.mingzi) + QStringLiteral("&zi=") + encoded(set.zi) + QStringLiteral("&ci=")
        + encoded(set.ci);
}

QString Delete(const QString &server, const QString &id)
{
    if (server.isEmpty())
        return {};
    return server + QStringLiteral("/qjdictdel.asp?id=") + encoded(id);
}

} // namespace ListServerUrls
