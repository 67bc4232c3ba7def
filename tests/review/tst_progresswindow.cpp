/*
 * Gives ProgressWindow a made-up ProgressData and checks what a learner sees and what a screen
 * reader is told: label texts, chart values, accessible names, and the layout on two screen sizes.
 * Each test builds its own window from sample(), so the expected figures are tied to the numbers
 * there and must change with them. The layout test takes the charts' accessible children as the
 * list of bars that should exist and compares it with the texts in each chart's scene. Geometry is
 * read only after the window is shown and exposed, since the layout is not settled before that.
 */
#include "childnamed.h"
#include "progresswindow.h"

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
// Fixed, because day names are part of the expected texts: thirteen days back is 12月3日 and two
// days ahead is 12月18日.
const QDate Today(2026, 12, 16);

// A learner half through the easiest tier, with a few misses beside hundreds
// right, a busy yesterday and more due today than a day's sitting takes.
ProgressData sample()
{
    ProgressData data;
    data.today = Today;
    // The three counts (known, wrong, untested) add up to the tier's size: 500 + 2 + 228 = 730 for
    // tier 0, 12 + 1 + 487 = 500 for tier 1, and 0 + 0 + 500 for the rest.
    for (int t = 0; t < 13; ++t)
        data.tiers.append({t == 0       ? 500
                               : t == 1 ? 12
                                        : 0,
                           t == 0       ? 2
                               : t == 1 ? 1
                                        : 0,
                           t == 0       ? 228
                               : t == 1 ? 487
                                        : 500});
    // Runs from the oldest day to today, so yesterday (back == 1) lands at index 12 with 25 right
    // and 1 wrong. Index 0 is back == 13, where 13 % 3 is 1, giving 0 right and 7 wrong. The tests
    // look days up by these positions.
    for (int back = 13; back >= 0; --back)
        data.reviewsPerDay.append({Today.addDays(-back), back == 1 ? 25 : back % 3 == 0 ? 118 : 0, back == 1 ? 1 : 7});
    // The index is the number of days ahead: 37 today, then 104 and 3 by turns, so tall and very
    // short bars stand side by side.
    for (int ahead = 0; ahead < 14; ++ahead)
        data.dueAhead.append({Today.addDays(ahead), ahead == 0 ? 37 : ahead % 2 == 0 ? 3 : 104});
    // The estimate (640) and its range (600 to 680) differ from each other, so a text that took
    // the wrong field shows up.
    data.writing = {500, 640, 600, 680, 3, 1850};
    // At most 30 a day and none done yet: of the 37 due today 30 are asked and 7 put off, which
    // the cap note must say.
    data.cap = {30, 10, 0};
    return data;
}

// The chart's first series, whatever kind of bar series it is; null if there is none or it has no
// bars. Callers use the result directly, so they need a chart that starts with a bar series.
QAbstractBarSeries *seriesOf(QChartView *view)
{
    return qobject_cast<QAbstractBarSeries *>(view->chart()->series().value(0));
}

// One bar that must carry a figure. The category is the index among the chart's accessible
// children, shared by bars that stand together; the figure stays text so that it compares directly
// with what is drawn.
struct Bar
{
    int category;
    QString figure;
};

// The bars with a figure above zero, as a screen reader's children of the chart
// name them ("最容易，未测 228：会写 500，不会写 2").
QList<Bar> barsFromAccessibility(QChartView *view)
{
    QList<Bar> bars;
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < chart->childCount(); ++i) {
        // Keeps what follows the first full-width colon. The untested count stands before it, so
        // 228 is dropped here and only 500 and 2 remain to be read as bars.
        const QString figures = chart->child(i)->text(QAccessible::Name).section(QStringLiteral("："), 1);
        for (const QString &figure : figures.split(QStringLiteral("，"))) {
            // The last word of "会写 500" is the figure. Zero, or text that is no number, gives 0
            // from toInt() and is left out.
            const QString value = figure.section(u' ', -1);
            if (value.toInt() > 0)
                bars.append({i, value});
        }
    }
    return bars;
}

