/*
 * Holds the items and the selected row of each list and announces changes to the views. Structural
 * changes emit one signal before the data moves and one after, so a view can follow in step.
 * Selection is stored as a row number, so removals and resets must adjust it along with the items.
 * Bad list or row numbers are answered with an empty result or ignored.
 */
#include "tierboard.h"

#include <QSet>

#include <functional>

namespace {
// Gives items() something to return by reference when the list number is out of range.
const QList<BoardItem> NoItems;
}

int TierBoard::count(int list) const
{
    return isList(list) ? int(m_lists[list].size()) : 0;
}

const QList<BoardItem> &TierBoard::items(int list) const
{
    return isList(list) ? m_lists[list] : NoItems;
}

bool TierBoard::isRow(int list, int row) const
{
    return isList(list) && row >= 0 && row < m_lists[list].size();
}

// The pointer goes straight into the list's storage, so use it before the list changes next. NoRow
// gives null, which lets a result of find() be passed in unchecked.
const BoardItem *TierBoard::itemAt(int list, int row) const
{
    return isRow(list, row) ? &m_lists[list][row] : nullptr;
}

int TierBoard::find(int list, const QString &key) const
{
    if (!isList(list))
        return NoRow;
    const QList<BoardItem> &items = m_lists[list];
    for (int row = 0; row < items.size(); ++row) {
        if (items[row].key == key)
            return row;
    }
    return NoRow;
}

void TierBoard::setItems(int list, QList<BoardItem> items)
{
    if (!isList(list))
        return;
    emit aboutToReset(list);
    m_lists[list] = std::move(items);
    // An old row number could point past the new items, so it is dropped before resetDone lets
    // listeners look at the list.
    m_selected[list] = NoRow;
    emit resetDone(list);
    emit selectionChanged(list, NoRow);
}

bool TierBoard::append(int list, BoardItem item)
{
    if (!isList(list) || find(list, item.key) != NoRow)
        return false;
    const int row = count(list);
    emit aboutToInsert(list, row, row);
    m_lists[list].append(std::move(item));
    emit inserted(list);
    return true;
}

int TierBoard::append(int list, const QList<BoardItem> &items)
{
    if (!isList(list))
        return 0;
    QSet<QString> keys;
    keys.reserve(m_lists[list].size() + items.size());
    for (const BoardItem &held : m_lists[list])
        keys.insert(held.key);
    QList<BoardItem> added;
    for (const BoardItem &item : items) {
        if (!keys.contains(item.key)) {
            // Adding each accepted key at once also catches repeats within the incoming items; the
            // first of them wins.
            keys.insert(item.key);
            added.append(item);
        }
    }
    // With nothing to add, the announced range would end before it starts.
    if (added.isEmpty())
        return 0;
    const int first = count(list);
    // Two items joining a list of three are announced as rows 3 to 4.
    emit aboutToInsert(list, first, first + int(added.size()) - 1);
    m_lists[list].append(added);
    emit inserted(list);
    return int(added.size());
}

void TierBoard::remove(int list, int row)
{
    if (!isRow(list, row))
        return;
    // A view moves its current item onto the neighbour of a row about to go and
    // selects that here; after a delete nothing stays selected, so a second press
    // of the same command removes nothing the learner did not pick.
    const bool removingSelected = m_selected[list] == row;
    emit aboutToRemove(list, row, row);
    m_lists[list].removeAt(row);
    int &selected = m_selected[list];
    // Read only after aboutToRemove, since a view may have called select() during that signal.
    const int before = selected;
    if (selected == row)
        selected = NoRow;
    else if (selected > row)
        --selected;
    emit removed(list);
    // If row 2 was selected and a view moved on to row 3, the shift above makes that 2 again, and
    // this clears it.
    if (removingSelected && selected != NoRow)
        select(list, NoRow);
    else if (selected != before)
        emit selectionChanged(list, selected);
}

void TierBoard::clear(int list)
{
    setItems(list, {});
}

void TierBoard::changeItem(int list, int row, const std::function<void(BoardItem &)> &change)
{
    if (!isRow(list, row))
        return;
    // The change is made in place and uniqueness is not checked again, so it must leave the key
    // alone.
    change(m_lists[list][row]);
    emit itemsChanged(list, row, row);
}

void TierBoard::setMark(int list, int row, Mark mark)
{
    changeItem(list, row, [mark](BoardItem &item) { item.mark = mark; });
}

void TierBoard::setBold(int list, int row)
{
    changeItem(list, row, [](BoardItem &item) { item.bold = true; });
}

int TierBoard::replaceMarks(int list, Mark from, Mark to)
{
    if (!isList(list))
        return 0;
    int changed = 0;
    int first = NoRow;
    int last = NoRow;
    QList<BoardItem> &items = m_lists[list];
    for (int row = 0; row < items.size(); ++row) {
        if (items[row].mark != from)
            continue;
        items[row].mark = to;
        ++changed;
        if (first == NoRow)
            first = row;
        last = row;
    }
    // One signal spans all the changes: matches in rows 2, 5 and 9 report rows 2 to 9, untouched
    // rows between included, and the result is 3.
    if (changed > 0)
        emit itemsChanged(list, first, last);
    return changed;
}

int TierBoard::selectedRow(int list) const
{
    return isList(list) ? m_selected[list] : NoRow;
}

const BoardItem *TierBoard::selectedItem(int list) const
{
    return itemAt(list, selectedRow(list));
}

void TierBoard::select(int list, int row)
{
    // Selecting the current row again emits nothing, so a view that answers selectionChanged by
    // selecting that row does not start a loop.
    if (!isList(list) || (row != NoRow && !isRow(list, row)) || m_selected[list] == row)
        return;
    m_selected[list] = row;
    emit selectionChanged(list, row);
}
