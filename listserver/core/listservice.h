#pragma once

#include "ratelimiter.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class ListPagePublisher;
class SetRepository;
struct RequestTarget;

// A request as the HTTP front end hands it over: nothing decoded yet.
struct HttpRequest
{
    QByteArray method;
    QByteArray target; // the raw "/path?query" of the request line
    QByteArray authorization;
    QByteArray forwardedFor; // every X-Forwarded-For line, joined with ","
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
// deletes, with the limits on size and rate. The page comes ready-made from the
// publisher, deflated for clients that accept it (a page of 10,000 sets shrinks from
// megabytes to a small part). Knows nothing of sockets, so it is tested without a
// network; one instance serves all threads at once.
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

    static constexpr qsizetype MaxValueLength = 2000; // characters
    static inline const QByteArray ContentType = QByteArrayLiteral("text/html; charset=utf-8");

    ListService(SetRepository &repository, ListPagePublisher &pages, Options options,
                std::function<qint64()> clockMs = {});

    // True for uploads and deletes, which wait on the database or the password hash:
    // the front end hands them to its workers. Every other answer comes from memory
    // at once, so it never queues behind them.
    static bool needsWorker(const HttpRequest &request);
    HttpResponse handle(const HttpRequest &request);

    // The address that limits count against: the peer, or, when the peer is a trusted
    // proxy, the right-most X-Forwarded-For entry that is not itself a trusted proxy
    // (entries further left are whatever the client chose to send).
    QString clientAddress(const HttpRequest &request) const;
    bool isTrustedProxy(const QString &address) const;

private:
    HttpResponse listAll(bool deflate) const;
    HttpResponse upload(const RequestTarget &target, const QString &client);
    HttpResponse remove(const RequestTarget &target, const HttpRequest &request, const QString &client);
    bool isAdministrator(const QByteArray &authorization) const;

    SetRepository &m_repository;
    ListPagePublisher &m_pages;
    const Options m_options;
    const std::function<qint64()> m_clockMs;
    RateLimiter m_uploads;
    RateLimiter m_failedDeletes;
};
