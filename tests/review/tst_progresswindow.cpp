#include "progresswindow.h"

#include <QAccessible>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QStackedBarSeries>
#include <QtTest>

namespace {
const QDate Today(2026, 12, 16);

ProgressData sample()
{
    ProgressData data;
    data.today = Today;
    for (int t = 0; t < 13; ++t)
        data.tiers.append({t == 0 ? 500 : 0, t == 0 ? 40 : 0, t == 0 ? 190 : 500});
    for (int back = 29; back >= 0; --back)
        data.reviewsPerDay.append({Today.addDays(-back), back == 1 ? 25 : 0, back == 1 ? 5 : 0});
    for (int ahead = 0; ahead < 14; ++ahead)
        data.dueAhead.append({Today.addDays(ahead), ahead == 0 ? 31 : 3});
    data.writing = {500, 640, 1850};
    return data;
}

QBarSet *firstSet(QChartView *view)
{
    auto *series = qobject_cast<QStackedBarSeries *>(view->chart()->series().value(0));
    return series ? series->barSets().value(0) : nullptr;
}
} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDataItIsGiven();
    void chartsAreNamedAndDescribedForScreenReaders();
};

void TestProgressWindow::showsTheDataItIsGiven()
{
    ProgressWindow window(sample());
    QCOMPARE(window.windowTitle(), QStringLiteral("学习进度"));
    QCOMPARE(window.estimateLabel()->text(), QStringLiteral("估计会写约 640 个字"));

    QBarSet *known = firstSet(window.tierChart());
    QVERIFY(known);
    QCOMPARE(known->label(), QStringLiteral("会写"));
    QCOMPARE(known->count(), 13);
    QCOMPARE(known->at(0), 500.0);
    QCOMPARE(firstSet(window.reviewsChart())->count(), 30);
    QCOMPARE(firstSet(window.reviewsChart())->at(28), 25.0);
    QCOMPARE(firstSet(window.dueChart())->at(0), 31.0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.grab().isNull());
}

void TestProgressWindow::chartsAreNamedAndDescribedForScreenReaders()
{
    ProgressWindow window(sample());
    struct Expected
    {
        QChartView *view;
        QString name;
        int items;
        int item;
        QString itemText;
    };
    const QList<Expected> expected{
        {window.tierChart(), QStringLiteral("各级字的掌握情况"), 13, 0,
         QStringLiteral("最容易：会写 500，不会写 40，未测 190")},
        {window.reviewsChart(), QStringLiteral("近30天每天复习的次数"), 30, 28,
         QStringLiteral("12/15：写对 25，写错 5")},
        {window.dueChart(), QStringLiteral("今后14天到期要复习的字数"), 14, 1, QStringLiteral("明天：到期 3")},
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
        QCOMPARE(item->parent(), face);
        QCOMPARE(face->indexOfChild(item), chart.item);
        QVERIFY(!face->child(chart.items));
    }
    QCOMPARE(window.estimateLabel()->accessibleDescription(), QStringLiteral("估计会写的字数"));
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
