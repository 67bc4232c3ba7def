#pragma once

#include <QAccessibleWidget>

class QChart;

// A chart is painted: its bars have no widgets a screen reader could find. These
// make a chart view a "chart" with one accessible child per category, named with
// the category and every bar set's value there ("最容易：会写 560，不会写 60").
namespace ChartAccessibility {

// Registers the factory for QChartView; calling it again changes nothing.
void install();

// The text of category index of the chart's first series.
QString categoryText(const QChart *chart, int index);
int categoryCount(const QChart *chart);

} // namespace ChartAccessibility
