#pragma once

#include "progressdata.h"

#include <QWidget>

class QChartView;
class QLabel;

// "学习进度": how far the learner has come, for the learner and a parent. Shows
// only what it is given; the numbers are worked out in ProgressData.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("学习进度");

    explicit ProgressWindow(const ProgressData &data, QWidget *parent = nullptr);

    QLabel *estimateLabel() const { return m_estimateLabel; }
    QChartView *tierChart() const { return m_tierChart; }
    QChartView *reviewsChart() const { return m_reviewsChart; }
    QChartView *dueChart() const { return m_dueChart; }

private:
    QLabel *m_estimateLabel;
    QLabel *m_estimateNote;
    QChartView *m_tierChart;
    QChartView *m_reviewsChart;
    QChartView *m_dueChart;
};
