#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

class CharacterInventory;

// One line of the review log: the learner wrote a character right or wrong, or
// reset what the program knows of it. A line reads
//   2026-12-16T19:40:12+08:00<TAB>6729<TAB>的<TAB>right
// The time keeps the learner's UTC offset of that moment, so the day a review
// belongs to is the day the learner saw on the clock, wherever the log is read.
struct ReviewRecord
{
    enum class Kind { Right, Wrong, Reset };

    QDateTime time;
    int number = -1; // 0..6729, the character's number in the inventory
    QString character;
    Kind kind = Kind::Right;

    // The learner's calendar day of the record.
    QDate day() const { return time.date(); }

    // True when the inventory lists the character under the record's number.
    bool namesItsCharacter(const CharacterInventory &inventory) const;

    // The line without its line feed.
    QByteArray toLine() const;
    // Nothing for a line that is not exactly a record: wrong field count, a time
    // that is not a real moment, a number outside 0..6729, no single character, an
    // unknown kind, or bytes that are not UTF-8 (a line cut off mid-character).
    static std::optional<ReviewRecord> fromLine(QByteArrayView line);

    friend bool operator==(const ReviewRecord &, const ReviewRecord &) = default;
};
