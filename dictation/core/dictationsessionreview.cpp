// The dictation session's part in 今日复习: planning the sitting, logging the
// answers, starting and stopping the sitting (ReviewSitting keeps the box list), and
// resetting a character.
#include "dictationsession.h"

#include "characterinventory.h"
#include "dictationstate.h"
#include "reviewschedule.h"

namespace {
// The numbers of a tier list in list order.
QList<int> tierNumbers(const TierBoard &board, int tier)
{
    // One number per item, in list order; text that is not a number would give 0.
    QList<int> numbers;
    for (const BoardItem &item : board.items(tier))
        numbers.append(item.number.toInt());
    return numbers;
}
} // namespace

void DictationSession::planSitting(ReviewSchedule &schedule)
{
    // The digits come from the board as it stands, so answers given since the last save count in
    // the plan.
    schedule.planSitting(tierNumbers(m_board, currentTier()), recordDigits());
}

bool DictationSession::logAnswer(const BoardItem &item, bool canWrite)
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    const int number = numberOf(item.entry);
    // Words of several characters have no inventory number, so their answers are not logged in the
    // schedule.
    if (!schedule || number < 0)
        return false;
    // Only an answer given in the box list belongs to the sitting. With a sitting running, an
    // answer on a tier list takes the path below and cannot end it.
    if (m_sitting.running() && m_state.currentList == TierBoard::BoxIndex) {
        // The sitting's answer is the record's answer too.
        m_sitting.answer(item, number);
        schedule->recordAnswer(number, item.entry, canWrite);
        // Comes after the last use of item, because show renews the box list that item was taken
        // from. The emptiness test below then sees the schedule with this answer counted.
        m_sitting.show(*schedule, m_sitting.lastAnswered());
        m_window.showReviewCaption(schedule->sittingCaption());
        return schedule->sitting().isEmpty();
    }
    schedule->recordAnswer(number, item.entry, canWrite);
    m_window.showReviewCaption(schedule->sittingCaption());
    return false;
}

void DictationSession::startReview()
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    if (!schedule || m_sitting.running())
        return;
    planSitting(*schedule);
    // Tested before the sitting starts, so with nothing due the learner's box stays on show.
    if (schedule->sitting().isEmpty()) {
        m_frontEnd.inform(NothingToReview);
        return;
    }
    m_sitting.start(*schedule);
    m_window.showReviewSitting(true);
    m_window.showReviewCaption(schedule->sittingCaption());
    // Needs the box list filled by start. It also makes the box the current list, which logAnswer
    // checks to count an answer towards the sitting.
    dictate(TierBoard::BoxIndex, 0);
}

void DictationSession::stopReview()
{
    // Makes the call harmless outside a sitting, as appendToBox relies on.
    if (!m_sitting.running())
        return;
    m_sitting.stop();
    m_window.showReviewSitting(false);
    if (ReviewSchedule *schedule = m_state.reviewSchedule)
        m_window.showReviewCaption(schedule->sittingCaption());
}

bool DictationSession::resetCurrent()
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    const int number = numberOf(m_state.currentEntry);
    if (!schedule || number < 0)
        return false;
    schedule->resetCharacter(number, m_state.currentEntry);
    // The reset can change what the sitting holds, so the box list is shown again, with the
    // selected row passed along.
    if (m_sitting.running())
        m_sitting.show(*schedule, m_board.selectedRow(TierBoard::BoxIndex));
    m_window.showReviewCaption(schedule->sittingCaption());
    return true;
}
