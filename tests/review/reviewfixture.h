#pragma once

#include "characterinventory.h"
#include "reviewrecord.h"

#include <QDateTime>
#include <QStringList>

// Review records on the days of a made-up calendar: day 0 is 1 March 2026, at
// 19:30 in UTC+8, each record a minute after the one before on the same day.
// Character number n is U+4E00 + n, in the records and in the character list.
namespace ReviewFixture {

inline const QDate DayZero(2026, 3, 1);

inline QString character(int number)
{
    return QString(QChar(0x4E00 + number));
}

inline CharacterInventory inventory()
{
    QStringList lines;
    for (int number = 0; number < CharacterInventory::CharacterCount; ++number)
        lines.append(character(number));
    return CharacterInventory::fromText(lines.join(QStringLiteral("\r\n")));
}

// A record (the digits of 记录.txt) with the given digit for each number marked,
// '0' elsewhere.
inline QString recordWith(const QList<std::pair<int, QChar>> &marks)
{
    QString record(CharacterInventory::CharacterCount, u'0');
    for (const auto &[number, digit] : marks)
        record[CharacterInventory::frequencyRank(number) - 1] = digit;
    return record;
}

inline QDateTime at(int day, int minute = 0)
{
    return QDateTime(DayZero.addDays(day), QTime(19, 30).addSecs(minute * 60), Qt::OffsetFromUTC, 8 * 3600);
}

inline ReviewRecord answer(int number, int day, bool right, int minute = 0)
{
    return {at(day, minute), number, character(number), right ? ReviewRecord::Kind::Right : ReviewRecord::Kind::Wrong};
}

inline ReviewRecord reset(int number, int day, int minute = 0)
{
    return {at(day, minute), number, character(number), ReviewRecord::Kind::Reset};
}

} // namespace ReviewFixture
