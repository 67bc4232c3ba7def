#pragma once

#include <QList>

// The characters still to ask in this sitting, the next one first. A character
// written wrong comes back a few characters later, while the miss is fresh but not
// straight away; one written right leaves the queue.
class ReviewQueue
{
public:
    // How many other characters come between a miss and its next turn.
    static constexpr int RetryGap = 3;

    ReviewQueue() = default;
    explicit ReviewQueue(QList<int> numbers);

    bool isEmpty() const { return m_numbers.isEmpty(); }
    int size() const { return int(m_numbers.size()); }
    // The character to ask now; -1 when the queue is empty.
    int current() const { return m_numbers.isEmpty() ? -1 : m_numbers.first(); }
    const QList<int> &numbers() const { return m_numbers; }

    // An answer for a character in the queue, usually the current one: right takes
    // it out, wrong puts it RetryGap places behind the front (last when fewer are
    // left). An answer for a character not in the queue changes nothing.
    void answer(int number, bool right);
    // Takes the character out, for instance after a reset.
    void remove(int number);
    // Brings the queue in line with a fresh plan of the day, which is what a
    // restart would ask: the numbers it still holds keep their order, those the
    // plan dropped leave, and those it added follow in the plan's order.
    void follow(const QList<int> &planned);

private:
    QList<int> m_numbers;
};