// The texts drawn inside the plot area: the bars' figures, in scene coordinates.
QList<QGraphicsTextItem *> figuresDrawn(QChartView *view)
{
    // plotArea() is in the chart's coordinates but the texts report scene coordinates, hence the
    // mapping.
    const QRectF plot = view->chart()->mapToScene(view->chart()->plotArea()).boundingRect();
    QList<QGraphicsTextItem *> drawn;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        // Testing the centre leaves out axis labels beside the plot, yet still accepts a figure
        // whose edge pokes over the border.
        if (text && text->isVisible() && !text->toPlainText().isEmpty()
            && plot.contains(text->sceneBoundingRect().center()))
            drawn.append(text);
    }
    return drawn;
}

// Every visible accessible object under face, with its name.
void collectVisible(QAccessibleInterface *face, QList<std::pair<QString, QRect>> &out)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        // An invisible object is skipped together with everything below it.
        if (!child || child->state().invisible)
            continue;
        out.append({child->text(QAccessible::Name), child->rect()});
        collectVisible(child, out);
    }
}
} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDataItIsGiven();
    void chartsAreNamedAndDescribedForScreenReaders();
    void fitsALaptopScreenWithEveryBarLabelled();
    void aSmallScreenScrolls();
};

void TestProgressWindow::showsTheDataItIsGiven()
{
    ProgressWindow window(sample());
    QCOMPARE(window.windowTitle(), QStringLiteral("学习进度"));
    QCOMPARE(childNamed<QLabel>(window, QStringLiteral("estimateLabel"))->text(),
             QStringLiteral("估计会写约 640 个字"));
    QVERIFY(childNamed<QLabel>(window, QStringLiteral("estimateNote"))
                ->text()
                .contains(QStringLiteral("在 600 到 680 个之间")));
    QVERIFY(childNamed<QLabel>(window, QStringLiteral("capNote"))
                ->text()
                .contains(QStringLiteral("今天到期的 37 个字里先复习最不熟的 30 个，其余 7 个顺延到明天以后")));

    // The label is checked first, because the values below mean nothing if another set has moved
    // to the front.
    QBarSet *known = seriesOf(childNamed<QChartView>(window, QStringLiteral("tierChart")))->barSets().value(0);
    QCOMPARE(known->label(), QStringLiteral("会写"));
    QCOMPARE(known->count(), 13);
    QCOMPARE(known->at(0), 500.0);
    QCOMPARE(seriesOf(childNamed<QChartView>(window, QStringLiteral("reviewsChart")))->barSets().value(0)->count(), 14);
    // Index 12 of 14 is yesterday, as the days run from oldest to today.
    QCOMPARE(seriesOf(childNamed<QChartView>(window, QStringLiteral("reviewsChart")))->barSets().value(0)->at(12),
             25.0);
    QCOMPARE(seriesOf(childNamed<QChartView>(window, QStringLiteral("dueChart")))->barSets().value(0)->at(0), 37.0);
}

