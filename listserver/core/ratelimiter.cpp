#include "ratelimiter.h"

#include <algorithm>

namespace {
constexpr qint64 MinuteMs = 60000;
// Past this many addresses, the ones back at a full bucket are dropped: they would
// start full anyway, and a scan of many addresses must not grow the table forever.
constexpr qsizetype MaxRemembered = 10000;
} // namespace

RateLimiter::RateLimiter(int perMinute)
    : m_capacity(std::max(perMinute, 0))
{ }

RateLimiter::Bucket &RateLimiter::refilled(const QString &client, qint64 nowMs)
{
    auto it = m_buckets.find(client);
    if (it == m_buckets.end()) {
        if (m_buckets.size() >= MaxRemembered)
            forgetFullBuckets(nowMs);
        it = m_buckets.insert(client, {m_capacity, nowMs});
    }
    Bucket &bucket = *it;
    const qint64 elapsed = std::max<qint64>(nowMs - bucket.updatedMs, 0);
    bucket.tokens = std::min(m_capacity, bucket.tokens + elapsed * m_capacity / MinuteMs);
    bucket.updatedMs = nowMs;
    return bucket;
}

void RateLimiter::forgetFullBuckets(qint64 nowMs)
{
    m_buckets.removeIf([this, nowMs](const auto &entry) {
        const Bucket &bucket = entry.value();
        return bucket.tokens + (nowMs - bucket.updatedMs) * m_capacity / MinuteMs >= m_capacity;
    });
}

bool RateLimiter::take(const QString &client, qint64 nowMs)
{
    std::lock_guard lock(m_mutex);
    Bucket &bucket = refilled(client, nowMs);
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

void RateLimiter::giveBack(const QString &client, qint64 nowMs)
{
    std::lock_guard lock(m_mutex);
    Bucket &bucket = refilled(client, nowMs);
    bucket.tokens = std::min(m_capacity, bucket.tokens + 1);
}
