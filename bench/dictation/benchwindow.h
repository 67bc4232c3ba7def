#pragma once

#include "childnamed.h"
#include "fontmap.h"
#include "tempappdir.h"
#include "tierlistview.h"

#include <QCoreApplication>
#include <QTest>

#include <initializer_list>

// What the dictation window's benchmarks start from: a copy of the shipped files the
// window reads, since the window saves its record and box when it closes and those
// must never land among the shipped data. Made after the QApplication, whose fonts
// it maps as the program does.
class BenchFolder
{
public:
    // extra: shipped files beyond the lists and the settings (strokes.dat).
    explicit BenchFolder(std::initializer_list<const char *> extra = {})
    {
        FontMap::install();
        for (const char *name : {"pxcp.txt", "2.txt", "成语.txt", "古诗.txt", "qingjian.ini"})
            m_copy.copyShipped(QString::fromUtf8(name));
        for (const char *name : extra)
            m_copy.copyShipped(QString::fromUtf8(name));
    }
    const AppDir &dir() const { return m_copy.dir(); }

private:
    TempAppDir m_copy;
};

// The number of row in list of the window's tier lists, where a learner clicks it:
// scrolled into view when it is found, so that click() is the click alone.
class NumberClick
{
public:
    NumberClick(const QObject &window, int list, int row)
        : m_view(childNamed<TierListView>(window, QStringLiteral("tierLists(%1)").arg(list)))
        , m_index(m_view->model()->index(row, 0))
    {
        m_view->scrollTo(m_index);
        QCoreApplication::processEvents();
    }
    void click() const
    {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, m_view->visualRect(m_index).center());
    }

private:
    TierListView *m_view;
    QModelIndex m_index;
};
