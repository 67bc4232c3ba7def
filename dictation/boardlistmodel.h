#pragma once

#include <QAbstractListModel>

class TierBoard;

// One list of the board as an item model: the number as text, the mark icon, red
// for polyphones and bold for looked-up items. The new-character box shows neither
// icons nor red. Items are never editable.
class BoardListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    BoardListModel(const TierBoard &board, int list, QObject *parent = nullptr);

    int list() const { return m_list; }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const TierBoard &m_board;
    const int m_list;
};
