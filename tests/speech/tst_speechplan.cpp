/*
 * Checks the plan that turns a text into recordings, pauses and synthetic parts before any sound
 * is made. Rows pair a text with the expected list of SpokenPart, built with the short helpers
 * rec(), say() and joined() and the three pause constants. Dictation rows get their text from
 * dictationPhrase(), so its wording and the planner are tested together. plansWhatIsHeard() covers
 * planning with recordings, where word division and tone changes matter; syntheticPlan() covers
 * the simpler plan used without them.
 */
#include "dictationphrase.h"
#include "pinyindictionary.h"
#include "speechplan.h"
#include "wordreadings.h"

#include <QtTest>

// Makes SpokenPart known to QVariant, and QList<SpokenPart> with it, which addColumn<Parts>() and
// QFETCH rely on.
Q_DECLARE_METATYPE(SpokenPart)

// How a failing comparison shows a part; "+" joins it to the next syllable.
char *toString(const SpokenPart &part)
{
    // Indexed by the numeric value of kind, so the order must follow that of the enumeration.
    static const char *const kinds[] = {"recording", "pause", "synthetic"};
    // joined(rec("da4")) is shown as "recording da4+". The string is allocated for the caller, and
    // QtTest frees it after printing.
    return QTest::toString(QStringLiteral("%1 %2%3%4")
                               .arg(QLatin1String(kinds[int(part.kind)]), part.text)
                               .arg(part.pauseMs ? QString::number(part.pauseMs) : QString())
                               .arg(part.joinsNext ? QStringLiteral("+") : QString()));
}

namespace {
using Parts = QList<SpokenPart>;

SpokenPart rec(const char *reading)
{
    // The sources are UTF-8 and readings may contain ü, hence fromUtf8().
    return SpokenPart::recording(QString::fromUtf8(reading));
}
// The syllable, joined to the next one of its word.
SpokenPart joined(SpokenPart part)
{
    part.joinsNext = true;
    return part;
}
SpokenPart say(const char *text)
{
    return SpokenPart::synthetic(QString::fromUtf8(text));
}
const SpokenPart word = SpokenPart::pause(WordPauseMs);
const SpokenPart comma = SpokenPart::pause(CommaPauseMs);
const SpokenPart stop = SpokenPart::pause(SentencePauseMs);

// The recorded voice of these cases has every syllable but these (their recordings
// failed the checks, say).
const QStringList Unrecorded = {"xing2", "me5", "zi5h"};

// The ○ in word marks the place of the entry: 大 with ○人 and da4 gives the text "da4。大人的 da4".
QString phrase(const char *entry, const char *word, const char *reading)
{
    return dictationPhrase(QString::fromUtf8(entry), QString::fromUtf8(word), QString::fromUtf8(reading));
}
} // namespace

