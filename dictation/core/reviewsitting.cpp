#include "reviewsitting.h"

#include "characterinventory.h"
#include "reviewschedule.h"
#include "tierboard.h"

#include <utility>

ReviewSitting::ReviewSitting(TierBoard &board)
    : m_board(board)
{ }

void ReviewSitting::start(const ReviewSchedule &schedule)
{
    if (m_running)
        return;
    m_savedBox = m_board.items(TierBoard::BoxIndex);
    m_answered.clear();
    m_running = true;
    show(schedule, 0);
}

void ReviewSitting::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_board.setItems(TierBoard::BoxIndex, std::exchange(m_savedBox, {}));
    m_answered.clear();
}

void ReviewSitting::answer(const BoardItem &item, int number)
{
    const int tier = CharacterInventory::tierOf(number);
    const int row = m_board.find(tier, BoardItem::keyOf(QString::number(number)));
    if (row != TierBoard::NoRow)
        m_board.setMark(tier, row, item.mark);
    m_answered.append(item);
}

void ReviewSitting::show(const ReviewSchedule &schedule, int row)
{
    // The answered characters stay on top with their marks, so Down moves on to
    // the next one still to ask; a miss is asked again further down.
    QList<BoardItem> items = m_answered;
    for (const int number : schedule.sitting()) {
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
    m_board.select(TierBoard::BoxIndex, row);
}

const QList<BoardItem> &ReviewSitting::learnersBox() const
{
    return m_running ? m_savedBox : m_board.items(TierBoard::BoxIndex);
}
