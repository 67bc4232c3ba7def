#include "characterinventory.h"
#include "progressdata.h"
#include "progresswording.h"
#include "reviewfixture.h"
#include "reviewhistory.h"
#include "reviewsettings.h"

#include <QtTest>

using namespace ReviewFixture;

using Marks = QList<std::pair<int, QChar>>;

namespace {
// In tier t, `known` characters marked 会写 and `wrong` marked 不会写, from the
// top down as a learner goes down the list, or every `step`-th one as test mode
// spreads its picks.
Marks tierMarks(int tier, int known, int wrong, int step = 1)
{
    Marks marks;
    const int top = CharacterInventory::tierRange(tier).first;
    for (int i = 0; i < known + wrong; ++i)
        marks.append({top - i * step, i < known ? u'2' : u'3'});
    return marks;
}

ProgressData computed(const QString &record, const ReviewHistory &history, QDate today,
                      std::optional<int> recognised = std::nullopt)
{
    return ProgressData::compute(record, history, today, ReviewSettings(), recognised);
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
    void capNoteSaysWhyFewerAreAskedThanAreDue();
    void estimateNoteStatesTheMethod();
};

void TestProgressData::tiersCountKnownWrongAndUntested()
{
    // Blue (4) and plain (1) marks are untested; tier 0 holds 730, the others 500.
    const QString record = recordWith(tierMarks(0, 3, 2) + tierMarks(12, 1, 0) + Marks{{6000, u'4'}, {5999, u'1'}});
    const ProgressData data = computed(record, ReviewHistory(), DayZero);
    QCOMPARE(data.tiers.size(), 13);
    QCOMPARE(data.tiers[0].known, 3);
    QCOMPARE(data.tiers[0].wrong, 2);
    QCOMPARE(data.tiers[0].untested, 725);
    QCOMPARE(data.tiers[1].untested, 500);
    QCOMPARE(data.tiers[12].known, 1);
    // A short record (the file from an older list) leaves the rest untested.
    const ProgressData shortRecord = computed(QStringLiteral("22"), ReviewHistory(), DayZero);
    QCOMPARE(shortRecord.tiers[0].known, 2);
    QCOMPARE(shortRecord.writing.estimated, 2);
}

void TestProgressData::writingEstimate_data()
{
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<int>("recognised"); // -1: no vocabulary test taken
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<int>("estimated");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    // 110 marked 会写 from the top of the two easiest tiers: only the rest of the two
    // bands they lie in (146 and 100 characters) is estimated, never the rarer
    // 1120 characters below them. A tier-wide rate made this 1230.
    QTest::newRow("the top of two tiers")
        << tierMarks(0, 100, 0) + tierMarks(1, 10, 0) << -1 << 110 << 246 << 219 << 246;
    // 80 of 100 right: the band's other 46 count at 80%, at 75%–86% for the range.
    QTest::newRow("a band's own rate") << tierMarks(0, 80, 20) << -1 << 80 << 117 << 113 << 120;
    // Nine tested say too little: nothing is inferred.
    QTest::newRow("too few tested") << tierMarks(1, 9, 0) << -1 << 9 << 9 << 9 << 9;
    // Test mode's picks spread over a tier, 20 in each band: the whole tier is
    // estimated, each band at its own rate. Right in the three top bands, 15 of 20
    // in the fourth, wrong in the rarest: 80 × (1 + 1 + 1 + 0.75 + 0).
    QTest::newRow("picks spread over a tier") << tierMarks(1, 75, 25, 5) << -1 << 75 << 375 << 319 << 399;
    // Read only to rank 120: of the band's untested ranks 101..146, 20 can count.
    QTest::newRow("no more than is read") << tierMarks(0, 80, 20) << 120 << 80 << 96 << 94 << 97;
    QTest::newRow("nothing read beyond what is tested") << tierMarks(0, 80, 20) << 50 << 80 << 80 << 80 << 80;
    // Nothing tested: a vocabulary test alone says nothing about writing.
    QTest::newRow("test only") << Marks() << 3000 << 0 << 0 << 0 << 0;
}

void TestProgressData::writingEstimate()
{
    QFETCH(Marks, marks);
    QFETCH(int, recognised);
    QFETCH(int, confirmed);
    QFETCH(int, estimated);
    QFETCH(int, low);
    QFETCH(int, high);
    const std::optional<int> test = recognised < 0 ? std::nullopt : std::optional<int>(recognised);
    const ProgressData::WritingEstimate writing = computed(recordWith(marks), ReviewHistory(), DayZero, test).writing;
    QCOMPARE(writing.confirmed, confirmed);
    QCOMPARE(writing.estimated, estimated);
    QCOMPARE(writing.low, low);
    QCOMPARE(writing.high, high);
    QCOMPARE(writing.recognised, test);
}

void TestProgressData::reviewsPerDayAndDueDaysAhead()
{
    // Day 0: 6729 right (due day 2), 6728 wrong (due day 1); day 12: 6727 right
    // (due day 14). Today is day 13: 6729 and 6728 are overdue.
    const ReviewHistory history =
        ReviewHistory::replay({answer(6729, 0, true), answer(6728, 0, false), answer(6728, 0, true, 1),
                               answer(6727, 12, true), answer(6726, 13, true)},
                              0.9);
    const QDate today = DayZero.addDays(13);
    const ProgressData data = computed(QString(), history, today);

    QCOMPARE(data.today, today);
    QCOMPARE(data.reviewsPerDay.size(), 14);
    QCOMPARE(data.reviewsPerDay.last().day, today);
    const auto dayZero = data.reviewsPerDay.first();
    QCOMPARE(dayZero.day, DayZero);
    QCOMPARE(dayZero.right, 2);
    QCOMPARE(dayZero.wrong, 1);
    QCOMPARE(data.reviewsPerDay[12].right, 1);
    QCOMPARE(data.reviewsPerDay[13].right, 1);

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

void TestProgressData::capNoteSaysWhyFewerAreAskedThanAreDue()
{
    // 37 characters learnt on day 0, all due on day 2; today is day 5.
    QList<ReviewRecord> records;
    for (int n = 6729; n > 6729 - 37; --n)
        records.append(answer(n, 0, true));
    const QDate today = DayZero.addDays(5);
    const QString limits = QStringLiteral("每天最多复习 30 个字，其中新字最多 10 个。");

    ProgressData data = computed(QString(), ReviewHistory::replay(records, 0.9), today);
    QCOMPARE(data.dueAhead[0].count, 37);
    QCOMPARE(data.cap.done, 0);
    QCOMPARE(ProgressWording::capNote(data),
             limits + QStringLiteral("今天到期的 37 个字里先复习最不熟的 30 个，其余 7 个顺延到明天以后。"));

    // 12 of them reviewed today already.
    for (int n = 6729; n > 6729 - 12; --n)
        records.append(answer(n, 5, true));
    data = computed(QString(), ReviewHistory::replay(records, 0.9), today);
    QCOMPARE(data.dueAhead[0].count, 25);
    QCOMPARE(data.cap.done, 12);
    QCOMPARE(ProgressWording::capNote(data),
             limits
                 + QStringLiteral("今天已复习 12 个，还能复习 18 个。今天到期的 25 个字里先复习最不熟的 18 个，其余 7 "
                                  "个顺延到明天以后。"));

    // No more due than the day takes: the limits alone.
    data = computed(QString(), ReviewHistory::replay(records.first(20), 0.9), today);
    QCOMPARE(ProgressWording::capNote(data), limits);
}

void TestProgressData::estimateNoteStatesTheMethod()
{
    ProgressData::WritingEstimate writing =
        computed(recordWith(tierMarks(0, 100, 0) + tierMarks(1, 10, 0)), ReviewHistory(), DayZero).writing;
    QCOMPARE(ProgressWording::estimateCaption(writing), QStringLiteral("估计会写约 246 个字"));
    QCOMPARE(ProgressWording::estimateNote(writing),
             QStringLiteral("记录里标为会写的有 110 个字。每级字按字频分成 5 段，一段里测过（会写或不会写）满 10 "
                            "个字，才按这一段写对的比例估计它没测过的字；测得更少的段不估计。按 95% "
                            "的把握（Wilson 区间），会写的字在 219 到 246 个之间。"));
    writing.recognised = 2400;
    QVERIFY(ProgressWording::estimateNote(writing).endsWith(
        QStringLiteral("识字量测试估计认识约 2400 个字，比这更生的字不算。")));

    writing = computed(recordWith(tierMarks(0, 9, 0)), ReviewHistory(), DayZero).writing;
    QCOMPARE(ProgressWording::estimateCaption(writing), QStringLiteral("估计会写约 9 个字"));
    QCOMPARE(ProgressWording::estimateNote(writing),
             QStringLiteral("记录里标为会写的有 9 个字。每级字按字频分成 5 段，还没有哪一段测过（会写或不会写）10 "
                            "个字，没测过的字不估计，只算标为会写的。"));
}

QTEST_GUILESS_MAIN(TestProgressData)
#include "tst_progressdata.moc"
