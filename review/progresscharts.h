#pragma once

#include "progressdata.h"

#include <QString>

class QChartView;
class QWidget;

// The progress window's charts, each with a text of its figures for screen readers
// (a chart is painted: its bars have no accessible objects of their own).
namespace ProgressCharts {

QChartView *tierChart(const QList<ProgressData::TierCounts> &tiers, QWidget *parent);
QChartView *reviewsChart(const QList<ProgressData::DayCount> &days, QWidget *parent);
QChartView *dueChart(const QList<ProgressData::DueCount> &days, QDate today, QWidget *parent);

// "估计会写约 n 个字" and the line that says how the number was reached.
QString estimateCaption(const ProgressData::WritingEstimate &estimate);
QString estimateNote(const ProgressData::WritingEstimate &estimate);

} // namespace ProgressCharts
