/*
 * Checks how test characters are drawn from a tier and marked blue. When no more candidates are
 * left than asked for, the pick takes them all and returns their number; otherwise it draws
 * positions until enough new rows are marked and returns nullopt. Scripted random numbers make
 * each draw predictable, and position d stands for row d - 1.
 */
#include "fakeservices.h"
#include "testpick.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
// The random number that draws position d of 1..n.
double drawOf(int d, int n)
{
    // Aims at the middle of the interval belonging to d, so floating-point error cannot tip the
    // draw into a neighbour. For d = 300 and n = 500 the value is 0.599, which scales back to
    // 299.5.
    return (d - 0.5) / n;
}

// Rows come out in ascending order, whatever order they were drawn in.
QList<int> blueRows(const TierBoard &board, int list)
{
    QList<int> rows;
    for (int row = 0; row < board.count(list); ++row) {
        if (board.itemAt(list, row)->mark == MarkBlue)
            rows.append(row);
    }
    return rows;
}

int countMarked(const TierBoard &board, int list, Mark mark)
{
    const QList<BoardItem> &items = board.items(list);
    return int(std::count_if(items.begin(), items.end(), [mark](const BoardItem &i) { return i.mark == mark; }));
}
} // namespace

class TestTestPick : public QObject
{
    Q_OBJECT
private slots:
    void fewCandidatesAreAllPicked();
    void drawsSkipRepeatsAndGreen();
    void greenMayBePickedWhenAllowed();
    void zeroCountPicksNothing();
    void shortListDrawsAgain();
    void earlierBlueMarksStay();
};

void TestTestPick::fewCandidatesAreAllPicked()
{
    TierBoard board;
    fillFixtureBoard(board);
    // Leaves 730 - 720 = 10 candidates, rows 720 to 729, for a count of 25. No draws are queued,
    // because taking everything needs none.
    for (int row = 0; row < 720; ++row)
        board.setMark(0, row, MarkGreen);
    ScriptedRandom random;

    const std::optional<int> onlyLeft = TestPick::pick(board, 0, 25, false, random);

    QCOMPARE(onlyLeft, std::optional<int>(10));
    QCOMPARE(TestPick::onlyLeftMessage(*onlyLeft), QStringLiteral("只剩下10个字！"));
    QCOMPARE(blueRows(board, 0).size(), 10);
    QCOMPARE(blueRows(board, 0).first(), 720);
    QCOMPARE(countMarked(board, 0, MarkGreen), 720);
}

void TestTestPick::drawsSkipRepeatsAndGreen()
{
    // Tier 1 with 26 candidates: rows 0..25 unmarked, the other 474 green.
    TierBoard board;
    fillFixtureBoard(board);
    // One candidate more than the count of 25, so the rows have to be found by drawing.
    for (int row = 26; row < 500; ++row)
        board.setMark(1, row, MarkGreen);
    ScriptedRandom random;
    random.draws.enqueue(drawOf(1, 500));
    random.draws.enqueue(drawOf(1, 500)); // drawn before
    random.draws.enqueue(drawOf(300, 500)); // green
    random.draws.enqueue(drawOf(300, 500)); // green and drawn before
    // Position 1 is already marked, so 24 more draws complete the 25. Row 25 stays unpicked.
    for (int d = 2; d <= 25; ++d)
        random.draws.enqueue(drawOf(d, 500));

    const std::optional<int> onlyLeft = TestPick::pick(board, 1, 25, false, random);

    QCOMPARE(onlyLeft, std::nullopt);
    QList<int> expected;
    for (int row = 0; row < 25; ++row)
        expected.append(row);
    QCOMPARE(blueRows(board, 1), expected);
    QCOMPARE(countMarked(board, 1, MarkGreen), 474);
    // All 28 draws were used: the four useless ones did not count towards the 25.
    QVERIFY(random.draws.isEmpty());
}

void TestTestPick::greenMayBePickedWhenAllowed()
{
    TierBoard board;
    fillFixtureBoard(board);
    for (int row = 0; row < 500; ++row)
        board.setMark(2, row, MarkGreen);
    board.setMark(2, 499, MarkRed);
    board.setMark(2, 498, MarkPlain); // two candidates, a count of one
    ScriptedRandom random;
    // Row 6 is green and, with green allowed, is accepted at the first draw and turns blue.
    random.draws.enqueue(drawOf(7, 500));

    QCOMPARE(TestPick::pick(board, 2, 1, true, random), std::nullopt);

    QCOMPARE(blueRows(board, 2), QList<int>{6});
}

void TestTestPick::zeroCountPicksNothing()
{
    // The options window was closed by its close box before any count was confirmed.
    TierBoard board;
    fillFixtureBoard(board);
    ScriptedRandom random;
    // With 500 candidates and a count of 0 the pick is complete before the first draw, so the
    // empty queue does no harm.
    QCOMPARE(TestPick::pick(board, 4, 0, false, random), std::nullopt);
    QVERIFY(blueRows(board, 4).isEmpty());

    for (int row = 0; row < 500; ++row)
        board.setMark(4, row, MarkGreen);
    // No candidate is left now, and 0 left for a count of 0 is still reported as a number, not as
    // nullopt.
    QCOMPARE(TestPick::pick(board, 4, 0, false, random), std::optional<int>(0));
    QVERIFY(blueRows(board, 4).isEmpty());
}

void TestTestPick::shortListDrawsAgain()
{
    // A frequency list of 6100 lines leaves tier 0 with 100 items, drawn over 1..730.
    TierBoard board;
    fillFixtureBoard(board, {}, 6100);
    QCOMPARE(board.count(0), 100);
    ScriptedRandom random;
    // Positions 730 and 101 lie beyond the 100 items and must be drawn again instead of reading
    // past the end. Positions 100 and 3 hit rows 99 and 2.
    random.draws.enqueue(drawOf(730, 730));
    random.draws.enqueue(drawOf(101, 730));
    random.draws.enqueue(drawOf(100, 730));
    random.draws.enqueue(drawOf(730, 730));
    random.draws.enqueue(drawOf(3, 730));

    QCOMPARE(TestPick::pick(board, 0, 2, false, random), std::nullopt);

    QCOMPARE(blueRows(board, 0), (QList<int>{2, 99}));
}

void TestTestPick::earlierBlueMarksStay()
{
    TierBoard board;
    fillFixtureBoard(board);
    // Row 10 lies just outside the rows 0 to 9 drawn below, so the old mark and the ten new ones
    // add up to 11.
    board.setMark(6, 10, MarkBlue);
    ScriptedRandom random;
    for (int d = 1; d <= 10; ++d)
        random.draws.enqueue(drawOf(d, 500));

    QCOMPARE(TestPick::pick(board, 6, 10, false, random), std::nullopt);

    QCOMPARE(blueRows(board, 6).size(), 11);
}

QTEST_GUILESS_MAIN(TestTestPick)
#include "tst_testpick.moc"
