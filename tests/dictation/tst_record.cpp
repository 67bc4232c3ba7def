/*
 * Checks how marks travel between a record text and the board, and how submitting and clearing
 * change them. A record holds one digit per character, highest number first: 0 unset, 1 plain, 2
 * green, 3 red, 4 blue. File text is cleaned first, because a character's mark is found purely by
 * digit position; the board is filled from the result, and saving writes the digits back, using
 * the old record for characters that the board does not list.
 */
#include "record.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
// The default count makes a complete record of 6730 digits.
QString repeated(QChar digit, int count = CharacterInventory::CharacterCount)
{
    return QString(count, digit);
}
} // namespace

class TestRecord : public QObject
{
    Q_OBJECT
private slots:
    void fileTextLosesLineBreaksAndSpaces_data();
    void fileTextLosesLineBreaksAndSpaces();
    void plainRecordSavesUnchanged();
    void digitPositionsBelongToNumbers();
    void unknownDigitsReadUnsetAndSaveAsZero();
    void shortFrequencyListKeepsOtherMarksInPlace();
    void submitMarksTheSelectedItem_data();
    void submitMarksTheSelectedItem();
    void submitWithoutCurrentItemDoesNothing();
    void clearingRedOrGreenTouchesOnlyTierLists();
    void clearingBlueTouchesOnlyTheTestTier();
};

void TestRecord::fileTextLosesLineBreaksAndSpaces_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("record");
    QTest::newRow("as written") << "0123\r\n"
                                << "0123";
    // Spaces and CR LF pairs vanish wherever they stand, so digits after them move up to their
    // proper positions.
    QTest::newRow("breaks and spaces inside") << "01 2\r\n3 \r\n\r\n4"
                                              << "01234";
    QTest::newRow("empty") << ""
                           << "";
    // A lone LF is not a line break of these files; it takes a position.
    QTest::newRow("lone line feed") << "1\n2"
                                    << "1\n2";
}

void TestRecord::fileTextLosesLineBreaksAndSpaces()
{
    QFETCH(QString, file);
    QFETCH(QString, record);
    QCOMPARE(Record::fromFileText(file), record);
}

void TestRecord::plainRecordSavesUnchanged()
{
    // The line end must go first; the final comparison is with the bare 6730 digits.
    const QString record = Record::fromFileText(repeated(u'1') + QStringLiteral("\r\n"));
    TierBoard board;
    fillFixtureBoard(board, record);

    for (int tier = 0; tier < TierBoard::TierListCount; ++tier) {
        for (const BoardItem &item : board.items(tier))
            QCOMPARE(item.mark, MarkPlain);
    }
    QCOMPARE(Record::digits(board, record), repeated(u'1'));
}

void TestRecord::digitPositionsBelongToNumbers()
{
    // Digit 1 is number 6729, digit 731 number 5999 (tier 1's top), the last number 0.
    QString digits = repeated(u'0');
    // Number n has index 6729 - n: index 0 is 6729, index 730 is 5999 and index 6729 is 0. These
    // are the first item of tier 0, the first of tier 1 and the last of tier 12.
    digits[0] = u'2';
    digits[730] = u'3';
    digits[6729] = u'4';
    QString file = digits;
    // Inserting from the back to the front keeps the smaller indexes valid for the next insertion.
    file.insert(6000, QStringLiteral(" \r\n "));
    file.insert(731, QStringLiteral("\r\n"));
    file.insert(1, QStringLiteral("  "));
    const QString record = Record::fromFileText(file);
    TierBoard board;
    fillFixtureBoard(board, record);

    QCOMPARE(board.itemAt(0, 0)->number, QStringLiteral("6729"));
    QCOMPARE(board.itemAt(0, 0)->mark, MarkGreen);
    QCOMPARE(board.itemAt(1, 0)->number, QStringLiteral("5999"));
    QCOMPARE(board.itemAt(1, 0)->mark, MarkRed);
    QCOMPARE(board.itemAt(12, 499)->number, QStringLiteral("0"));
    QCOMPARE(board.itemAt(12, 499)->mark, MarkBlue);
    // The neighbour of a marked item stays unset, so a shift by one position would show.
    QCOMPARE(board.itemAt(0, 1)->mark, MarkUnset);
    QCOMPARE(Record::digits(board, record), digits);
}

void TestRecord::unknownDigitsReadUnsetAndSaveAsZero()
{
    // The record is also far too short: the 6726 positions after its four digits read as unset.
    const QString record = QStringLiteral("5x93");
    TierBoard board;
    fillFixtureBoard(board, record);

    const QString saved = Record::digits(board, record);

    // 5, x and 9 name no mark and become 0, while the 3 at the fourth position survives. Saving
    // always fills up to the full length.
    QCOMPARE(saved.left(5), QStringLiteral("00030"));
    QCOMPARE(saved.size(), CharacterInventory::CharacterCount);
}

