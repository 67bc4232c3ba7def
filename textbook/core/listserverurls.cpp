#include "listserverurls.h"

#include <QUrl>

namespace {
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

namespace ListServerUrls {

QString listAll(const QString &server)
{
    if (server.isEmpty())
        return {};
    return server + QStringLiteral("/qjdictall1.asp");
}

QString upload(const QString &server, const TextbookList &set)
{
    if (server.isEmpty())
        return {};
    return server + QStringLiteral("/qjdict.asp?chubanshe=") + encoded(set.edition)
        + QStringLiteral("&nianji=") + encoded(set.grade) + QStringLiteral("&mingzi=")
        + encoded(set.lesson) + QStringLiteral("&zi=") + encoded(set.characters) + QStringLiteral("&ci=")
        + encoded(set.words);
}

QString remove(const QString &server, const QString &id)
{
    if (server.isEmpty())
        return {};
    return server + QStringLiteral("/qjdictdel.asp?id=") + encoded(id);
}

} // namespace ListServerUrls
