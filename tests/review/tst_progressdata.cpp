#include "characterinventory.h"
#include "progressdata.h"
#include "reviewfixture.h"
#include "reviewhistory.h"

#include <QtTest>

using namespace ReviewFixture;

using Marks = QList<std::pair<int, QChar>>;

namespace {
// A record string with the given digit for each number marked, '0' elsewhere.
QString recordWith(const Marks &marks)
{
    QString record(CharacterInventory::CharacterCount, u'0');
    for (const auto &[number, digit] : marks)
        record[CharacterInventory::frequencyRank(number) - 1] = digit;
    return record;
}

// In tier t, `known` characters marked 会写 and `wrong` marked 不会写, from the top.
Marks tierMarks(int tier, int known, int wrong)
{
    Marks marks;
    const int top = CharacterInventory::tierRange(tier).first;
    for (int i = 0; i < known + wrong; ++i)
        marks.append({top - i, i < known ? u'2' : u'3'});
    return marks;
}
} // namespace

class TestProgressData : public QObject
{
    Q_OBJECT

private slots:
    void tiersCountKnownWrongAndUntested();
    void writingEstimate_data();
    void writingEstimate();
    void reviewsPerDayAndDueDaysAhead();
};

void TestProgressData::tiersCountKnownWrongAndUntested()
{
    // Blue (4) and plain (1) marks are untested; tier 0 holds 730, the others 500.
    const QString record = recordWith(tierMarks(0, 3, 2) + tierMarks(12, 1, 0) + Marks{{6000, u'4'}, {5999, u'1'}});
    const ProgressData data = ProgressData::compute(record, ReviewHistory(), DayZero);
    QCOMPARE(data.tiers.size(), 13);
    QCOMPARE(data.tiers[0].known, 3);
    QCOMPARE(data.tiers[0].wrong, 2);
    QCOMPARE(data.tiers[0].untested, 725);
    QCOMPARE(data.tiers[1].untested, 500);
    QCOMPARE(data.tiers[12].known, 1);
    // A short record (the file from an older list) leaves the rest untested.
    const ProgressData shortRecord = ProgressData::compute(QStringLiteral("22"), ReviewHistory(), DayZero);
    QCOMPARE(shortRecord.tiers[0].known, 2);
    QCOMPARE(shortRecord.writing.estimated, 2);
}

void TestProgressData::writingEstimate_data()
{
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<int>("recognised"); // -1: no vocabulary test taken
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<int>("estimated");

    // 80 of 100 tested right in tier 0: its 630 untested count at 80%.
    QTest::newRow("tier's own rate") << tierMarks(0, 80, 20) << -1 << 80 << 80 + 504;
    // Fewer than ten tested: nothing is inferred without a vocabulary test.
    QTest::newRow("too few tested") << tierMarks(1, 5, 0) << -1 << 5 << 5;
    // With a test of 1230 read, tier 0 (730) and tier 1 (500) are read entirely:
    // tier 1's untested take tier 0's 80%, the other tiers add nothing.
    QTest::newRow("borrowed rate within what is read") << tierMarks(0, 80, 20) << 1230 << 80 << 80 + 504 + 400;
    // Tier 2, untested, takes tier 1's 50%, not tier 0's 90% nor the overall 83%.
    QTest::newRow("borrowed from the nearest tier") << tierMarks(0, 90, 10) + tierMarks(1, 10, 10) << 1730 << 100
                                                    << 100 + 567 + 240 + 250;
    // Read only to half of tier 0: its untested count at no more than 50%.
    QTest::newRow("capped by what is read") << tierMarks(0, 80, 20) << 365 << 80 << 80 + 315;
    // Nothing tested: a test alone says nothing about writing.
    QTest::newRow("test only") << Marks() << 3000 << 0 << 0;
}

void TestProgressData::writingEstimate()
{
    QFETCH(Marks, marks);
    QFETCH(int, recognised);
    QFETCH(int, confirmed);
    QFETCH(int, estimated);
    const std::optional<int> test = recognised < 0 ? std::nullopt : std::optional<int>(recognised);
    const ProgressData data = ProgressData::compute(recordWith(marks), ReviewHistory(), DayZero, test);
    QCOMPARE(data.writing.confirmed, confirmed);
    QCOMPARE(data.writing.estimated, estimated);
    QCOMPARE(data.writing.recognised, test);
}

void TestProgressData::reviewsPerDayAndDueDaysAhead()
{
    // Day 0: 6729 right (due day 2), 6728 wrong (due day 1); day 20: 6727 right
    // (due day 22). Today is day 21: 6729 and 6728 are overdue.
    const ReviewHistory history = ReviewHistory::replay(
        {answer(6729, 0, true), answer(6728, 0, false), answer(6728, 0, true, 1), answer(6727, 20, true),
         answer(6726, 21, true)},
        0.9);
    const QDate today = DayZero.addDays(21);
    const ProgressData data = ProgressData::compute(QString(), history, today);

    QCOMPARE(data.today, today);
    QCOMPARE(data.reviewsPerDay.size(), 30);
    QCOMPARE(data.reviewsPerDay.last().day, today);
    QCOMPARE(data.reviewsPerDay.first().day, today.addDays(-29));
    const auto dayZero = data.reviewsPerDay[29 - 21];
    QCOMPARE(dayZero.day, DayZero);
    QCOMPARE(dayZero.right, 2);
    QCOMPARE(dayZero.wrong, 1);
    QCOMPARE(data.reviewsPerDay[29 - 1].right, 1);

    QCOMPARE(data.dueAhead.size(), 14);
    QCOMPARE(data.dueAhead[0].day, today);
    QCOMPARE(data.dueAhead[0].count, 2);
    QCOMPARE(data.dueAhead[1].count, 1);
    QCOMPARE(data.dueAhead[2].count, 1);
    int total = 0;
    for (const auto &day : data.dueAhead)
        total += day.count;
    QCOMPARE(total, 4);
}

QTEST_GUILESS_MAIN(TestProgressData)
#include "tst_progressdata.moc"
