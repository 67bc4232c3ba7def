/*
 * Builds one caption and one list per entry of captions, places each pair in the cell that cellOf
 * names, and passes the lists' signals on with the list's index added. The index in m_lists, in
 * captions and in the signals is the same number.
 */
#include "captionedlistgrid.h"

#include "characterlist.h"
#include "objectnames.h"
#include "twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CaptionedListGrid::CaptionedListGrid(const QStringList &captions, const Layout &layout, QWidget *frame)
    : QObject(frame)
    , m_board(new QGridLayout)
{
    // The board has no parent yet; the owner of the frame must add it to the frame's layout.
    m_board->setHorizontalSpacing(Twips::toPixels(layout.columnGapTwips));
    m_board->setVerticalSpacing(Twips::toPixels(layout.rowGapTwips));
    for (int i = 0; i < captions.size(); ++i) {
        auto *caption = new QLabel(captions.at(i), frame);
        caption->setFont(layout.captionFont);

        auto *list = named(new CharacterList(frame), QStringLiteral("%1(%2)").arg(layout.listNames).arg(i));
        list->setFont(layout.listFont);
        // Columns share the width whatever a list would like; the captions hold them open.
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        list->setAccessibleName(captions.at(i));
        caption->setBuddy(list);
        // The index is captured by value, since i moves on with the loop.
        connect(list, &CharacterList::picked, this, [this, i](int row) { emit picked(i, row); });
        connect(list, &CharacterList::pickedTwice, this, [this, i](int row) { emit pickedTwice(i, row); });
        m_lists.append(list);

        auto *cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(caption);
        cell->addWidget(list, 1);
        const Cell at = layout.cellOf(i);
        m_board->addLayout(cell, at.row, at.column);
        // Equal stretch for each used row and column shares out the space evenly; setting it again
        // for a cell in the same row changes nothing.
        m_board->setRowStretch(at.row, 1);
        m_board->setColumnStretch(at.column, 1);
    }
}

// Searches the lists in index order and stops at the first match, so a character held by lists 2
// and 5 is selected in list 2.
std::optional<int> CaptionedListGrid::select(const QString &character)
{
    for (int i = 0; i < m_lists.size(); ++i) {
        CharacterList *list = m_lists.at(i);
        const QList<QListWidgetItem *> found = list->findItems(character, Qt::MatchExactly);
        if (!found.isEmpty()) {
            // A visible list scrolls to its current row by itself.
            list->setCurrentItem(found.front());
            return i;
        }
    }
    return std::nullopt;
}
