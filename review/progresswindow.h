#pragma once

#include "progressdata.h"

#include <QWidget>

class QChartView;
class QLabel;
class QScrollArea;

// "学习进度": how far the learner has come, for the learner and a parent. Shows
// only what it is given; the numbers are worked out in ProgressData and put into
// words by ProgressWording.
//
// On a laptop's screen (1280×720) everything shows at once: the estimate on top,
// the tiers beside the days ahead, the days past below. A smaller screen scrolls.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("学习进度");

    explicit ProgressWindow(const ProgressData &data, QWidget *parent = nullptr);

    // The size the window takes on a screen whose work area is workArea.
    static QSize sizeFor(QSize workArea);

private:
    QScrollArea *m_scrollArea;
    QWidget *m_page;
    QLabel *m_estimateLabel;
    QLabel *m_estimateNote;
    QLabel *m_capNote;
    QChartView *m_tierChart;
    QChartView *m_reviewsChart;
    QChartView *m_dueChart;
};
