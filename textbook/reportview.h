#pragma once

#include "sorttoggle.h"
#include "textbooklist.h"

#include <QList>
#include <QTreeWidget>

// A list of textbook sets in report form: the columns "教材", "年级", "课文名字",
// "字", "词", "ID", an icon on every row, no editing in place. A header click sorts
// by that column, the order flipping at every click; once sorted, rows added later
// take their place in that order.
class ReportView : public QTreeWidget
{
    Q_OBJECT
public:
    ReportView(const QString &accessibleName, QWidget *parent);

    void append(const TextbookList &set);
    void replaceRows(const QList<TextbookList> &sets);
    // The rows in the order shown.
    QList<TextbookList> rows() const;
    // The set of the selected row; nothing when no row is selected.
    std::optional<TextbookList> selectedSet() const;
    // Removes the row selectedSet() describes.
    void removeSelected();

signals:
    // A row was clicked, or reached with the arrow keys.
    void rowChosen(const TextbookList &set);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTreeWidgetItem *selectedItem() const;
    void sortBy(int column);
    void keepSorted();

    SortToggle m_sort;
    int m_sortColumn = 0;
    bool m_moveByKey = false;
};
