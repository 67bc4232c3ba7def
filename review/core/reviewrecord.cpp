/*
 * Turns a review record into a tab-separated line of bytes and back. toLine joins the stamp,
 * number, character and kind word; fromLine splits at the tabs and checks the fields, giving
 * nothing at the first failure. Both take the kind words from one table, and the stamp carries
 * local time with its UTC offset, so a line reads back to the same calendar day.
 */
#include "reviewrecord.h"

#include "characterinventory.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {
constexpr std::array<std::pair<ReviewRecord::Kind, QByteArrayView>, 3> KindWords{{
    {ReviewRecord::Kind::Right, "right"},
    {ReviewRecord::Kind::Wrong, "wrong"},
    {ReviewRecord::Kind::Reset, "reset"},
}};

// yyyy-MM-ddTHH:mm:ss±hh:mm
constexpr qsizetype StampLength = 25;

// The digits at [from, from + count) as a number, or -1.
int digitsAt(QByteArrayView text, qsizetype from, qsizetype count)
{
    // Callers keep the range inside the text and ask for at most four digits, so the value cannot
    // overflow.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        // Signs and spaces fail too.
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

QByteArray twoDigits(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

QByteArray stamp(const QDateTime &time)
{
    const int offsetMinutes = time.offsetFromUtc() / 60;
    // Split without the sign: -210 minutes gives 3 and 30, written -03:30.
    const int absolute = std::abs(offsetMinutes);
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + (offsetMinutes < 0 ? '-' : '+')
        + twoDigits(absolute / 60) + ':' + twoDigits(absolute % 60);
}

// Read by hand: the log is read whole at every start and QDateTime::fromString
// costs several times more per line.
std::optional<QDateTime> timeFromStamp(QByteArrayView text)
{
    // The length is tested first, which keeps every fixed position after it within the text.
    if (text.size() != StampLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || (text[19] != '+' && text[19] != '-') || text[22] != ':')
        return std::nullopt;
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime clock(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    const int offsetHours = digitsAt(text, 20, 2);
    const int offsetMinutes = digitsAt(text, 23, 2);
    if (!date.isValid() || !clock.isValid() || offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0
        || offsetMinutes > 59)
        return std::nullopt;
    // -03:30 becomes -(10800 + 1800) = -12600 seconds.
    const int offset = (text[19] == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    return QDateTime(date, clock, Qt::OffsetFromUTC, offset);
}
} // namespace

bool ReviewRecord::namesItsCharacter(const CharacterInventory &inventory) const
{
    // An empty character never matches, even if the inventory had nothing under the number.
    return !character.isEmpty() && inventory.character(number) == character;
}

QByteArray ReviewRecord::toLine() const
{
    QByteArray kindWord;
    for (const auto &[k, word] : KindWords) {
        if (k == kind)
            kindWord = word.toByteArray();
    }
    return stamp(time) + '\t' + QByteArray::number(number) + '\t' + character.toUtf8() + '\t' + kindWord;
}

std::optional<ReviewRecord> ReviewRecord::fromLine(QByteArrayView line)
{
    std::array<QByteArrayView, 4> fields;
    qsizetype start = 0;
    for (int f = 0; f < 4; ++f) {
        const qsizetype tab = line.indexOf('\t', start);
        // The first three fields must end at a tab and the fourth must not, so a tab too few or
        // too many fails here.
        if ((tab < 0) != (f == 3))
            return std::nullopt;
        fields[f] = line.sliced(start, (tab < 0 ? line.size() : tab) - start);
        start = tab + 1;
    }
    ReviewRecord record;
    const auto time = timeFromStamp(fields[0]);
    // digitsAt gives 0 for no digits, so an empty number is refused here rather than read as
    // character 0.
    if (!time || fields[1].isEmpty() || fields[1].size() > 4)
        return std::nullopt;
    record.time = *time;
    record.number = digitsAt(fields[1], 0, fields[1].size());
    if (record.number < 0 || record.number >= CharacterInventory::CharacterCount)
        return std::nullopt;
    // Bytes that are not UTF-8 decode to U+FFFD, which no record holds.
    record.character = QString::fromUtf8(fields[2]);
    // The size counts UTF-16 units: a character beyond U+FFFF takes two, the first a high
    // surrogate.
    const bool oneCharacter =
        record.character.size() == 1 || (record.character.size() == 2 && record.character[0].isHighSurrogate());
    if (!oneCharacter || record.character.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    // The whole field must equal a word: "Right" or a trailing space fails.
    const auto kind =
        std::find_if(KindWords.begin(), KindWords.end(), [&](const auto &entry) { return entry.second == fields[3]; });
    if (kind == KindWords.end())
        return std::nullopt;
    record.kind = kind->first;
    return record;
}
