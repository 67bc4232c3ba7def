#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

class ReviewHistory;
struct ReviewSettings;

// Today's plan: which characters to ask, in order.
//
// First the characters due today or earlier, the lowest recall first, then the
// ones written wrong today and not right since, then new characters of the current
// tier in list order, passing over those the record marks 会写 (the learner has
// shown them already) and those reset today (taken out of today's sitting). DailyLimit caps due and new characters
// together and NewPerDay caps the new ones. What the log shows was already done today (due and new characters, not
// extra practice) counts against both caps, so a restart does not grant a second day's worth, and after a week away
// only a day's worth of the backlog is asked; the rest waits, least remembered first, for the following days. A miss of
// today was counted when it was first asked, so it comes back whatever room is left, after a restart as within the
// sitting.
namespace DailyReview {

// The characters of the day's plan already answered on that day.
struct DayUse
{
    int due = 0;
    int fresh = 0; // new characters
};
DayUse used(const ReviewHistory &history, QDate day);

// record: the digits of 记录.txt as Record::fromFileText gives them.
QList<int> plan(const ReviewHistory &history, const QList<int> &tierNumbers, QStringView record, QDate today,
                const ReviewSettings &settings);

// "今日待复习 n 个字"
QString caption(int count);

} // namespace DailyReview
