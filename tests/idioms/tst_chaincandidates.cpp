// One chain step: the homophones of the last character and the ordered candidate
// idioms, with progress after every element of the homophone walk.
#include "chaincandidates.h"
#include "homophones.h"
#include "idiomlist.h"
#include "pinyindictionary.h"

#include <QtTest>

namespace {
// 中 and 的 have two lines each, and the tests expect the reading listed first: zhong1 for 中 and de5
// for 的.
const QString Dictionary =
    QStringLiteral("中 zhong1\r\n中 zhong4\r\n钟 zhong1\r\n种 zhong3\r\n冲 chong1\r\n忠 zhong1\r\n重 zhong4\r\n"
                   "终 zhong1\r\n的 de5\r\n的 di2\r\n得 de2\r\n地 de5\r\n底 de5\r\n嗯 ng2\r\n嗯 ng4\r\n"
                   "天 tian1\r\n添 tian1\r\n意 yi4\r\n一 yi1\r\n心 xin1\r\n新 xin1\r\n日 ri4\r\n");

// reading and firstPart hold what the callback delivered before the walk, while result is the
// return value, so the two can be compared.
struct Step
{
    QString reading;
    QStringList firstPart;
    QList<int> progress;
    ChainStepResult result;
};

// Runs one step over freshly built sources and records both callbacks. The first part must arrive
// exactly once and before any progress.
Step runStep(const QString &text, const QString &idioms)
{
    const PinyinDictionary dictionary(Dictionary);
    const HomophoneIndex homophones(Dictionary);
    const IdiomList list = IdiomList::fromText(idioms);
    Step step;
    int firstPartCalls = 0;
    step.result = chainCandidates(
        text, ChainSources{list, dictionary, homophones},
        [&](const QString &reading, const QStringList &firstPart) {
            ++firstPartCalls;
            QVERIFY(step.progress.isEmpty());
            step.reading = reading;
            step.firstPart = firstPart;
        },
        [&](int percent) { step.progress.append(percent); });
    // When it fails, QCOMPARE leaves the enclosing function with a plain return, which would not
    // compile in a function returning Step, hence the lambda. The failure is recorded and the step
    // is still returned.
    [&] { QCOMPARE(firstPartCalls, 1); }();
    return step;
}
} // namespace

class TestChainCandidates : public QObject
{
    Q_OBJECT
private slots:
    void homophones_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("zhong1 lines only") << "zhong1" << QStringList{"中", "钟", "忠", "终"};
        QTest::newRow("tone-marked key") << "zhōng" << QStringList{"中", "钟", "忠", "终"};
        // A key without a digit means tone 5 here, so 得 with de2 and the second line of 的, di2,
        // are left out.
        QTest::newRow("key without digit matches neutral tone") << "de" << QStringList{"的", "地", "底"};
        QTest::newRow("explicit neutral tone") << "de5" << QStringList{"的", "地", "底"};
        QTest::newRow("toned key, other tone lines excluded") << "de2" << QStringList{"得"};
        // Without a vowel no tone mark is written, so the tone-mark forms agree.
        QTest::newRow("syllable without vowel") << "ng2" << QStringList{"嗯", "嗯"};
        QTest::newRow("empty key") << "" << QStringList{};
        QTest::newRow("unknown syllable") << "qiong2" << QStringList{};
    }

    void homophones()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QCOMPARE(HomophoneIndex(Dictionary).homophones(key), expected);
    }

    void firstPartThenHomophonesInOrder()
    {
        // The list has 终 and 忠 before 钟, unlike the dictionary. The expected result follows the
        // homophone walk, and list order counts only among idioms that start with the same
        // character.
        const Step step = runStep(QStringLiteral("心中"),
                                  QStringLiteral("\r\n终身大事\r\n中流砥柱\r\n忠心耿耿\r\n重于泰山\r\n"
                                                 "冲锋陷阵\r\n钟鸣鼎食\r\n中西合璧\r\n种瓜得瓜\r\n"));
        QCOMPARE(step.reading, QStringLiteral("xīn zhōng "));
        QCOMPARE(step.firstPart, (QStringList{"中流砥柱", "中西合璧"}));
        // Homophones of 中 in dictionary order: 中, 钟, 忠, 终; never 重, 种 or 冲.
        QCOMPARE(step.result.candidates, (QStringList{"中流砥柱", "中西合璧", "钟鸣鼎食", "忠心耿耿", "终身大事"}));
        QCOMPARE(step.result.reading, step.reading);
        // Each homophone counts for two steps, so four give eight, and the percentages are cut,
        // not rounded: 3 of 8 is 37.5 and is reported as 37.
        QCOMPARE(step.progress, (QList<int>{12, 25, 37, 50, 62, 75, 87, 100}));
    }

    void neutralToneTailMatchesOnlyNeutralToneLines()
    {
        const Step step =
            runStep(QStringLiteral("众矢之的"), QStringLiteral("\r\n得心应手\r\n地大物博\r\n底气十足\r\n"));
        QCOMPARE(step.result.candidates, (QStringList{"地大物博", "底气十足"}));
    }

    void lastCharacterAndFirstPartNotAddedAgain()
    {
        // 天 is its own homophone; the walk finds 天 again and adds none of its
        // idioms a second time, while the list's own duplicate stays in the first part.
        const Step step = runStep(QStringLiteral("一手遮天"),
                                  QStringLiteral("\r\n天长地久\r\n添砖加瓦\r\n天长地久\r\n添砖加瓦\r\n天下太平\r\n"));
        QCOMPARE(step.firstPart, (QStringList{"天长地久", "天长地久", "天下太平"}));
        QCOMPARE(step.result.candidates, (QStringList{"天长地久", "天长地久", "天下太平", "添砖加瓦"}));
    }

    void twoHomophonesGiveFourProgressSteps()
    {
        const Step step = runStep(QStringLiteral("万象更新"), QStringLiteral("\r\n心想事成\r\n新陈代谢\r\n"));
        QCOMPARE(step.progress, (QList<int>{25, 50, 75, 100}));
        // 心 stands before 新 in the dictionary, yet 新陈代谢 leads because the first part goes ahead of
        // the walk.
        QCOMPARE(step.result.candidates, (QStringList{"新陈代谢", "心想事成"}));
    }

    void tailWithoutReadingGivesFirstPartOnly()
    {
        const Step ascii = runStep(QStringLiteral("一心一a"), QStringLiteral("\r\na计划\r\n"));
        QCOMPARE(ascii.result.candidates, QStringList{"a计划"});
        // The letter a has no reading, so there are no homophones to walk and no progress is
        // reported.
        QVERIFY(ascii.progress.isEmpty());

        const Step unknown = runStep(QStringLiteral("画龙"), QStringLiteral("\r\n龙飞凤舞\r\n"));
        QCOMPARE(unknown.result.candidates, QStringList{"龙飞凤舞"});
        // Each character without a reading adds only its trailing space, so two unknown characters
        // give two spaces.
        QCOMPARE(unknown.reading, QStringLiteral("  "));
        QVERIFY(unknown.progress.isEmpty());
    }

    void emptyListFindsNothing()
    {
        const Step step = runStep(QStringLiteral("一心一意"), QString());
        QVERIFY(step.result.candidates.isEmpty());
        // 意 is the only yi4 line, 一 being yi1, so one homophone gives two steps even though there
        // is no idiom to find.
        QCOMPARE(step.progress, (QList<int>{50, 100}));
    }
};

QTEST_APPLESS_MAIN(TestChainCandidates)
#include "tst_chaincandidates.moc"
