/*
 * Checks the pure functions behind the dictation display: planDictation turns an entry into labels
 * and tiles, pinyinWidthFactor sizes a label, revealedTiles orders the answer, and autoIntervalMs
 * reads the typed interval. Two small tables written inline stand behind each plan, so an expected
 * reading or hint can be traced to a word in those strings. The tests share nothing else and need
 * no particular order.
 */
#include "autointerval.h"
#include "dictationplan.h"
#include "pinyindictionary.h"
#include "polyphonetable.h"

#include <QtTest>

#include <limits>

namespace {
// Built when first used: the dictionary's parser relies on other statics.
const PolyphoneTable &polyphones()
{
    static const PolyphoneTable table(
        QStringLiteral("[大](dà dài){如临大敌 大夫}\r\n[的](de dí dì){美丽的 的确 众矢之的}\r\n"));
    return table;
}
const PinyinDictionary &pinyin()
{
    // Plain entries take their reading from here, with the tone digit turned into a mark: wo3
    // becomes wǒ.
    static const PinyinDictionary dictionary(QStringLiteral("大 da4\r\n我 wo3\r\n学 xue2\r\n习 xi2\r\n床 chuang2\r\n"));
    return dictionary;
}
} // namespace

// The dictation display worked out for an entry, reveal order and the auto interval.
class TestDictationPlan : public QObject
{
    Q_OBJECT
private slots:
    void plainCharacterHasOneLargeLabel()
    {
        const DictationPlan plan = planDictation("我", false, 0, polyphones(), pinyin());
        QVERIFY(plan.single());
        QCOMPARE(plan.tiles, 1);
        QCOMPARE(plan.labels[0].pinyin, "wǒ");
        // Two letters in a lone label; the factor depends on the letter count and on whether the
        // label stands alone.
        QCOMPARE(plan.labels[0].widthFactor, 1.9);
        QVERIFY(plan.labels[0].tag.isEmpty());
        QVERIFY(plan.labels[0].hint.isEmpty());
    }

    void polyphoneHasOneLabelPerReading()
    {
        const DictationPlan plan = planDictation("大", true, 0, polyphones(), pinyin());
        QCOMPARE(plan.count(), 2);
        QCOMPARE(plan.tiles, 1);
        QCOMPARE(plan.labels[0].pinyin, "dà");
        QCOMPARE(plan.labels[0].tag, "如临大敌");
        QCOMPARE(plan.labels[0].hint, "如临○敌");
        QCOMPARE(plan.labels[1].hint, "○夫");
        QCOMPARE(plan.labels[1].widthFactor, 2.0); // dài, several labels
        // Readings pair with example words by position, so the third label, dì, takes 众矢之的 and
        // hides its 的.
        QCOMPARE(planDictation("的", true, 0, polyphones(), pinyin()).labels[2].hint, "众矢之○");
    }

    void boxWordHasATilePerCharacter()
    {
        const DictationPlan plan = planDictation("学习", false, 13, polyphones(), pinyin());
        QCOMPARE(plan.count(), 2);
        QCOMPARE(plan.tiles, 2);
        QCOMPARE(plan.labels[1].pinyin, "xí");
        // The same word under list number 4 instead of 13 keeps a single tile.
        QCOMPARE(planDictation("学习", false, 4, polyphones(), pinyin()).tiles, 1);
    }

    void emptyEntryShowsNothing()
    {
        const DictationPlan plan = planDictation("", false, 0, polyphones(), pinyin());
        QCOMPARE(plan.count(), 0);
        // One tile remains even without labels, so callers must not derive the tile count from
        // count().
        QCOMPARE(plan.tiles, 1);
    }

    void widthFactors_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("single");
        QTest::addColumn<double>("factor");
        QTest::newRow("1 single") << 1 << true << 0.9;
        QTest::newRow("5 single") << 5 << true << 4.2;
        QTest::newRow("3 several") << 3 << false << 2.0;
        QTest::newRow("5 several") << 5 << false << 3.2;
        // Past five letters the factor keeps rising: 4.2 to 4.9 here, 3.2 to 3.8 among several
        // labels.
        QTest::newRow("6 single grows") << 6 << true << 4.9;
        QTest::newRow("6 several grows") << 6 << false << 3.8;
        QTest::newRow("none") << 0 << true << 0.0;
    }

    void widthFactors()
    {
        QFETCH(int, characters);
        QFETCH(bool, single);
        QFETCH(double, factor);
        // qFuzzyCompare is relative and fails to work against 0.0, which the "none" row expects,
        // so both sides are shifted by 1.
        QVERIFY(qFuzzyCompare(pinyinWidthFactor(characters, single) + 1, factor + 1));
    }

    void revealPutsTheLastCharacterInTileZero()
    {
        QCOMPARE(revealedTiles("学习", 2), (QStringList{"习", "学"}));
        QCOMPARE(revealedTiles("大", 1), QStringList{"大"});
        // Empty text still fills its one tile, with an empty string rather than an empty list.
        QCOMPARE(revealedTiles("", 1), QStringList{""});
    }

    void autoInterval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("initial") << "10" << 10000;
        QTest::newRow("fraction") << "2.5" << 2500;
        // 1.0004 s is 1000.4 ms, which drops to 1000.
        QTest::newRow("rounded to whole ms") << "1.0004" << 1000;
        QTest::newRow("leading number") << "3秒" << 3000;
        QTest::newRow("empty stops") << "" << 0;
        QTest::newRow("zero stops") << "0" << 0;
        QTest::newRow("negative stops") << "-5" << 0;
        QTest::newRow("letters stop") << "abc" << 0;
        QTest::newRow("above the old 65.535 s limit") << "100" << 100000;
        // In milliseconds this is far beyond the int range, so the result must stop at the maximum
        // rather than wrap.
        QTest::newRow("clamped") << "99999999999" << std::numeric_limits<int>::max();
    }

    void autoInterval()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        QCOMPARE(autoIntervalMs(text), ms);
    }
};

// Runs on QCoreApplication without a GUI. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDictationPlan)
#include "tst_dictationplan.moc"