void TestRecord::shortFrequencyListKeepsOtherMarksInPlace()
{
    // Twenty lines missing: tier 0 starts at 6709, numbers 6729..6710 are not listed.
    QString record = repeated(u'3', 20) + QStringLiteral("2") + repeated(u'1', 6709);
    TierBoard board;
    fillFixtureBoard(board, record, 6710);
    QCOMPARE(board.itemAt(0, 0)->number, QStringLiteral("6709"));
    board.setMark(0, 0, MarkRed);

    const QString saved = Record::digits(board, record);

    // Only this digit may differ. The twenty digits before it have no item on the board, so they
    // must come from the old record, not be dropped or zeroed.
    record[20] = u'3';
    QCOMPARE(saved, record);
}

void TestRecord::submitMarksTheSelectedItem_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("canWrite");
    QTest::addColumn<int>("after");
    QTest::newRow("会写") << 2 << int(MarkUnset) << true << int(MarkGreen);
    QTest::newRow("不会写") << 2 << int(MarkPlain) << false << int(MarkRed);
    QTest::newRow("blue replaced") << 5 << int(MarkBlue) << true << int(MarkGreen);
    // An item already answered can be answered again; the new result replaces the old one.
    QTest::newRow("second choice wins") << 0 << int(MarkGreen) << false << int(MarkRed);
}

void TestRecord::submitMarksTheSelectedItem()
{
    QFETCH(int, list);
    QFETCH(int, before);
    QFETCH(bool, canWrite);
    QFETCH(int, after);
    TierBoard board;
    fillFixtureBoard(board);
    board.setMark(list, 7, Mark(before));
    board.select(list, 7);

    QVERIFY(Record::submit(board, list, canWrite));

    QCOMPARE(int(board.itemAt(list, 7)->mark), after);
    // Only the selected row may change, so the row above it is checked as well.
    QCOMPARE(board.itemAt(list, 6)->mark, MarkUnset);
}

void TestRecord::submitWithoutCurrentItemDoesNothing()
{
    TierBoard board;
    fillFixtureBoard(board);
    board.append(TierBoard::BoxIndex, BoardItem::numbered(QStringLiteral("1"), QStringLiteral("春")));
    board.select(TierBoard::BoxIndex, 0);
    // Removing the selected item clears the selection, which leaves submit nothing to mark. It
    // then returns false.
    board.remove(TierBoard::BoxIndex, 0); // the current box item was removed

    QVERIFY(!Record::submit(board, TierBoard::BoxIndex, true));
    // Tier 0 has items but no selection; submit must not fall back to its first row.
    QVERIFY(!Record::submit(board, 0, true));
    QCOMPARE(board.itemAt(0, 0)->mark, MarkUnset);
}

void TestRecord::clearingRedOrGreenTouchesOnlyTierLists()
{
    TierBoard board;
    fillFixtureBoard(board);
    // Red marks sit on the first and the very last tier item, so a loop that stops short at either
    // end would show.
    board.setMark(0, 0, MarkRed);
    board.setMark(12, 499, MarkRed);
    board.setMark(4, 3, MarkGreen);
    board.setMark(4, 4, MarkBlue);
    board.append(TierBoard::BoxIndex, BoardItem::numbered(QStringLiteral("1"), QStringLiteral("春")));
    // The box list carries a red mark too. It has to survive, since clearing covers the tier lists
    // alone.
    board.setMark(TierBoard::BoxIndex, 0, MarkRed);

    Record::clearTierMarks(board, MarkRed);

    // Cleared items become plain, not unset, so they are saved as 1 and not as 0.
    QCOMPARE(board.itemAt(0, 0)->mark, MarkPlain);
    QCOMPARE(board.itemAt(12, 499)->mark, MarkPlain);
    QCOMPARE(board.itemAt(4, 3)->mark, MarkGreen);
    QCOMPARE(board.itemAt(4, 4)->mark, MarkBlue);
    QCOMPARE(board.itemAt(TierBoard::BoxIndex, 0)->mark, MarkRed);

    Record::clearTierMarks(board, MarkGreen);
    QCOMPARE(board.itemAt(4, 3)->mark, MarkPlain);
}

void TestRecord::clearingBlueTouchesOnlyTheTestTier()
{
    TierBoard board;
    fillFixtureBoard(board);
    board.setMark(3, 0, MarkBlue);
    board.setMark(3, 9, MarkBlue);
    // A blue mark on another tier has to outlive the clearing, in contrast to red and green, which
    // are cleared on all tiers at once.
    board.setMark(5, 1, MarkBlue);
    board.setMark(3, 2, MarkGreen);

    Record::clearBlue(board, 3);

    QCOMPARE(board.itemAt(3, 0)->mark, MarkPlain);
    QCOMPARE(board.itemAt(3, 9)->mark, MarkPlain);
    QCOMPARE(board.itemAt(3, 2)->mark, MarkGreen);
    QCOMPARE(board.itemAt(5, 1)->mark, MarkBlue);
    const QString digits = Record::digits(board, {});
    // frequencyRank counts from 1 and string indexes from 0, hence the - 1. Row 1 of tier 5 is
    // number 3998, whose digit has index 6729 - 3998 = 2731.
    QCOMPARE(digits[CharacterInventory::frequencyRank(board.itemAt(5, 1)->number.toInt()) - 1], u'4');
}

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
