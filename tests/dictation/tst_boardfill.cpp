/*
 * Checks how inventory text, a record string and the polyphone table turn into the numbered tiers
 * of a TierBoard. The tests generate their own inventory text, parse it with
 * CharacterInventory::fromText, pass it to fillTierLists or tierLists, and then read the items
 * back by list and row. Turning a record digit into a mark is also tested alone, through
 * markFromRecord. The tests share only the constant polyphone table, so they do not depend on the
 * order they run in.
 */
#include "boardfill.h"
#include "characterinventory.h"
#include "polyphonetable.h"
#include "tierboard.h"

#include <QtTest>

namespace {
// 6730 lines: number n holds 的 at 6729, 大 at 6728, 我 at 6727 and 一 elsewhere.
QString inventoryText(int lines = CharacterInventory::CharacterCount)
{
    // The index of a line is the character's number. A text of 6729 lines or fewer stays all 一,
    // since index 6729 would lie outside the list.
    QStringList chars(lines, QStringLiteral("一"));
    if (lines > 6729) {
        // The part after the bar must not reach the board: the first test expects the entry to be
        // 的 alone.
        chars[6729] = QStringLiteral("的|7000");
        chars[6728] = QStringLiteral("大");
        chars[6727] = QStringLiteral("我");
    }
    // The join puts no CR LF after the last line, so a test that wants one appends it itself.
    return chars.join(QStringLiteral("\r\n"));
}

// 大 and 的 are listed with several readings; 我 and 一 have no line here and serve as the
// counterexamples.
const PolyphoneTable
    Polyphones(QStringLiteral("[大](dà dài){如临大敌 大夫}\r\n[的](de dí dì){美丽的 的确 众矢之的}\r\n"));

QStringList numbersOf(const TierBoard &board, int list)
{
    QStringList numbers;
    for (const BoardItem &item : board.items(list))
        numbers.append(item.number);
    return numbers;
}
} // namespace

class TestBoardFill : public QObject
{
    Q_OBJECT
private slots:
    void tiersRunFromTheirTopNumberDown()
    {
        TierBoard board;
        fillTierLists(board, CharacterInventory::fromText(inventoryText()), {}, Polyphones);
        const QStringList first = numbersOf(board, 0);
        // Tier 0 is larger than the others: 6729 down to 6000 is 730 numbers. Tiers 1 to 12 take
        // 500 each, so tier 1 starts at 5999 and tier 11 ends at 6000 - 11 * 500 = 500.
        QCOMPARE(first.size(), 730);
        QCOMPARE(first.first(), "6729");
        QCOMPARE(first.last(), "6000");
        QCOMPARE(numbersOf(board, 1).first(), "5999");
        QCOMPARE(numbersOf(board, 11).last(), "500");
        const QStringList last = numbersOf(board, 12);
        QCOMPARE(last.size(), 500);
        QCOMPARE(last.first(), "499");
        QCOMPARE(last.last(), "0");
        QCOMPARE(board.itemAt(0, 0)->key, "K6729");
        QCOMPARE(board.itemAt(0, 0)->entry, "的");
        QCOMPARE(board.count(TierBoard::BoxIndex), 0);

        int total = 0;
        for (int list = 0; list < TierBoard::TierListCount; ++list)
            total += board.count(list);
        // 730 + 12 * 500 = 6730, so no number is dropped or listed twice at a tier's edge.
        QCOMPARE(total, 6730);
    }

    void polyphonesAreRed()
    {
        const QList<BoardItem> items = tierLists(CharacterInventory::fromText(inventoryText()), {}, Polyphones)[0];
        QVERIFY(items[0].polyphone); // 的
        QVERIFY(items[1].polyphone); // 大
        QVERIFY(!items[2].polyphone); // 我
        QVERIFY(!items[3].polyphone);
    }

    void recordDigitsBecomeMarks_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("mark");
        // Digit i of a record belongs to number 6729 - i. One 2 and 6729 zeros make a full record
        // with just the first number marked.
        const QString greenFirst = u'2' + QString(6729, u'0');
        QTest::newRow("first digit is number 6729") << greenFirst << 6729 << int(MarkGreen);
        QTest::newRow("the rest unset") << greenFirst << 6728 << int(MarkUnset);
        const QString allRed(6730, u'3');
        QTest::newRow("last digit is number 0") << allRed << 0 << int(MarkRed);
        // Index 730 gives 6729 - 730 = 5999, the top of tier 1; the record may end right there.
        QTest::newRow("digit 731 is number 5999") << QString(730, u'0') + u'4' << 5999 << int(MarkBlue);
        QTest::newRow("plain") << QStringLiteral("1") << 6729 << int(MarkPlain);
        // Number 6728 would be at index 1, beyond this one-digit record, and counts as unset.
        QTest::newRow("past the end") << QStringLiteral("2") << 6728 << int(MarkUnset);
        QTest::newRow("letter") << QStringLiteral("a") << 6729 << int(MarkUnset);
        QTest::newRow("digit 5") << QStringLiteral("5") << 6729 << int(MarkUnset);
        QTest::newRow("digit 9") << QStringLiteral("9") << 6729 << int(MarkUnset);
        QTest::newRow("empty record") << QString() << 6729 << int(MarkUnset);
    }

    void recordDigitsBecomeMarks()
    {
        QFETCH(QString, record);
        QFETCH(int, number);
        QFETCH(int, mark);
        QCOMPARE(int(markFromRecord(record, number)), mark);
    }

    void marksReachTheBoard()
    {
        TierBoard board;
        fillTierLists(board, CharacterInventory::fromText(inventoryText()), QString(6730, u'3'), Polyphones);
        QCOMPARE(board.itemAt(0, 0)->mark, MarkRed);
        // Row 499 of the last tier is number 0, so the final digit of the record has to arrive
        // too.
        QCOMPARE(board.itemAt(12, 499)->mark, MarkRed);
    }

    // Short, missing and CR LF-terminated inventories.
    void inventoryShapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tier0");
        QTest::addColumn<QString>("entryOf5999");
        QTest::newRow("missing") << QString() << 0 << QString();
        QTest::newRow("6001 lines") << inventoryText(6001) << 1 << QStringLiteral("一");
        QTest::newRow("6000 lines") << inventoryText(6000) << 0 << QStringLiteral("一");
        // The closing line break must not count as a 6731st character.
        QTest::newRow("ends with CR LF") << inventoryText() + "\r\n" << 730 << QStringLiteral("一");
        QTest::newRow("LF only does not split") << QStringLiteral("一\n二\n") << 0 << QString();
    }

    void inventoryShapes()
    {
        QFETCH(QString, text);
        QFETCH(int, tier0);
        QFETCH(QString, entryOf5999);
        TierBoard board;
        fillTierLists(board, CharacterInventory::fromText(text), {}, Polyphones);
        QCOMPARE(board.count(0), tier0);
        // Tiers 1 to 12 always list all their numbers, empty characters included.
        QCOMPARE(board.count(1), 500);
        QCOMPARE(board.count(12), 500);
        // Row 0 of tier 1 is number 5999. It exists even for a missing inventory, with an empty
        // entry.
        QCOMPARE(board.itemAt(1, 0)->entry, entryOf5999);
    }
};

QTEST_GUILESS_MAIN(TestBoardFill)
#include "tst_boardfill.moc"
