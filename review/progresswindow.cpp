#include "progresswindow.h"

#include "progresscharts.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>

ProgressWindow::ProgressWindow(const ProgressData &data, QWidget *parent)
    : QWidget(parent)
    , m_estimateLabel(new QLabel(ProgressCharts::estimateCaption(data.writing), this))
    , m_estimateNote(new QLabel(ProgressCharts::estimateNote(data.writing), this))
    , m_tierChart(ProgressCharts::tierChart(data.tiers, this))
    , m_reviewsChart(ProgressCharts::reviewsChart(data.reviewsPerDay, this))
    , m_dueChart(ProgressCharts::dueChart(data.dueAhead, data.today, this))
{
    setWindowTitle(Title);
    QFont big = m_estimateLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_estimateLabel->setFont(big);
    m_estimateLabel->setAccessibleDescription(QStringLiteral("估计会写的字数"));
    m_estimateNote->setWordWrap(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_estimateLabel, 0, 0, 1, 2);
    layout->addWidget(m_estimateNote, 1, 0, 1, 2);
    layout->addWidget(m_tierChart, 2, 0, 1, 2);
    layout->addWidget(m_reviewsChart, 3, 0);
    layout->addWidget(m_dueChart, 3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(2, 1);
    layout->setRowStretch(3, 1);
    for (QChartView *view : {m_tierChart, m_reviewsChart, m_dueChart})
        view->setMinimumSize(420, 300);
    resize(1280, 860);
}
