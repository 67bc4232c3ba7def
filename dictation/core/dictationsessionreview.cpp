// The dictation session's part in 今日复习: planning the sitting, logging the
// answers, the sitting in the box list, and resetting a character.
#include "dictationsession.h"

#include "characterinventory.h"
#include "dictationstate.h"
#include "reviewschedule.h"

namespace {
// The numbers of a tier list in list order.
QList<int> tierNumbers(const TierBoard &board, int tier)
{
    QList<int> numbers;
    for (const BoardItem &item : board.items(tier))
        numbers.append(item.number.toInt());
    return numbers;
}
} // namespace

void DictationSession::planSitting(ReviewSchedule &schedule)
{
    schedule.planSitting(tierNumbers(m_board, currentTier()), recordDigits());
}

bool DictationSession::logAnswer(const BoardItem &item, bool canWrite)
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    const int number = numberOf(item.entry);
    if (!schedule || number < 0)
        return false;
    if (m_reviewing && m_state.currentList == TierBoard::BoxIndex) {
        // The sitting's answer is the record's answer too.
        const int tier = CharacterInventory::tierOf(number);
        const int row = m_board.find(tier, BoardItem::keyOf(QString::number(number)));
        if (row != TierBoard::NoRow)
            m_board.setMark(tier, row, item.mark);
        m_answered.append(item);
        schedule->recordAnswer(number, item.entry, canWrite);
        showSitting(int(m_answered.size()) - 1);
        return schedule->sitting().isEmpty();
    }
    schedule->recordAnswer(number, item.entry, canWrite);
    m_window.showReviewCaption(schedule->sittingCaption());
    return false;
}

void DictationSession::startReview()
{
    ReviewSchedule *schedule = m_state.reviewSchedule;
    if (!schedule || m_reviewing)
        return;
    planSitting(*schedule);
    if (schedule->sitting().isEmpty()) {
        m_frontEnd.inform(NothingToReview);
        return;
    }
    m_savedBox = m_board.items(TierBoard::BoxIndex);
    m_answered.clear();
    m_reviewing = true;
    m_window.showReviewSitting(true);
    showSitting(0);
    dictate(TierBoard::BoxIndex, 0);
}

void DictationSession::stopReview()
{
    if (!m_reviewing)
        return;
    m_reviewing = false;
    m_board.setItems(TierBoard::BoxIndex, std::exchange(m_savedBox, {}));
    m_answered.clear();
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
    if (m_reviewing)
        showSitting(m_board.selectedRow(TierBoard::BoxIndex));
    else
        m_window.showReviewCaption(schedule->sittingCaption());
    return true;
}

void DictationSession::showSitting(int selectedRow)
{
    // The answered characters stay on top with their marks, so Down moves on to
    // the next one still to ask; a miss is asked again further down.
    QList<BoardItem> items = m_answered;
    for (const int number : m_state.reviewSchedule->sitting()) {
        const int tier = CharacterInventory::tierOf(number);
        const BoardItem *onTier = m_board.itemAt(tier, m_board.find(tier, BoardItem::keyOf(QString::number(number))));
        BoardItem item = BoardItem::numbered(QString::number(number), onTier ? onTier->entry : QString());
        item.polyphone = onTier && onTier->polyphone;
        items.append(item);
    }
    // Keys stay unique although a missed character stands twice.
    for (int i = 0; i < items.size(); ++i)
        items[i].key = QStringLiteral("R%1").arg(i);
    m_board.setItems(TierBoard::BoxIndex, items);
    m_board.select(TierBoard::BoxIndex, selectedRow);
    m_window.showReviewCaption(m_state.reviewSchedule->sittingCaption());
}

const QList<BoardItem> &DictationSession::learnersBox() const
{
    return m_reviewing ? m_savedBox : m_board.items(TierBoard::BoxIndex);
}
