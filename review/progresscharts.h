#pragma once

#include "progressdata.h"

#include <QString>

class QChartView;
class QWidget;

// The progress window's charts. Each is named by its title and described as what
// it is; ChartAccessibility gives screen readers its figures, one child a category.
namespace ProgressCharts {

QChartView *tierChart(const QList<ProgressData::TierCounts> &tiers, QWidget *parent);
QChartView *reviewsChart(const QList<ProgressData::DayCount> &days, QWidget *parent);
QChartView *dueChart(const QList<ProgressData::DueCount> &days, QDate today, QWidget *parent);

// "估计会写约 n 个字" and the line that says how the number was reached.
QString estimateCaption(const ProgressData::WritingEstimate &estimate);
QString estimateNote(const ProgressData::WritingEstimate &estimate);

} // namespace ProgressCharts
