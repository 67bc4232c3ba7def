#include "tierlistview.h"

#include "boardlistmodel.h"
#include "fontmap.h"
#include "markicons.h"
#include "tierboard.h"

#include <QKeyEvent>

TierListView::TierListView(const TierBoard &board, int list, QWidget *parent)
    : QListView(parent)
    , m_list(list)
    , m_model(new BoardListModel(board, list, this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setIconSize(QSize(MarkIcons::Size, MarkIcons::Size));
    // A narrow column holds the icon and four digits: the list's own 9 pt face keeps
    // the number whole, and a number that still does not fit is cut, never turned
    // into "6...".
    // The items are plain digits, which need no OpenType shaping: skipping it makes
    // painting the thousands of numbers much cheaper and draws the same glyphs.
    QFont font = FontMap::font(QStringLiteral("宋体"), 9);
    font.setStyleStrategy(QFont::PreferNoShaping);
    setFont(font);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { askToSelect(current); });
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        askToSelect(index);
        emit itemClick(m_list, index.row());
    });
    connect(this, &QListView::doubleClicked, this, [this] { emit revealRequested(m_list); });
    connect(&board, &TierBoard::selectionChanged, this, &TierListView::showBoardSelection);
}

void TierListView::askToSelect(const QModelIndex &current)
{
    emit rowSelected(m_list, current.isValid() ? current.row() : TierBoard::NoRow);
}

void TierListView::showBoardSelection(int list, int row)
{
    if (list != m_list || currentIndex().row() == row)
        return;
    if (row == TierBoard::NoRow)
        selectionModel()->clear();
    else
        setCurrentIndex(m_model->index(row));
}

void TierListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int before = currentIndex().row();
        QListView::keyPressEvent(event);
        const int after = currentIndex().row();
        if (after != before && after >= 0)
            emit itemClick(m_list, after);
        return;
    }
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit revealRequested(m_list);
        event->accept();
        return;
    case Qt::Key_Left:
        // Revealed when the key comes up; it never moves the selection.
        event->accept();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

void TierListView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left && !event->isAutoRepeat()) {
        emit revealRequested(m_list);
        event->accept();
        return;
    }
    QListView::keyReleaseEvent(event);
}
