#pragma once

#include "progressdata.h"

class QChartView;
class QWidget;

// The progress window's charts: bars side by side, each labelled with its figure
// above it, so a bar of 2 beside one of 500 still shows its number. Each chart is
// named by its title and described as what it is; ChartAccessibility gives screen
// readers its figures, one child a category.
namespace ProgressCharts {

QChartView *tierChart(const QList<ProgressData::TierCounts> &tiers, QWidget *parent);
QChartView *reviewsChart(const QList<ProgressData::DayCount> &days, QDate today, QWidget *parent);
QChartView *dueChart(const QList<ProgressData::DueCount> &days, QDate today, QWidget *parent);

} // namespace ProgressCharts
