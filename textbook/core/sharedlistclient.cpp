#include "sharedlistclient.h"

#include "listpage.h"
#include "listserverurls.h"
#include "sharedlistprotocol.h"

#include <QNetworkReply>
#include <QStringDecoder>

namespace {
// A server that stops answering half-way must not leave the dialog waiting forever.
constexpr int TransferTimeoutMs = 30000;

// The page as text: in the charset its Content-Type names, else in the one its
// markup declares, else UTF-8, as a browser reads it.
QString pageText(const QNetworkReply &reply, const QByteArray &body)
{
    const QByteArray type = reply.header(QNetworkRequest::ContentTypeHeader).toByteArray().toLower();
    const qsizetype at = type.indexOf("charset=");
    QStringDecoder decoder;
    if (at >= 0)
        decoder = QStringDecoder(type.mid(at + 8).split(';').first().replace('"', "").trimmed().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::encodingForHtml(body).value_or(QStringConverter::Utf8));
    return decoder.decode(body);
}
} // namespace

SharedListClient::SharedListClient(const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    m_network.setTransferTimeout(TransferTimeoutMs);
}

QNetworkReply *SharedListClient::get(const QString &url, const QByteArray &authorization)
{
    QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return reply;
}

bool SharedListClient::open()
{
    const QString listAll = ListServerUrls::listAll(m_settings.listServer);
    if (listAll.isEmpty())
        return false;
    QNetworkReply *reply = get(listAll);
    connect(reply, &QNetworkReply::downloadProgress, this, &SharedListClient::onListProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onListAnswered(reply); });
    return true;
}

bool SharedListClient::share(const TextbookList &set)
{
    if (!m_edited)
        return false;
    const QString upload = ListServerUrls::upload(m_settings.listServer, set);
    if (!upload.isEmpty())
        get(upload);
    return true;
}

bool SharedListClient::remove(const QString &id, const QString &typedPassword)
{
    if (!m_settings.adminPasswordMatches(typedPassword))
        return false;
    const QString request = ListServerUrls::remove(m_settings.listServer, id);
    if (!request.isEmpty())
        get(request,
            QByteArrayLiteral("Basic ") + (SharedListProtocol::AdminUser + u':' + typedPassword).toUtf8().toBase64());
    return true;
}

void SharedListClient::onListProgress(qint64 received, qint64 total)
{
    if (total > 0 && received > 0)
        emit progressChanged(int(received * 50 / total), 100);
}

void SharedListClient::onListAnswered(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QString markup = pageText(*reply, reply->readAll());
    if (ListPage::isListPage(markup))
        emit setsArrived(ListPage::parse(markup));
}
