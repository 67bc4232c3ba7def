/*
 * Keeps the order of a sitting's characters as answers, removals and new plans change it.
 */
#include "reviewqueue.h"

ReviewQueue::ReviewQueue(QList<int> numbers)
    : m_numbers(std::move(numbers))
{ }

void ReviewQueue::answer(int number, bool right)
{
    if (!m_numbers.removeOne(number) || right)
        return;
    // With 5 others left the miss lands at index 3; with 2, at index 2, the end.
    m_numbers.insert(std::min<qsizetype>(RetryGap, m_numbers.size()), number);
}

void ReviewQueue::remove(int number)
{
    m_numbers.removeOne(number);
}

void ReviewQueue::follow(const QList<int> &planned)
{
    m_numbers.removeIf([&](int number) { return !planned.contains(number); });
    for (const int number : planned) {
        if (!m_numbers.contains(number))
            m_numbers.append(number);
    }
}
