/*
 * Sends GET requests through one shared access manager and hands the outcome to callbacks tied to
 * a context object.
 */
#include "networkrequests.h"

#include <QNetworkReply>

namespace {
// A server that stops answering half-way must not leave a window waiting forever.
constexpr int TransferTimeoutMs = 30000;
} // namespace

NetworkRequests::NetworkRequests()
{
    m_network.setTransferTimeout(TransferTimeoutMs);
}

void NetworkRequests::get(const QUrl &url, const QByteArray &authorization, QObject *context, Progress progress,
                          Finished finished)
{
    QNetworkRequest request(url);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    QNetworkReply *reply = m_network.get(request);
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, context, std::move(progress));
    if (finished) {
        // The context object bounds the callback: once it is destroyed, finished is no longer
        // called. A timeout or other error still arrives here, with the success flag false.
        QObject::connect(reply, &QNetworkReply::finished, context, [reply, finished = std::move(finished)] {
            finished({reply->error() == QNetworkReply::NoError,
                      reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()});
        });
    }
    // The reply is its own receiver, so it is released even when the context is gone or no
    // callback was given.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
