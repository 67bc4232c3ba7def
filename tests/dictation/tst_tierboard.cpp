/*
 * Checks the rules that the board keeps for its lists: keys are unique within a list, the
 * selection follows its item, and requests outside the lists or rows are ignored. Signal spies
 * count the notifications, since views depend on getting one signal per change and none when
 * nothing changed.
 */
#include "tierboard.h"

#include <QSignalSpy>
#include <QtTest>

// The board's list operations that the dictation, record and box code build on.
class TestTierBoard : public QObject
{
    Q_OBJECT
private slots:
    void keysAreUniqueWithinAList()
    {
        TierBoard board;
        QVERIFY(board.append(TierBoard::BoxIndex, BoardItem::numbered("6729", "的")));
        // The key is K plus the number, so a different entry does not make the item new. The
        // append returns false and the first item stays.
        QVERIFY(!board.append(TierBoard::BoxIndex, BoardItem::numbered("6729", "一")));
        // Uniqueness holds per list; the same number may stand in a tier and in the box.
        QVERIFY(board.append(0, BoardItem::numbered("6729", "的")));
        QCOMPARE(board.count(TierBoard::BoxIndex), 1);
        QCOMPARE(board.itemAt(TierBoard::BoxIndex, 0)->entry, "的");
        QCOMPARE(board.find(TierBoard::BoxIndex, "K6729"), 0);
        QCOMPARE(board.find(TierBoard::BoxIndex, "K1"), TierBoard::NoRow);
    }

    void removingKeepsTheSelectionOnItsItem()
    {
        TierBoard board;
        for (const char *number : {"1", "2", "3"})
            board.append(TierBoard::BoxIndex, BoardItem::numbered(number, "字"));
        board.select(TierBoard::BoxIndex, 2);
        board.remove(TierBoard::BoxIndex, 0);
        // Removing row 0 moves item 3 from row 2 to row 1, and the selection has to move with it.
        // A selection kept as a plain row number would point past the end.
        QCOMPARE(board.selectedItem(TierBoard::BoxIndex)->number, "3");
        // Row 1 is now the selected item itself. Its removal leaves no selection instead of
        // passing it to a neighbour.
        board.remove(TierBoard::BoxIndex, 1);
        QCOMPARE(board.selectedRow(TierBoard::BoxIndex), TierBoard::NoRow);
        QCOMPARE(board.selectedItem(TierBoard::BoxIndex), nullptr);
    }

    void outOfRangeRequestsChangeNothing()
    {
        TierBoard board;
        board.append(0, BoardItem::numbered("1", "字"));
        board.select(0, 5);
        board.remove(0, 5);
        board.setMark(0, -1, MarkRed);
        // Neither 14 nor -1 names a list. Reading from them gives nullptr or 0, and writing does
        // nothing.
        board.setItems(14, {BoardItem::numbered("1", "字")});
        QCOMPARE(board.count(0), 1);
        QCOMPARE(board.selectedRow(0), TierBoard::NoRow);
        QCOMPARE(board.itemAt(0, 1), nullptr);
        QCOMPARE(board.itemAt(-1, 0), nullptr);
        QCOMPARE(board.count(14), 0);
    }

    void replacingMarksReportsOneChangedRange()
    {
        TierBoard board;
        const Mark marks[] = {MarkGreen, MarkRed, MarkGreen, MarkBlue};
        QList<BoardItem> items;
        for (int i = 0; i < 4; ++i) {
            items.append(BoardItem::numbered(QString::number(i), "字"));
            items.last().mark = marks[i];
        }
        board.setItems(3, items);
        // The spy starts after setItems, so it sees only the signals of replaceMarks.
        QSignalSpy changed(&board, &TierBoard::itemsChanged);
        QCOMPARE(board.replaceMarks(3, MarkGreen, MarkPlain), 2);
        QCOMPARE(changed.size(), 1);
        // The arguments are the list, the first and the last changed row. The range 0 to 2 also
        // spans row 1, which stays red.
        QCOMPARE(changed.first(), (QVariantList{3, 0, 2}));
        QCOMPARE(board.itemAt(3, 0)->mark, MarkPlain);
        QCOMPARE(board.itemAt(3, 1)->mark, MarkRed);
        // Nothing is green any more, so the result is 0 and no further signal is sent.
        QCOMPARE(board.replaceMarks(3, MarkGreen, MarkPlain), 0);
        QCOMPARE(changed.size(), 1);
    }

    void replacingAListClearsItsSelection()
    {
        TierBoard board;
        board.setItems(0, {BoardItem::numbered("1", "字"), BoardItem::numbered("2", "字")});
        board.select(0, 1);
        // Created after the select call, so the one signal counted below comes from clearing the
        // list.
        QSignalSpy selection(&board, &TierBoard::selectionChanged);
        board.clear(0);
        QCOMPARE(board.count(0), 0);
        QCOMPARE(board.selectedRow(0), TierBoard::NoRow);
        QCOMPARE(selection.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTierBoard)
#include "tst_tierboard.moc"
