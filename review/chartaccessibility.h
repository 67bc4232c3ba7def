#pragma once

#include <QAccessibleWidget>

class QChart;
class QChartView;

// A chart is painted: its bars have no widgets a screen reader could find. These
// make a chart view a "chart" with one accessible child per category, named with
// the category and every bar set's value there ("最容易：会写 560，不会写 60").
namespace ChartAccessibility {

// Registers the factory for QChartView; calling it again changes nothing.
void install();

// The text of category index of the chart's first series: the category's name,
// then each bar set's figure.
QString categoryText(const QChart *chart, int index);
int categoryCount(const QChart *chart);
// Where the category's bars, their figures and its label lie, in view coordinates.
QRect categoryRect(const QChartView *view, int index);

// Names the categories in full where the axis has room for a short label only
// ("12月18日" under "18"); without names, a category is named by its label.
void setCategoryNames(QChart *chart, const QStringList &names);

} // namespace ChartAccessibility
