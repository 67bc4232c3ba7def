#pragma once

#include "boarditem.h"

#include <QList>

class ReviewSchedule;
class TierBoard;

// 今日复习 in the box list of a board: while the sitting runs, the list shows the
// characters answered so far with their marks, on top, then those the schedule has
// left to ask, and the learner's own box is kept aside until the sitting stops.
class ReviewSitting
{
public:
    explicit ReviewSitting(TierBoard &board);

    bool running() const { return m_running; }
    // The box list shows schedule's sitting, its first row selected.
    void start(const ReviewSchedule &schedule);
    // The learner's box comes back.
    void stop();
    // The answer to item (number: its character's number) was given in the sitting:
    // the mark goes onto the character's tier too, and the item stays on top.
    // Shown once the schedule has heard it (show).
    void answer(const BoardItem &item, int number);
    // The list as the schedule stands now, row selected; lastAnswered selects the
    // answer given last.
    void show(const ReviewSchedule &schedule, int row);
    int lastAnswered() const { return int(m_answered.size()) - 1; }
    // The learner's own box, also while the sitting borrows its list.
    const QList<BoardItem> &learnersBox() const;

private:
    TierBoard &m_board;
    bool m_running = false;
    QList<BoardItem> m_savedBox;
    QList<BoardItem> m_answered;
};
