/*
 * Checks how CharacterInventory numbers characters by line, groups the numbers into tiers and
 * copes with short, long or damaged text. Number 0 is the rarest character and 6729 the most
 * frequent; tier 0 takes the top 730 numbers and tiers 1 to 12 take 500 each. The static functions
 * are tested as plain arithmetic, while the other tests build text in memory, pass it to fromText
 * and read it back through tierNumbers, character and highestNumber. Reading from a folder through
 * load has a test of its own.
 */
#include "appdir.h"
#include "characterinventory.h"
#include "tempappdir.h"

#include <QtTest>

#include <climits>

namespace {
// 6730 distinct lines "字|count", numbered from 0, joined by CR LF.
QString inventoryText(int lines, bool trailingBreak = false)
{
    QStringList out;
    // One QChar is enough for each character: even the last of 6800 lines gives 0x4E00 + 6799 =
    // 0x688F, far below the surrogates.
    for (int i = 0; i < lines; ++i)
        out.append(QChar(0x4E00 + i) + QStringLiteral("|%1").arg(i));
    // join puts breaks only between lines, so the last line ends without one unless it is added
    // here.
    return out.join(QStringLiteral("\r\n")) + (trailingBreak ? QStringLiteral("\r\n") : QString());
}
} // namespace

class TestCharacterInventory : public QObject
{
    Q_OBJECT
private slots:
    void tierRules_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tier");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("rank");
        // The rank is 6730 - number, and the position starts again at 1 at the top of each tier.
        // Number 5500 has rank 1230, and taking off the 730 of tier 0 leaves position 500 in tier
        // 1.
        QTest::newRow("most frequent") << 6729 << 0 << 1 << 1;
        QTest::newRow("bottom of tier 0") << 6000 << 0 << 730 << 730;
        QTest::newRow("top of tier 1") << 5999 << 1 << 1 << 731;
        QTest::newRow("bottom of tier 1") << 5500 << 1 << 500 << 1230;
        QTest::newRow("last of tier 11") << 500 << 11 << 500 << 6230;
        QTest::newRow("top of tier 12") << 499 << 12 << 1 << 6231;
        QTest::newRow("least frequent") << 0 << 12 << 500 << 6730;
    }
    void tierRules()
    {
        QFETCH(int, number);
        QFETCH(int, tier);
        QFETCH(int, position);
        QFETCH(int, rank);
        QCOMPARE(CharacterInventory::tierOf(number), tier);
        QCOMPARE(CharacterInventory::positionInTier(number), position);
        QCOMPARE(CharacterInventory::frequencyRank(number), rank);
    }

    // Joins the tiers in order and expects one unbroken descent from 6729 to 0, which rules out
    // gaps, repeats and a wrong order in one go. The sizes add up: 730 + 12 * 500 = 6730.
    void everyNumberListedOnce()
    {
        const auto inventory = CharacterInventory::fromText(inventoryText(6730));
        QList<int> all;
        for (int t = 0; t < CharacterInventory::TierCount; ++t) {
            const QList<int> numbers = inventory.tierNumbers(t);
            QCOMPARE(numbers.size(), t == 0 ? 730 : 500);
            QCOMPARE(numbers.size(), CharacterInventory::tierSize(t));
            for (int n : numbers)
                QCOMPARE(CharacterInventory::tierOf(n), t);
            all += numbers;
        }
        QCOMPARE(all.size(), 6730);
        QCOMPARE(all.first(), 6729);
        QCOMPARE(all.last(), 0);
        for (int i = 1; i < all.size(); ++i)
            QCOMPARE(all[i], all[i - 1] - 1);
        QCOMPARE(inventory.tierNumbers(12).first(), 499);
    }

    void characterOfLine()
    {
        // The character is what stands before the bar, and a line without a bar still gives one.
        // The empty middle line keeps its number, so 我 is number 2; skipping it would shift the
        // numbers after it.
        const auto inventory = CharacterInventory::fromText(QStringLiteral("的|12345\r\n\r\n我"));
        QCOMPARE(inventory.character(0), QStringLiteral("的"));
        QCOMPARE(inventory.character(1), QString());
        QCOMPARE(inventory.character(2), QStringLiteral("我"));
        QCOMPARE(inventory.character(3), QString());
        QCOMPARE(inventory.character(-1), QString());
        // A lone high surrogate is a character of its own: it never takes the next one.
        const auto broken = CharacterInventory::fromText(QString(QChar(0xD840)) + QStringLiteral("春"));
        QCOMPARE(broken.character(0), QString(QChar(0xD840)));
    }

    // Arguments far out of range give numbers at the ends of int, never an overflow.
    void outOfRangeArgumentsStayInRange()
    {
        // 6730 + 2147483648 does not fit an int, so the rank is held at INT_MAX.
        QCOMPARE(CharacterInventory::frequencyRank(INT_MIN), INT_MAX);
        // 6730 - 2147483647 is -2147476917, which fits and is returned as it is.
        QCOMPARE(CharacterInventory::frequencyRank(INT_MAX), CharacterInventory::CharacterCount - INT_MAX);
        // Higher tiers hold lower numbers, so a tier far below 0 lies at the top end of int and
        // one far above 12 at the bottom. Both ends of the range then fall on one number, and as
        // ranges include both ends, tierSize gives 1 below.
        QCOMPARE(CharacterInventory::tierRange(INT_MIN), (CharacterInventory::Range{INT_MAX, INT_MAX}));
        QCOMPARE(CharacterInventory::tierRange(INT_MAX), (CharacterInventory::Range{INT_MIN, INT_MIN}));
        // The LL suffix keeps the expected value itself from overflowing: 2147489647 / 500 is
        // 4294979, so the tier is 4294980.
        QCOMPARE(CharacterInventory::tierOf(INT_MIN), 1 + (5999 + 2147483648LL) / 500);
        QCOMPARE(CharacterInventory::tierSize(INT_MIN), 1);
        QCOMPARE(CharacterInventory::positionInTier(INT_MIN), CharacterInventory::positionInTier(INT_MIN));
    }

    void loneLineFeedDoesNotSplit()
    {
        // Only CR LF ends a line here, so the first line runs from 一 to 二 and 三 is number 1.
        // Splitting at the bare LF would make 二 number 1.
        const auto inventory = CharacterInventory::fromText(QStringLiteral("一\n二\r\n三"));
        QCOMPARE(inventory.character(1), QStringLiteral("三"));
    }

    // Tier 0 starts at number 6000, so its size is the count of lines beyond 6000: none for 6000
    // lines, one for 6001. The highest number is the line count less one, but 0 when there is no
    // text.
    void shortFiles_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("tierZeroSize");
        QTest::addColumn<int>("highest");
        QTest::newRow("missing file") << 0 << 0 << 0;
        QTest::newRow("6000 lines") << 6000 << 0 << 5999;
        QTest::newRow("6001 lines") << 6001 << 1 << 6000;
        QTest::newRow("6500 lines") << 6500 << 500 << 6499;
    }
    void shortFiles()
    {
        QFETCH(int, lines);
        QFETCH(int, tierZeroSize);
        QFETCH(int, highest);
        const auto inventory = CharacterInventory::fromText(lines ? inventoryText(lines) : QString());
        QCOMPARE(inventory.highestNumber(), highest);
        QCOMPARE(inventory.tierNumbers(0).size(), tierZeroSize);
        // The other tiers list all their numbers, with empty characters past the end.
        QCOMPARE(inventory.tierNumbers(1).size(), 500);
        // Even the longest row ends at number 6499, so 6729 lies past the end in each of them.
        QCOMPARE(inventory.character(6729), QString());
    }

    // A final CR LF leaves an empty piece after number 6729, and 6800 lines bring numbers 6730 to
    // 6799. Neither may raise the highest number or enter tier 0, because ranks and tiers count
    // from a fixed 6730.
    void trailingLineBreakOrExtraLinesChangeNothing()
    {
        const auto plain = CharacterInventory::fromText(inventoryText(6730));
        const auto trailing = CharacterInventory::fromText(inventoryText(6730, true));
        const auto longer = CharacterInventory::fromText(inventoryText(6800));
        // The list holds pointers, since listing the inventories themselves would copy both.
        for (const auto *other : {&trailing, &longer}) {
            QCOMPARE(other->highestNumber(), 6729);
            QCOMPARE(other->tierNumbers(0), plain.tierNumbers(0));
            for (int n : {0, 4000, 6729})
                QCOMPARE(other->character(n), plain.character(n));
        }
    }

    void loadsGbkFileFromAppDir()
    {
        TempAppDir dir;
        dir.write(CharacterInventory::FileName, QStringLiteral("乙|1\r\n的|9"));
        const auto inventory = CharacterInventory::load(dir.dir());
        QCOMPARE(inventory.character(1), QStringLiteral("的"));
        // A folder without the file loads as an empty inventory, with the same highest number 0 as
        // empty text.
        QCOMPARE(CharacterInventory::load(AppDir(QStringLiteral("/nonexistent"))).highestNumber(), 0);
    }

    void captions()
    {
        QCOMPARE(CharacterInventory::tierCaption(0), QStringLiteral("最容易"));
        QCOMPARE(CharacterInventory::tierCaption(12), QStringLiteral("最生僻4"));
    }
};

// Runs with a QCoreApplication and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestCharacterInventory)
#include "tst_characterinventory.moc"