void TestProgressWindow::chartsAreNamedAndDescribedForScreenReaders()
{
    ProgressWindow window(sample());
    // One accessible child to look up: item is its index, items the number of children the chart
    // must have. A chart may appear twice to check two of its days.
    struct Expected
    {
        QChartView *view;
        QString name;
        int items;
        int item;
        QString itemText;
    };
    const QList<Expected> expected{
        {childNamed<QChartView>(window, QStringLiteral("tierChart")), QStringLiteral("各级字的掌握情况"), 13, 0,
         QStringLiteral("最容易，未测 228：会写 500，不会写 2")},
        {childNamed<QChartView>(window, QStringLiteral("reviewsChart")), QStringLiteral("近14天每天复习的次数"), 14, 12,
         QStringLiteral("昨天：写对 25，写错 1")},
        {childNamed<QChartView>(window, QStringLiteral("reviewsChart")), QStringLiteral("近14天每天复习的次数"), 14, 0,
         QStringLiteral("12月3日：写对 0，写错 7")},
        {childNamed<QChartView>(window, QStringLiteral("dueChart")), QStringLiteral("今后14天到期要复习的字数"), 14, 1,
         QStringLiteral("明天：到期 104")},
        {childNamed<QChartView>(window, QStringLiteral("dueChart")), QStringLiteral("今后14天到期要复习的字数"), 14, 2,
         QStringLiteral("12月18日：到期 3")},
    };
    for (const Expected &chart : expected) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart.view);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Chart);
        QCOMPARE(face->text(QAccessible::Name), chart.name);
        QVERIFY(face->text(QAccessible::Description).startsWith(QStringLiteral("柱状图")));
        QCOMPARE(face->childCount(), chart.items);
        QAccessibleInterface *item = face->child(chart.item);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), chart.itemText);
        // Navigation must agree both ways: from the bar up to its chart, and from the chart back
        // to the bar's index.
        QCOMPARE(item->parent(), face);
        QCOMPARE(face->indexOfChild(item), chart.item);
        // Valid indexes end at items - 1, so asking for items must give null.
        QVERIFY(!face->child(chart.items));
    }
    // The notes are read out as they stand, and say what they are.
    QCOMPARE(childNamed<QLabel>(window, QStringLiteral("estimateLabel"))->accessibleDescription(),
             QStringLiteral("估计会写的字数"));
    for (QLabel *note : {childNamed<QLabel>(window, QStringLiteral("estimateNote")),
                         childNamed<QLabel>(window, QStringLiteral("capNote"))}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(note);
        QCOMPARE(face->text(QAccessible::Name), note->text());
        QVERIFY(!face->text(QAccessible::Description).isEmpty());
    }
}

