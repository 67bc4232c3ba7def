#include "progresswindow.h"

#include "progresscharts.h"

#include <QChartView>
#include <QBoxLayout>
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

    // One chart a row, full width, so a month of dates reads without eliding.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_estimateLabel);
    layout->addWidget(m_estimateNote);
    for (QChartView *view : {m_tierChart, m_reviewsChart, m_dueChart}) {
        view->setMinimumHeight(240);
        layout->addWidget(view, 1);
    }
    setMinimumWidth(1100);
    resize(1200, 920);
}
