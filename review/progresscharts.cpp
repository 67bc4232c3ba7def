#include "progresscharts.h"

#include "characterinventory.h"
#include "chartaccessibility.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHash>
#include <QValueAxis>

namespace {
const QColor KnownColour(0x2e, 0x9e, 0x4f);
const QColor WrongColour(0xd9, 0x48, 0x3b);
const QColor DueColour(0x3b, 0x78, 0xc2);
// The bar labels stand above the bars, on the chart's white.
const QColor FigureColour(0x20, 0x20, 0x20);
// Room above the highest bar for its figure.
constexpr double Headroom = 1.15;

QBarSet *barSet(const QString &label, const QColor &colour)
{
    auto *set = new QBarSet(label);
    set->setColor(colour);
    set->setBorderColor(colour.darker(115));
    set->setLabelColor(FigureColour);
    return set;
}

// The categories as the axis shows them and as a screen reader names them.
struct Categories
{
    QStringList labels;
    QStringList names;
};

// Bars side by side over the categories, each with its figure above it; the value
// axis ends on a round number high enough for the figure of the highest bar.
QChartView *barChart(const QString &title, const Categories &categories, const QList<QBarSet *> &sets,
                     const QString &description, QWidget *parent)
{
    auto *series = new QBarSeries;
    series->setBarWidth(0.8);
    double highest = 0;
    for (const QBarSet *set : sets) {
        for (int i = 0; i < set->count(); ++i)
            highest = std::max(highest, set->at(i));
    }
    series->append(sets);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);

    auto *chart = new QChart;
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Above the plot: the width goes to the bars and their figures.
    chart->legend()->setVisible(sets.size() > 1);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));

    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories.labels);
    ChartAccessibility::setCategoryNames(chart, categories.names);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    auto *valueAxis = new QValueAxis;
    valueAxis->setRange(0, std::max(highest * Headroom, 4.0));
    valueAxis->setLabelFormat(QStringLiteral("%d"));
    valueAxis->applyNiceNumbers();
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);

    // Before the view exists: naming it below makes an active screen reader's
    // interface for it, which would otherwise be the plain widget's for good.
    ChartAccessibility::install();
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(title);
    view->setAccessibleDescription(description);
    return view;
}

// Days near today by name, the others by their day of the month, which no two
// days of two weeks share: "12/18" would not fit under its bars.
void appendDay(Categories &categories, QDate day, QDate today)
{
    static const QHash<qint64, QString> near{
        {-1, QStringLiteral("昨天")}, {0, QStringLiteral("今天")}, {1, QStringLiteral("明天")}};
    const QString name = near.value(today.daysTo(day));
    categories.labels.append(name.isEmpty() ? QString::number(day.day()) : name);
    categories.names.append(name.isEmpty() ? QStringLiteral("%1月%2日").arg(day.month()).arg(day.day()) : name);
}
} // namespace

namespace ProgressCharts {

QChartView *tierChart(const QList<ProgressData::TierCounts> &tiers, QWidget *parent)
{
    // The untested characters outnumber the tested ones many times over: as bars
    // they would flatten the others to slivers, so their count goes under the
    // tier's name.
    Categories categories;
    QBarSet *known = barSet(QStringLiteral("会写"), KnownColour);
    QBarSet *wrong = barSet(QStringLiteral("不会写"), WrongColour);
    for (int t = 0; t < tiers.size(); ++t) {
        const QString tier = CharacterInventory::tierCaption(t);
        const QString untested = QStringLiteral("未测 %1").arg(tiers[t].untested);
        categories.labels.append(tier.toHtmlEscaped() + QStringLiteral("<br>") + untested); // the axis reads markup
        categories.names.append(tier + QStringLiteral("，") + untested);
        *known << tiers[t].known;
        *wrong << tiers[t].wrong;
    }
    return barChart(QStringLiteral("各级字的掌握情况"), categories, {known, wrong},
                    QStringLiteral("柱状图，每级一项：会写、不会写、未测的字数"), parent);
}

QChartView *reviewsChart(const QList<ProgressData::DayCount> &days, QDate today, QWidget *parent)
{
    Categories categories;
    QBarSet *right = barSet(QStringLiteral("写对"), KnownColour);
    QBarSet *wrong = barSet(QStringLiteral("写错"), WrongColour);
    for (const ProgressData::DayCount &day : days) {
        appendDay(categories, day.day, today);
        *right << day.right;
        *wrong << day.wrong;
    }
    return barChart(QStringLiteral("近%1天每天复习的次数").arg(days.size()), categories, {right, wrong},
                    QStringLiteral("柱状图，每天一项：写对、写错的次数"), parent);
}

QChartView *dueChart(const QList<ProgressData::DueCount> &days, QDate today, QWidget *parent)
{
    Categories categories;
    QBarSet *due = barSet(QStringLiteral("到期"), DueColour);
    for (const ProgressData::DueCount &day : days) {
        appendDay(categories, day.day, today);
        *due << day.count;
    }
    return barChart(QStringLiteral("今后%1天到期要复习的字数").arg(days.size()), categories, {due},
                    QStringLiteral("柱状图，每天一项：那天到期的字数，今天的含过期未复习的"), parent);
}

} // namespace ProgressCharts
