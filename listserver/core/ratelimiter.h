#pragma once

#include <QHash>
#include <QString>

#include <mutex>

// Allows each client address a number of events per minute, refilled evenly (a token
// bucket holding one minute's worth), so a burst up to the limit passes and a steady
// flood is held to the rate. Safe to call from any thread. Times are milliseconds
// on a clock that never goes back.
class RateLimiter
{
public:
    explicit RateLimiter(int perMinute);

    // Counts one event against the client; false, counting nothing, when the client
    // has none left. Reserving before the work starts means parallel requests can
    // never take more than the limit between them.
    bool take(const QString &client, qint64 nowMs);
    // Returns an event taken for work that turned out not to count.
    void giveBack(const QString &client, qint64 nowMs);

private:
    struct Bucket
    {
        double tokens = 0;
        qint64 updatedMs = 0;
    };
    Bucket &refilled(const QString &client, qint64 nowMs);
    void forgetFullBuckets(qint64 nowMs);

    const double m_capacity;
    std::mutex m_mutex;
    QHash<QString, Bucket> m_buckets;
};
