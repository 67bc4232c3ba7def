#include "progresscharts.h"

#include "characterinventory.h"
#include "chartaccessibility.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {
const QColor KnownColour(0x2e, 0x9e, 0x4f);
const QColor WrongColour(0xd9, 0x48, 0x3b);
const QColor UntestedColour(0xc9, 0xcd, 0xd3);
const QColor DueColour(0x3b, 0x78, 0xc2);
// More categories than this get their labels turned upright.
constexpr int LevelLabelLimit = 15;

QBarSet *barSet(const QString &label, const QColor &colour)
{
    auto *set = new QBarSet(label);
    set->setColor(colour);
    set->setBorderColor(colour.darker(115));
    return set;
}

// A stacked bar chart over the categories; the value axis ends on a round number.
QChartView *stackedChart(const QString &title, const QStringList &categories, const QList<QBarSet *> &sets,
                         const QString &description, QWidget *parent)
{
    auto *series = new QStackedBarSeries;
    series->setBarWidth(0.7);
    int highest = 0;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        int total = 0;
        for (const QBarSet *set : sets)
            total += int(set->at(i));
        highest = std::max(highest, total);
    }
    series->append(sets);

    auto *chart = new QChart;
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(sets.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    // A month of dates side by side would be cut to "1…"; upright they all fit.
    if (categories.size() > LevelLabelLimit)
        categoryAxis->setLabelsAngle(-90);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    auto *valueAxis = new QValueAxis;
    valueAxis->setRange(0, std::max(highest, 4));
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

QString dayLabel(QDate day)
{
    return QStringLiteral("%1/%2").arg(day.month()).arg(day.day());
}
} // namespace

namespace ProgressCharts {

QChartView *tierChart(const QList<ProgressData::TierCounts> &tiers, QWidget *parent)
{
    QStringList categories;
    QBarSet *known = barSet(QStringLiteral("会写"), KnownColour);
    QBarSet *wrong = barSet(QStringLiteral("不会写"), WrongColour);
    QBarSet *untested = barSet(QStringLiteral("未测"), UntestedColour);
    for (int t = 0; t < tiers.size(); ++t) {
        categories.append(CharacterInventory::tierCaption(t));
        *known << tiers[t].known;
        *wrong << tiers[t].wrong;
        *untested << tiers[t].untested;
    }
    return stackedChart(QStringLiteral("各级字的掌握情况"), categories, {known, wrong, untested},
                        QStringLiteral("柱状图，每级一项：会写、不会写、未测的字数"), parent);
}

QChartView *reviewsChart(const QList<ProgressData::DayCount> &days, QWidget *parent)
{
    QStringList categories;
    QBarSet *right = barSet(QStringLiteral("写对"), KnownColour);
    QBarSet *wrong = barSet(QStringLiteral("写错"), WrongColour);
    for (const ProgressData::DayCount &day : days) {
        categories.append(dayLabel(day.day));
        *right << day.right;
        *wrong << day.wrong;
    }
    return stackedChart(QStringLiteral("近%1天每天复习的次数").arg(days.size()), categories, {right, wrong},
                        QStringLiteral("柱状图，每天一项：写对、写错的次数"), parent);
}

QChartView *dueChart(const QList<ProgressData::DueCount> &days, QDate today, QWidget *parent)
{
    QStringList categories;
    QBarSet *due = barSet(QStringLiteral("到期"), DueColour);
    for (const ProgressData::DueCount &day : days) {
        const qint64 ahead = today.daysTo(day.day);
        categories.append(ahead == 0   ? QStringLiteral("今天")
                          : ahead == 1 ? QStringLiteral("明天")
                                       : dayLabel(day.day));
        *due << day.count;
    }
    return stackedChart(QStringLiteral("今后%1天到期要复习的字数").arg(days.size()), categories, {due},
                        QStringLiteral("柱状图，每天一项：那天到期的字数，今天的含过期未复习的"), parent);
}

QString estimateCaption(const ProgressData::WritingEstimate &estimate)
{
    return QStringLiteral("估计会写约 %1 个字").arg(estimate.estimated);
}

QString estimateNote(const ProgressData::WritingEstimate &estimate)
{
    QString note = QStringLiteral("记录里标为会写的有 %1 个字；没测过的字按同一级里测过的字写对的比例估算")
                       .arg(estimate.confirmed);
    if (estimate.recognised)
        note += QStringLiteral("，并以识字量测试的结果（约认识 %1 个字）为上限").arg(*estimate.recognised);
    return note + QStringLiteral("。");
}

} // namespace ProgressCharts
