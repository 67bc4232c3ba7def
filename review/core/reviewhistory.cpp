/*
 * Folds review records one by one into a state for each character and a count of answers for each
 * day. replay starts from blank states and feeds its records to apply, so replaying a list and
 * applying its records singly end alike. The order of records matters, since each step builds on
 * the memory and due day the one before it left.
 */
#include "reviewhistory.h"

#include "characterinventory.h"

ReviewHistory::ReviewHistory(double desiredRetention)
    : m_fsrs(desiredRetention)
    , m_states(CharacterInventory::CharacterCount)
{ }

ReviewHistory ReviewHistory::replay(const QList<ReviewRecord> &records, double desiredRetention)
{
    ReviewHistory history(desiredRetention);
    for (const ReviewRecord &record : records)
        history.apply(record);
    return history;
}

void ReviewHistory::apply(const ReviewRecord &record)
{
    if (record.number < 0 || record.number >= int(m_states.size()))
        return;
    CharacterState &state = m_states[record.number];
    if (record.kind == ReviewRecord::Kind::Reset) {
        // Returns before the tally, as a reset is no answer.
        state = {};
        state.resetOn = record.day();
        return;
    }
    const QDate day = record.day();
    const bool right = record.kind == ReviewRecord::Kind::Right;
    DayTally &tally = m_tallies[day.toJulianDay()];
    (right ? tally.right : tally.wrong) += 1;

    const Fsrs::Grade grade = right ? Fsrs::Grade::Good : Fsrs::Grade::Again;
    if (state.isNew()) {
        state.lastDayStart = CharacterState::DayStart::New;
        state.memory = m_fsrs.first(grade);
        state.due = day.addDays(m_fsrs.intervalDays(state.memory.stability));
    } else {
        // Only the day's first answer decides this: a second would see the due day already moved
        // on and turn Due into Extra.
        if (state.lastReview != day)
            state.lastDayStart = state.due <= day ? CharacterState::DayStart::Due : CharacterState::DayStart::Extra;
        // A clock set back must not make time run backwards.
        const int elapsed = std::max<qint64>(0, state.lastReview.daysTo(day));
        state.memory = m_fsrs.next(state.memory, elapsed, grade);
        const QDate scheduled = day.addDays(m_fsrs.intervalDays(state.memory.stability));
        // Due on the 20th and right on the 15th with a 3-day interval, the 18th loses to the 20th.
        state.due = right && day < state.due ? std::max(state.due, scheduled) : scheduled;
    }
    state.lastReview = day;
    state.lastRight = right;
}

double ReviewHistory::recall(int number, QDate day) const
{
    const CharacterState &state = m_states[number];
    if (state.isNew())
        return 0;
    return m_fsrs.recall(state.memory.stability, std::max<qint64>(0, state.lastReview.daysTo(day)));
}
