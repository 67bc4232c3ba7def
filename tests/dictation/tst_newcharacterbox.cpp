/*
 * Checks how the learner's box list is read from its one-line text, written back, and extended
 * from a tier list or from typed characters and words. Tests that need a board build their own, so
 * none depends on what another left behind. Items reach the box through copyIn, which takes the
 * current item of a list, or through appendTextbookEntries, which gives out new numbers. Results
 * are compared as number and entry pairs, or as whole items where the box must survive a save and
 * a reload.
 */
#include "newcharacterbox.h"
#include "tst_recordfixture.h"

#include <QtTest>

namespace {
using Pairs = QList<QPair<QString, QString>>;

// Besides number and entry, this checks that the key agrees with the number. A mismatch adds an
// extra "bad key" pair, so the comparison in the calling test fails and shows the wrong key.
Pairs pairsOf(const QList<BoardItem> &items)
{
    Pairs pairs;
    for (const BoardItem &item : items) {
        pairs.append({item.number, item.entry});
        if (item.key != BoardItem::keyOf(item.number))
            pairs.append({QStringLiteral("bad key"), item.key});
    }
    return pairs;
}

// copyIn works on a list's current item, so a test calls this first and then passes the same list
// index. The row comes from the number's place in its tier, which holds only on a completely
// filled board.
void selectNumber(TierBoard &board, int number)
{
    const int list = CharacterInventory::tierOf(number);
    board.select(list, fixtureRow(number));
}
} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name without that ending.
class TestNewCharacterBox : public QObject
{
    Q_OBJECT
private slots:
    void loading_data();
    void loading();
    void savingAndLoadingAgainKeepsTheBox();
    void copyingInKeepsNumbersUnique();
    void copyingWithoutCurrentItemFails();
    void textbookEntriesAreNumberedOn();
    void textbookEntriesSkipTakenNumbers();
    void textbookEntriesSkipSeparators_data();
    void textbookEntriesSkipSeparators();
    void longFilesAndLongSetsKeepTheirRules();
};

void TestNewCharacterBox::loading_data()
{
    QTest::addColumn<QString>("file");
    // The column type must be the same one QFETCH names in loading(), or the fetch fails at run
    // time.
    QTest::addColumn<Pairs>("items");
    QTest::newRow("as written") << "6729=的|1=春天|\r\n" << Pairs{{"6729", "的"}, {"1", "春天"}};
    QTest::newRow("empty box") << "\r\n" << Pairs{};
    QTest::newRow("missing file") << "" << Pairs{};
    // The first 1 fixes the position and the last 1 fixes the entry, so 丙 comes before 乙.
    QTest::newRow("later duplicate replaces in place") << "1=甲|2=乙|1=丙|\r\n" << Pairs{{"1", "丙"}, {"2", "乙"}};
    QTest::newRow("piece without equals sign") << "junk|3=天|\r\n" << Pairs{{"3", "天"}};
    // The first equals sign divides number from entry; later ones belong to the entry.
    QTest::newRow("equals sign in the entry") << "4=a=b|" << Pairs{{"4", "a=b"}};
    QTest::newRow("line breaks inside") << "1=春\r\n天|2=花|\r\n" << Pairs{{"1", "春天"}, {"2", "花"}};
    // The last character is taken for the closing "|", whatever it is.
    QTest::newRow("truncated") << "1=春天|2=花朵" << Pairs{{"1", "春天"}, {"2", "花"}};
    QTest::newRow("only separators") << "|||" << Pairs{};
}

void TestNewCharacterBox::loading()
{
    QFETCH(QString, file);
    QFETCH(Pairs, items);
    QCOMPARE(pairsOf(NewCharacterBox::itemsFromFileText(file)), items);
}

void TestNewCharacterBox::savingAndLoadingAgainKeepsTheBox()
{
    TierBoard board;
    fillFixtureBoard(board);
    selectNumber(board, 6729);
    QVERIFY(NewCharacterBox::copyIn(board, 0));
    // The box already holds one item, so numbering starts at 2: 春 gets 2, 春天 gets 3 and a=b gets
    // 4.
    NewCharacterBox::appendTextbookEntries(board, QStringLiteral("春"), QStringLiteral("春天 a=b"));

    const QString line = NewCharacterBox::fileText(board.items(TierBoard::BoxIndex));

    QCOMPARE(line, QStringLiteral("6729=") + fixtureCharacter(6729) + QStringLiteral("|2=春|3=春天|4=a=b|"));
    // fileText returns the line without a line break, so the test adds the one a file would end
    // with.
    QCOMPARE(NewCharacterBox::itemsFromFileText(line + QStringLiteral("\r\n")), board.items(TierBoard::BoxIndex));
    QCOMPARE(NewCharacterBox::fileText({}), QString());
}

