/*
 * Looks up typed text on a board filled by the shared fixture and checks both the number returned
 * and the items made bold. Each test fills a board of its own, because a lookup leaves its result
 * on the board as a bold item.
 */
#include "characterlookup.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
// Scans the box as well as the tiers, so a wrongly bold item in any list makes the comparison
// fail.
QList<QPair<int, int>> boldItems(const TierBoard &board)
{
    QList<QPair<int, int>> bold;
    for (int list = 0; list < TierBoard::ListCount; ++list) {
        for (int row = 0; row < board.count(list); ++row) {
            if (board.itemAt(list, row)->bold)
                bold.append({list, row});
        }
    }
    return bold;
}
} // namespace

class TestCharacterLookup : public QObject
{
    Q_OBJECT
private slots:
    void findsTheFirstCharacter_data();
    void findsTheFirstCharacter();
    void repeatedLookupKeepsItBold();
};

void TestCharacterLookup::findsTheFirstCharacter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number"); // empty: not found
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::newRow("most frequent") << fixtureCharacter(6729) << "6729" << 0 << 0;
    QTest::newRow("last of all") << fixtureCharacter(0) << "0" << 12 << 499;
    // 5999 is typed first and wins, although 6729 stands earlier on the board.
    QTest::newRow("only the first of several") << fixtureCharacter(5999) + fixtureCharacter(6729) << "5999" << 1 << 0;
    // The space itself is the first character; it is not skipped to reach the one behind it.
    QTest::newRow("leading space") << " " + fixtureCharacter(6729) << "" << 0 << 0;
    QTest::newRow("outside the inventory") << "A"
                                           << "" << 0 << 0;
    QTest::newRow("only in the box") << "龍"
                                     << "" << 0 << 0;
    QTest::newRow("empty") << ""
                           << "" << 0 << 0;
}

void TestCharacterLookup::findsTheFirstCharacter()
{
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(int, list);
    QFETCH(int, row);
    TierBoard board;
    fillFixtureBoard(board);
    // Puts 龍 on the board outside the tiers, so the "only in the box" row shows that box items are
    // not searched.
    board.append(TierBoard::BoxIndex, BoardItem::numbered(QStringLiteral("1"), QStringLiteral("龍")));

    const std::optional<QString> found = CharacterLookup::lookUp(board, typed);

    if (number.isEmpty()) {
        QCOMPARE(found, std::nullopt);
        QVERIFY(boldItems(board).isEmpty());
    } else {
        QCOMPARE(found, std::optional<QString>(number));
        QCOMPARE(boldItems(board), (QList<QPair<int, int>>{{list, row}}));
        QCOMPARE(CharacterLookup::foundMessage(*found), QStringLiteral("字号是") + number);
        QCOMPARE(board.selectedRow(list), TierBoard::NoRow); // found, not selected
    }
}

void TestCharacterLookup::repeatedLookupKeepsItBold()
{
    TierBoard board;
    fillFixtureBoard(board);
    QVERIFY(CharacterLookup::lookUp(board, fixtureCharacter(6000)));
    QVERIFY(CharacterLookup::lookUp(board, fixtureCharacter(100)));
    QCOMPARE(CharacterLookup::lookUp(board, fixtureCharacter(6000)), std::optional<QString>("6000"));
    // Earlier results stay bold as well. 6000 is row 6729 - 6000 = 729 of tier 0, and 100 is row
    // 499 - 100 = 399 of tier 12. The pairs come in board order, not in the order of the lookups.
    QCOMPARE(boldItems(board), (QList<QPair<int, int>>{{0, 729}, {12, 399}}));
}

QTEST_GUILESS_MAIN(TestCharacterLookup)
#include "tst_characterlookup.moc"
