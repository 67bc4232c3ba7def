#pragma once

#include "characterlist.h"

#include <QtTest>

// The learner's mouse on the browsers' controls. A double click arrives as a
// real mouse delivers it: press, release, double-click press, release.
namespace MouseActions {

inline void click(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

inline void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

inline QPoint rowCentre(CharacterList *list, int row)
{
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

inline void clickRow(CharacterList *list, int row)
{
    click(list->viewport(), rowCentre(list, row));
}

inline void doubleClickRow(CharacterList *list, int row)
{
    doubleClick(list->viewport(), rowCentre(list, row));
}

} // namespace MouseActions