void TestNewCharacterBox::copyingInKeepsNumbersUnique()
{
    TierBoard board;
    fillFixtureBoard(board);
    selectNumber(board, 6729);

    QVERIFY(NewCharacterBox::copyIn(board, 0));
    // The number is already in the box, so the second copy reports failure and the count stays at
    // 1.
    QVERIFY(!NewCharacterBox::copyIn(board, 0));

    QCOMPARE(board.count(TierBoard::BoxIndex), 1);
    QCOMPARE(board.itemAt(0, 0)->number, QStringLiteral("6729")); // a copy: the tier keeps it
    // The box can itself be the source list, but its item's number is by definition already
    // present.
    board.select(TierBoard::BoxIndex, 0);
    QVERIFY(!NewCharacterBox::copyIn(board, TierBoard::BoxIndex));
}

void TestNewCharacterBox::copyingWithoutCurrentItemFails()
{
    TierBoard board;
    fillFixtureBoard(board);
    QVERIFY(!NewCharacterBox::copyIn(board, 0));
    QCOMPARE(board.count(TierBoard::BoxIndex), 0);
}

void TestNewCharacterBox::textbookEntriesAreNumberedOn()
{
    TierBoard board;
    fillFixtureBoard(board);
    NewCharacterBox::appendTextbookEntries(board, QStringLiteral("甲乙丙"), {});
    // The copied item keeps 4500 but still counts as one item. The next entry is numbered from the
    // count of four, giving 5, not 4501.
    selectNumber(board, 4500);
    QVERIFY(NewCharacterBox::copyIn(board, 3));
    QCOMPARE(board.count(TierBoard::BoxIndex), 4);

    // Typed with an input method's full-width space, a tab or on lines of their own.
    NewCharacterBox::appendTextbookEntries(board, QStringLiteral("丁\u3000戊"), QStringLiteral("花朵\t小鸟\u3000山"));

    QCOMPARE(pairsOf(board.items(TierBoard::BoxIndex)),
             (Pairs{{"1", "甲"},
                    {"2", "乙"},
                    {"3", "丙"},
                    {"4500", fixtureCharacter(4500)},
                    {"5", "丁"},
                    {"6", "戊"},
                    {"7", "花朵"},
                    {"8", "小鸟"},
                    {"9", "山"}}));
}

void TestNewCharacterBox::textbookEntriesSkipTakenNumbers()
{
    TierBoard board;
    fillFixtureBoard(board);
    NewCharacterBox::appendTextbookEntries(board, QStringLiteral("甲乙丙"), {});
    // Row 1 holds number 2. The gap is not filled again: with 4 copied in, the box has three
    // items, so numbering tries 4, finds it taken and goes on with 5.
    board.remove(TierBoard::BoxIndex, 1); // the box holds 1 and 3
    selectNumber(board, 4);
    QVERIFY(NewCharacterBox::copyIn(board, 12)); // and 4, copied from the board

    NewCharacterBox::appendTextbookEntries(board, QStringLiteral("丁"), QStringLiteral("花朵"));

    QCOMPARE(pairsOf(board.items(TierBoard::BoxIndex)),
             (Pairs{{"1", "甲"}, {"3", "丙"}, {"4", fixtureCharacter(4)}, {"5", "丁"}, {"6", "花朵"}}));
}

void TestNewCharacterBox::textbookEntriesSkipSeparators_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("entries");
    // Each character becomes an entry of its own, while words are divided at white space.
    QTest::newRow("characters first, then words") << "春天"
                                                  << "花朵 小鸟" << QStringList{"春", "天", "花朵", "小鸟"};
    QTest::newRow("space between characters") << "春 天"
                                              << "" << QStringList{"春", "天"};
    QTest::newRow("two spaces between words") << ""
                                              << "花朵  小鸟" << QStringList{"花朵", "小鸟"};
    QTest::newRow("line breaks") << "春\r\n天"
                                 << "花朵\r\n小鸟\n"
                                 << QStringList{"春", "天", "花朵", "小鸟"};
    // The bar closes an item in the saved line, so it is dropped from what was typed. It does not
    // divide words: 花|朵 stays one word, and a bar standing alone adds no entry.
    QTest::newRow("separator of the box file") << "春|"
                                               << "花|朵 |" << QStringList{"春", "花朵"};
    QTest::newRow("nothing") << ""
                             << "   " << QStringList{};
}

