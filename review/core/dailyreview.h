#pragma once

#include <QDate>
#include <QList>
#include <QString>

class ReviewHistory;
struct ReviewSettings;

// Today's plan: which characters to ask, in order.
//
// First the characters due today or earlier, the lowest recall first, then new
// characters of the current tier in list order. DailyLimit caps both together and
// NewPerDay caps the new ones. What the log shows was already done today (due and
// new characters, not extra practice) counts against both caps, so a restart does
// not grant a second day's worth, and after a week away only a day's worth of the
// backlog is asked; the rest waits, least remembered first, for the following days.
namespace DailyReview {

QList<int> plan(const ReviewHistory &history, const QList<int> &tierNumbers, QDate today,
                const ReviewSettings &settings);

// "今日待复习 n 个字"
QString caption(int count);

} // namespace DailyReview
