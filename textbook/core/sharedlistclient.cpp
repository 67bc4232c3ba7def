/*
 * Fetches the shared list and sends uploads and deletes to its server. A successful answer to
 * open() is decoded, checked for the list page mark, parsed and emitted as setsArrived. The
 * results of share() and remove() tell only what was decided locally, since their requests are
 * sent without reply handlers.
 */
#include "sharedlistclient.h"

#include "listpage.h"
#include "listserverurls.h"
#include "sharedlistprotocol.h"
#include "webrequests.h"

#include <QStringDecoder>

namespace {
// The page as text: in the charset its Content-Type names, else in the one its
// markup declares, else UTF-8, as a browser reads it.
QString pageText(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray type = contentType.toLower();
    // The header is lower-cased first so that the search finds any spelling, and 8 is the length
    // of "charset=". For example, text/html; charset="GB2312" yields gb2312.
    const qsizetype at = type.indexOf("charset=");
    QStringDecoder decoder;
    if (at >= 0)
        decoder = QStringDecoder(type.mid(at + 8).split(';').first().replace('"', "").trimmed().constData());
    // A default-made decoder is invalid, so a missing charset and one Qt does not know both end up
    // here.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::encodingForHtml(body).value_or(QStringConverter::Utf8));
    return decoder.decode(body);
}
} // namespace

SharedListClient::SharedListClient(const Settings &settings, WebRequests &web, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_web(web)
{ }

bool SharedListClient::open()
{
    const QString listAll = ListServerUrls::listAll(m_settings.listServer);
    if (listAll.isEmpty())
        return false;
    m_web.get(
        QUrl(listAll, QUrl::StrictMode), {}, this,
        [this](qint64 received, qint64 total) { onListProgress(received, total); },
        [this](const WebRequests::Reply &reply) {
            // A failed fetch ends silently: no signal tells the listener that the sets will not
            // come.
            if (reply.ok)
                onListAnswered(reply.contentType, reply.body);
        });
    return true;
}

bool SharedListClient::share(const TextbookList &set)
{
    // The flag is only read here; it stays set until markLoaded() clears it.
    if (!m_edited)
        return false;
    const QString upload = ListServerUrls::upload(m_settings.listServer, set);
    if (!upload.isEmpty())
        m_web.get(QUrl(upload, QUrl::StrictMode), {}, this, {}, {});
    return true;
}

bool SharedListClient::remove(const QString &id, const QString &typedPassword)
{
    // The check comes before the request is built. Once it passes the result is true, even when no
    // server is configured and nothing is sent.
    if (!m_settings.adminPasswordMatches(typedPassword))
        return false;
    const QString request = ListServerUrls::remove(m_settings.listServer, id);
    if (!request.isEmpty())
        m_web.get(QUrl(request, QUrl::StrictMode),
                  QByteArrayLiteral("Basic ")
                      + (SharedListProtocol::AdminUser + u':' + typedPassword).toUtf8().toBase64(),
                  this, {}, {});
    return true;
}

void SharedListClient::onListProgress(qint64 received, qint64 total)
{
    // An unknown or zero total is skipped, which also avoids dividing by zero. Multiplying before
    // dividing keeps the fraction: 300 of 1200 bytes gives 12 of 100.
    if (total > 0 && received > 0)
        emit progressChanged(int(received * 50 / total), 100);
}

void SharedListClient::onListAnswered(const QByteArray &contentType, const QByteArray &body)
{
    const QString markup = pageText(contentType, body);
    if (ListPage::isListPage(markup))
        emit setsArrived(ListPage::parse(markup));
}
