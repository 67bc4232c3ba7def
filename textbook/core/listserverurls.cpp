/*
 * Builds request addresses by joining the server, a protocol path and percent-encoded values.
 */
#include "listserverurls.h"

#include "sharedlistprotocol.h"

#include <QUrl>

namespace {
QString encoded(const QString &value)
{
    // Percent-encoding yields ASCII alone, so Latin-1 loses nothing; "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

namespace ListServerUrls {

using namespace SharedListProtocol;

QString listAll(const QString &server)
{
    if (server.isEmpty())
        return {};
    return server + ListPath;
}

QString upload(const QString &server, const TextbookList &set)
{
    if (server.isEmpty())
        return {};
    const QString values[] = {set.edition, set.grade, set.lesson, set.characters, set.words};
    QString url = server + UploadPath;
    // One index walks keys and values, so the order of values must match UploadKeys, which may
    // hold at most five keys.
    for (qsizetype i = 0; i < UploadKeys.size(); ++i)
        url += (i == 0 ? u'?' : u'&') + UploadKeys[i] + u'=' + encoded(values[i]);
    return url;
}

QString remove(const QString &server, const QString &id)
{
    if (server.isEmpty())
        return {};
    return server + DeletePath + u'?' + IdKey + u'=' + encoded(id);
}

} // namespace ListServerUrls
