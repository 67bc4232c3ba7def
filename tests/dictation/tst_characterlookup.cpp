#include "characterlookup.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
QList<QPair<int, int>> BoldItems(const TierBoard &board)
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
    QTest::newRow("most frequent") << FixtureCharacter(6729) << "6729" << 0 << 0;
    QTest::newRow("last of all") << FixtureCharacter(0) << "0" << 12 << 499;
    QTest::newRow("only the first of several")
        << FixtureCharacter(5999) + FixtureCharacter(6729) << "5999" << 1 << 0;
    QTest::newRow("leading space") << " " + FixtureCharacter(6729) << "" << 0 << 0;
    QTest::newRow("outside the inventory") << "A" << "" << 0 << 0;
    QTest::newRow("only in the box") << "龍" << "" << 0 << 0;
    QTest::newRow("empty") << "" << "" << 0 << 0;
}

void TestCharacterLookup::findsTheFirstCharacter()
{
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(int, list);
    QFETCH(int, row);
    TierBoard board;
    FillFixtureBoard(board);
    board.append(TierBoard::BoxIndex, BoardItem::Numbered(QStringLiteral("1"), QStringLiteral("龍")));

    const std::optional<QString> found = CharacterLookup::LookUp(board, typed);

    if (number.isEmpty()) {
        QCOMPARE(found, std::nullopt);
        QVERIFY(BoldItems(board).isEmpty());
    } else {
        QCOMPARE(found, std::optional<QString>(number));
        QCOMPARE(BoldItems(board), (QList<QPair<int, int>>{{list, row}}));
        QCOMPARE(CharacterLookup::FoundMessage(*found), QStringLiteral("字号是") + number);
        QCOMPARE(board.selectedRow(list), TierBoard::NoRow); // found, not selected
    }
}

void TestCharacterLookup::repeatedLookupKeepsItBold()
{
    TierBoard board;
    FillFixtureBoard(board);
    QVERIFY(CharacterLookup::LookUp(board, FixtureCharacter(6000)));
    QVERIFY(CharacterLookup::LookUp(board, FixtureCharacter(100)));
    QCOMPARE(CharacterLookup::LookUp(board, FixtureCharacter(6000)), std::optional<QString>("6000"));
    QCOMPARE(BoldItems(board), (QList<QPair<int, int>>{{0, 729}, {12, 399}}));
}

QTEST_MAIN(TestCharacterLookup)
#include "tst_characterlookup.moc"
