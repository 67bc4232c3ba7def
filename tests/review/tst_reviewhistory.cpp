/*
 * Checks how ReviewHistory turns a list of answers into a character's memory, its due day and the
 * tallies per day. Most tests replay a short list for one character, with days counted from
 * DayZero, and then read the resulting state; two also call apply() directly, which adds one
 * record to an existing history. The order of records matters, since each answer is judged against
 * the state the earlier ones left.
 */
#include "reviewfixture.h"
#include "reviewhistory.h"

#include <QtTest>

using namespace ReviewFixture;

namespace {
// The highest valid number: the last test shows that 6730 is ignored.
constexpr int Number = 6729;
constexpr bool Right = true;
constexpr bool Wrong = false;

ReviewHistory replayed(const QList<ReviewRecord> &records)
{
    // At 0.9 an FSRS interval is the stability in whole days, at least one: 2.3065 gives 2 and
    // 0.212 gives 1. The due days expected below depend on this value.
    return ReviewHistory::replay(records, 0.9);
}
} // namespace

class TestReviewHistory : public QObject
{
    Q_OBJECT

private slots:
    void firstAnswerSetsMemoryAndDueDay_data();
    void firstAnswerSetsMemoryAndDueDay();
    void sameDayAnswersUseTheShortTermFormula();
    void extraPracticeNeverBringsTheDueDayForward();
    void aMissBeforeTheDueDayBringsItForward();
    void resetMakesTheCharacterNewButKeepsTheDayTallies();
    void aClockSetBackCountsAsTheSameDay();
    void numbersOutsideTheInventoryChangeNothing();
};

void TestReviewHistory::firstAnswerSetsMemoryAndDueDay_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("dueAfter");
    QTest::newRow("right") << Right << 2.3065 << 2;
    QTest::newRow("wrong") << Wrong << 0.212 << 1;
}

void TestReviewHistory::firstAnswerSetsMemoryAndDueDay()
{
    QFETCH(bool, right);
    QFETCH(double, stability);
    QFETCH(int, dueAfter);
    const ReviewHistory history = replayed({answer(Number, 0, right)});
    const CharacterState &state = history.state(Number);
    QVERIFY(!state.isNew());
    QCOMPARE(state.memory.stability, stability);
    QCOMPARE(state.lastReview, DayZero);
    QCOMPARE(state.due, DayZero.addDays(dueAfter));
    QCOMPARE(state.lastDayStart, CharacterState::DayStart::New);
    // An answer for one character must leave its neighbour untouched.
    QVERIFY(history.state(Number - 1).isNew());
}

void TestReviewHistory::sameDayAnswersUseTheShortTermFormula()
{
    // missed-then-learnt-same-day of the reference table, steps 1 to 3.
    const ReviewHistory history =
        replayed({answer(Number, 0, Wrong, 0), answer(Number, 0, Wrong, 5), answer(Number, 0, Right, 9)});
    const CharacterState &state = history.state(Number);
    QVERIFY(std::abs(state.memory.stability - 0.10314065) < 5e-5);
    QVERIFY(std::abs(state.memory.difficulty - 8.79272653) < 5e-5);
    QCOMPARE(state.due, DayZero.addDays(1));
    // The tally counts answers, not characters: one character gives three here.
    QCOMPARE(history.tally(DayZero).right, 1);
    QCOMPARE(history.tally(DayZero).wrong, 2);
}

