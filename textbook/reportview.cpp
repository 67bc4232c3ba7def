/*
 * Shows textbook sets as table rows and turns a row back into a set on demand, so the tree items
 * are the only store and no second list has to be kept in step. Clicks and key moves emit
 * rowChosen, while a current row changed by other code stays silent. Once a header has been
 * clicked, append() sorts again after each insertion.
 */
#include "reportview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace {
// The order must match cellsOf() and the header labels, which fill the columns by position.
enum Column { Edition, Grade, Lesson, Characters, Words, Id, ColumnCount };

QStringList cellsOf(const TextbookList &s)
{
    return {s.edition, s.grade, s.lesson, s.characters, s.words, s.id};
}

TextbookList setOf(const QTreeWidgetItem &item)
{
    return {item.text(Edition),    item.text(Grade), item.text(Lesson),
            item.text(Characters), item.text(Words), item.text(Id)};
}
} // namespace

ReportView::ReportView(const QString &accessibleName, QWidget *parent)
    : QTreeWidget(parent)
{
    setAccessibleName(accessibleName);
    setColumnCount(ColumnCount);
    setHeaderLabels({QStringLiteral("教材"), QStringLiteral("年级"), QStringLiteral("课文名字"), QStringLiteral("字"),
                     QStringLiteral("词"), QStringLiteral("ID")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(true);
    header()->setDefaultSectionSize(80);

    connect(header(), &QHeaderView::sectionClicked, this, &ReportView::sortBy);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { emit rowChosen(setOf(*item)); });
    // The current item also changes on clicks and when code adds or clears rows. The flag limits
    // this path to key presses, so a click emits once, through itemClicked.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (m_moveByKey && item)
            emit rowChosen(setOf(*item));
    });
}

void ReportView::append(const TextbookList &set)
{
    auto *item = new QTreeWidgetItem(this, cellsOf(set));
    item->setIcon(Edition, style()->standardIcon(QStyle::SP_FileIcon));
    keepSorted();
}

void ReportView::replaceRows(const QList<TextbookList> &sets)
{
    clear();
    for (const TextbookList &s : sets)
        append(s);
}

QList<TextbookList> ReportView::rows() const
{
    QList<TextbookList> sets;
    for (int i = 0; i < topLevelItemCount(); ++i)
        sets.append(setOf(*topLevelItem(i)));
    return sets;
}

QTreeWidgetItem *ReportView::selectedItem() const
{
    // value(0) gives a null pointer when nothing is selected.
    return selectedItems().value(0);
}

std::optional<TextbookList> ReportView::selectedSet() const
{
    if (const QTreeWidgetItem *item = selectedItem())
        return setOf(*item);
    return std::nullopt;
}

void ReportView::removeSelected()
{
    // Deleting an item also takes it out of the tree; deleting null does nothing.
    delete selectedItem();
}

void ReportView::keyPressEvent(QKeyEvent *event)
{
    // currentItemChanged fires inside the base call, so the flag needs to be up only that long.
    m_moveByKey = true;
    QTreeWidget::keyPressEvent(event);
    m_moveByKey = false;
}

void ReportView::sortBy(int column)
{
    m_sortColumn = column;
    // One toggle serves all columns, so a click on another column flips the order too.
    m_sort.flip();
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, m_sort.order());
    keepSorted();
}

void ReportView::keepSorted()
{
    if (m_sort.sorted())
        sortItems(m_sortColumn, m_sort.order());
}