void TestProgressWindow::fitsALaptopScreenWithEveryBarLabelled()
{
    const QSize laptop(1280, 720);
    const QSize size = ProgressWindow::sizeFor(laptop);
    // Room for a title bar and a panel.
    QVERIFY(size.width() <= laptop.width() && size.height() <= laptop.height() - 40);

    ProgressWindow window(sample());
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Fails if the contents' minimum size forced the window to grow beyond what sizeFor()
    // promised.
    QCOMPARE(window.size(), size);

    // Everything shows at once: nothing to scroll to, nothing a screen reader finds
    // outside the window.
    QCOMPARE(childNamed<QScrollArea>(window, QStringLiteral("scrollArea"))->verticalScrollBar()->maximum(), 0);
    QCOMPARE(childNamed<QScrollArea>(window, QStringLiteral("scrollArea"))->horizontalScrollBar()->maximum(), 0);
    // In screen coordinates, like the rectangles that collectVisible() gathers.
    const QRect visible(window.mapToGlobal(QPoint(0, 0)), window.size());
    QList<std::pair<QString, QRect>> objects;
    collectVisible(QAccessible::queryAccessibleInterface(&window), objects);
    // The bars' categories alone make 41 objects. Demanding more keeps the loop below from passing
    // on a nearly empty list.
    QVERIFY(objects.size() > 13 + 14 + 14);
    for (const auto &[name, rect] : objects)
        QVERIFY2(visible.contains(rect), qPrintable(name));
    // The cap is explained right under the due chart.
    QVERIFY(childNamed<QLabel>(window, QStringLiteral("capNote"))->isVisible());
    QVERIFY(childNamed<QLabel>(window, QStringLiteral("capNote"))->geometry().top()
            >= childNamed<QChartView>(window, QStringLiteral("dueChart"))->geometry().bottom());
    QCOMPARE(childNamed<QLabel>(window, QStringLiteral("capNote"))->geometry().left(),
             childNamed<QChartView>(window, QStringLiteral("dueChart"))->geometry().left());

    // Each bar above zero has its figure drawn above it, within its category,
    // inside the plot and clear of every other figure: a bar of 1 beside one of
    // 118 included.
    for (QChartView *view : {childNamed<QChartView>(window, QStringLiteral("tierChart")),
                             childNamed<QChartView>(window, QStringLiteral("reviewsChart")),
                             childNamed<QChartView>(window, QStringLiteral("dueChart"))}) {
        // No label cut short to "...": every tier's and day's name shows whole.
        for (QGraphicsItem *item : view->scene()->items()) {
            // Both ways of writing an ellipsis are looked for, three dots and the single character
            // U+2026.
            const auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
            if (text && text->isVisible()) {
                QVERIFY2(!text->toPlainText().contains(QStringLiteral("..."))
                             && !text->toPlainText().contains(QChar(0x2026)),
                         qPrintable(view->accessibleName() + QLatin1Char(' ') + text->toPlainText()));
            }
        }
        const QList<Bar> bars = barsFromAccessibility(view);
        QList<QGraphicsTextItem *> drawn = figuresDrawn(view);
        // For sample() this is 4 in the tier chart (500, 2, 12, 1), 20 in the reviews chart and 14
        // in the due chart. Equal counts also rule out a stray text, such as a 0 over an empty
        // bar.
        QCOMPARE(drawn.size(), bars.size());
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(view);
        for (const Bar &bar : bars) {
            const QRect category = chart->child(bar.category)->rect();
            const auto match = std::find_if(drawn.begin(), drawn.end(), [&](QGraphicsTextItem *text) {
                // Moves the text to the screen, where the category rectangles are. Its size is
                // taken from the scene unchanged, which holds while the view is not zoomed.
                const QRect onScreen(
                    view->mapToGlobal(view->mapFromScene(text->sceneBoundingRect()).boundingRect().topLeft()),
                    text->sceneBoundingRect().size().toSize());
                return text->toPlainText() == bar.figure && category.left() <= onScreen.center().x()
                    && onScreen.center().x() <= category.right();
            });
            QVERIFY2(match != drawn.end(), qPrintable(view->accessibleName() + QLatin1Char(' ') + bar.figure));
            // Each text can serve one bar only: every 7 in the reviews chart needs a drawn 7 of
            // its own.
            drawn.erase(match);
        }
        // Fetched again, because the matching above has emptied drawn.
        const QList<QGraphicsTextItem *> all = figuresDrawn(view);
        for (qsizetype i = 0; i < all.size(); ++i) {
            for (qsizetype j = i + 1; j < all.size(); ++j) {
                // Figures are drawn with a little padding; touching paddings do not hide a digit.
                const QRectF a = all[i]->sceneBoundingRect().adjusted(3, 3, -3, -3);
                // With 3 taken off every side, two figures may overlap by up to 6 units across
                // before they count as colliding.
                const QRectF b = all[j]->sceneBoundingRect().adjusted(3, 3, -3, -3);
                QVERIFY2(!a.intersects(b),
                         qPrintable(view->accessibleName() + QLatin1Char(' ') + all[i]->toPlainText() + QLatin1Char('/')
                                    + all[j]->toPlainText()));
            }
        }
    }
}

void TestProgressWindow::aSmallScreenScrolls()
{
    ProgressWindow window(sample());
    window.resize(ProgressWindow::sizeFor(QSize(800, 600)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The charts keep the size their figures need; the page scrolls to them.
    QVERIFY(childNamed<QScrollArea>(window, QStringLiteral("scrollArea"))->verticalScrollBar()->maximum() > 0);
    QVERIFY(childNamed<QScrollArea>(window, QStringLiteral("scrollArea"))->horizontalScrollBar()->maximum() > 0);
    // At least 900 wide on a screen of 800: the chart was not squeezed to fit, so sideways
    // scrolling is needed.
    QVERIFY(childNamed<QChartView>(window, QStringLiteral("tierChart"))->width() >= 900);
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