void TestReviewHistory::extraPracticeNeverBringsTheDueDayForward()
{
    // Reviewed on each due day: due far ahead after the third.
    const QList<ReviewRecord> learnt{answer(Number, 0, Right), answer(Number, 2, Right), answer(Number, 13, Right)};
    // The second answer makes day 13 the due day, so the third answer falls exactly on it.
    QCOMPARE(replayed(learnt.first(2)).state(Number).due, DayZero.addDays(13));
    const QDate dueBefore = replayed(learnt).state(Number).due;
    QVERIFY(dueBefore > DayZero.addDays(40));

    // Practised again the same day and the next: memory moves, the due day does not come closer.
    for (const int day : {13, 14}) {
        // A fresh copy for each pass, so day 14 is tried without the extra answer of day 13.
        QList<ReviewRecord> practised = learnt;
        practised.append(answer(Number, day, Right, 30));
        const CharacterState &state = replayed(practised).state(Number);
        QVERIFY(state.due >= dueBefore);
        QCOMPARE(state.lastReview, DayZero.addDays(day));
        // Day 13 began with a due review; day 14's practice was not asked for.
        QCOMPARE(state.lastDayStart, day == 13 ? CharacterState::DayStart::Due : CharacterState::DayStart::Extra);
    }
}

void TestReviewHistory::aMissBeforeTheDueDayBringsItForward()
{
    const QList<ReviewRecord> learnt{answer(Number, 0, Right), answer(Number, 2, Right), answer(Number, 13, Right)};
    const QDate dueBefore = replayed(learnt).state(Number).due;
    const ReviewHistory history = replayed(learnt + QList<ReviewRecord>{answer(Number, 20, Wrong)});
    const CharacterState &state = history.state(Number);
    // A miss replaces the due day outright: it is counted from day 20 with the lowered stability,
    // and the old, later day is not kept.
    QCOMPARE(state.due, DayZero.addDays(20 + Fsrs().intervalDays(state.memory.stability)));
    QVERIFY(state.due < dueBefore.addDays(-20));
}

void TestReviewHistory::resetMakesTheCharacterNewButKeepsTheDayTallies()
{
    const ReviewHistory history =
        replayed({answer(Number, 0, Right), answer(Number, 0, Wrong, 1), reset(Number, 0, 2)});
    QVERIFY(history.state(Number).isNew());
    // A new character has nothing to recall, so the result is exactly 0 even on the day it was
    // answered.
    QCOMPARE(history.recall(Number, DayZero), 0.0);
    QCOMPARE(history.tally(DayZero).right, 1);
    QCOMPARE(history.tally(DayZero).wrong, 1);

    // Learnt again from the start.
    ReviewHistory again = history;
    again.apply(answer(Number, 1, Right));
    // The value of a very first right answer. Had the reset left any memory, day 1 would have
    // built on it.
    QCOMPARE(again.state(Number).memory.stability, 2.3065);
    QCOMPARE(again.state(Number).lastDayStart, CharacterState::DayStart::New);
}

void TestReviewHistory::aClockSetBackCountsAsTheSameDay()
{
    // The second answer is dated two days before the first, so the elapsed time would be negative
    // if it were not treated as zero.
    const ReviewHistory history = replayed({answer(Number, 5, Right), answer(Number, 3, Right)});
    const CharacterState &state = history.state(Number);
    QCOMPARE(state.memory.stability, 2.3065); // short-term: no growth above this stability
    // The last review follows the record's own date, even backwards.
    QCOMPARE(state.lastReview, DayZero.addDays(3));
    // Day 3 is before day 5's due day 7: a right answer keeps day 7.
    QCOMPARE(state.due, DayZero.addDays(7));
    // Day 0 lies before the last review on day 3; this too counts as no time passed, so recall
    // stays close to 1.
    QVERIFY(history.recall(Number, DayZero) > 0.99);
}

void TestReviewHistory::numbersOutsideTheInventoryChangeNothing()
{
    ReviewHistory history;
    // 0 is the lowest valid number and must be counted, which gives the single right answer
    // expected at the end.
    history.apply(answer(0, 0, Right));
    ReviewRecord outside = answer(0, 0, Wrong);
    // The numbers just outside either end. Both records are wrong answers, so one let through
    // would raise the wrong tally above 0.
    for (const int number : {-1, 6730}) {
        outside.number = number;
        history.apply(outside);
    }
    QCOMPARE(history.tally(DayZero).right, 1);
    QCOMPARE(history.tally(DayZero).wrong, 0);
}

QTEST_GUILESS_MAIN(TestReviewHistory)
#include "tst_reviewhistory.moc"
