/*
 * Keeps the review log, the history replayed from it and the sitting's queue in step. Construction
 * starts a background read, and reading() waits for its result on first use. An answer is checked
 * against the character list, then goes to the queue, the history and the log, and a new plan made
 * from that history corrects the queue.
 */
#include "reviewbook.h"

#include "appdir.h"
#include "background.h"
#include "clock.h"
#include "dailyreview.h"

// The settings are loaded at once on the calling thread; inventory.get() runs inside the lambda,
// on the reading thread.
ReviewBook::ReviewBook(const AppDir &dir, SharedTable<CharacterInventory> inventory, const Clock &clock)
    : ReviewBook(
        dir.filePath(ReviewLog::FileName), ReviewSettings::load(dir), [inventory] { return inventory.get(); }, clock)
{ }

ReviewBook::ReviewBook(QString logPath, const ReviewSettings &settings, CharacterInventory inventory,
                       const Clock &clock)
    : ReviewBook(
        std::move(logPath), settings, [inventory = std::move(inventory)]() mutable { return std::move(inventory); },
        clock)
{ }

// The lambda captures copies and not the book itself. The moment that separates past from future
// log lines is taken here, not when the thread gets to run. The clock is held by reference and
// must outlive the book.
ReviewBook::ReviewBook(QString logPath, const ReviewSettings &settings, ReadInventory readInventory, const Clock &clock)
    : m_clock(clock)
    , m_settings(settings)
    , m_log(std::move(logPath))
{
    // The thread reads through a log of its own; this one only appends, after
    // reading() has waited for the thread.
    m_pendingReading =
        runInBackground(Background::Soon,
                        [readInventory = std::move(readInventory), path = m_log.filePath(),
                         retention = settings.desiredRetention, now = m_clock.now()] {
                            CharacterInventory inventory = readInventory();
                            const ReviewLog::Contents contents = ReviewLog(path).read(inventory, now);
                            return Reading{std::move(inventory), ReviewHistory::replay(contents.records, retention)};
                        });
}

ReviewBook::Reading &ReviewBook::reading() const
{
    // A future gives up its result only once, so it is kept in m_reading for later calls.
    if (!m_reading)
        m_reading = m_pendingReading.get();
    return *m_reading;
}

void ReviewBook::startSitting(const QList<int> &tierNumbers, QStringView record, const QDateTime &now)
{
    m_tierNumbers = tierNumbers;
    m_record = record.toString();
    // plan() reads the tier numbers and the record from the members, so both are stored first.
    m_queue = ReviewQueue(plan(now.date()));
}

QList<int> ReviewBook::plan(QDate today) const
{
    return DailyReview::plan(reading().history, m_tierNumbers, m_record, today, m_settings);
}

QString ReviewBook::caption() const
{
    return DailyReview::caption(m_queue.size());
}

bool ReviewBook::logAnswer(int number, const QString &character, bool right, const QDateTime &now)
{
    const ReviewRecord record{now, number, character, right ? ReviewRecord::Kind::Right : ReviewRecord::Kind::Wrong};
    if (!record.namesItsCharacter(reading().inventory))
        return false;
    m_queue.answer(number, right);
    const bool logged = append(record);
    // Planned only after append(), because the plan must see this answer in the history. The date
    // is the answer's own, so one given after midnight plans for the new day.
    m_queue.follow(plan(now.date()));
    return logged;
}

bool ReviewBook::reset(int number, const QString &character, const QDateTime &now)
{
    const ReviewRecord record{now, number, character, ReviewRecord::Kind::Reset};
    if (!record.namesItsCharacter(reading().inventory))
        return false;
    // The number is only taken out; the rest of the queue is not planned again.
    m_queue.remove(number);
    return append(record);
}

void ReviewBook::recordAnswer(int number, const QString &character, bool right)
{
    logAnswer(number, character, right, m_clock.now());
}

void ReviewBook::resetCharacter(int number, const QString &character)
{
    reset(number, character, m_clock.now());
}

void ReviewBook::planSitting(const QList<int> &tierNumbers, QStringView record)
{
    startSitting(tierNumbers, record, m_clock.now());
}

bool ReviewBook::append(const ReviewRecord &record)
{
    // The history changes even if the write below fails; the result tells only whether the log has
    // the line.
    reading().history.apply(record);
    return m_log.append(record);
}
