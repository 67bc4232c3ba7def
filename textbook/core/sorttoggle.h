#pragma once

#include <Qt>

// A report view's click sorting: each header click flips the order, whichever column
// was clicked. A view starts ascending and unsorted, so its first click sorts
// descending.
class SortToggle
{
public:
    Qt::SortOrder flip()
    {
        m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        m_sorted = true;
        return m_order;
    }
    bool sorted() const { return m_sorted; }
    Qt::SortOrder order() const { return m_order; }

private:
    Qt::SortOrder m_order = Qt::AscendingOrder;
    bool m_sorted = false;
};
