#pragma once

#include <QListView>

class BoardListModel;
class TierBoard;

// One list of the board. A click selects the item and raises itemClick; Up and Down
// move the selection by one item and raise itemClick for the new item; a double
// click, the Left key (on release) and the Space bar ask for the reveal. The
// selection is kept in the board, so rules read it without the view.
class TierListView : public QListView
{
    Q_OBJECT
public:
    TierListView(TierBoard &board, int list, QWidget *parent = nullptr);

    int list() const { return m_list; }

signals:
    void itemClick(int list, int row);
    void revealRequested(int list);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void selectInBoard(const QModelIndex &current);
    void showBoardSelection(int list, int row);

    TierBoard &m_board;
    const int m_list;
    BoardListModel *m_model;
};
