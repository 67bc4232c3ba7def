#pragma once

#include "fsrs.h"
#include "reviewrecord.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <vector>

// What the log says about one character now.
struct CharacterState
{
    // How the character's latest review day began for it: a new character or a due
    // one counts against that day's plan; extra practice of one not yet due does not.
    enum class DayStart { Extra, Due, New };

    Fsrs::Memory memory;
    QDate lastReview; // invalid: never reviewed, or reset since: a new character
    QDate due;
    DayStart lastDayStart = DayStart::Extra;
    bool lastRight = false; // the latest answer
    QDate resetOn; // the day of the latest reset, if it left the character new

    bool isNew() const { return !lastReview.isValid(); }
    // Written wrong on day and not right since: asked again that day.
    bool missedOn(QDate day) const { return lastReview == day && !lastRight; }
};

// The state of every character, built by replaying the review log in order; the
// log is the only thing saved. Days are the learner's calendar days and elapsed
// time is counted in whole days between them, as FSRS counts it.
//
// The due day after a review:
// - right (Good) on or after the due day: the review day plus the FSRS interval.
// - right before the due day (extra practice): the later of the old due day and
//   the new one. FSRS still updates stability and difficulty, but practice the
//   schedule did not ask for never brings the next review forward. FSRS-6 itself
//   never shortens an interval after Good, so in practice this holds the due day
//   when the computer's clock was set back; it makes the promise explicit.
// - wrong (Again), due or not: the review day plus the FSRS interval of the lowered
//   stability (at least the next day). A miss shows the character is slipping.
// - reset: the character is new again, from the next day on.
class ReviewHistory
{
public:
    struct DayTally
    {
        int right = 0;
        int wrong = 0;
    };

    explicit ReviewHistory(double desiredRetention = Fsrs::DefaultRetention);
    static ReviewHistory replay(const QList<ReviewRecord> &records, double desiredRetention);

    // A record for a number outside the inventory changes nothing.
    void apply(const ReviewRecord &record);

    const CharacterState &state(int number) const { return m_states[number]; }
    const std::vector<CharacterState> &states() const { return m_states; }
    // The chance that the character is recalled on day; 0 for a new character.
    double recall(int number, QDate day) const;
    // Right and wrong answers given on day; a later reset does not take them back.
    DayTally tally(QDate day) const { return m_tallies.value(day.toJulianDay()); }

private:
    Fsrs m_fsrs;
    std::vector<CharacterState> m_states;
    QHash<qint64, DayTally> m_tallies;
};
