// 今日复习 borrowing the box list: what the list shows while the sitting runs, where
// an answer's mark lands, and the learner's box kept aside and given back.
#include "reviewsitting.h"
#include "scriptedschedule.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
QStringList entries(const QList<BoardItem> &items)
{
    QStringList texts;
    for (const BoardItem &item : items)
        texts.append(item.entry);
    return texts;
}

const BoardItem *onTier(const TierBoard &board, int number)
{
    const int tier = CharacterInventory::tierOf(number);
    return board.itemAt(tier, board.find(tier, BoardItem::keyOf(QString::number(number))));
}
} // namespace

class TestReviewSittingList : public QObject
{
    Q_OBJECT
private slots:
    void theSittingBorrowsTheBoxListAndGivesItBack()
    {
        TierBoard board;
        fillFixtureBoard(board);
        board.append(TierBoard::BoxIndex, BoardItem::numbered(QStringLiteral("1"), QStringLiteral("春天")));
        const QList<BoardItem> box = board.items(TierBoard::BoxIndex);
        ScriptedSchedule schedule;
        ReviewSitting sitting(board);

        sitting.start(schedule);
        QVERIFY(sitting.running());
        QCOMPARE(entries(board.items(TierBoard::BoxIndex)),
                 (QStringList{fixtureCharacter(6727), fixtureCharacter(6728)}));
        QCOMPARE(board.selectedRow(TierBoard::BoxIndex), 0);
        QCOMPARE(sitting.learnersBox(), box);
        // A second start keeps the learner's box, not the sitting's list.
        sitting.start(schedule);
        QCOMPARE(sitting.learnersBox(), box);

        // 6727 written wrong: its tier shows the mark, the sitting keeps it on top and
        // asks it again further down, under keys of its own.
        BoardItem wrong = board.items(TierBoard::BoxIndex).at(0);
        wrong.mark = MarkRed;
        sitting.answer(wrong, 6727);
        schedule.recordAnswer(6727, wrong.entry, false);
        sitting.show(schedule, sitting.lastAnswered());
        QCOMPARE(onTier(board, 6727)->mark, MarkRed);
        const QList<BoardItem> shown = board.items(TierBoard::BoxIndex);
        QCOMPARE(entries(shown), (QStringList{fixtureCharacter(6727), fixtureCharacter(6727), fixtureCharacter(6728)}));
        QCOMPARE(shown.at(0).mark, MarkRed);
        QCOMPARE(shown.at(1).mark, MarkUnset);
        QVERIFY(shown.at(0).key != shown.at(1).key);
        QCOMPARE(board.selectedRow(TierBoard::BoxIndex), 0);

        // 6728 written right leaves what is still to ask.
        BoardItem right = shown.at(2);
        right.mark = MarkGreen;
        sitting.answer(right, 6728);
        schedule.recordAnswer(6728, right.entry, true);
        sitting.show(schedule, sitting.lastAnswered());
        QCOMPARE(onTier(board, 6728)->mark, MarkGreen);
        QCOMPARE(entries(board.items(TierBoard::BoxIndex)),
                 (QStringList{fixtureCharacter(6727), fixtureCharacter(6728), fixtureCharacter(6727)}));
        QCOMPARE(board.selectedRow(TierBoard::BoxIndex), 1);

        sitting.stop();
        QVERIFY(!sitting.running());
        QCOMPARE(board.items(TierBoard::BoxIndex), box);
        QCOMPARE(sitting.learnersBox(), box);
    }
};

QTEST_GUILESS_MAIN(TestReviewSittingList)
#include "tst_reviewsittinglist.moc"
