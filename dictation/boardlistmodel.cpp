/*
 * Presents one list of the board to Qt's views without keeping a copy of it. Reads go straight to
 * the board, and the board's change signals are turned into the model notifications the views
 * need. The board reports changes for all its lists, so each handler first compares the list
 * number with its own. The board is held by reference and has to outlive the model.
 */
#include "boardlistmodel.h"

#include "markicons.h"
#include "tierboard.h"

#include <QColor>
#include <QFont>

BoardListModel::BoardListModel(const TierBoard &board, int list, QObject *parent)
    : QAbstractListModel(parent)
    , m_board(board)
    , m_list(list)
{
    // The signals come in pairs around a change, as Qt requires: begin...() has to run while the
    // old rows are still in place and end...() once the new ones are. Both handlers of a pair need
    // the same list test, or a begin would be left without its end.
    connect(&board, &TierBoard::aboutToReset, this, [this](int l) {
        if (l == m_list)
            beginResetModel();
    });
    connect(&board, &TierBoard::resetDone, this, [this](int l) {
        if (l == m_list)
            endResetModel();
    });
    connect(&board, &TierBoard::aboutToInsert, this, [this](int l, int first, int last) {
        if (l == m_list)
            beginInsertRows({}, first, last);
    });
    connect(&board, &TierBoard::inserted, this, [this](int l) {
        if (l == m_list)
            endInsertRows();
    });
    connect(&board, &TierBoard::aboutToRemove, this, [this](int l, int first, int last) {
        if (l == m_list)
            beginRemoveRows({}, first, last);
    });
    connect(&board, &TierBoard::removed, this, [this](int l) {
        if (l == m_list)
            endRemoveRows();
    });
    // The number of rows stays the same here, so one signal after the change is enough.
    connect(&board, &TierBoard::itemsChanged, this, [this](int l, int first, int last) {
        if (l == m_list)
            emit dataChanged(index(first), index(last));
    });
}

int BoardListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : m_board.count(m_list);
}

QVariant BoardListModel::data(const QModelIndex &index, int role) const
{
    // No item at that row means an empty value for every role.
    const BoardItem *item = m_board.itemAt(m_list, index.row());
    if (!item)
        return {};
    // Icon and red depend on this; bold further down does not, so it shows in the box too.
    const bool tierList = m_list != TierBoard::BoxIndex;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return item->number;
    case Qt::DecorationRole:
        if (tierList && item->mark != MarkUnset)
            return MarkIcons::forMark(item->mark);
        return {};
    case Qt::ForegroundRole:
        if (tierList && item->polyphone)
            return QColor(Qt::red);
        return {};
    case Qt::FontRole:
        if (item->bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags BoardListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
