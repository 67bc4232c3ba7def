/*
 * Checks the sampling, counting and wording of VocabularyTest without a window. start() takes an
 * inventory and a random source and picks 91 characters, seven from each of 13 tiers. Each
 * submit() then counts one answer and returns the step to show next, or nothing when no test runs.
 * In the inventory used here every line number has its own character, so a sample can be turned
 * back into its number and compared with the draw that chose it.
 */
#include "characterinventory.h"
#include "fakeservices.h"
#include "vocabularytest.h"

#include <QtTest>

#include <cmath>

namespace {
// Line n holds a character of its own, so a drawn character names its number.
CharacterInventory numberedInventory()
{
    QStringList lines;
    for (int n = 0; n < CharacterInventory::CharacterCount; ++n)
        lines.append(QString(QChar(0x4E00 + n)) + QStringLiteral("|1"));
    return CharacterInventory::fromText(lines.join(QStringLiteral("\r\n")));
}

// The inverse of numberedInventory(). An empty string gives -1, which matches no line number, so a
// missing character fails the comparison instead of passing as number 0.
int numberOf(const QString &character)
{
    return character.isEmpty() ? -1 : character[0].unicode() - 0x4E00;
}

// The double just below 1.0, the largest value a source of numbers in [0, 1) can give.
const double LargestDraw = std::nextafter(1.0, 0.0);
} // namespace

class TestVocabularyTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsSevenPerTierFromTheMostFrequentDown();
    void estimateAfterAllAnswers_data();
    void estimateAfterAllAnswers();
    void stepsLabelTheNextCharacter();
    void answersCountOnlyWhileATestRuns();
    void restartDiscardsTheOldTest();
};

void TestVocabularyTest::drawsSevenPerTierFromTheMostFrequentDown()
{
    // Per tier: the smallest draw, the largest below 1, and one in between.
    ScriptedRandom random;
    // One draw for each of the 91 samples, tier after tier, so the samples of a tier start at
    // index tier × 7.
    for (int tier = 0; tier < 13; ++tier)
        random.draws << 0.0 << LargestDraw << 0.5 << 0.0 << 0.0 << 0.0 << 0.0;
    VocabularyTest test;
    test.start(numberedInventory(), random);

    QCOMPARE(test.samples().size(), 91);
    QCOMPARE(test.position(), 1);
    for (int tier = 0; tier < 13; ++tier) {
        const auto range = CharacterInventory::tierRange(tier);
        // 730 + 12 × 500 = 6730 covers the inventory. Ranges run downwards: tier 0 has first 6729
        // and last 6729 - 729 = 6000.
        const int size = tier == 0 ? 730 : 500;
        QCOMPARE(numberOf(test.samples()[tier * 7]), range.first);
        // k = floor(r × n) never reaches n: the last draw stays inside the tier.
        QCOMPARE(numberOf(test.samples()[tier * 7 + 1]), range.first - (size - 1));
        QCOMPARE(numberOf(test.samples()[tier * 7 + 1]), range.last);
        QCOMPARE(numberOf(test.samples()[tier * 7 + 2]), range.first - size / 2);
    }
    QCOMPARE(test.current(), test.samples()[0]);
}

void TestVocabularyTest::estimateAfterAllAnswers_data()
{
    QTest::addColumn<int>("knownFirst");
    QTest::addColumn<QString>("caption");
    QTest::newRow("all known") << 91 << QStringLiteral("你认识6734个字！");
    QTest::newRow("ten known") << 10 << QStringLiteral("你认识740个字！");
    QTest::newRow("none known") << 0 << QStringLiteral("你认识0个字！");
}

void TestVocabularyTest::estimateAfterAllAnswers()
{
    QFETCH(int, knownFirst);
    QFETCH(QString, caption);
    ScriptedRandom random;
    VocabularyTest test;
    test.start(numberedInventory(), random);
    std::optional<VocabularyTest::Step> step;
    for (int answer = 1; answer <= 91; ++answer) {
        step = test.submit(answer <= knownFirst);
        QVERIFY(step);
        QCOMPARE(step->finished, answer == 91);
    }
    QCOMPARE(step->caption, caption);
    QCOMPARE(test.caption(), caption);
    QCOMPARE(test.knownCount(), knownFirst);
    // The final step carries no next character, so a caller must check for that before replacing
    // what is on screen.
    QVERIFY(step->character.isEmpty());
    QVERIFY(!test.isRunning());
}

void TestVocabularyTest::stepsLabelTheNextCharacter()
{
    ScriptedRandom random;
    random.draws << 0.0 << 0.1 << 0.2;
    VocabularyTest test;
    test.start(numberedInventory(), random);
    test.submit(true);
    const auto step = test.submit(false);
    QVERIFY(step);
    QCOMPARE(step->positionLabel, QStringLiteral("第3个字"));
    QCOMPARE(step->character, test.samples()[2]);
    QCOMPARE(numberOf(step->character), 6729 - 146); // floor(0.2 × 730)
    QCOMPARE(step->caption, QStringLiteral("你认识74个字！"));
}

void TestVocabularyTest::answersCountOnlyWhileATestRuns()
{
    VocabularyTest test;
    QVERIFY(!test.submit(true));
    // Position 0 means that no test was started, 1 to 91 is the character being asked, and 92
    // marks a finished test.
    QCOMPARE(test.position(), 0);
    QCOMPARE(test.knownCount(), 0);

    ScriptedRandom random;
    test.start(numberedInventory(), random);
    for (int answer = 0; answer < 91; ++answer)
        test.submit(true);
    QVERIFY(!test.submit(true));
    QCOMPARE(test.knownCount(), 91);
    QCOMPARE(test.position(), 92);
}

void TestVocabularyTest::restartDiscardsTheOldTest()
{
    ScriptedRandom random;
    VocabularyTest test;
    const CharacterInventory inventory = numberedInventory();
    test.start(inventory, random);
    for (int answer = 0; answer < 40; ++answer)
        test.submit(true);
    // The first start left nothing in the script, so this 0.5 becomes the first draw of the second
    // start: floor(0.5 × 730) = 365.
    random.draws << 0.5;
    test.start(inventory, random);
    QCOMPARE(test.position(), 1);
    QCOMPARE(numberOf(test.current()), 6729 - 365);
    QCOMPARE(test.submit(false)->caption, QStringLiteral("你认识0个字！"));
}

QTEST_APPLESS_MAIN(TestVocabularyTest)
#include "tst_vocabularytest.moc"
