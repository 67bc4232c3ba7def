#include "listpagepublisher.h"

#include "listpagemarkup.h"
#include "setrepository.h"

#include <QElapsedTimer>

namespace {
// The builder rests this many times as long as its last build took: under a flood
// of uploads it takes at most a quarter of one core from the workers storing them,
// and the page lags at most four builds behind.
constexpr int RestPerBuild = 3;
} // namespace

ListPagePublisher::ListPagePublisher(SetRepository &repository, std::chrono::milliseconds pollInterval)
    : m_repository(repository)
    , m_pollInterval(pollInterval)
{ }

ListPagePublisher::~ListPagePublisher()
{
    stop(std::chrono::milliseconds::max());
}

bool ListPagePublisher::buildNow()
{
    return refresh();
}

void ListPagePublisher::start()
{
    std::packaged_task<void()> task([this] { run(); });
    m_builderDone = task.get_future();
    m_builder = std::thread(std::move(task));
}

void ListPagePublisher::changed()
{
    {
        std::lock_guard lock(m_mutex);
        m_changed = true;
    }
    m_wake.notify_one();
}

std::shared_ptr<const PublishedPage> ListPagePublisher::current() const
{
    std::lock_guard lock(m_mutex);
    return m_current;
}

bool ListPagePublisher::stop(std::chrono::milliseconds wait)
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (!m_builder.joinable())
        return true;
    if (wait != std::chrono::milliseconds::max() && m_builderDone.wait_for(wait) != std::future_status::ready)
        return false;
    m_builder.join();
    return true;
}

void ListPagePublisher::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, m_pollInterval, [this] { return m_changed || m_stopping; });
        if (m_stopping)
            break;
        m_changed = false;
        lock.unlock();
        QElapsedTimer took;
        took.start();
        refresh();
        lock.lock();
        // Changes that arrive meanwhile wait for the rest; stopping does not.
        m_wake.wait_for(lock, std::chrono::milliseconds(RestPerBuild * took.elapsed()), [this] { return m_stopping; });
    }
}

bool ListPagePublisher::refresh()
{
    std::lock_guard building(m_buildMutex);
    // Read before the sets: a change in between only makes the next look build again.
    const std::optional<QPair<qint64, qint64>> revision = m_repository.revision();
    if (!revision)
        return false;
    if (*revision == m_builtRevision)
        return true;
    const std::optional<QList<SharedSet>> sets = m_repository.all();
    if (!sets)
        return false;
    auto page = std::make_shared<PublishedPage>();
    page->plain = ListPageMarkup::page(*sets);
    // qCompress writes the zlib format after a 4-byte length.
    page->deflated = qCompress(page->plain, 6).mid(4);
    m_builtRevision = *revision;
    std::lock_guard lock(m_mutex);
    m_current = std::move(page);
    return true;
}
