#pragma once

#include "characterinventory.h"
#include "reviewhistory.h"
#include "reviewlog.h"
#include "reviewqueue.h"
#include "reviewschedule.h"
#include "reviewsettings.h"
#include "sharedtable.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <future>
#include <optional>

class AppDir;
class Clock;

// What a window holds for 今日复习: the log, the state replayed from it, and the
// queue of the current sitting. Every right/wrong the learner submits anywhere goes
// through logAnswer, so the schedule sees extra practice too.
class ReviewBook : public ReviewSchedule
{
public:
    // Reads the [Review] settings, the character list and the log of the folder.
    // The clock says when dictation's answers happen, which day a sitting plans
    // for and which lines of the log lie in the future. The list and the log are
    // read and replayed on a thread of their own, so the program's first window is
    // built meanwhile; the first use of the book waits for them.
    ReviewBook(const AppDir &dir, SharedTable<CharacterInventory> inventory, const Clock &clock);
    ReviewBook(QString logPath, const ReviewSettings &settings, CharacterInventory inventory, const Clock &clock);

    const ReviewSettings &settings() const { return m_settings; }
    const ReviewHistory &history() const { return reading().history; }

    // Plans today's characters (DailyReview) for the current tier's numbers, in
    // list order, passing over new ones the record marks 会写, and makes them the
    // sitting's queue. The record is copied: later answers plan with it again.
    void startSitting(const QList<int> &tierNumbers, QStringView record, const QDateTime &now);
    // The characters left today, the next one first. After every answer it is what
    // a restart would plan, so its size is the count left today, wherever the
    // answer was given, and an empty queue after an answer ends the sitting.
    const ReviewQueue &queue() const { return m_queue; }
    // "今日待复习 n 个字", n the characters left in the sitting.
    QString caption() const;

    // Appends the answer to the log, updates the character's state and the queue
    // (a miss comes back a few characters later). False when the log could not be
    // written; the state and queue change all the same, so the sitting goes on.
    // Also false, and nothing changes, when the number does not name the
    // character in the character list: such a line would never be read back.
    bool logAnswer(int number, const QString &character, bool right, const QDateTime &now);
    // The character becomes new to the schedule and leaves today's sitting.
    bool reset(int number, const QString &character, const QDateTime &now);

    // The schedule as dictation sees it, at the clock's present moment.
    void recordAnswer(int number, const QString &character, bool right) override;
    void resetCharacter(int number, const QString &character) override;
    void planSitting(const QList<int> &tierNumbers, QStringView record) override;
    QList<int> sitting() const override { return m_queue.numbers(); }
    QString sittingCaption() const override { return caption(); }

private:
    struct Reading
    {
        CharacterInventory inventory;
        ReviewHistory history;
    };
    using ReadInventory = std::function<CharacterInventory()>;

    ReviewBook(QString logPath, const ReviewSettings &settings, ReadInventory readInventory, const Clock &clock);
    // Waits for the list and the log the first time.
    Reading &reading() const;
    bool append(const ReviewRecord &record);
    QList<int> plan(QDate today) const;

    const Clock &m_clock;
    ReviewSettings m_settings;
    ReviewLog m_log;
    mutable std::future<Reading> m_pendingReading;
    mutable std::optional<Reading> m_reading;
    ReviewQueue m_queue;
    // What the sitting was planned over, to plan again after each answer.
    QList<int> m_tierNumbers;
    QString m_record;
};
