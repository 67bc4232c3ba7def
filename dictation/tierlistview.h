#pragma once

#include <QListView>

class BoardListModel;
class TierBoard;

// One list of the board, which it only reads. A click selects the item and raises
// itemClick; Up and Down move the selection by one item and raise itemClick for the
// new item; a double click, the Left key (on release) and the Space bar ask for the
// reveal. The selection is kept in the board, so rules read it without the view: the
// view asks for it by rowSelected before itemClick, and follows the board's.
class TierListView : public QListView
{
    Q_OBJECT
public:
    TierListView(const TierBoard &board, int list, QWidget *parent = nullptr);

    int list() const { return m_list; }

signals:
    // The learner moved the selection; TierBoard::NoRow when none is left.
    void rowSelected(int list, int row);
    void itemClick(int list, int row);
    void revealRequested(int list);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void askToSelect(const QModelIndex &current);
    void showBoardSelection(int list, int row);

    const int m_list;
    BoardListModel *m_model;
};
