#pragma once

#include "boarditem.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>

// The fourteen lists of the dictation window: lists 0 to 12 hold the tiers, list 13
// is the new-character box. Each list keeps its items in the order they were added,
// finds them by key and has at most one selected item. Views follow the board
// through the signals, which mirror Qt's item-model notifications so a list model
// can forward them unchanged.
class TierBoard : public QObject
{
    Q_OBJECT
public:
    static constexpr int TierListCount = 13;
    static constexpr int BoxIndex = 13;
    static constexpr int ListCount = 14;
    static constexpr int NoRow = -1;

    using QObject::QObject;

    static bool isList(int list) { return list >= 0 && list < ListCount; }

    int count(int list) const;
    const QList<BoardItem> &items(int list) const;
    // Null when list or row is out of range.
    const BoardItem *itemAt(int list, int row) const;
    // The row holding key, or NoRow.
    int find(int list, const QString &key) const;

    // Replaces the whole list; the selection is cleared.
    void setItems(int list, QList<BoardItem> items);
    // Appends at the end. Keys are unique within a list: false, and nothing added,
    // when the key is already taken.
    bool append(int list, BoardItem item);
    // Appends those items whose keys are neither taken nor repeated among them, in
    // one insertion; returns how many were added. Checks each key against a set, so
    // a long run of items costs in proportion to its length.
    int append(int list, const QList<BoardItem> &items);
    void remove(int list, int row);
    void clear(int list);

    void setMark(int list, int row, Mark mark);
    void setBold(int list, int row);
    // Every item of the list marked from becomes marked to; returns how many.
    int replaceMarks(int list, Mark from, Mark to);

    int selectedRow(int list) const;
    // Null when the list has no selected item.
    const BoardItem *selectedItem(int list) const;
    // NoRow clears the selection; an out-of-range row is ignored.
    void select(int list, int row);

signals:
    void aboutToReset(int list);
    void resetDone(int list);
    void aboutToInsert(int list, int first, int last);
    void inserted(int list);
    void aboutToRemove(int list, int first, int last);
    void removed(int list);
    void itemsChanged(int list, int first, int last);
    void selectionChanged(int list, int row);

private:
    bool isRow(int list, int row) const;
    void changeItem(int list, int row, const std::function<void(BoardItem &)> &change);

    std::array<QList<BoardItem>, ListCount> m_lists;
    std::array<int, ListCount> m_selected = filledSelection();

    static std::array<int, ListCount> filledSelection()
    {
        std::array<int, ListCount> rows;
        rows.fill(NoRow);
        return rows;
    }
};
