/*
 * Turns Qt's mouse and key handling into reports of picked rows. Both event handlers let
 * QListWidget move the selection first and then look at the current row. A press reports the row
 * even if it was current already, a key only if the row changed.
 */
#include "characterlist.h"

#include <QKeyEvent>
#include <QMouseEvent>

CharacterList::CharacterList(QWidget *parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::doubleClicked, this,
            [this](const QModelIndex &index) { emit pickedTwice(index.row()); });
}

void CharacterList::setCharacters(const QStringList &characters)
{
    clear();
    addItems(characters);
}

QString CharacterList::selectedCharacter() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void CharacterList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press below the last row gives an invalid index and reports nothing.
    if (index.isValid() && index == currentIndex())
        emit picked(index.row());
}

void CharacterList::keyPressEvent(QKeyEvent *event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Up on the first row changes nothing and so stays silent.
    if (currentRow() >= 0 && currentRow() != before)
        emit picked(currentRow());
}
