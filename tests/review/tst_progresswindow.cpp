#include "progresswindow.h"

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
    QCOMPARE(window.tierChart()->accessibleName(), QStringLiteral("各级字的掌握情况"));
    QVERIFY(window.tierChart()->accessibleDescription().contains(QStringLiteral("最容易：会写500，不会写40，未测190")));
    QCOMPARE(window.reviewsChart()->accessibleName(), QStringLiteral("近30天每天复习的字数"));
    QVERIFY(window.reviewsChart()->accessibleDescription().contains(QStringLiteral("12/15：对25，错5")));
    QVERIFY(window.dueChart()->accessibleDescription().startsWith(QStringLiteral("图表。今天：31个；明天：3个")));
    QCOMPARE(window.estimateLabel()->accessibleDescription(), QStringLiteral("估计会写的字数"));
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
