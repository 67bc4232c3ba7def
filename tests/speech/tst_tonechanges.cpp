/*
 * Checks how citation readings become the tones of connected speech, by sending short clauses
 * through saidSyllables and comparing what comes back. Each row of the table holds three plain
 * strings: the words, their citation readings and the syllables expected. The helper clause builds
 * the word list from the first two, and flat joins the result into one string to set against the
 * third. Flattening loses the word boundaries, so a second test checks the grouping, and the empty
 * clause with it.
 */
#include "tonechanges.h"

#include <QtTest>

namespace {
// A clause written as its words separated by spaces, a word's parts by "+"
// ("小+老虎"), with the citation readings of all its characters.
QList<WordReadings::Word> clause(const QString &words, const QString &readings)
{
    QList<WordReadings::Word> out;
    // Exactly one space goes between readings: a doubled one would give an empty syllable and
    // shift all the later ones.
    const QStringList syllables = readings.split(u' ');
    qsizetype at = 0;
    for (const QString &word : words.split(u' ')) {
        WordReadings::Word w;
        for (const QString &part : word.split(u'+')) {
            w.characters += part;
            // A word without "+" gets a single part of its full length; "小+老虎" gives parts of 1
            // and 2.
            w.parts.append(int(part.size()));
        }
        // One reading goes to each character, counted from where the last word ended: in "小 老虎"
        // the first word takes xiao3 at 0, the second lao3 hu3 from 1.
        w.syllables = syllables.mid(at, w.characters.size());
        at += w.characters.size();
        out.append(w);
    }
    return out;
}

QString flat(const QList<QStringList> &said)
{
    QStringList all;
    for (const QStringList &word : said)
        all += word;
    return all.join(u' ');
}
} // namespace