class TestSpeechPlan : public QObject
{
    Q_OBJECT

private slots:
    void plansWhatIsHeard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Parts>("parts");
        // The dictation's phrases, as its rules make them: the character by the
        // reading shown, the context word by its own reading with its tone changes.
        QTest::newRow("dictated character")
            << phrase("大", "○人", "da4")
            << Parts{rec("da4"), stop, joined(rec("da4")), rec("ren2"), word, rec("de5"), word, rec("da4")};
        // Alone, 长 would be read chang2, as a later row shows. Here the reading handed over,
        // zhang3, is used at both ends, and the word 长辈 supplies its own.
        QTest::newRow("polyphone, the reading shown and the word's")
            << phrase("长", "○辈", "zhang3")
            << Parts{rec("zhang3"), stop, joined(rec("zhang3")), rec("bei4"), word, rec("de5"), word, rec("zhang3")};
        // Of two third tones in a word the first is said as a second, so 你好 is ni2 hao3. The
        // following 的 takes its higher form, de5h, because hao3 is a third tone; the single hao3
        // at the ends is unchanged.
        QTest::newRow("third tones in the word")
            << phrase("好", "你○", "hao3")
            << Parts{rec("hao3"), stop, joined(rec("ni2")), rec("hao3"), word, rec("de5h"), word, rec("hao3")};
        // 一 becomes yi2 before the fourth tone of 样; by itself it stays yi1.
        QTest::newRow("一 in the word, alone at the ends")
            << phrase("一", "○样", "yi1")
            << Parts{rec("yi1"), stop, joined(rec("yi2")), rec("yang4"), word, rec("de5"), word, rec("yi1")};
        QTest::newRow("不 before a fourth tone")
            << phrase("不", "○要", "bu4")
            << Parts{rec("bu4"), stop, joined(rec("bu2")), rec("yao4"), word, rec("de5"), word, rec("bu4")};
        // 西 is xi1 alone but neutral in 东西. After the first tone of 东 the plain xi5 is right,
        // without the suffix.
        QTest::newRow("neutral tone in the word")
            << phrase("西", "东○", "xi1")
            << Parts{rec("xi1"), stop, joined(rec("dong1")), rec("xi5"), word, rec("de5"), word, rec("xi1")};
        // The gap is filled for that syllable only. The synthetic part keeps its link to ren2, so
        // the word is not broken up by a pause.
        QTest::newRow("no recording: that syllable for the synthetic voice")
            << phrase("行", "○人", "xing2")
            << Parts{say("xing2"), stop, joined(say("xing2")), rec("ren2"), word, rec("de5"), word, say("xing2")};
        // With no context word the phrase is the reading by itself, so no pause follows it.
        QTest::newRow("no word: the reading alone") << phrase("嘭", "", "peng1") << Parts{rec("peng1")};
        // An entry of several characters is said three times with a stop between. 行 is hang2 here
        // by the word's reading, though alone it is xing2.
        QTest::newRow("word of several characters")
            << phrase("银行", "○", "")
            << Parts{joined(rec("yin2")), rec("hang2"), stop, joined(rec("yin2")), rec("hang2"), stop,
                     joined(rec("yin2")), rec("hang2")};
        // What the browsers and the word panel say.
        QTest::newRow("character by its first reading") << "长" << Parts{rec("chang2")};
        // xing2 is the first reading of 行 and is listed in Unrecorded; the synthetic voice is
        // handed the reading, not the character, which it might read otherwise.
        QTest::newRow("character without a recording") << "行" << Parts{say("xing2")};
        QTest::newRow("word") << "东西" << Parts{joined(rec("dong1")), rec("xi5")};
        // The neutral tone is said higher after a third tone, in the word and after it,
        // by its plain recording where the higher one is missing.
        QTest::newRow("neutral after a third tone") << "姐姐" << Parts{joined(rec("jie3")), rec("jie5h")};
        // The effect of the third tone reaches across a word pause: 我 and 的 are separate words,
        // yet 的 is said as de5h.
        QTest::newRow("neutral after a third tone's word") << "我的" << Parts{rec("wo3"), word, rec("de5h")};
        // zi5h is listed in Unrecorded, so the plain zi5 is taken before the synthetic voice is
        // considered.
        QTest::newRow("neutral after a third tone, no higher recording")
            << "椅子" << Parts{joined(rec("yi3")), rec("zi5")};
        QTest::newRow("idiom") << "实事求是"
                               << Parts{joined(rec("shi2")), joined(rec("shi4")), joined(rec("qiu2")), rec("shi4")};
        // All three are third tones, but the change is made inside 老虎 first. 纸 then stands before
        // lao2 and keeps its own tone; going pair by pair from the left would give zhi2.
        QTest::newRow("third tones by the word's parts: 纸+老虎")
            << "纸老虎" << Parts{joined(rec("zhi3")), joined(rec("lao2")), rec("hu3")};
        // The pause between the words keeps 小 at xiao3, although 老 is a third tone by itself.
        QTest::newRow("third tones across words: 小 老虎")
            << "小老虎" << Parts{rec("xiao3"), word, joined(rec("lao2")), rec("hu3")};
        // 入海流 is one word, so its three syllables are joined, while 依, 山 and 尽 are words of their
        // own. The final full stop adds nothing, since a pause is placed between parts and not
        // after the last.
        QTest::newRow("poem line: its words, a pause at the comma, none at the end") << "白日依山尽，黄河入海流。"
                                                                                     << Parts{joined(rec("bai2")),
                                                                                              rec("ri4"),
                                                                                              word,
                                                                                              rec("yi1"),
                                                                                              word,
                                                                                              rec("shan1"),
                                                                                              word,
                                                                                              rec("jin4"),
                                                                                              comma,
                                                                                              joined(rec("huang2")),
                                                                                              rec("he2"),
                                                                                              word,
                                                                                              joined(rec("ru4")),
                                                                                              joined(rec("hai3")),
                                                                                              rec("liu2")};
        QTest::newRow("sentences") << "你好。朋友！"
                                   << Parts{joined(rec("ni2")), rec("hao3"), stop, joined(rec("peng2")), rec("you5")};
        // Latin text and digits stay the synthetic voice's; they end a run of tones.
        QTest::newRow("Latin then Chinese") << "Qt 6 你好" << Parts{say("Qt 6"), word, joined(rec("ni2")), rec("hao3")};
        // The point inside 3.5 belongs to the number and is not taken for a stop. 个 starts afresh
        // after the digits and gets its full tone, ge4.
        QTest::newRow("digits inside") << "学习3.5个"
                                       << Parts{joined(rec("xue2")), rec("xi2"), word, say("3.5"), word, rec("ge4")};
        // Latin punctuation gives the same pauses as Chinese, and here too the last stop is
        // dropped.
        QTest::newRow("Latin sentences") << "Hello, world." << Parts{say("Hello"), comma, say("world")};
        // Without a reading the character itself goes to the synthetic voice, in a part of its own
        // so that 大 is still recorded.
        QTest::newRow("a character the dictionary cannot read") << "大瓱" << Parts{rec("da4"), word, say("瓱")};
        // In a QString this character is a surrogate pair, so the planner has to keep two code
        // units together in one part.
        QTest::newRow("a character past the basic plane")
            << "大\U00020000" << Parts{rec("da4"), word, say("\U00020000")};
        // Pauses with nothing to separate are left out, so the plan is empty and not a row of
        // silences.
        QTest::newRow("only stops") << "。，！" << Parts{};
        QTest::newRow("nothing") << "" << Parts{};
    }
    void plansWhatIsHeard()
    {
        QFETCH(QString, text);
        QFETCH(Parts, parts);
        // The planner asks about recordings through this function alone, so the rows do not depend
        // on what voice.dat holds.
        const auto recorded = [](const QString &reading) { return !Unrecorded.contains(reading); };
        QCOMPARE(planSpeech(text, recorded, dictionary, readings), parts);
    }

    // Without the recorded voice the synthetic voice reads as it always did.
    void syntheticPlan_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Parts>("parts");
        QTest::newRow("dictated character") << phrase("大", "○人", "da4") << Parts{say("da4"), stop, say("大人的 da4")};
        // A single character is replaced by its first reading, whereas the word in the next row is
        // passed on as written.
        QTest::newRow("lone character") << "长" << Parts{say("chang2")};
        QTest::newRow("word") << "大人" << Parts{say("大人")};
        QTest::newRow("tip") << "单击数字开始听写。" << Parts{say("单击数字开始听写")};
    }
    void syntheticPlan()
    {
        QFETCH(QString, text);
        QFETCH(Parts, parts);
        // This plan takes no word readings, so tone changes inside a word are left to the
        // synthetic voice.
        QCOMPARE(planSyntheticSpeech(text, dictionary), parts);
    }

private:
    // Both tables are constant and loaded once with the test object, then shared by all rows.
    const PinyinDictionary dictionary = PinyinDictionary::builtIn();
    const WordReadings readings = WordReadings::fromFile(QStringLiteral(QJ_DATA_DIR "/readings.txt"));
};

QTEST_GUILESS_MAIN(TestSpeechPlan)
#include "tst_speechplan.moc"
