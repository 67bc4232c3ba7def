#pragma once

#include "reviewrecord.h"

#include <QDateTime>

// Review records on the days of a made-up calendar: day 0 is 1 March 2026, at
// 19:30 in UTC+8, each record a minute after the one before on the same day.
namespace ReviewFixture {

inline const QDate DayZero(2026, 3, 1);

inline QDateTime at(int day, int minute = 0)
{
    return QDateTime(DayZero.addDays(day), QTime(19, 30).addSecs(minute * 60), Qt::OffsetFromUTC, 8 * 3600);
}

inline ReviewRecord answer(int number, int day, bool right, int minute = 0)
{
    return {at(day, minute), number, QString(QChar(0x4E00 + number)),
            right ? ReviewRecord::Kind::Right : ReviewRecord::Kind::Wrong};
}

inline ReviewRecord reset(int number, int day, int minute = 0)
{
    return {at(day, minute), number, QString(QChar(0x4E00 + number)), ReviewRecord::Kind::Reset};
}

} // namespace ReviewFixture
