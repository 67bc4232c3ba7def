#include "fsrs.h"

#include <QtTest>

#include <cmath>

// The reference table comes from ts-fsrs (tools/fsrs-reference): per line a
// sequence, step, grade, whole days since the step before, then the stability,
// difficulty and prior recall that package computed.
class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheReferenceTable();
    void recallIsNinetyPercentAfterStabilityDays();
    void intervalFollowsDesiredRetention_data();
    void intervalFollowsDesiredRetention();
};

void TestFsrs::matchesTheReferenceTable()
{
    QFile file(QStringLiteral(QJ_TEST_DATA_DIR "/review/fsrs-reference.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const Fsrs fsrs;
    Fsrs::Memory memory;
    int steps = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        QCOMPARE(f.size(), 7);
        const Fsrs::Grade grade = f[2] == QLatin1String("good") ? Fsrs::Grade::Good : Fsrs::Grade::Again;
        const int days = f[3].toInt();
        const QString where = f[0] + QStringLiteral(" step ") + f[1];
        if (f[1] == QLatin1String("1")) {
            memory = fsrs.first(grade);
        } else {
            const double recall = fsrs.recall(memory.stability, days);
            QVERIFY2(std::abs(recall - f[6].toDouble()) < 5e-5, qPrintable(where + QStringLiteral(" recall")));
            memory = fsrs.next(memory, days, grade);
        }
        QVERIFY2(std::abs(memory.stability - f[4].toDouble()) < 5e-5,
                 qPrintable(where + QStringLiteral(" stability %1 expected %2").arg(memory.stability).arg(f[4])));
        QVERIFY2(std::abs(memory.difficulty - f[5].toDouble()) < 5e-5,
                 qPrintable(where + QStringLiteral(" difficulty %1 expected %2").arg(memory.difficulty).arg(f[5])));
        ++steps;
    }
    // Every sequence of the table, same-day steps included, was checked.
    QVERIFY(steps >= 40);
}

void TestFsrs::recallIsNinetyPercentAfterStabilityDays()
{
    const Fsrs fsrs;
    for (const double stability : {0.5, 2.3065, 40.0, 900.0}) {
        QCOMPARE(fsrs.recall(stability, 0), 1.0);
        QVERIFY(std::abs(fsrs.recall(stability, stability) - 0.9) < 1e-9);
        QVERIFY(fsrs.recall(stability, 2 * stability) < 0.9);
    }
}

void TestFsrs::intervalFollowsDesiredRetention_data()
{
    QTest::addColumn<double>("retention");
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("days");
    // At 90% the interval is the stability, rounded.
    QTest::newRow("0.9 of 10.4") << 0.9 << 10.4 << 10;
    QTest::newRow("0.9 of 10.6") << 0.9 << 10.6 << 11;
    // Never less than a day, never more than a hundred years.
    QTest::newRow("0.9 of a new miss") << 0.9 << 0.212 << 1;
    QTest::newRow("0.9 capped") << 0.9 << 36500.0 << 36500;
    // Remembering more means asking sooner, less means later.
    QTest::newRow("0.95 of 100") << 0.95 << 100.0 << 40;
    QTest::newRow("0.8 of 100") << 0.8 << 100.0 << 332;
}

void TestFsrs::intervalFollowsDesiredRetention()
{
    QFETCH(double, retention);
    QFETCH(double, stability);
    QFETCH(int, days);
    QCOMPARE(Fsrs(retention).intervalDays(stability), days);
}

QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