class TestToneChanges : public QObject
{
    Q_OBJECT

private slots:
    void saysTheTonesOfConnectedSpeech_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("readings");
        QTest::addColumn<QString>("said");
        // Third tones.
        QTest::newRow("two third tones") << "你好"
                                         << "ni3 hao3"
                                         << "ni2 hao3";
        // The change crosses the word boundary: 很 rises because the next word begins with a third
        // tone.
        QTest::newRow("two one-syllable words") << "很 好"
                                                << "hen3 hao3"
                                                << "hen2 hao3";
        QTest::newRow("left parts: 展览+馆") << "展览+馆"
                                             << "zhan3 lan3 guan3"
                                             << "zhan2 lan2 guan3";
        // Grouping decides here: 老虎 becomes lao2 hu3 first, so 小 no longer stands before a third
        // tone and keeps its own. In 展览+馆 the pair comes first, and both its syllables change.
        QTest::newRow("right parts: 小+老虎") << "小+老虎"
                                              << "xiao3 lao3 hu3"
                                              << "xiao3 lao2 hu3";
        QTest::newRow("word then word") << "小 老虎"
                                        << "xiao3 lao3 hu3"
                                        << "xiao3 lao2 hu3";
        // Single syllables have no inner grouping to shield the first one, so all but the last
        // change, unlike 小 老虎.
        QTest::newRow("a run of one-syllable words") << "我 也 很 好"
                                                     << "wo3 ye3 hen3 hao3"
                                                     << "wo2 ye2 hen2 hao3";
        QTest::newRow("a neutral tone ends the run") << "椅子"
                                                     << "yi3 zi5"
                                                     << "yi3 zi5";
        QTest::newRow("third tone before a neutral one") << "好 的"
                                                         << "hao3 de5"
                                                         << "hao3 de5";
        QTest::newRow("no third tones") << "大人 的 da4"
                                        << "da4 ren2 de5 da4"
                                        << "da4 ren2 de5 da4";
        // 一
        QTest::newRow("一 alone") << "一"
                                  << "yi1"
                                  << "yi1";
        QTest::newRow("一 before a fourth tone") << "一样"
                                                 << "yi1 yang4"
                                                 << "yi2 yang4";
        QTest::newRow("一 before a neutral tone") << "一个"
                                                  << "yi1 ge5"
                                                  << "yi2 ge5";
        // Before first, second and third tones alike 一 takes the fourth; this row and the next two
        // cover one tone each.
        QTest::newRow("一 before a first tone") << "一天"
                                                << "yi1 tian1"
                                                << "yi4 tian1";
        QTest::newRow("一 before a second tone") << "一年"
                                                 << "yi1 nian2"
                                                 << "yi4 nian2";
        QTest::newRow("一 before a third tone") << "一起"
                                                << "yi1 qi3"
                                                << "yi4 qi3";
        QTest::newRow("一 across words") << "一 本"
                                         << "yi1 ben3"
                                         << "yi4 ben3";
        // As the last character of a longer word 一 keeps yi1, although a first tone follows;
        // standing alone before 本 it does change.
        QTest::newRow("一 ends a word") << "统一 思想"
                                        << "tong3 yi1 si1 xiang3"
                                        << "tong3 yi1 si1 xiang3";
        QTest::newRow("ordinal") << "第一"
                                 << "di4 yi1"
                                 << "di4 yi1";
        // The fourth tone of 次 would call for yi2, but the 第 before it makes 一 an ordinal, even
        // from a separate word.
        QTest::newRow("ordinal before a word") << "第 一 次"
                                               << "di4 yi1 ci4"
                                               << "di4 yi1 ci4";
        QTest::newRow("number: 十一") << "十一"
                                      << "shi2 yi1"
                                      << "shi2 yi1";
        // 二 has a fourth tone, yet 一 stays yi1 because a digit follows.
        QTest::newRow("counting") << "一 二 三"
                                  << "yi1 er4 san1"
                                  << "yi1 er4 san1";
        // Another exception before a fourth tone: 月 makes this the name of a month.
        QTest::newRow("month") << "一月"
                               << "yi1 yue4"
                               << "yi1 yue4";
        QTest::newRow("hundred is a quantity") << "一百"
                                               << "yi1 bai3"
                                               << "yi4 bai3";
        // The repeated 看 on both sides wins over the fourth tone that follows, so the result is
        // yi5 and not yi2.
        QTest::newRow("between a repeated verb") << "看一看"
                                                 << "kan4 yi1 kan4"
                                                 << "kan4 yi5 kan4";
        // Guards against a rule keyed on the reading alone: yi1 before a neutral tone would become
        // yi2 if the character were not checked.
        QTest::newRow("another character read yi1") << "衣服"
                                                    << "yi1 fu5"
                                                    << "yi1 fu5";
        // 不
        QTest::newRow("不 before a fourth tone") << "不要"
                                                 << "bu4 yao4"
                                                 << "bu2 yao4";
        QTest::newRow("不 before another tone") << "不好"
                                                << "bu4 hao3"
                                                << "bu4 hao3";
        QTest::newRow("不 alone") << "不"
                                  << "bu4"
                                  << "bu4";
        // The first 好 keeps its third tone, since 不 and not another third tone follows it.
        QTest::newRow("不 between a repeated word") << "好不好"
                                                    << "hao3 bu4 hao3"
                                                    << "hao3 bu5 hao3";
        // 一 turns to yi2 before 样. Neither that nor its citation tone is a fourth, so 不 stays bu4.
        QTest::newRow("不 and 一 together") << "不 一样"
                                            << "bu4 yi1 yang4"
                                            << "bu4 yi2 yang4";
        QTest::newRow("一 before 不") << "一 不 小心"
                                      << "yi1 bu4 xiao3 xin1"
                                      << "yi2 bu4 xiao3 xin1";
    }
    void saysTheTonesOfConnectedSpeech()
    {
        QFETCH(QString, words);
        QFETCH(QString, readings);
        QFETCH(QString, said);
        QCOMPARE(flat(saidSyllables(clause(words, readings))), said);
    }

    void keepsTheWords()
    {
        const QList<QStringList> said =
            saidSyllables(clause(QStringLiteral("你好 朋友"), QStringLiteral("ni3 hao3 peng2 you5")));
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(said, (QList<QStringList>{{"ni2", "hao3"}, {"peng2", "you5"}}));
        QVERIFY(saidSyllables({}).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestToneChanges)
#include "tst_tonechanges.moc"