void TestNewCharacterBox::textbookEntriesSkipSeparators()
{
    QFETCH(QString, characters);
    QFETCH(QString, words);
    QFETCH(QStringList, entries);
    // The tier lists stay unfilled, because appending touches only the box list.
    TierBoard board;
    NewCharacterBox::appendTextbookEntries(board, characters, words);

    QStringList appended;
    for (const BoardItem &item : board.items(TierBoard::BoxIndex))
        appended.append(item.entry);
    QCOMPARE(appended, entries);
    // Whatever was typed, the box reads back as it was.
    const QString line = NewCharacterBox::fileText(board.items(TierBoard::BoxIndex));
    // When nothing was appended, the text is just a line break, which must read as an empty box.
    QCOMPARE(NewCharacterBox::itemsFromFileText(line + QStringLiteral("\r\n")), board.items(TierBoard::BoxIndex));
}

// Sizes a shared set or a learner's years of use reach, read with the same rules as
// a short box. (The cost of such sizes is measured in bench_newcharacterbox.)
void TestNewCharacterBox::longFilesAndLongSetsKeepTheirRules()
{
    const int count = 40000;
    QString file;
    for (int n = 1; n <= count; ++n)
        file += QStringLiteral("%1=字%1|").arg(n);
    // The second 7 adds no item, so the 40002 pieces give 40001 items, and the new entry shows up
    // at index 6, where number 7 first stood.
    file += QStringLiteral("7=改|") + QString::number(count + 1) + QStringLiteral("=末|\r\n");
    const QList<BoardItem> items = NewCharacterBox::itemsFromFileText(file);
    QCOMPARE(items.size(), count + 1);
    QCOMPARE(items[6].entry, QStringLiteral("改"));
    QCOMPARE(items.last(), BoardItem::numbered(QString::number(count + 1), QStringLiteral("末")));

    TierBoard board;
    // Every odd number up to 2 * words is taken: the words get the even ones.
    const int words = 16000;
    QList<BoardItem> taken;
    // Takes 1, 3, 5 and so on to 31999, which is 16000 items. Numbering therefore tries 16001
    // first, finds it taken and gives the first word 16002.
    for (int n = 1; n < 2 * words; n += 2)
        taken.append(BoardItem::numbered(QString::number(n), QStringLiteral("旧")));
    board.setItems(TierBoard::BoxIndex, taken);
    QStringList typed;
    for (int w = 0; w < words; ++w)
        typed.append(QStringLiteral("词%1").arg(w));
    // Created after setItems, so it records only what the append emits.
    QSignalSpy inserted(&board, &TierBoard::inserted);
    NewCharacterBox::appendTextbookEntries(board, {}, typed.join(u' '));
    QCOMPARE(board.count(TierBoard::BoxIndex), 2 * words);
    // All 16000 words must arrive as one insertion, so whatever listens to the board is told once
    // and not once per word.
    QCOMPARE(inserted.size(), 1);
    const QList<BoardItem> &box = board.items(TierBoard::BoxIndex);
    // Numbering starts after the box's count of items, passing over taken numbers.
    QCOMPARE(box[words], BoardItem::numbered(QString::number(words + 2), QStringLiteral("词0")));
    // 16002, 16004, ... 32000 for the first 7,999 words, then 32001 on: 40000 for the last.
    QCOMPARE(box.last(), BoardItem::numbered(QStringLiteral("40000"), QStringLiteral("词%1").arg(words - 1)));
    // A set keeps one copy of equal keys, so matching sizes prove that no key occurs twice.
    QSet<QString> keys;
    for (const BoardItem &item : box)
        keys.insert(item.key);
    QCOMPARE(keys.size(), box.size());
}

// The board needs no window system here, so a core application is enough. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestNewCharacterBox)
#include "tst_newcharacterbox.moc"
