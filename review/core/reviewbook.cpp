#include "reviewbook.h"

#include "appdir.h"
#include "clock.h"
#include "dailyreview.h"

ReviewBook::ReviewBook(const AppDir &dir, const Clock &clock)
    : ReviewBook(dir.filePath(ReviewLog::FileName), ReviewSettings::load(dir), clock)
{
}

ReviewBook::ReviewBook(QString logPath, const ReviewSettings &settings, const Clock &clock)
    : m_clock(clock)
    , m_settings(settings)
    , m_log(std::move(logPath))
    , m_history(settings.desiredRetention)
{
    const ReviewLog::Contents contents = m_log.read();
    m_history = ReviewHistory::replay(contents.records, settings.desiredRetention);
    m_skippedLines = contents.skippedLines;
}

void ReviewBook::startSitting(const QList<int> &tierNumbers, const QDateTime &now)
{
    m_queue = ReviewQueue(DailyReview::plan(m_history, tierNumbers, now.date(), m_settings));
}

QString ReviewBook::caption() const
{
    return DailyReview::caption(m_queue.size());
}

bool ReviewBook::logAnswer(int number, const QString &character, bool right, const QDateTime &now)
{
    m_queue.answer(number, right);
    return append({now, number, character, right ? ReviewRecord::Kind::Right : ReviewRecord::Kind::Wrong});
}

bool ReviewBook::reset(int number, const QString &character, const QDateTime &now)
{
    m_queue.remove(number);
    return append({now, number, character, ReviewRecord::Kind::Reset});
}

void ReviewBook::recordAnswer(int number, const QString &character, bool right)
{
    logAnswer(number, character, right, m_clock.now());
}

void ReviewBook::resetCharacter(int number, const QString &character)
{
    reset(number, character, m_clock.now());
}

void ReviewBook::planSitting(const QList<int> &tierNumbers)
{
    startSitting(tierNumbers, m_clock.now());
}

bool ReviewBook::append(const ReviewRecord &record)
{
    m_history.apply(record);
    return m_log.append(record);
}
