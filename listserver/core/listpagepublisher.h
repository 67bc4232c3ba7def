#pragma once

#include <QByteArray>
#include <QPair>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

class SetRepository;

// The page of all sets as it goes out: the markup and its deflated form, both made
// by the builder so that no request ever compresses or waits.
struct PublishedPage
{
    QByteArray plain;
    QByteArray deflated; // HTTP's "deflate": the zlib format
};

// Keeps the page of all sets up to date with one builder thread, while the page
// built last keeps being served. The builder wakes when this server changes the
// sets and otherwise looks at the database's revision every pollInterval, which
// also catches another server on the same database. It builds only when the
// revision moved, and rests after each build three times as long as the build took,
// so a flood of uploads coalesces into a build now and then and the builder never
// takes more than a quarter of a core. Only the current page and the one being built
// are held.
class ListPagePublisher
{
public:
    explicit ListPagePublisher(SetRepository &repository,
                               std::chrono::milliseconds pollInterval = std::chrono::seconds(1));
    ~ListPagePublisher();
    ListPagePublisher(const ListPagePublisher &) = delete;
    ListPagePublisher &operator=(const ListPagePublisher &) = delete;

    // Builds on the calling thread when the revision moved, as the builder would:
    // before the server listens, so the first list request finds a page. False when
    // the database could not be read.
    bool buildNow();
    void start();
    // The sets changed here: build soon.
    void changed();
    // The page built last; null until a build has succeeded.
    std::shared_ptr<const PublishedPage> current() const;
    // Asks the builder to end and waits up to `wait` for it. False when it is still
    // inside a database call or a build then; the caller is about to exit anyway.
    bool stop(std::chrono::milliseconds wait);

private:
    void run();
    // Reads and publishes when the revision moved; false when the database failed.
    bool refresh();

    SetRepository &m_repository;
    const std::chrono::milliseconds m_pollInterval;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_changed = false;
    bool m_stopping = false;
    std::shared_ptr<const PublishedPage> m_current;
    std::mutex m_buildMutex; // one build at a time
    QPair<qint64, qint64> m_builtRevision{-1, -1};
    std::thread m_builder;
    std::future<void> m_builderDone;
};
