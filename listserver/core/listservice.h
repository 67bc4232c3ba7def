#pragma once

#include "ratelimiter.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

class SetRepository;
struct RequestTarget;

// A request as the HTTP front end hands it over: nothing decoded yet.
struct HttpRequest
{
    QByteArray method;
    QByteArray target; // the raw "/path?query" of the request line
    QByteArray authorization;
    QByteArray forwardedFor; // X-Forwarded-For, read only from a trusted proxy
    QString peerAddress;
    QByteArray acceptEncoding;
};

struct HttpResponse
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// The shared-list server's answers: the page of all sets, uploads and administrator
// deletes, with the limits on size and rate. The page goes out deflated to clients
// that accept it: a page of 10,000 sets shrinks from megabytes to a small part. Knows nothing of sockets, so it is
// tested without a network; one instance serves all worker threads at once.
class ListService
{
public:
    struct Options
    {
        QString adminPasswordHash; // empty: no delete is ever allowed
        int uploadsPerMinute = 60;
        int failedDeletesPerMinute = 5;
        QStringList trustedProxies; // peers whose X-Forwarded-For names the client
    };

    static constexpr qsizetype MaxValueLength = 2000;         // characters
    static constexpr qsizetype MaxRequestLineBytes = 16 * 1024; // "GET target HTTP/1.1"
    static inline const QByteArray ContentType = QByteArrayLiteral("text/html; charset=utf-8");

    ListService(SetRepository &repository, Options options,
                std::function<qint64()> clockMs = {});

    HttpResponse handle(const HttpRequest &request);

    // The address that limits count against: the peer, or the client a trusted proxy names.
    QString clientAddress(const HttpRequest &request) const;

private:
    HttpResponse listAll(bool deflate);
    HttpResponse pageResponse(bool deflate);
    HttpResponse upload(const RequestTarget &target, const QString &client);
    HttpResponse remove(const RequestTarget &target, const HttpRequest &request, const QString &client);
    bool isAdministrator(const QByteArray &authorization) const;

    // The last page of all sets and the revision it shows: most requests are lists,
    // and a page of 10,000 sets is a few megabytes to build.
    struct CachedPage
    {
        QPair<qint64, qint64> revision{-1, -1};
        QByteArray page;
        QByteArray deflated; // made when a client first accepts it
    };

    SetRepository &m_repository;
    std::mutex m_cacheMutex;
    CachedPage m_cache;
    const Options m_options;
    const std::function<qint64()> m_clockMs;
    RateLimiter m_uploads;
    RateLimiter m_failedDeletes;
};
