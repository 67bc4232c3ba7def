/*
 * Presents a chart view to assistive technology as a chart whose children are the categories of
 * its horizontal axis. install() registers a factory, through which Qt gets an AccessibleChartView
 * for a chart view; that object makes its ChartItems when they are asked for. An item holds just
 * its parent and an index and calls categoryText() and categoryRect() on each query, so its
 * answers follow the chart as it is then. The figures come from the chart's first series and first
 * horizontal axis; without a category axis there are no children.
 */
#include "chartaccessibility.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>

namespace {
// Key of a dynamic property on the chart itself: setCategoryNames() writes it and categoryText()
// reads it, so the names last as long as the chart and need no table here.
const char CategoryNames[] = "qingjianCategoryNames";

QAbstractBarSeries *barSeries(const QChart *chart)
{
    // value(0) gives null for an empty list and qobject_cast passes null on, so a missing series
    // and one that is not a bar series both end as null.
    return chart ? qobject_cast<QAbstractBarSeries *>(chart->series().value(0)) : nullptr;
}

QBarCategoryAxis *categoryAxis(const QChart *chart)
{
    const auto axes = chart ? chart->axes(Qt::Horizontal) : QList<QAbstractAxis *>();
    return axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis *>(axes.first());
}

// One category of the chart: static text, no object of its own.
class ChartItem : public QAccessibleInterface
{
public:
    ChartItem(QAccessibleInterface *chart, int index)
        : m_chart(chart)
        , m_index(index)
    { }

    bool isValid() const override { return m_chart->isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_chart->window(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_chart; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // The cast holds because only AccessibleChartView makes items, and the factory makes that
        // class only for a QChartView.
        const auto *view = static_cast<QChartView *>(m_chart->object());
        return ChartAccessibility::categoryText(view->chart(), m_index);
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        const auto *view = static_cast<QChartView *>(m_chart->object());
        const QRect local = ChartAccessibility::categoryRect(view, m_index);
        // categoryRect() answers in view coordinates, while accessibility clients expect screen
        // coordinates; moving the corner is enough, as the size stays the same.
        return QRect(view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    // Not owned. The parent deletes its items in its destructor, so it outlives them.
    QAccessibleInterface *m_chart;
    int m_index;
};

class AccessibleChartView : public QAccessibleWidget
{
public:
    explicit AccessibleChartView(QChartView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    { }

    ~AccessibleChartView() override
    {
        // The items have no QObject whose end would remove them from Qt's accessibility cache, so
        // they are deleted here by the id they got on registration.
        for (ChartItem *item : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    int childCount() const override { return ChartAccessibility::categoryCount(view()->chart()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the list without gaps, so that an item's position is its category index: child(3)
        // on an empty list makes items 0 to 3. If the axis shrinks later, surplus items stay in
        // the list, but the check above no longer hands them out.
        while (m_items.size() <= index) {
            auto *item = new ChartItem(const_cast<AccessibleChartView *>(this), int(m_items.size()));
            QAccessible::registerAccessibleInterface(item);
            m_items.append(item);
        }
        return m_items[index];
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compares pointers only, so the casts serve the list's element type; an interface that
        // child() has not made gives -1.
        return int(m_items.indexOf(static_cast<ChartItem *>(const_cast<QAccessibleInterface *>(child))));
    }

private:
    QChartView *view() const { return static_cast<QChartView *>(widget()); }

    mutable QList<ChartItem *> m_items;
};

QAccessibleInterface *chartViewFactory(const QString &, QObject *object)
{
    // The class name passed in is ignored: the cast decides, and it accepts subclasses of
    // QChartView too. Null leaves the object to Qt's other factories.
    if (auto *view = qobject_cast<QChartView *>(object))
        return new AccessibleChartView(view);
    return nullptr;
}
} // namespace

namespace ChartAccessibility {

void install()
{
    // The initialiser of a local static runs on the first call only, which is what makes repeated
    // calls harmless.
    static const bool installed = [] {
        QAccessible::installFactory(chartViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

int categoryCount(const QChart *chart)
{
    const QBarCategoryAxis *axis = categoryAxis(chart);
    return axis ? int(axis->count()) : 0;
}

QString categoryText(const QChart *chart, int index)
{
    const QBarCategoryAxis *axis = categoryAxis(chart);
    const QAbstractBarSeries *series = barSeries(chart);
    // The axis sets the valid range, and an index outside it gives an empty text.
    if (!axis || !series || index < 0 || index >= axis->count())
        return {};
    const QStringList names = chart->property(CategoryNames).toStringList();
    // The list of names may be shorter than the axis: with 3 names for 5 categories, categories 3
    // and 4 fall back to their axis labels.
    const QString name = index < names.size() ? names[index] : axis->at(index);
    QStringList values;
    for (const QBarSet *set : series->barSets())
        values.append(set->label() + QLatin1Char(' ') + QString::number(set->at(index)));
    return name + QStringLiteral("：") + values.join(QStringLiteral("，"));
}

QRect categoryRect(const QChartView *view, int index)
{
    QChart *chart = view->chart();
    QAbstractBarSeries *series = barSeries(chart);
    if (!series || index < 0 || index >= categoryCount(chart))
        return {};
    // The category axis runs from -0.5 to count - 0.5: category i spans i ± 0.5.
    const qreal left = chart->mapToPosition(QPointF(index - 0.5, 0), series).x();
    const qreal right = chart->mapToPosition(QPointF(index + 0.5, 0), series).x();
    // Only the x values come from the series. Vertically the rectangle runs from the top of the
    // plot area to the chart's lower edge, which takes in the labels under the axis.
    const QRectF inChart(QPointF(left, chart->plotArea().top()), QPointF(right, chart->geometry().bottom()));
    // Goes from chart to scene to view coordinates; a mapped rectangle comes back as a polygon,
    // hence the bounding rectangle.
    return view->mapFromScene(chart->mapToScene(inChart)).boundingRect();
}

void setCategoryNames(QChart *chart, const QStringList &names)
{
    chart->setProperty(CategoryNames, names);
}

} // namespace ChartAccessibility
